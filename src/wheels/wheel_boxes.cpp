/*
 * Checks the wheel's box texts against the game's pool and builds the messages and output runs
 * about them. BoxNumber reads one box, and the refusal checks and messages name boxes outside
 * 1..pool or boxes repeating a number. The run builders produce the lines shown when tickets are
 * cleared. TicketSource joins title, variant and box numbers into one string, and WheelWinPrefill
 * gives a starting number list from stored text.
 */
#include "wheels/wheel_boxes.h"

#include <QMap>

namespace ixo {

namespace {

const QString NL = QStringLiteral("\r\n");

// Every run built here is indented 100.
WheelRun Line(const QString& text, int red, int bold)
{
    WheelRun r;
    r.text = text;
    r.red = red;
    r.bold = bold;
    r.indent = 100;
    return r;
}

} // namespace

int BoxNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    // Blank text and "0" both read as 0, so callers test the text too; negative or non-number text
    // reads as -1.
    return ok && v >= 0 ? v : -1;
}

bool BoxRefused(const QString& text, int pool)
{
    const int v = BoxNumber(text);
    // Any nonblank text outside 1..pool is refused, "0" and "abc" included.
    return !text.trimmed().isEmpty() && (v < 1 || v > pool);
}

QString RefusedEntryMessage(int box, const QString& text, int pool)
{
    return QStringLiteral("Box %1: %2 is not a number of this game (1 to %3), so the box was emptied.")
        .arg(box)
        .arg(text.trimmed())
        .arg(pool);
}

QString RefusedBoxesMessage(const QStringList& boxTexts, int count, int pool)
{
    QStringList outside;
    QMap<int, QList<int>> boxesOf;   // number -> the boxes holding it, counted from 1
    for (int i = 0; i < count && i < boxTexts.size(); ++i) {
        if (BoxRefused(boxTexts[i], pool))
            outside << QStringLiteral("box %1 (%2)").arg(i + 1).arg(boxTexts[i].trimmed());
        else if (const int v = BoxNumber(boxTexts[i]); v > 0)
            boxesOf[v] << i + 1;
    }
    QStringList repeated;
    // The map is ordered by number, so repeats are listed by ascending number. Boxes 2, 5 and 9
    // all holding 14 give "boxes 2, 5 and 9 (14)".
    for (auto it = boxesOf.cbegin(); it != boxesOf.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QStringList boxes;
        for (int b : it.value())
            boxes << QString::number(b);
        const QString last = boxes.takeLast();
        repeated << QStringLiteral("boxes %1 and %2 (%3)").arg(boxes.join(QStringLiteral(", ")), last).arg(it.key());
    }
    QString message;
    if (!outside.isEmpty())
        message += QStringLiteral("These boxes hold numbers outside this game's 1 to %1: ").arg(pool) +
                   outside.join(QStringLiteral(", ")) + QStringLiteral(". ");
    if (!repeated.isEmpty())
        message += QStringLiteral("These boxes hold the same number, and a ticket holds a number once: ") +
                   repeated.join(QStringLiteral(", ")) + QStringLiteral(". ");
    // An empty result means every box passed.
    if (message.isEmpty())
        return QString();
    return message + QStringLiteral("Change them, then press Generate.");
}

QString TicketSource(const QString& wheelTitle, const QString& variant, const QStringList& boxTexts, int count)
{
    QString s = wheelTitle + QLatin1Char('\n') + variant + QLatin1Char('\n');
    for (int i = 0; i < count; ++i) {
        const QString t = boxTexts.value(i);
        const int v = BoxNumber(t);
        // Numbers are written plain, so " 07" and "7" give the same source; other text is kept
        // trimmed.
        s += (v >= 0 ? QString::number(v) : t.trimmed()) + QLatin1Char(' ');
    }
    return s;
}

QList<WheelRun> TicketsClearedRuns(TicketsCleared why, const QString& detail)
{
    QString reason;
    switch (why) {
    case TicketsCleared::NoWheel:
        reason = QStringLiteral("No wheel is chosen. Choose a wheel from the list.");
        break;
    case TicketsCleared::BoxesChanged:
        reason = QStringLiteral("The numbers in the boxes changed since the tickets were made.");
        break;
    case TicketsCleared::BlankBoxes:
        reason = QStringLiteral("The chosen number set did not fill every box: ") + detail +
                 QStringLiteral(" of the wheel's boxes are blank. Type the missing numbers into them.");
        break;
    case TicketsCleared::RefusedBoxes:
    case TicketsCleared::NoWheelFile:
        reason = detail;
        break;
    }
    // The first line carries red 200 and bold; the reason line carries neither.
    QList<WheelRun> runs{Line(NL + QStringLiteral("No tickets.") + NL, 200, 1), Line(reason + NL, 0, 0)};
    // Without a wheel file, Generate has nothing to make tickets from.
    if (why != TicketsCleared::NoWheelFile)
        runs << Line(NL + QStringLiteral("Press Generate to make the tickets of the numbers shown.") + NL, 0, 1);
    return runs;
}

QString MissingWheelFileNotice(int pick)
{
    return QStringLiteral("No wheel file is installed for games of %1 numbers drawn. The window looks for "
                          "Settings/Wheels%1.ini in the data folder; the live update brings the wheel files.")
        .arg(pick);
}

QString WheelWinPrefill(const QString& stored, int count)
{
    // Stored numbers take precedence, and only when none are stored does the list count 1, 2, and
    // so on. Empty text with count 6 gives "1 2 3 4 5 6", while "4 8" with count 6 stays "4 8".
    QStringList numbers = stored.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.isEmpty()) {
        for (int i = 1; i <= count; ++i)
            numbers << QString::number(i);
    }
    return numbers.mid(0, count).join(QLatin1Char(' '));
}

} // namespace ixo
