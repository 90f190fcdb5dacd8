/*
 * Builds a fixed list of small draw files for tests, each pairing a description with its bytes.
 * Every file is a game information section followed by draw lines, all ended with CR LF. Most
 * cases reuse one header for a pick 5 of 50 game and one well-formed draw line, then add a single
 * oddity: a comma, a lower-case marker, missing fields, tabs, extra blanks, a month-first date, an
 * end marker, a blank line or a garbage line. The list is rebuilt on each call, so callers may
 * change their copy freely.
 */
#pragma once
// Draw files with odd lines, shared by the loader's tests and the tests of the
// readers that must read the same draws as the loader.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ixo::test {

// A plain C string, so each entry points at a string literal that lives for the whole run.
struct OddDrawFile {
    const char* name;
    QByteArray bytes;
};

inline QList<OddDrawFile> OddDrawFiles()
{
    // Converts each line to Latin-1 and appends CR LF, the last line included, so {"a","b"}
    // becomes "a\r\nb\r\n".
    auto crlf = [](const QStringList& lines) {
        QByteArray out;
        for (const QString& l : lines)
            out += l.toLatin1() + "\r\n";
        return out;
    };
    // bb2 fills BB2= (1 or 0 below), and region fills Region=; the USA header is used only for the
    // month-first date case.
    auto header = [](int bb2, const QString& region) {
        return QStringList{"[Game Information]", "ID=900", "Region=" + region, "Name=Test Game", "Pick=5",
                           "Pool=50", "BB1=1", QStringLiteral("BB2=%1").arg(bb2), "BB1Pool=0", "BB2Pool=0"};
    };
    const QStringList p5b2 = header(1, "United Kingdom");
    const QStringList p5b1 = header(0, "United Kingdom");
    const QStringList start{"[Draw Start]"};
    // The one well-formed draw line reused by several cases: seven two-digit numbers, a
    // day/month/year date and a weekday.
    const QString a = "01 02 03 04 05 06 07 02/01/09 Fri";
    return {
        {"comma inside a line makes two non-draw pieces",
         crlf(p5b2 + start + QStringList{a, "11 12 13,14 15 01 02 09/01/09 Fri"})},
        {"lower-case start marker is no start", crlf(p5b2 + QStringList{"[draw start]", a})},
        {"missing bonus and date are not inherited", crlf(p5b2 + start + QStringList{a, "11 12 13 14 15"})},
        {"tab separators and unsorted numbers", crlf(p5b1 + start + QStringList{"5\t12\t3\t40\t22\t7\t02/01/09\tSat"})},
        {"runs of blanks", crlf(p5b2 + start + QStringList{"01  02   03    04     05 06 07 02/01/09 Fri"})},
        {"month-first dates", crlf(header(1, "USA") + start + QStringList{"01 02 03 04 05 06 07 01/02/09 Fri"})},
        {"draw end then more lines",
         crlf(p5b2 + start + QStringList{a, "[Draw End]", "11 12 13 14 15 01 02 09/01/09 Fri"})},
        {"lower-case draw end ends too",
         crlf(p5b2 + start + QStringList{a, "[draw end]", "11 12 13 14 15 01 02 09/01/09 Fri"})},
        {"blank line ends the list", crlf(p5b2 + start + QStringList{a, "", "11 12 13 14 15 01 02 09/01/09 Fri"})},
        {"malformed line skipped, list goes on",
         crlf(p5b2 + start + QStringList{a, "garbage", "[Draw Start]", a})},
    };
}

} // namespace ixo::test
