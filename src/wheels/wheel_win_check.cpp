/*
 * Checks each generated ticket against the numbers the player entered and builds the report as a
 * list of formatted runs. The report is a header, one line per ticket with per-position hit
 * counts, its numbers and what matched, a tally of lines by hit count, then a rule and the
 * generation note. MakeWheelWinReport also records which run ranges form tab-column tables, and
 * WriteWheelWinReport uses those ranges to line the columns up while appending the runs.
 */
#include "wheels/wheel_win_check.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/tab_columns.h"
#include "core/text_routines.h"

namespace ixo {

namespace {

const QString NL = QStringLiteral("\r\n");

WheelRun Piece(const QString& text, int r, int g, int b, int bold = 1, int size = 8)
{
    WheelRun run;
    run.text = text;
    run.red = r;
    run.green = g;
    run.blue = b;
    run.bold = bold;
    run.indent = 300;
    run.size = size;
    return run;
}

// Cell values outside the 16-bit range read as 0. This keeps them within the int16_t that
// PadNumber2 takes.
int CellNumber(const QString& cell)
{
    const double v = std::round(Val(cell));
    return v >= -32768 && v <= 32767 ? int(v) : 0;
}

} // namespace

QString CleanWheelWinEntry(const QString& typed)
{
    return ReplCrap(typed, 0).trimmed();
}

QList<int> WheelWinEntryNumbers(const QString& cleaned)
{
    QList<int> out;
    for (const QString& piece : cleaned.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The cap counts accepted numbers only, so skipped pieces do not use up any of the 20.
        if (out.size() >= kMaxWinCheckNumbers)
            break;
        // A piece is accepted only if it is one to five ASCII digits. "00007" gives 7, while "-3",
        // "4.5" and "123456" are skipped.
        bool digits = piece.size() <= 5;
        for (QChar c : piece)
            digits = digits && c.isDigit() && c.unicode() < 128;
        if (digits)
            out << piece.toInt();
    }
    return out;
}

QString WheelWinPrompt(const QString& pickText)
{
    return QStringLiteral("Please paste or type your numbers in to the text box") + NL + QStringLiteral("Do not exceed ") +
           pickText + QStringLiteral(" different numbers for this wheel or results will be incorrect");
}

WheelWinReport MakeWheelWinReport(const QList<QStringList>& tickets, const QString& cleaned,
                                  const QString& drawName, const QString& wheelTitle,
                                  const QString& generatedBy, const QDateTime& when)
{
    WheelWinReport rep;
    QList<WheelRun>& out = rep.runs;
    const QList<int> entered = WheelWinEntryNumbers(cleaned);

    out << Piece(NL, 0, 100, 100, 1, 0)
        << Piece(QStringLiteral("Ixo Lottery Wheels Check for Wins ") + drawName + NL + NL, 0, 0, 0, 1, 10)
        << Piece(wheelTitle + NL + NL, 50, 70, 70) << Piece(QStringLiteral("Numbers checked = "), 50, 50, 70)
        << Piece(cleaned + NL + NL, 100, 100, 100);

    int summaryPick = 0;
    const int ticketLines = int(out.size());
    for (int i = 0; i < tickets.size(); ++i) {
        const QStringList& cells = tickets[i];
        // Each ticket is read over its own length, capped at 7. The longest ticket sets how many
        // tally rows follow.
        const int p = std::min<int>(int(cells.size()), 7);
        summaryPick = std::max(summaryPick, p);
        std::array<int, 8> number{};
        std::array<int, 8> hits{};
        for (int k = 1; k <= p; ++k)
            number[size_t(k)] = CellNumber(cells[k - 1]);
        QString matched;
        int total = 0;
        // Every entered number is compared with every position. A number entered twice counts
        // twice: "5 5" against a ticket holding 5 gives that position 2 hits and a total of 2.
        for (int e : entered) {
            for (int k = 1; k <= p; ++k) {
                if (e == number[size_t(k)]) {
                    ++hits[size_t(k)];
                    ++total;
                    matched += QLatin1Char(' ') + PadNumber2(int16_t(number[size_t(k)]));
                }
            }
        }
        // Totals above 7 can occur only through repeated entries. They are shown on the line but
        // not tallied.
        if (total <= 7)
            ++rep.WinCheckTally[size_t(total)];
        const int line = i + 1;
        out << Piece((line < 10 ? QStringLiteral("Line 0") : QStringLiteral("Line ")) + QString::number(line) +
                         QStringLiteral(" = "),
                     0, 50, 50);
        for (int k = 1; k <= p; ++k) {
            const bool hit = hits[size_t(k)] > 0;
            // Positions with a hit are drawn black and misses are drawn in light colours.
            out << Piece(QLatin1Char(' ') + QString::number(hits[size_t(k)]), hit ? 0 : 200, hit ? 0 : 200,
                         hit ? 0 : (k == 2 ? 220 : 200));
        }
        out << Piece(QStringLiteral("\t"), 0, 0, 0);
        for (int k = 1; k <= p; ++k) {
            const bool hit = hits[size_t(k)] > 0;
            out << Piece(QLatin1Char(' ') + PadNumber2(int16_t(number[size_t(k)])), hit ? 0 : (k == 4 ? 210 : 200),
                         hit ? 0 : 200, hit ? 0 : 200);
        }
        out << Piece(QStringLiteral("\t"), 0, 0, 0) << Piece(QStringLiteral("   Total Hits = "), 0, 100, 100);
        const int grey = total ? 0 : 200;
        out << Piece(QString::number(total) + QStringLiteral("\t"), grey, grey, grey)
            << Piece(QStringLiteral("Matched= "), 0, 100, 100) << Piece(matched + NL, 0, 0, 0);
    }
    rep.tickets = int(tickets.size());
    // The first table spans the ticket lines only; the header runs before them stay outside it.
    rep.tables.append({ticketLines, int(out.size())});

    out << Piece(NL, 0, 0, 0, 0, 0);
    const int tallyLines = int(out.size());
    // Hit rows 1 to the longest ticket's length appear only when there are tickets. The no-hit row
    // is always written.
    if (rep.tickets > 0) {
        for (int k = 1; k <= summaryPick; ++k) {
            const int c = rep.WinCheckTally[size_t(k)];
            out << Piece(QStringLiteral("Lines with "), 0, 100, 100) << Piece(PadNumber2(int16_t(k)), 0, 0, 0)
                << Piece(k == 1 ? QStringLiteral(" hit = ") : QStringLiteral(" hits = "), 0, 100, 100)
                << Piece(QStringLiteral("\t") + PadNumber2(int16_t(c)) + NL, c ? 255 : 200, c ? 0 : 200, c ? 0 : 200);
        }
    }
    const int none = rep.WinCheckTally[0];
    out << Piece(QStringLiteral("Lines with no hits = "), 0, 100, 100)
        << Piece(QStringLiteral("\t") + PadNumber2(int16_t(none)) + NL + NL, none ? 255 : 200, none ? 0 : 200,
                 none ? 0 : 200);
    rep.tables.append({tallyLines, int(out.size())});
    // The rule and the generation note, with the date in the current locale's short format, come
    // after the tally table.
    out
        << Piece(QStringLiteral("\t") + QString(100, QLatin1Char('-')), 0, 0, 0, 0, 6)
        << Piece(NL + NL + generatedBy + QLatin1Char(' ') + QLocale().toString(when, QLocale::ShortFormat) + NL, 0, 0,
                 0);
    return rep;
}

void WriteWheelWinReport(QTextDocument* box, const WheelWinReport& report)
{
    if (!box)
        return;
    // A TabColumns is opened at each table's first run and reset at its end index. A table ending
    // past the last run is closed when this pointer goes out of scope on return.
    std::unique_ptr<TabColumns> table;
    for (int i = 0; i < report.runs.size(); ++i) {
        for (const auto& [first, end] : report.tables) {
            if (i == first)
                table = std::make_unique<TabColumns>(box);
            if (i == end && table)
                table.reset();   // lines up the table just written
        }
        const WheelRun& r = report.runs[i];
        AddText(box, GetTextLength(box), r.colourText(), r.bold, r.indent, r.text, r.size);
    }
}

} // namespace ixo
