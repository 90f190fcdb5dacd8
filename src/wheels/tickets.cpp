/*
 * Turns a wheel variant's '|'-separated combination ranks into tickets. Each rank is unranked into
 * box positions using the shared BinomialTable, which is filled for the wheel meanwhile and then
 * restored. The positions are then replaced by the player's box texts to give cell rows and sorted
 * text lines. The other functions format those lines, sort box and cell texts numerically, and
 * build report lines.
 */
#include "wheels/tickets.h"

#include <algorithm>
#include <cmath>

#include "core/combinatorics.h"
#include "core/number_text.h"
#include "core/text_routines.h"

namespace ixo {

namespace {

// A cell or box text read as a positive whole number; 0 when it holds none.
int PositiveNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // The value is rounded to the nearest whole number, so "7.6" reads as 8; values outside
    // 1..32767 read as 0.
    const double v = std::round(Val(t));
    return v >= 1 && v <= 32767 ? int(v) : 0;
}

QString TwoDigits(const QString& piece)
{
    QString t = piece.trimmed();
    return t.size() == 1 ? QStringLiteral("0") + t : t;
}

} // namespace

TicketGeneration GenerateTickets(const QString& variantValue, int wheelPool, int wheelPick,
                                 const QStringList& boxes, int mostTickets)
{
    TicketGeneration g;
    if (wheelPool < 1 || wheelPick < 1)
        return g;

    // With every box empty there is nothing to warn about yet.
    const bool anyNumber = std::any_of(boxes.begin(), boxes.begin() + std::min<qsizetype>(wheelPool, boxes.size()),
                                       [](const QString& b) { return !b.trimmed().isEmpty(); });
    // Both early returns come before the table is swapped, so nothing needs restoring.
    if (variantValue.isEmpty())
        return g;
    // The unranking reads the shared table filled for the wheel; the game's
    // table is put back afterwards.
    const BinomialTableData gameTable = BinomialTable;
    FillBinomialTable(wheelPool, wheelPick);
    // The ranks are taken one by one up to the tickets the wheel states.
    const QStringView value(variantValue);
    int made = 0;
    for (qsizetype from = 0; from <= value.size();) {
        qsizetype to = value.indexOf(QLatin1Char('|'), from);
        if (to < 0)
            to = value.size();
        const bool last = to == value.size();
        // Past the limit, only an empty final piece after a trailing '|' is still taken. With
        // mostTickets 2, "1|20|" makes three tickets, the third from the empty piece, while
        // "1|20|5" stops after two.
        if (made >= mostTickets && !(last && from == to && from > 0))
            break;
        ++made;
        const QString rankText = value.mid(from, to - from).toString();
        from = to + 1;
        const double rank = Val(rankText);
        const QString positions =
            rank >= 1 && rank < 9e18 ? UnrankCombination(wheelPool, wheelPick, int64_t(rank)) : QString();
        // The player's numbers for the positions, each followed by a blank.
        QString numbers;
        if (!positions.isEmpty()) {
            for (const QString& p : positions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const int pos = p.toInt();
                if (pos >= 1 && pos <= wheelPool)
                    numbers += boxes.value(pos - 1) + QLatin1Char(' ');
            }
        }
        // An empty box leaves two blanks in a row, and the split keeps the empty piece. Boxes "5",
        // "" and "12" on positions 1 2 3 give pieces 5, empty and 12: an empty middle cell and two
        // filled numbers. Empty boxes at either end are lost in the trimming.
        const QStringList pieces = numbers.trimmed().split(QLatin1Char(' '));
        QStringList filled;
        for (const QString& piece : pieces) {
            if (!piece.trimmed().isEmpty())
                filled << TwoDigits(piece);
        }
        if (anyNumber && !positions.isEmpty() && filled.size() < wheelPick)
            g.shortTicket = true;
        if (!numbers.trimmed().isEmpty() && pieces.size() >= 2) {
            QStringList cells;
            for (const QString& piece : pieces)
                cells << AddToLenght(piece);
            g.rows << cells;
        }
        // A text sort, which matches numeric order for the two-digit texts TwoDigits makes.
        std::sort(filled.begin(), filled.end());
        g.lines << (filled.isEmpty() ? QStringLiteral(" ") : filled.join(QLatin1Char(' ')) + QLatin1Char(' '));
    }
    BinomialTable = gameTable;
    return g;
}

QString TicketText(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return text;
}

QStringList SortBoxTexts(const QStringList& texts, bool ascending)
{
    QList<int> values;
    for (const QString& t : texts) {
        if (const int v = PositiveNumber(t))
            values << v;
    }
    std::stable_sort(values.begin(), values.end(), [ascending](int a, int b) { return ascending ? a < b : a > b; });
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    // Empty and non-number texts are dropped before sorting, then come back as empty entries at
    // the end: "12", "", "3" ascending gives "3", "12", "".
    while (out.size() < texts.size())
        out << QString();
    return out;
}

QStringList SortTicketCells(const QStringList& cells, int count)
{
    // Cells past the first n are copied unchanged.
    const int n = std::min<int>({count, 7, int(cells.size())});
    QList<int> values;
    for (int i = 0; i < n; ++i) {
        if (const int v = PositiveNumber(cells[i]))
            values << v;
    }
    std::sort(values.begin(), values.end());
    QStringList out = cells;
    for (int i = 0; i < n; ++i)
        out[i] = i < values.size() ? AddToLenght(QString::number(values[i])) : QString();
    return out;
}

QString WheelReportLine(const QStringList& cells, int wheelPick)
{
    const QChar tab = QLatin1Char('\t');
    QString line = tab + cells.value(0) + tab + cells.value(1);
    for (int k = 2; k <= 6; ++k) {
        if (wheelPick > k)
            line += tab + cells.value(k);
    }
    return line;
}

} // namespace ixo
