/*
 * Checks how ticket ranks become printed tickets and how coverage is counted and reported.
 * GenerateTickets reads a bar-separated list of ranks and turns each rank into a lexicographic
 * combination of box positions within the wheel's own pool. It fills those positions from the box
 * texts as two-digit cells. Its text lines feed CoverageCounts, which counts the distinct
 * combinations of sizes 3 to 7. MakeCoveragePanels turns a wheel record's counts into two text
 * panels. Box and cell sorting, refusal messages and the ball-style report are checked last.
 */
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "core/combinatorics.h"
#include "core/rich_text.h"
#include "kit/wheel_report.h"
#include "wheel_fixture.h"
#include "wheels/coverage.h"
#include "wheels/tickets.h"
#include "wheels/wheel_boxes.h"

namespace ixo {
namespace {

using Cells = QStringList;

TEST(TicketGeneration, RanksBecomeTicketsOfTheBoxNumbers)
{
    // Six numbers, pick 3; box 3 is empty.
    const TicketGeneration g = GenerateTickets("1|20|5", 6, 3, {"7", "12", "3", "", "25", "40"});
    // Ranks count the 3-of-6 position sets in order. Rank 1 is {1,2,3}, rank 5 is {1,3,4} (after
    // 123, 124, 125 and 126) and rank 20 is {4,5,6}. Empty box 4 drops out of the rows, which
    // makes them short.
    ASSERT_EQ(g.rows.size(), 3);
    EXPECT_EQ(g.rows[0], Cells({"07 ", "12 ", "03 "}));   // box order in the row
    EXPECT_EQ(g.rows[1], Cells({"25 ", "40 "}));
    EXPECT_EQ(g.rows[2], Cells({"07 ", "03 "}));
    EXPECT_EQ(g.lines, QStringList({"03 07 12 ", "25 40 ", "03 07 "}));   // ascending in the text
    EXPECT_TRUE(g.shortTicket);
    EXPECT_EQ(TicketText(g.lines), "03 07 12 \r\n25 40 \r\n03 07 \r\n");
}

TEST(TicketGeneration, EmptyBoxBetweenNumbersMakesTheTicketShort)
{
    const TicketGeneration g = GenerateTickets("1", 4, 3, {"1", "", "3", "4"});
    ASSERT_EQ(g.rows.size(), 1);
    // Rank 1 of 3-of-4 is positions 1, 2 and 3. The row keeps the empty cell in place, but the
    // line skips it.
    EXPECT_EQ(g.rows[0], Cells({"01 ", "", "03 "}));
    EXPECT_EQ(g.lines, QStringList({"01 03 "}));
    EXPECT_TRUE(g.shortTicket);
}

TEST(TicketGeneration, BadRanksGiveEmptyTicketsWithoutWarning)
{
    FillBinomialTable(49, 6);
    const TicketGeneration g = GenerateTickets("0|-3|21|x||2", 6, 3, {"1", "2", "3", "4", "5", "6"});
    ASSERT_EQ(g.rows.size(), 1);
    // 0, -3, 21 (past C(6,3) = 20), x and the empty field each give a blank ticket. Only rank 2,
    // positions {1,2,4}, makes a row.
    EXPECT_EQ(g.lines, QStringList({" ", " ", " ", " ", " ", "01 02 04 "}));
    EXPECT_EQ(BinomialTable.pool(), 49);   // the game's table is back
    // Blank tickets from bad ranks do not make the result short.
    EXPECT_FALSE(g.shortTicket);
    EXPECT_TRUE(GenerateTickets("", 6, 3, {}).lines.isEmpty());
}

TEST(TicketGeneration, NoMoreTicketsThanTheWheelStates)
{
    const QStringList boxes{"1", "2", "3", "4", "5", "6"};
    // The last argument caps the tickets at 2 even though six ranks are given.
    EXPECT_EQ(GenerateTickets("1|2|3|4|5|6", 6, 3, boxes, 2).lines, QStringList({"01 02 03 ", "01 02 04 "}));
    // The empty ticket after a final bar stays.
    EXPECT_EQ(GenerateTickets("1|2|", 6, 3, boxes, 2).lines, QStringList({"01 02 03 ", "01 02 04 ", " "}));
    // A trailing bar adds nothing to the count, but an empty field between two bars does.
    EXPECT_EQ(VariantTickets(u"1|2|", 9), 2);
    EXPECT_EQ(VariantTickets(u"1||2", 9), 3);
    EXPECT_EQ(VariantTickets(u"", 9), 0);
    EXPECT_EQ(VariantTickets(u"1|2|3|4|5|6", 4), 5);
}

TEST(TicketGeneration, PositionsRunToTheWheelsOwnPool)
{
    // A 12-number wheel: the last ticket uses positions 10 to 12 whatever the game.
    QStringList boxes;
    for (int i = 1; i <= 12; ++i)
        boxes << QString::number(i * 3);
    const TicketGeneration full = GenerateTickets("220", 12, 3, boxes);
    // 220 is C(12,3), the last 3-of-12 rank, so it takes positions 10 to 12: 30, 33 and 36.
    EXPECT_EQ(full.lines, QStringList({"30 33 36 "}));
    EXPECT_FALSE(full.shortTicket);
}

TEST(TicketGeneration, BoxesTicketsCannotBeMadeOfAreNamed)
{
    const QString outside = "These boxes hold numbers outside this game's 1 to 49: ";
    const QString repeats = "These boxes hold the same number, and a ticket holds a number once: ";
    const QString end = "Change them, then press Generate.";
    struct Case { QStringList boxes; int count; QString message; };
    const Case cases[] = {
        {{"3", "9", "", "22"}, 4, ""},
        {{"5", "05", "7", "7"}, 4, repeats + "boxes 1 and 2 (5), boxes 3 and 4 (7). " + end},
        {{"9", "x", "9", "0", "50", "09"}, 6,
         outside + "box 2 (x), box 4 (0), box 5 (50). " + repeats + "boxes 1, 3 and 6 (9). " + end},
        {{"1", "2", "1"}, 2, ""},   // only the wheel's boxes count
    };
    // Repeats are found by value, so 5 and 05 clash. Boxes are named from 1, and only the first
    // count boxes are checked.
    for (const Case& c : cases)
        EXPECT_EQ(RefusedBoxesMessage(c.boxes, c.count, 49), c.message) << qPrintable(c.boxes.join(','));
}

TEST(Coverage, FullWheelOfSevenNumbersPickSix)
{
    // All 7 tickets of 6 from 7: every 3- to 6-number combination of 7 numbers.
    const TicketGeneration g =
        GenerateTickets(test::FullWheelRanks(7), 7, 6, {"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(g.rows.size(), 7);
    const auto c = CoverageCounts(TicketText(g.lines), 6);
    // Counts are for sizes 3 to 7. Seven tickets of 6 from 7 hold all C(7,3) = 35 triples, 35
    // fours, 21 fives and 7 sixes, and no 7-number set.
    EXPECT_EQ(c, (std::array<int64_t, 5>{35, 35, 21, 7, 0}));
}

// Numbers 1..70 in fourteen tickets of five, no number shared.
QStringList SeventyNumbersInFives()
{
    QStringList lines;
    for (int t = 0; t < 14; ++t) {
        QStringList nums;
        for (int k = 1; k <= 5; ++k)
            nums << QString::number(t * 5 + k).rightJustified(2, '0');
        // Each line ends with a space, like a generated ticket.
        lines << nums.join(' ') + ' ';
    }
    return lines;
}

TEST(Coverage, CountsDistinctCombinationsPerSize)
{
    struct Case {
        const char* name;
        QStringList lines;
        int pick;
        std::array<int64_t, 5> want;
    };
    // Tokens are compared as text: 5 against 05, or 005 against 05, count apart, a doubled token
    // still forms distinct subsets, and a double space leaves an empty token that matches 00.
    // Shared triple: two 4-number tickets give 4 triples each, sharing 01 02 03, for 7 in all.
    // Seventy numbers: 14 tickets × C(5,3) = 140 and × C(5,4) = 70, plus 14 fives.
    const Case cases[] = {
        {"one seven-number ticket", {"01 02 03 04 05 06 07 ", ""}, 7, {35, 35, 21, 7, 1}},
        {"shared triple counts once", {"01 02 03 04 ", "01 02 03 05 "}, 4, {7, 2, 0, 0, 0}},
        {"order within a line does not matter", {"12 05 33 40 ", "05 12 33 40"}, 4, {4, 1, 0, 0, 0}},
        {"pick-3 tickets add their combination", {"01 02 03 ", "01 02 03 ", "04 05 06 "}, 3, {2, 0, 0, 0, 0}},
        {"sizes above the pick stay 0", {"01 02 03 04 05 "}, 4, {10, 5, 0, 0, 0}},
        {"eight numbers and blank lines add nothing", {"1 2 3 4 5 6 7 8", "   ", "\t\t", ""}, 7, {0, 0, 0, 0, 0}},
        {"a tab joins two numbers", {"05\t12 33 40 41"}, 4, {4, 1, 0, 0, 0}},
        {"tokens sort before padding", {"5 12 3 40", "05 12 03 40"}, 4, {8, 2, 0, 0, 0}},
        {"a number twice in a ticket", {"05 05 07 09 "}, 4, {3, 1, 0, 0, 0}},
        {"a blank between numbers reads as 00", {"03  07 12", "00 03 07 12"}, 4, {4, 1, 0, 0, 0}},
        {"three digits keep their own text", {"005 05 07 09"}, 4, {4, 1, 0, 0, 0}},
        {"more than 64 numbers", SeventyNumbersInFives(), 5, {140, 70, 14, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverageCounts(c.lines, c.pick), c.want) << c.name;
    // Empty text gives all zeros.
    EXPECT_EQ(CoverageCounts(QString(), 6), (std::array<int64_t, 5>{}));
}

TEST(Coverage, LargeWheelsAgreeWithAPlainCount)
{
    // 2,000 seven-number tickets: 70,000 raw keys per size, past any 16-bit count.
    QStringList lines;
    std::array<std::set<std::vector<int>>, 5> plain;
    for (int t = 0; t < 2000; ++t) {
        std::vector<int> nums;
        for (int k = 0; k < 7; ++k)
            nums.push_back(1 + (t * 13 + k * k * 7) % 90);
        std::sort(nums.begin(), nums.end());
        nums.erase(std::unique(nums.begin(), nums.end()), nums.end());
        QStringList text;
        for (int n : nums)
            text << QString::number(n).rightJustified(2, '0');
        lines << text.join(' ');
        const int n = int(nums.size());
        if (n < 3)
            continue;
        // Each bit mask over n numbers picks one subset. Subsets of 3 or more go into the set for
        // their size, which keeps each combination once.
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            std::vector<int> combo;
            for (int i = 0; i < n; ++i)
                if (mask & (1u << i))
                    combo.push_back(nums[size_t(i)]);
            if (combo.size() >= 3)
                plain[combo.size() - 3].insert(combo);
        }
    }
    const auto c = CoverageCounts(lines, 7);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(c[k], int64_t(plain[k].size())) << "size " << k + 3;
}

QStringList PanelLines(const QList<WheelRun>& runs)
{
    return WheelRunsText(runs).split("\r\n");
}

TEST(CoveragePanels, TenTicketsOfTwelveNumbers)
{
    CurrentWheelRecord w;
    w.Wheel_Pick = 6;
    w.Wheel_Pool = 12;
    w.Wheel_tickets = 10;
    w.WheelCovered = {180, 148, 60, 10, 0};
    const CoveragePanels p = MakeCoveragePanels(w, QLocale(QLocale::English, QLocale::UnitedStates));
    // Ways to win is 398 = 180 + 148 + 60 + 10. The first panel's maximum per size is tickets ×
    // C(6,k): 200, 150, 60 and 10, totalling 420, and 398/420 rounds to 95%.
    EXPECT_EQ(p.waysToWin, 398);
    EXPECT_EQ(PanelLines(p.rtb1),
              QStringList({"Wheel vs max combos that can fit in 10 tickets", "",
                           "3 Ball Hits = 180 of 200 possible from 10 tickets: 90.00%",
                           "4 Ball Hits = 148 of 150 possible from 10 tickets: 98.67%",
                           "5 Ball Hits = 60 of 60 possible from 10 tickets: 100.00%",
                           "6 Ball Hits = 10 of 10 possible from 10 tickets: 100.00%", "",
                           "Ways to win = 398 of 420 possible from 10 tickets: ", "Ways to win percentage = 95%", ""}));
    // The second panel compares against all C(12,k): 220, 495, 792 and 924, totalling 2431, and
    // 398/2431 is 16.37%.
    EXPECT_EQ(PanelLines(p.rtb2),
              QStringList({"Wheel vs all possible combos in 12 numbers", "",
                           "3 Ball combos covered in 12 balls = 180 / 220 combos: 81.82%",
                           "4 Ball combos covered in 12 balls = 148 / 495 combos: 29.90%",
                           "5 Ball combos covered in 12 balls = 60 / 792 combos: 7.58%",
                           "6 Ball combos covered in 12 balls = 10 /924 combos: 1.08%", "",
                           "Ways to win = 398 of 2431 winning combinations in 12 numbers ",
                           "Ways to win percentage = 16.37%", ""}));
    const WheelRun last = p.rtb1.last();
    EXPECT_EQ(last.text, "95%\r\n");
    // The closing percentage is its own bold run. 255 × 65536 is blue 255 in the red + 256 × green
    // + 65536 × blue packing.
    EXPECT_EQ(last.colourText(), QString::number(255 * 65536));
    EXPECT_EQ(last.bold, 1);
}

TEST(CoveragePanels, WholePercentAndEmptyWheels)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    CurrentWheelRecord w;
    w.Wheel_Pick = 4;
    w.Wheel_Pool = 8;
    w.Wheel_tickets = 100;   // maximum total 500
    w.WheelCovered = {400, 98, 0, 0, 0};   // 0.996
    // 498 of 500 is 99.6% and shows as 100% in red, while 497 of 500 is 99.4% and shows as 99% in
    // blue. Red follows the rounded figure.
    WheelRun last = MakeCoveragePanels(w, en).rtb1.last();
    EXPECT_EQ(last.text, "100%\r\n");
    EXPECT_EQ(last.red, 255);
    w.WheelCovered = {400, 97, 0, 0, 0};   // 0.994
    last = MakeCoveragePanels(w, en).rtb1.last();
    EXPECT_EQ(last.text, "99%\r\n");
    EXPECT_EQ(last.blue, 255);

    // No tickets: no maximum rows, and 0% in blue rather than a red 100%.
    w.Wheel_tickets = 0;
    w.WheelCovered = {};
    const CoveragePanels empty = MakeCoveragePanels(w, en);
    EXPECT_FALSE(WheelRunsText(empty.rtb1).contains("Ball Hits"));
    EXPECT_EQ(empty.rtb1.last().text, "0%\r\n");
    EXPECT_EQ(empty.rtb1.last().blue, 255);

    // A pick-3 wheel has its row.
    CurrentWheelRecord three;
    three.Wheel_Pick = 3;
    three.Wheel_Pool = 5;
    three.Wheel_tickets = 2;
    three.WheelCovered = {2, 0, 0, 0, 0};
    // One 3-number ticket covers C(3,3) = 1 triple, so two tickets allow 2. C(5,3) = 10 makes the
    // second panel 20%.
    const CoveragePanels p3 = MakeCoveragePanels(three, en);
    EXPECT_TRUE(WheelRunsText(p3.rtb1).contains("3 Ball Hits = 2 of 2 possible from 2 tickets: 100.00%"));
    EXPECT_TRUE(WheelRunsText(p3.rtb2).contains("3 Ball combos covered in 5 balls = 2 / 10 combos: 20.00%"));
}

TEST(TicketCommands, BoxSortsKeepEmptyBoxesEmptyAndLast)
{
    // Numbers are compared by value and written without leading zeros. Empty and non-number boxes
    // become empty and go last in either direction.
    EXPECT_EQ(SortBoxTexts({"23", "05", "7"}, true), QStringList({"5", "7", "23"}));
    EXPECT_EQ(SortBoxTexts({"23", "05", "7"}, false), QStringList({"23", "7", "5"}));
    EXPECT_EQ(SortBoxTexts({"8", "", "3"}, false), QStringList({"8", "3", ""}));
    EXPECT_EQ(SortBoxTexts({"", "12", "x", "12"}, true), QStringList({"12", "12", "", ""}));
}

TEST(TicketCommands, TicketCellsSortAndReportLines)
{
    EXPECT_EQ(SortTicketCells({"23 ", "05 ", "17 "}, 3), Cells({"05 ", "17 ", "23 "}));
    // An empty cell sorts after the numbers.
    EXPECT_EQ(SortTicketCells({"23 ", "", "17 "}, 3), Cells({"17 ", "23 ", ""}));
    // Each cell gets a leading tab and keeps its trailing space.
    EXPECT_EQ(WheelReportLine({"01 ", "02 ", "03 ", "04 ", "05 ", "06 "}, 6), "\t01 \t02 \t03 \t04 \t05 \t06 ");
    EXPECT_EQ(WheelReportLine({"01 ", "02 ", "03 "}, 3), "\t01 \t02 \t03 ");
    EXPECT_EQ(WheelReportLine({"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "07 "}, 7),
              "\t01 \t02 \t03 \t04 \t05 \t06 \t07 ");
}

// Counts inline pictures. Each image is one character with an image format, so the fragment
// lengths add up to the number of pictures.
int PictureCount(const QTextDocument& doc)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                n += int(it.fragment().length());
    return n;
}

TEST(WheelReportLaunch, BallStyleDrawsEverySevenNumberBall)
{
    ImageList header, balls;
    // One red 8×8 image serves as the header and as 60 ball pictures, more than the pool of 50.
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::red);
    header.add(pic);
    for (int i = 0; i < 60; ++i)
        balls.add(pic);
    WheelReportData w;
    w.Wheel_Pick = 7;
    w.Wheel_tickets = 1;
    w.ballStyle = true;
    w.Wheel_Pool = 50;
    QTextDocument small, one;
    WriteWheelReport(&small, w, header, balls);
    w.LstSorted << WheelReportLine({"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "07 "}, 7);
    WriteWheelReport(&one, w, header, balls);
    // The same one-ticket wheel is written with and without its report line. The difference leaves
    // out pictures common to both and isolates the seven drawn for the ticket's numbers.
    EXPECT_EQ(PictureCount(one) - PictureCount(small), 7);
}

} // namespace
} // namespace ixo
