/*
 * Checks typed numbers against the draws in a draw file. CleanWinCheckInput and WinCheckItems turn
 * the typed text into distinct number items. DrawFileLines turns the file bytes into lines.
 * ScanForWins splits each line into comma records and counts, per draw record, how many main balls
 * and bonus balls match. WinCheckReportRuns then lays those counts out as coloured TextRuns for
 * AddText.
 */
#include "mainwindow/win_check.h"

#include <QSet>

#include "core/file_access.h"
#include "core/line_ends.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/text_routines.h"

namespace ixo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Fields of one line as the free-format reader gives them: blanks before a
// field skipped, a field ends at a comma or the line end, a field opening with
// a double quote runs to the closing quote. A blank line is one empty field.
QStringList LineRecords(const QString& line)
{
    QStringList records;
    int i = 0;
    const int n = line.size();
    while (true) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        QString field;
        if (i < n && line[i] == QLatin1Char('"')) {
            // An unclosed quote takes the rest of the line. Text between the closing quote and the
            // next comma is dropped, so `"a b"x,c` gives "a b" and "c".
            const int close = line.indexOf(QLatin1Char('"'), i + 1);
            field = line.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? n : close + 1;
            const int comma = line.indexOf(QLatin1Char(','), i);
            i = comma < 0 ? n : comma;
        } else {
            const int comma = line.indexOf(QLatin1Char(','), i);
            // Only trailing blanks are chopped here, because leading ones were skipped above.
            field = line.mid(i, comma < 0 ? -1 : comma - i);
            while (!field.isEmpty() && (field.back() == QLatin1Char(' ') || field.back() == QLatin1Char('\t')))
                field.chop(1);
            i = comma < 0 ? n : comma;
        }
        records << field;
        if (i >= n)
            break;
        ++i;  // past the comma
        // A comma at the line end adds no empty field, so "a," gives just "a".
        if (i >= n)
            break;
    }
    return records;
}

// Builds one run: text, RGB colour, bold flag, and indent in twips.
TextRun Run(const QString& text, int r, int g, int b, int bold, int indent)
{
    TextRun run;
    run.text = text;
    run.red = r;
    run.green = g;
    run.blue = b;
    run.bold = bold;
    run.indent = indent;
    return run;
}

} // namespace

QString CleanWinCheckInput(const QString& typed)
{
    return ReplCrap(typed, 0).trimmed();
}

QStringList WinCheckItems(const QString& cleaned)
{
    QStringList parts = cleaned.split(QLatin1Char(' '));
    // For example, 45 parts keep the first 39, and the other six are joined with blanks into a
    // 40th item.
    if (parts.size() > 40) {
        const QStringList rest = parts.mid(39);
        parts = parts.mid(0, 39);
        parts << rest.join(QLatin1Char(' '));
    }
    QStringList items;
    // Duplicates are found by numeric value, so "5" and "05" count once and the first spelling
    // stays. Empty parts from double blanks are skipped.
    QSet<double> seen;
    for (const QString& p : parts) {
        if (p.isEmpty())
            continue;
        const double v = Val(p);
        if (seen.contains(v))
            continue;
        seen.insert(v);
        items << p;
    }
    return items;
}

QStringList DrawFileLines(const QByteArray& bytes)
{
    // The decoding starts at the offset TextStart returns, past any leading marks.
    const qsizetype start = TextStart(bytes);
    return SplitTextLines(DecodeText(QByteArrayView(bytes).sliced(start)));
}

