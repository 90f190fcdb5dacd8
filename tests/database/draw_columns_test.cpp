// The columnar draw store against the line parser it shortcuts: every cell, info
// line, slot and number must be what the text parser makes of the same line.
#include <QFile>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <utime.h>

#include "core/file_access.h"
#include "database_fixture.h"

namespace ixo::test {
namespace {

// The draw list row and info line as the loader made them from parsed text.
DrawGridRow ReferenceRow(const ParsedDrawLine& line, int pick, bool bb1, bool bb2)
{
    DrawGridRow row;
    const auto& slot = line.slot;
    for (int k = 1; k <= pick; ++k)
        row[k - 1] = slot[k];
    if (bb1 && pick + 1 <= 14 && !slot[pick + 1].isEmpty() && slot[pick + 1].size() < 3)
        row[kGridBonus1Cell] = slot[pick + 1];
    if (bb2 && pick + 2 <= 14 && !slot[pick + 2].isEmpty() && slot[pick + 2].size() < 3)
        row[kGridBonus2Cell] = slot[pick + 2];
    row[kGridDateCell] = slot[15];
    row[kGridDayCell] = slot[16];
    return row;
}

QString ReferenceInfo(const ParsedDrawLine& line)
{
    QString item = line.parts.join(u' ');
    if (line.endsWithDate)
        item += u' ' + line.slot[16];
    if (item.contains(QLatin1String("xx"))) {
        item.remove(QStringLiteral("xx"));
        while (item.contains(QStringLiteral("  ")))
            item.replace(QStringLiteral("  "), QStringLiteral(" "));
        item = item.trimmed();
    }
    return item;
}

// Random draw lines: mostly the usual shape, with odd tokens and separators mixed in.
QStringList RandomLines(int count, quint32 seed)
{
    const QStringList numbers = {"01", "07", "12", "29", "30", "48", "49", "50", "99", "00", "5", "9"};
    const QStringList odd = {"007", "150", "-4", "+3", "xx", "1a", "fri5", "12.5", "3-4", "\"7\"", "é", "x"};
    const QStringList dates = {"02/01/09",   "29/02/08",   "10/01/25",   "31/12/29",  "01/01/30",   "12/31/09",
                               "31/02/09",   "2/1/09",     "02/01/2009", "02-01-09",  "2009-01-02", "02/01/9",
                               "2.1.09",     "02/1/2009",  "0/1/09",     "29/02/1900", "29/02/2000", "01/01/0000",
                               "02-01/09",   "1/13/2009",  "02/01/09/1", "002/01/09"};
    const QStringList words = {"Fri", "SAT", "sun", "Wed", "thu", "mon", "Tue", "day", "xyz"};
    const QStringList seps = {" ", " ", " ", " ", "  ", "\t", "   "};
    QRandomGenerator rng(seed);
    auto pickOf = [&](const QStringList& l) { return l[rng.bounded(l.size())]; };
    QStringList lines;
    while (lines.size() < count) {
        const int shape = rng.bounded(10);
        QStringList tokens;
        const int n = 1 + rng.bounded(9);
        QList<int> values;
        for (int i = 0; i < n; ++i)
            values << rng.bounded(1, 60);
        if (shape < 6)
            std::sort(values.begin(), values.end());
        for (int v : values)
            tokens << (rng.bounded(8) == 0 ? QString::number(v) : QString::number(v).rightJustified(2, u'0'));
        if (shape >= 7)
            tokens.insert(rng.bounded(tokens.size() + 1), pickOf(odd));
        if (shape != 8)
            tokens << pickOf(dates);
        if (rng.bounded(3) != 0)
            tokens << pickOf(words);
        if (shape == 9)
            tokens << pickOf(numbers);
        QString line;
        for (int i = 0; i < tokens.size(); ++i)
            line += (i ? pickOf(seps) : QString()) + tokens[i];
        if (rng.bounded(6) == 0)
            line += pickOf(seps);
        lines << line;
    }
    return lines;
}

class DrawColumnsTest : public DatabaseTest {};

TEST_F(DrawColumnsTest, EveryLineReadsAsTheLineParserReadsIt)
{
    const QStringList lines = RandomLines(3000, 12);
    const QByteArray bytes = DrawFileBytes({"Pick=5"}, lines);
    const QString text = DecodeDrawText(bytes);
    const struct {
        int pick;
        bool bb1, bb2, monthFirst;
    } games[] = {{5, true, true, false}, {5, true, false, true}, {6, false, false, false}, {1, true, false, false},
                 {2, true, true, false}, {7, true, true, false}, {12, true, true, false}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.pick);
        DrawReadOptions options;
        options.pick = g.pick;
        options.bonus1 = g.bb1;
        options.bonus2 = g.bb2;
        options.monthFirst = g.monthFirst;
        const DrawColumns draws = DrawColumns::Read(bytes, options);

        // The reference: the field reader and the line parser over the decoded text.
        QList<ParsedDrawLine> expected;
        int skipped = 0;
        bool inSection = false;
        ForEachDrawField(text, [&](QStringView field) {
            if (!inSection) {
                inSection = field == QLatin1String(kDrawStartMarker);
                return true;
            }
            if (IsDrawListEnd(field))
                return false;
            ParsedDrawLine line = ParseDrawLine(field, g.pick, g.monthFirst);
            if (line.isDraw)
                expected << line;
            else
                ++skipped;
            return true;
        });
        ASSERT_EQ(draws.RowCount(), expected.size());
        EXPECT_EQ(draws.facts().skippedLines, skipped);
        int compact = 0;
        for (int r = 0; r < draws.RowCount(); ++r) {
            const ParsedDrawLine& line = expected[r];
            compact += draws.IsOddRow(r) ? 0 : 1;
            ASSERT_EQ(draws.Row(r), ReferenceRow(line, g.pick, g.bb1, g.bb2)) << "row " << r;
            ASSERT_EQ(draws.InfoLine(r), ReferenceInfo(line)) << "row " << r;
            ASSERT_EQ(draws.Slots(r), line.slot) << "row " << r;
            for (int k = 1; k <= 14; ++k) {
                ASSERT_EQ(draws.PartValue(r, k), LeadingWholeNumber(line.slot[k])) << "row " << r << " part " << k;
                ASSERT_EQ(draws.HasPart(r, k), !line.slot[k].isEmpty()) << "row " << r << " part " << k;
            }
            const auto date = ParseDrawDate(line.slot[15], g.monthFirst);
            ASSERT_EQ(draws.Date(r), line.slot[15].isEmpty() || !date ? QDate() : *date) << "row " << r;
        }
        // Many lines are of the usual shape and kept as numbers only.
        if (g.pick >= 5 && g.pick <= 6) {
            EXPECT_GT(compact, 100);
        }
    }
}

// Lines of the usual kinds are kept as numbers (no texts per draw), and read as
// the line parser reads them: unsorted numbers, dates in the other spellings.
TEST_F(DrawColumnsTest, UsualLineVariantsAreKeptAsNumbers)
{
    const QStringList lines = {"05 12 03 40 22 07 02/01/09 Sat", "1 2 3 4 5 6 2/1/2009", "01 02 03 04 05 02-01-09",
                               "01 02 03 04 05 06 2.1.09 Fri", "01 01 03 04 05 07 12/1/09\tFri",
                               "01 02 03 04 05 29/02/2000", "07 08 09 10 11 02/01/09 Sáb",
                               "07 08 09 10 11 12 13 02/01/09 later"};
    DrawReadOptions options;
    options.pick = 5;
    options.bonus1 = true;
    const DrawColumns draws = DrawColumns::Read(DrawFileBytes({}, lines), options);
    ASSERT_EQ(draws.RowCount(), lines.size());
    EXPECT_EQ(draws.InfoLine(6), QString::fromUtf8("07 08 09 10 11 02/01/09 áb"));  // what cleaning leaves of the word
    for (int r = 0; r < draws.RowCount(); ++r) {
        SCOPED_TRACE(lines[r].toStdString());
        const ParsedDrawLine line = ParseDrawLine(lines[r], 5, false);
        EXPECT_FALSE(draws.IsOddRow(r));
        EXPECT_EQ(draws.Row(r), ReferenceRow(line, 5, true, false));
        EXPECT_EQ(draws.InfoLine(r), ReferenceInfo(line));
    }
    EXPECT_EQ(draws.InfoLine(0), "05 12 03 40 22 07 02/01/09");
    EXPECT_EQ(draws.Cell(0, 0), "03");
    EXPECT_EQ(draws.Cell(1, kGridDateCell), "2/1/2009");
    // More than eight characters: only the four-digit year with two-digit fields.
    for (int r = 0; r < draws.RowCount(); ++r)
        EXPECT_EQ(draws.HasLongDate(r), r == 5) << r;
}

TEST_F(DrawColumnsTest, ARealHistoryIsKeptAsNumbersOnly)
{
    QFile f(QStringLiteral(IXO_TEST_DATA_DIR "/euromillions_2004_2023.ixodb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    DrawReadOptions options;
    options.pick = 5;
    options.bonus1 = options.bonus2 = true;
    const DrawColumns draws = DrawColumns::Read(f.readAll(), options);
    ASSERT_EQ(draws.RowCount(), 1812);
    for (int r = 0; r < draws.RowCount(); ++r)
        ASSERT_FALSE(draws.IsOddRow(r)) << r;
    EXPECT_EQ(draws.InfoLine(0), "16 29 32 36 41 07 09 13/02/04");
    EXPECT_EQ(draws.Cell(draws.RowCount() - 1, kGridDayCell), "Fri");
    // 1812 draws in well under a byte per character of the file.
    EXPECT_LT(draws.MemoryBytes(), size_t(f.size()) / 2);
}

// The loaded draws serve the later readers only while the file is unchanged:
// an edit of the same size right after the load, or a copy put in its place, is read.
TEST_F(DrawColumnsTest, LaterReadersSeeAnEditOfTheSameSize)
{
    const QStringList before = {"01 02 03 04 05 02/01/09 Fri", "06 07 08 09 10 09/01/09 Fri"};
    const QStringList after = {"01 02 03 04 05 02/01/09 Fri", "06 07 08 09 11 09/01/09 Fri"};
    const QString path = InstallActiveDrawFile("same.ixodb", DrawFileBytes(GameHeader(5, 20, 0, 0), before));
    LoadActive();
    LoadSortedDrawColumns();
    EXPECT_EQ(SortedDrawColumns.SortedBall(5, 0), 10);
    EXPECT_TRUE(LoadedDrawsFor(path, LoadedDraws().options()));

    // Edited in place at once: same size, same inode, possibly the same time stamp.
    ASSERT_TRUE(WriteBytes(path, DrawFileBytes(GameHeader(5, 20, 0, 0), after)));
    EXPECT_FALSE(LoadedDrawsFor(path, LoadedDraws().options()));
    LoadSortedDrawColumns();
    EXPECT_EQ(SortedDrawColumns.SortedBall(5, 0), 11);
    LoadDatabaseFiltered(0, 0, "All");
    EXPECT_EQ(DrawsBackData.DrawsBackBall[5][2], 11.0);

    // A file whose time stamps are long past is trusted by its stamp; a later
    // edit changes the stamp (ctime cannot be set back).
    LoadActive();
    struct utimbuf old {1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &old), 0);
    LoadActive();
    EXPECT_TRUE(LoadedDrawsFor(path, LoadedDraws().options()));
    ASSERT_TRUE(WriteBytes(path, DrawFileBytes(GameHeader(5, 20, 0, 0), before)));
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &old), 0);
    LoadSortedDrawColumns();
    EXPECT_EQ(SortedDrawColumns.SortedBall(5, 0), 10);
}

} // namespace
} // namespace ixo::test
