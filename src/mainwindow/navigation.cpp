/*
 * Turns navigator button presses and range-list choices into outcome records that the window
 * applies to its list and combo boxes. The same functions also check, store and repair the texts
 * of the start and end draw boxes. The functions share no state and can be called in any order.
 * Rows are 1-based and list indices are 0-based; the range texts are compared by their numeric
 * value through Val.
 */
#include "mainwindow/navigation.h"

#include "core/number_text.h"

namespace ixo {

// First moves to row 1 only when the selected row is 2 or later. For example, selectedRow 3 gives
// selectRow 1 with a refill, while selectedRow 1 or 0 changes no selection. Even then it enables
// the buttons and sets the index and the short first line.
NavOutcome Navigate(NavCommand command, int rowCount, int selectedRow)
{
    NavOutcome out;
    const int r = selectedRow;
    switch (command) {
    case NavCommand::First:
        if (rowCount <= 0)
            return out;
        out.acted = true;
        out.enableButtons = true;
        if (r - 1 >= 1) {
            out.selectRow = 1;
            out.refill = true;
        }
        out.setIndexOne = true;
        out.shortFirstLine = true;
        return out;
    case NavCommand::Prev:
        if (rowCount <= 0)
            return out;
        out.acted = true;
        // On row 1 only the message is returned. With no selection (r 0) r - 1 is -1, so Prev acts
        // but selects nothing.
        if (r == 1) {
            out.message = QStringLiteral("This is the first record");
            return out;
        }
        if (r - 1 >= 1) {
            out.selectRow = r - 1;
            out.refill = true;
        }
        return out;
    case NavCommand::Next:
        out.acted = true;
        // Next reports acted even on an empty list. It moves only while a row follows: with
        // rowCount 5, r 4 gives row 5, r 5 gives nothing, and r 0 gives row 1.
        if (rowCount > 0 && rowCount >= r + 1) {
            out.selectRow = r + 1;
            out.refill = true;
        }
        return out;
    case NavCommand::Last:
        if (rowCount <= 0)
            return out;
        out.acted = true;
        out.enableButtons = true;
        // Last selects and refills the last row even when that row is already selected.
        out.selectRow = rowCount;
        out.refill = true;
        return out;
    }
    return out;
}

QStringList RangeEntries(int rowCount)
{
    QStringList entries;
    // A negative count reserves nothing, and the loop then adds no entries.
    entries.reserve(rowCount > 0 ? rowCount : 0);
    for (int i = 1; i <= rowCount; ++i)
        entries << QString::number(i);
    return entries;
}

int RangeEntryIndex(const QString& text, int rowCount)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // The spelling check refuses any other way of writing the same value, such as "05". For
    // example, "3" with rowCount 10 gives index 2, and "11" gives -1.
    if (!ok || n < 1 || n > rowCount || text != QString::number(n))
        return -1;
    return n - 1;
}

RangeOutcome StartDrawChosen(const QString& startText, const QString& endText,
                             int endListCount, int endSelectedIndex)
{
    RangeOutcome out;
    // On an inverted range the end box is set back to the last entry, for example "40" for 40
    // entries. An empty end list leaves endText unset.
    if (Val(startText) > Val(endText)) {
        out.message = kInvalidRangeMessage;
        if (endListCount > 0)
            out.endText = QString::number(endListCount);
        return out;
    }
    // The draw id counts the end list from the bottom. With 10 entries, selected index 2 gives
    // "7", and index -1 (no selection) gives "10".
    out.drawId = QString::number(endListCount - endSelectedIndex - 1);
    out.save = true;
    return out;
}

RangeOutcome EndDrawChosen(const QString& startText, const QString& endText, int endListCount)
{
    RangeOutcome out;
    // Unlike the start list, a valid end choice returns an empty outcome with no save. Only the
    // inverted case saves.
    if (Val(startText) > Val(endText)) {
        out.message = kInvalidRangeMessage;
        if (endListCount > 0)
            out.endText = QString::number(endListCount);
        out.save = true;
    }
    return out;
}

QString RangeRefusal(const QString& startText, const QString& endText, int rowCount)
{
    // The boxes are checked start first, so when both are bad the refusal names the start box.
    const struct {
        const char* box;
        const QString& text;
    } boxes[] = {{"Start Draw", startText}, {"End Draw", endText}};
    for (const auto& b : boxes) {
        // The text is trimmed before the exact-spelling check, so " 5 " passes and "05" is
        // refused.
        if (RangeEntryIndex(b.text.trimmed(), rowCount) < 0)
            return QStringLiteral("The %1 box holds \"%2\", which is not a draw number: choose a draw from 1 to %3.")
                .arg(QLatin1String(b.box), b.text, QString::number(rowCount));
    }
    // Both texts have passed RangeEntryIndex by now, so each toInt reads a valid draw number.
    if (startText.trimmed().toInt() > endText.trimmed().toInt())
        return QStringLiteral("The Start Draw box (%1) is after the End Draw box (%2): "
                              "choose a start draw no later than the end draw.")
            .arg(startText.trimmed(), endText.trimmed());
    return QString();
}

QString KeptEndDraw(const QString& startText, const QString& endText, int rowCount)
{
    // For example, with rowCount 40 the texts "1" and "40" are kept as "", while "1" and "39" keep
    // "39". With rowCount 0 the end text is always kept.
    const bool everyDraw = rowCount > 0 && startText.trimmed() == QLatin1String("1") &&
                           endText.trimmed() == QString::number(rowCount);
    return everyDraw ? QString() : endText;
}

RangeTexts RepairRange(const QString& startText, const QString& endText)
{
    RangeTexts t{startText, endText};
    // The end is repaired before the start. For example, start "7" with end "0" makes the end "1",
    // and then 7 > 1 resets the start to "1".
    if (Val(t.end) == 0)
        t.end = QStringLiteral("1");
    if (Val(t.start) == 0)
        t.start = QStringLiteral("1");
    if (Val(t.end) < Val(t.start))
        t.start = QStringLiteral("1");
    return t;
}

bool RangeNotLoaded(const QString& endText)
{
    // The comparison is by numeric value, so any text that reads as 99999 counts as not loaded.
    return Val(endText) == 99999;
}

} // namespace ixo
