// Check for wins: the scan over the draw lines and its report.
#include <gtest/gtest.h>

#include "mainwindow/win_check.h"

using namespace ixo;

namespace {

// Pool is fixed at 50 and region and name are fixed, so report headers read "United Kingdom Euro
// Millions 5/50" when pick is 5.
WinCheckGame Game(int pick, int bb1, int bb2)
{
    WinCheckGame g;
    g.pick = pick;
    g.pool = 50;
    g.bb1 = bb1;
    g.bb2 = bb2;
    g.region = "United Kingdom";
    g.drawName = "Euro Millions";
    return g;
}

// Puts the draw lines after a minimal header and the exact start marker the scan looks for.
QStringList File(const QStringList& draws)
{
    return QStringList{"[Game Information]", "Pick=5", "[Draw Start]"} + draws;
}

} // namespace

// Commas and dashes split items, "07" and "7" count as one number kept once in first-seen order,
// and letters alone clean to an empty string.
TEST(WinCheckInput, PunctuationSplitsAndRepeatsCountOnce)
{
    EXPECT_EQ(WinCheckItems(CleanWinCheckInput("1,2-3")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(WinCheckItems(CleanWinCheckInput("7 07 8 7")), QStringList({"7", "8"}));
    EXPECT_EQ(CleanWinCheckInput("abc"), "");
}

// Line one hits 29 and 30 among its five mains and 01 and 06 at the two bonus positions. Line two
// hits only 01 among its mains. Lines are filed under their hit count, tab-prefixed and
// CRLF-ended.
TEST(WinCheckScan, MainHitsAndBothBonusBalls)
{
    const QStringList lines = File({"29 30 36 37 48 01 06 02/01/09 Fri", "01 02 03 04 05 07 08 09/01/09 Fri"});
    const WinCheckResult r = ScanForWins(lines, {"1", "29", "30", "6"}, Game(5, 1, 1));
    EXPECT_EQ(r.hits[2], 1);
    EXPECT_EQ(r.hits[1], 1);
    EXPECT_EQ(r.bonus1, 1);
    EXPECT_EQ(r.bonus2, 1);
    EXPECT_EQ(r.hitLists[2], "\t29 30 36 37 48 01 06 02/01/09 Fri\r\n");
    EXPECT_EQ(r.linesScanned, 2);
}

// With pick 10, the first ten numbers are mains, so 09 and 10 give two hits, while 11 and 12 match
// as the two bonus balls. With pick 12 and no second bonus, 12 is a main hit and 13 is the first
// bonus.
TEST(WinCheckScan, EveryMainPositionOfALargeGameCounts)
{
    // Ten numbers: the ninth and tenth positions count; bonus balls sit at Pick and Pick+1.
    const QStringList lines = File({"01 02 03 04 05 06 07 08 09 10 11 12 02/01/09 Fri"});
    const WinCheckResult r = ScanForWins(lines, {"9", "10", "11", "12"}, Game(10, 1, 1));
    EXPECT_EQ(r.hits[2], 1);
    EXPECT_EQ(r.bonus1, 1);
    EXPECT_EQ(r.bonus2, 1);

    const QStringList twelve = File({"01 02 03 04 05 06 07 08 09 10 11 12 13 02/01/09 Fri"});
    const WinCheckResult r12 = ScanForWins(twelve, {"12", "13"}, Game(12, 1, 0));
    EXPECT_EQ(r12.hits[1], 1);
    EXPECT_EQ(r12.bonus1, 1);
}

// Only lines between a start marker and the next end marker or blank line are read, and a later
// start marker resumes reading. The two read lines give one 4-hit and one 3-hit, since the second
// has 44 where the first has 04.
TEST(WinCheckScan, SectionEndsAndBlankLines)
{
    const QStringList lines = {"01 02 03 04 05 06 07 01/01/09 Thu",  // before the start: skipped
                               "[Draw Start]",
                               "01 02 03 04 05 06 07 02/01/09 Fri",
                               "[Draw End]",
                               "01 02 03 04 05 06 07 03/01/09 Sat",  // after the end: skipped
                               "[Draw Start]",
                               "01 02 03 44 45 06 07 09/01/09 Fri",
                               "",
                               "01 02 03 04 05 06 07 16/01/09 Fri"};  // after a blank line: not read
    const WinCheckResult r = ScanForWins(lines, {"1", "2", "3", "4"}, Game(5, 1, 1));
    EXPECT_EQ(r.linesScanned, 2);
    EXPECT_EQ(r.hits[4], 1);
    EXPECT_EQ(r.hits[3], 1);
    // The start marker is matched exactly.
    EXPECT_EQ(ScanForWins({"[draw start]", "01 02 03 04 05 06 07 02/01/09 Fri"}, {"1", "2"}, Game(5, 1, 1)).linesScanned, 0);
}

// The UTF-8 byte-order mark is dropped, so the marked file splits into the same lines and its
// first line still matches the start marker exactly.
TEST(WinCheckScan, AFileWithAUtf8MarkReadsAsWithoutIt)
{
    // A file that opens with its draws: the mark sits before the start marker.
    const QByteArray file = "[Draw Start]\r\n01 02 03 04 05 06 07 02/01/09 Fri\r\n[Draw End]\r\n";
    const QStringList marked = DrawFileLines("\xEF\xBB\xBF" + file);
    EXPECT_EQ(marked, DrawFileLines(file));
    EXPECT_EQ(ScanForWins(marked, {"1", "2"}, Game(5, 1, 1)).linesScanned, 1);
}

// The header counts the draws scanned, and a matching line is listed under its count row. For a
// pick-5 game no "6 ball hits" row appears, and the bonus rows appear only when the game has bonus
// balls.
TEST(WinCheckReport, HeaderNamesTheLinesScannedAndBonusLinesFollowTheGame)
{
    const QStringList lines = File({"01 02 03 04 05 06 07 02/01/09 Fri", "11 12 13 14 15 06 07 09/01/09 Fri"});
    const WinCheckResult r = ScanForWins(lines, {"1", "2", "3"}, Game(5, 1, 1));
    const QString text = RunsText(WinCheckReportRuns(r, "1 2 3", Game(5, 1, 1)));
    EXPECT_TRUE(text.contains("United Kingdom Euro Millions 5/50 combinations scan results from 2 draws\r\n\r\n"
                              "Numbers checked 1 2 3\r\n"));
    EXPECT_TRUE(text.contains("3 ball hits = 1\r\n\t01 02 03 04 05 06 07 02/01/09 Fri\r\n\r\n"));
    EXPECT_TRUE(text.contains("Bonus ball hits = 0\r\nBonus ball 2 hits = 0\r\nTotal Main Ball Hits = 1\r\n"));
    EXPECT_FALSE(text.contains("6 ball hits"));

    // With no bonus balls, the dashed rule of 59 characters is followed directly by the blank line
    // and the total.
    const QString plain = RunsText(WinCheckReportRuns(r, "1 2 3", Game(5, 0, 0)));
    EXPECT_FALSE(plain.contains("Bonus ball"));
    EXPECT_TRUE(plain.contains(QString(59, '-') + "\r\n\r\nTotal Main Ball Hits = "));
}

// Only hits[1] is set, so the 3 count run is red and every other count run reads "0". The colour
// value puts red in its low byte and blue in its third, so 200 is red and 200*65536 blue; countRun
// takes the first run with that text.
TEST(WinCheckReport, ZeroCountsAreBlueOthersRed)
{
    WinCheckResult r;
    r.hits[1] = 3;
    const QList<TextRun> runs = WinCheckReportRuns(r, "1 2 3", Game(5, 0, 0));
    auto countRun = [&](const QString& text) {
        for (const TextRun& run : runs)
            if (run.text == text)
                return run;
        return TextRun{};
    };
    EXPECT_EQ(countRun("3\r\n").colourText(), QString::number(200));
    EXPECT_EQ(countRun("0\r\n").colourText(), QString::number(200 * 65536));
}
