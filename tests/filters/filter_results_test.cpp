// The filter's results on the default draw file and the real history, pinned as
// digests of what the line-by-line reader gave: list lines, sums, group codes,
// the lines a custom file takes, the rebuilt tables, the year list and the reports.
#include <QCryptographicHash>

#include "filter_fixture.h"
#include "filters/filter_report.h"

namespace ixo::test {
namespace {

class FilterResultsTest : public FilterTest {};

// One filter setting, with the digest it must give on the default file and on the history file.
struct ResultCase {
    const char* name;
    void (*set)(DrawFilterSettings&);
    const char* defaultDigest;
    const char* historyDigest;
};

QString Report(const DrawFilterSettings& filter, const FilteredReload& r, FilterReportKind kind, bool columns)
{
    FilterReportInput in;
    in.filter = filter;
    in.kind = kind;
    in.columns = columns;
    in.draws = r;
    return BallFreqs(in);
}

// Loads the filtered draws and writes their count into one text, then each draw's list line, sums,
// group code and custom-file line. The shared tables, the year list and three reports follow, and
// the whole text is hashed.
QByteArray Digest(const QString& path, const DrawFilterSettings& filter)
{
    const FilteredReload r = LoadDatabasex(path, filter);
    QString text = QString::number(r.size()) + u'\n';
    // When FilteredFileLines returns no value the list is just (none), so row 0 gets that text and
    // later rows get an empty string from value(i).
    const QStringList fileLines = FilteredFileLines(path, r).value_or(QStringList{"(none)"});
    for (qsizetype i = 0; i < r.size(); ++i) {
        const FilteredDraw d = r.Draw(i);
        text += d.listLine + u'|' + QString::number(d.mainSum) + u'|' + QString::number(d.bonusSum) + u'|' +
                d.groupCode + u'|' + fileLines.value(i) + u'\n';
    }
    text += QStringLiteral("%1 %2 %3\n").arg(DrawStats.DrawCount).arg(DrawStats.SumMin).arg(DrawStats.SumMax);
    // Each ball selection and number slot adds its appearance count and its draws since last seen,
    // as count/since.
    for (int s = 0; s < kBallSelections; ++s) {
        for (int n = 0; n < kNumberSlots; ++n)
            text += QStringLiteral("%1/%2,").arg(DrawStats.AppearanceCounts[s][n]).arg(DrawStats.DrawsSinceLastSeen[s][n]);
        text += u'\n';
    }
    text += DrawYears(r.draws).join(u',') + u'\n';
    // The reports read the tables the reload left.
    text += Report(filter, r, FilterReportKind::All, false);
    text += Report(filter, r, FilterReportKind::DrawSums, true);
    text += Report(filter, r, FilterReportKind::DrawSums, false);
    // Only the first 16 hex digits of the SHA-1 are compared.
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

const ResultCase kCases[] = {
    {"all open", [](DrawFilterSettings&) {},
     "b49a1a14c34a74af", "155492ef3d6e9b32"},
    {"Friday", [](DrawFilterSettings& f) { f.weekday = "Friday"; },
     "57706685f79a148d", "41b95d8c62ed9c95"},
    {"Tuesday", [](DrawFilterSettings& f) { f.weekday = "Tuesday"; },
     "907e85e7ae4c2f9c", "566e941b5022309a"},
    {"month 02", [](DrawFilterSettings& f) { f.month = "02"; },
     "797f4f9693d49a3f", "d26f6832d971a521"},
    {"year 10", [](DrawFilterSettings& f) { f.year = "10"; },
     "b7ed5bf35cb33536", "3df8d521aa292693"},
    {"day 05 year 12", [](DrawFilterSettings& f) { f.day = "05"; f.year = "12"; },
     "4dc42e685fd979fd", "05c315413f578949"},
    {"number 7", [](DrawFilterSettings& f) { f.numbers[0] = "7"; },
     "bb823fc29d69a630", "3540d37f2b33e8a6"},
    {"7 and 12 on one line", [](DrawFilterSettings& f) { f.numbers[0] = "7"; f.numbers[2] = "12"; f.oneLine = true; },
     "66ffa162e76ab339", "c068a9d1cef6116a"},
    {"3 or 44 in June", [](DrawFilterSettings& f) { f.numbers[1] = "3"; f.numbers[4] = "44"; f.month = "06"; },
     "908d61cafeccc9e7", "e5315d36e8169baa"},
};

TEST_F(FilterResultsTest, ResultsEqualThoseOfTheLineReaderOnTheDefaultFileAndTheRealHistory)
{
    const QString defaultFile = InstallDefaultDrawFile();
    const QString history = InstallDrawFile("history.ixodb", ReadBytes(TestDataFile("filters/euromillions_2004_2023.ixodb")));
    // Once from the file, once from the loaded draws of the same file.
    for (const bool loaded : {false, true}) {
        for (const ResultCase& c : kCases) {
            // A fresh settings object each time, so only what the case sets is filtered.
            DrawFilterSettings f;
            c.set(f);
            if (loaded)
                FullLoadStats();  // the history is the active file
            EXPECT_EQ(Digest(history, f), c.historyDigest) << c.name << (loaded ? " (loaded)" : "");
            EXPECT_EQ(Digest(defaultFile, f), c.defaultDigest) << c.name;
        }
    }
}

} // namespace
} // namespace ixo::test