WinCheckResult ScanForWins(const QStringList& fileLines, const QStringList& items,
                           const WinCheckGame& game)
{
    WinCheckResult result;
    QList<double> values;
    for (const QString& item : items)
        values << Val(item);
    const int pick = game.pick;
    // "[Draw End]" is tested before a record is read and "[Draw Start]" after, so neither marker
    // record is ever counted as a draw.
    bool reading = false;
    for (const QString& line : fileLines) {
        for (const QString& record : LineRecords(line)) {
            if (record == QStringLiteral("[Draw End]"))
                reading = false;
            if (reading) {
                // A blank record ends the whole scan, including any later Draw Start sections.
                if (record.trimmed().isEmpty())
                    return result;  // a blank line ends the draws, as in the loader
                ++result.linesScanned;
                // Fields 0 to pick-1 are the main balls, field pick is bonus ball 1, and field
                // pick+1 is bonus ball 2.
                const QStringList fields = record.split(QLatin1Char(' '));
                int h = 0;
                bool bonus1 = false;
                bool bonus2 = false;
                // h counts item and field matches. For example, items 3, 7 and 9 against a draw "3
                // 9 20 …" give h 2.
                for (double v : values) {
                    for (int p = 0; p < pick && p < fields.size(); ++p) {
                        if (Val(fields[p]) == v)
                            ++h;
                    }
                    if (game.bb1 == 1 && pick >= 0 && pick < fields.size() && Val(fields[pick]) == v)
                        bonus1 = true;
                    if (game.bb2 == 1 && pick + 1 < fields.size() && Val(fields[pick + 1]) == v)
                        bonus2 = true;
                }
                if (bonus1)
                    ++result.bonus1;
                if (bonus2)
                    ++result.bonus2;
                // Draws with no hit, or with more than 20, are not tallied. Only counts of 2 to 6
                // keep their draw lines.
                if (h >= 1 && h <= 20)
                    ++result.hits[h];
                if (h >= 2 && h <= 6)
                    result.hitLists[h] += QLatin1Char('\t') + record + kCrLf;
            }
            if (record == QStringLiteral("[Draw Start]"))
                reading = true;
        }
    }
    return result;
}

QList<TextRun> WinCheckReportRuns(const WinCheckResult& result, const QString& numberText,
                                  const WinCheckGame& game)
{
    QList<TextRun> runs;
    // Header.
    runs << Run(kCrLf, 0, 0, 0, 0, 0);
    runs << Run(game.region + QLatin1Char(' ') + game.drawName + QLatin1Char(' '), 0, 0, 0, 0, 0);
    runs << Run(QStringLiteral("%1/%2").arg(game.pick).arg(game.pool), 0, 0, 200, 1, 300);
    runs << Run(QStringLiteral(" combinations scan results from "), 0, 0, 0, 0, 300);
    runs << Run(QString::number(result.linesScanned), 0, 0, 200, 1, 300);
    runs << Run(QStringLiteral(" draws") + kCrLf + kCrLf, 0, 0, 0, 0, 300);
    runs << Run(QStringLiteral("Numbers checked "), 0, 0, 0, 0, 0);
    runs << Run(numberText + kCrLf, 0, 0, 200, 1, 300);
    // Results.
    const QString hyphens = QString(59, QLatin1Char('-'));
    runs << Run(kCrLf, 0, 0, 200, 1, 300);
    int total = 0;
    // Lines run up to the lesser of pick and 20. A hit level with draws prints red; a level with
    // none prints blue.
    for (int n = 1; n <= game.pick && n <= 20; ++n) {
        const int count = result.hits[n];
        const bool none = count == 0;
        const int r = none ? 0 : 200;
        const int b = none ? 200 : 0;
        runs << Run(QString::number(n), r, 0, b, 1, 300);
        runs << Run(QStringLiteral(" ball hits = "), 0, 0, 0, 0, 300);
        runs << Run(QString::number(count) + kCrLf, r, 0, b, 1, 300);
        total += count;
        // The draw list for 6 hits uses a darker blue than those for 2 to 5.
        if (count > 0 && n >= 2 && n <= 6) {
            if (n == 6)
                runs << Run(result.hitLists[n] + kCrLf, 50, 50, 105, 1, 300);
            else
                runs << Run(result.hitLists[n] + kCrLf, 50, 50, 150, 1, 300);
        }
        runs << Run(hyphens + kCrLf, 100, 100, 100, 1, 300);
    }
    if (game.bb1 == 1) {
        runs << Run(QStringLiteral("Bonus ball hits = "), 0, 0, 0, 0, 300);
        runs << Run(QString::number(result.bonus1) + kCrLf, 0, 0, 200, 1, 300);
    }
    if (game.bb2 == 1) {
        runs << Run(QStringLiteral("Bonus ball 2 hits = "), 0, 0, 0, 0, 300);
        // The bonus 2 count has no line end of its own; the run after it adds one.
        runs << Run(QString::number(result.bonus2), 0, 0, 200, 1, 300);
    }
    runs << Run(kCrLf, 0, 0, 200, 1, 300);
    runs << Run(QStringLiteral("Total Main Ball Hits = "), 0, 0, 0, 0, 300);
    // The total adds up the per-level draw counts. It is therefore the number of draws with 1 to
    // pick hits, not the number of matched balls.
    runs << Run(QString::number(total) + kCrLf, 200, 0, 100, 1, 300);
    runs << Run(hyphens + kCrLf + kCrLf, 100, 100, 100, 1, 300);
    return runs;
}

} // namespace ixo
