/*
 * Checks the number-set logic behind the wheel boxes. DoHotWarmColdLists splits a pool into hot,
 * warm and cold lists, plus paired halves, from per-number appearance and since-last-seen counts.
 * MostCommonLocal fills NumberBoxes from those lists according to a strategy code, and
 * DoNormDistAllPlays deals ranked numbers into every box of the pool. The catalogue helpers turn
 * categories into entries and codes, and the colour helpers turn tags into box colours.
 * MostCommonLocal refuses to apply the same set to the same wheel twice, so its fixture resets
 * that state before and after each test.
 */
#include <QLocale>
#include <gtest/gtest.h>
#include <set>

#include "wheels/number_sets.h"

namespace ixo {
namespace {

// Pool 10, 20 draws: appearances and draws since last seen of the numbers 1..10.
struct TenNumberGame {
    // Slot n holds number n's count and slot 0 is unused. Slots past the pool of 10 stay 0.
    int32_t appear[100] = {0, 2, 3, 1, 2, 0, 4, 2, 3, 2, 1};
    int32_t since[100] = {0, 0, 8, 15, 12, 20, 2, 9, 1, 11, 3};
    PoolLists lists() const { return DoHotWarmColdLists(10, 20, appear, since); }
};

TEST(PoolListsTest, WorkedExampleOfTenNumbers)
{
    const PoolLists l = TenNumberGame().lists();
    // Ten numbers split into 3 hot, 3 warm and 4 cold. Each pair of lists below divides all ten
    // numbers between its two halves.
    EXPECT_EQ(l.List_Hot, QList<int>({2, 4, 5}));
    EXPECT_EQ(l.List_Warm, QList<int>({6, 7, 9}));
    EXPECT_EQ(l.List_Cold, QList<int>({1, 3, 8, 10}));
    EXPECT_EQ(l.List_Hot5050, QList<int>({2, 4, 5, 6, 9}));
    EXPECT_EQ(l.List_Cold5050, QList<int>({7, 1, 3, 8, 10}));
    EXPECT_EQ(l.List_Warm_Hot_H, QList<int>({2, 4, 5, 1, 8}));
    EXPECT_EQ(l.List_Warm_Hot_W, QList<int>({6, 7, 9, 3, 10}));
    EXPECT_EQ(l.List_Cold_Warm_Warm, QList<int>({2, 5, 6, 7, 9}));
    EXPECT_EQ(l.List_Cold_Warm_Cold, QList<int>({4, 1, 3, 8, 10}));
    // Each LstLastOut entry is a number followed by its class letter.
    EXPECT_EQ(l.LstLastOut.first(), "2 H");
    EXPECT_EQ(l.LstLastOut.last(), "10 C");
}

TEST(PoolListsTest, FiguresAreCutWithoutLosingWholeDigits)
{
    const std::pair<double, double> cases[] = {
        {8.33333333, 8.33}, {42.857, 42.8}, {1000, 1000}, {12.5, 12.5}, {-12.67, -12},
        {-2.05, -2.0},      {2.999, 2.99},  {12345, 12345}, {-1500, -1500}, {0, 0},
    };
    // Each expected value is the input's text cut to four characters, except that digits before
    // the point are never dropped. For example, 8.33333333 becomes 8.33 and -12.67 becomes -12,
    // but 12345 and -1500 stay whole.
    for (auto [in, want] : cases)
        EXPECT_DOUBLE_EQ(CutClassFigure(in), want) << in;

    // 12,345 draws, drawn once, 12,340 draws ago: the gap 12345 against 12341 is
    // cold; a gap cut to 1234 would have called it hot.
    int32_t appear[100] = {0, 400, 100, 1};
    int32_t since[100] = {0, 100, 122, 12340};
    const PoolLists l = DoHotWarmColdLists(3, 12345, appear, since);
    EXPECT_EQ(l.LstLastOut, QStringList({"1 H", "2 W", "3 C"}));
}

TEST(PoolListsTest, ThirdsAndPairsHoldEveryNumberOnce)
{
    int32_t appear[100] = {}, since[100] = {};
    for (int n = 1; n <= 49; ++n) {
        appear[n] = 10 + n % 7;
        since[n] = (n * 17) % 40;
    }
    // 49 numbers with varied counts: the thirds come out 16, 16 and 17, with the extra number in
    // cold, and the halves 24 and 25.
    const PoolLists l = DoHotWarmColdLists(49, 300, appear, since);
    EXPECT_EQ(l.List_Hot.size(), 16);
    EXPECT_EQ(l.List_Warm.size(), 16);
    EXPECT_EQ(l.List_Cold.size(), 17);
    EXPECT_EQ(l.List_Hot5050.size(), 24);
    EXPECT_EQ(l.List_Cold5050.size(), 25);
    // Each pair must cover all 49 numbers with none in both halves. The union has 49 members and
    // the two sizes add up to 49.
    for (const auto& [a, b] : {std::pair(l.List_Hot5050, l.List_Cold5050), std::pair(l.List_Warm_Hot_H, l.List_Warm_Hot_W),
                               std::pair(l.List_Cold_Warm_Warm, l.List_Cold_Warm_Cold)}) {
        std::set<int> all(a.begin(), a.end());
        all.insert(b.begin(), b.end());
        EXPECT_EQ(all.size(), 49u);
        EXPECT_EQ(a.size() + b.size(), 49);
    }
}

// Collects the text of the first n boxes, for comparing against an expected list.
QStringList Texts(const NumberBoxes& b, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << b[size_t(i)].text;
    return out;
}

// Collects the class tag of the first n boxes.
QStringList Tags(const NumberBoxes& b, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << b[size_t(i)].tag;
    return out;
}

class NumberSetTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWheelState(); }
    void TearDown() override { ResetWheelState(); }
    // Applies a strategy to a 3-of-10 game using the TenNumberGame lists. wheelPool is the size of
    // the chosen wheel, and title is the name MostCommonLocal compares to spot a repeat.
    bool apply(int code, int wheelPool, const QString& title = "wheel")
    {
        NumberSetInputs in;
        in.gamePick = 3;
        in.gamePool = 10;
        in.wheelPool = wheelPool;
        in.lists = &lists;
        in.sinceLastSeen = game.since;
        return MostCommonLocal(code, title, boxes, in);
    }
    TenNumberGame game;
    PoolLists lists = game.lists();
    NumberBoxes boxes{};
};

TEST_F(NumberSetTest, SetsFillTheBoxesFromTheirLists)
{
    struct Case {
        int code;
        QStringList texts;
        QStringList tags;
    };
    const Case cases[] = {
        {1, {"2", "4", "7", "1", "3", "8", "10"}, {"H", "H", "C", "C", "C", "C", "C"}},
        {11, {"2", "6", "1", "4", "7", "3", "5", "9", "8", "10"}, {"H", "W", "C", "H", "W", "C", "H", "W", "C", "C"}},
        {19, {"4", "2", "1", "5", "3", "6", "8", "7", "10", "9"}, {"C", "W", "C", "W", "C", "W", "C", "W", "C", "W"}},
        {3, {"5", "3", "4", "9", "7", "2", "10", "6", "8", "1"}, QStringList(10, "Y")},
        {4, {"1", "8", "6", "10", "2", "7", "9", "4", "3", "5"}, QStringList(10, "Y")},
        {9, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, QStringList(10, "Y")},
        {10, QStringList(10, ""), QStringList(10, "Y")},
    };
    for (const Case& c : cases) {
        // Each case gets its own title, so no case counts as a repeat of the one before. Code 10
        // is the Blank set.
        ASSERT_TRUE(apply(c.code, 4, QString::number(c.code)));
        EXPECT_EQ(Texts(boxes, int(c.texts.size())), c.texts) << c.code;
        EXPECT_EQ(Tags(boxes, int(c.tags.size())), c.tags) << c.code;
    }
    // The last case, Blank, leaves all ten boxes empty, and the notice reports that count. With no
    // blank box there is no notice.
    EXPECT_EQ(BlankBoxCount(boxes, 10), 10);
    EXPECT_EQ(WheelRunsText(BlankBoxNoticeRuns(10)),
              "\r\nThere was not enough numbers in the hot warm or cold pool to fill all boxes\r\n"
              "\r\nDouble click each blank box to choose the additional 10 numbers to be added");
    EXPECT_TRUE(BlankBoxNoticeRuns(0).isEmpty());
}

TEST_F(NumberSetTest, SameSetIsAppliedAgainUnderAnotherWheel)
{
    ASSERT_TRUE(apply(15, 10, "ten numbers"));
    EXPECT_EQ(Texts(boxes, 5), QStringList({"2", "4", "5", "1", "8"}));   // from List_Warm_Hot_H
    boxes[0].text = "44";
    EXPECT_FALSE(apply(15, 10, "ten numbers"));   // the same set under the same wheel: nothing
    EXPECT_EQ(boxes[0].text, "44");
    // Another wheel chosen: the split is made again for its size.
    ASSERT_TRUE(apply(15, 6, "six numbers"));
    // For a six-box wheel the first four boxes hold 2, 4, 5 and 6, not the ten-box split's 2, 4,
    // 5, 1.
    EXPECT_EQ(Texts(boxes, 4), QStringList({"2", "4", "5", "6"}));
}

TEST(NormalDistributionSet, DealsRanksRowByRow)
{
    struct Case {
        int pick, pool, target;
        QStringList first;
    };
    const Case cases[] = {
        {3, 10, 0, {"1", "5", "10", "3", "4", "7", "8", "2", "6", "9", "2", "2", "2", "2"}},
        {3, 10, 1, {"2", "6", "9", "1", "5", "7", "10", "3", "4", "8", "3", "3", "3", "3"}},
        {3, 10, 5, {"6", "8", "5", "1", "3", "9", "10", "7", "2", "4", "7", "7", "7", "7"}},
        {6, 49, 0, {"1", "10", "20", "30", "40", "49", "15", "2", "11", "21", "29", "39", "48", "16", "3"}},
        {7, 35, 0, {"1", "6", "12", "18", "24", "30", "35", "2", "7", "13", "17", "23", "29", "34", "3", "5", "11",
                    "19", "25", "31", "33", "4", "8", "14", "16", "22", "28", "32", "15", "9", "10", "20", "26", "27",
                    "21", ""}},
        {5, 39, 0, {"1", "10", "20", "30", "39", "7", "14", "2", "11", "19"}},
    };
    for (const Case& c : cases) {
        NumberBoxes b{};
        DoNormDistAllPlays(c.target, b, c.pick, c.pool);
        EXPECT_EQ(Texts(b, int(c.first.size())), c.first) << c.pick << "/" << c.pool << " target " << c.target;
        // Every box up to the pool is tagged X. Targets 0, 1 and 5 on the same game deal different
        // orders.
        EXPECT_EQ(Tags(b, c.pool), QStringList(c.pool, "X"));
    }
    NumberBoxes b{};
    DoNormDistAllPlays(0, b, 6, 49);
    // Box 48 is the last box of a 49-number pool.
    EXPECT_EQ(b[48].text, "35");
}

TEST(NormalDistributionSet, EveryBoxOfThePoolHoldsANumberOnce)
{
    // Pools past the rankings' old rows, and a start rank beyond a tiny pool.
    for (auto [pick, pool, target] : {std::tuple(6, 99, 0), std::tuple(7, 91, 2), std::tuple(3, 4, 5)}) {
        NumberBoxes b{};
        DoNormDistAllPlays(target, b, pick, pool);
        std::set<int> seen;
        for (int i = 0; i < pool; ++i)
            seen.insert(b[size_t(i)].text.toInt());
        // Read as numbers, the boxes must hold exactly pool distinct values running from 1 to
        // pool, so none is repeated or missing.
        EXPECT_EQ(seen.size(), size_t(pool)) << pool;
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), pool);
    }
    // Without placement rows every ranking is 1..pool.
    NumberBoxes b{};
    DoNormDistAllPlays(0, b, 7, 42);
    EXPECT_EQ(Texts(b, 10), QStringList({"1", "7", "8", "9", "10", "11", "12", "2", "13", "14"}));
}

TEST(NumberSetCatalogue, EntriesAndCodes)
{
    QStringList entries;
    ASSERT_TRUE(CategoryEntries(kNormalDistCategory, 6, 49, 6, &entries));
    ASSERT_EQ(entries.size(), 6);
    // en-US fixes the grouping commas and decimal point in the entry text. The system locale is
    // restored afterwards so other tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CategoryEntries(kNormalDistCategory, 6, 49, 6, &entries);
    EXPECT_EQ(entries[0], "1: Use highest occurring numbers as B1-B6 from all 13,983,816.00 combos");
    EXPECT_EQ(entries[5], "1: Use 6th highest occurring numbers as B1-B6 from all 13,983,816.00 combos");
    QLocale::setDefault(QLocale::system());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(StrategyCode(entries[i]), 100 + i);
    ASSERT_TRUE(CategoryEntries(kNormalDistCategory, 8, 49, 6, &entries));
    // An 8-pick game lists nothing, yet the category is still known, so the call returns true. An
    // unknown category returns false.
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(CategoryEntries("Typed text", 6, 49, 6, &entries));
    ASSERT_TRUE(CategoryEntries("Hot Filters", 6, 49, 6, &entries));
    EXPECT_EQ(entries, QStringList({"Hot to Warm\t(Split 50/50)", "Hot to Cold\t(Split 50/50)", "Hot | Cold\t(Mixed)"}));
    EXPECT_EQ(StrategyCode(entries[1]), 1);
    EXPECT_EQ(StrategyCode("Blank"), 10);
    // StrategyCode reads the whole entry: the same name without its tab and suffix gives 0.
    EXPECT_EQ(StrategyCode("Hot to Cold"), 0);
    EXPECT_EQ(WheelsCaption(5, 50), "Wheels - 5-50");
}

TEST(BoxColours, ClassLettersAndThePositionShade)
{
    NumberBoxes b{};
    for (int i = 0; i < 10; ++i)
        b[size_t(i)].tag = "X";
    b[1].tag = "h";
    b[2].tag = "H";
    b[3].tag = "Y";
    b[4].tag = "W";
    b[5].tag = "C";
    b[0].bold = false;
    ChangeColors(b, 10);
    // Tag X is shaded by position: shade s gives (255 - s, s + 75, s + 75). Box 0 of ten gets
    // shade 18, giving (237, 93, 93), and is made bold, while the last box gets shade 180.
    EXPECT_EQ(b[0].back, qRgb(237, 93, 93));
    EXPECT_TRUE(b[0].bold);
    EXPECT_EQ(b[9].back, qRgb(75, 255, 255));
    // Lowercase h and Y give white, while H, W and C give red, green and blue tints.
    EXPECT_EQ(b[1].back, qRgb(255, 255, 255));
    EXPECT_EQ(b[2].back, qRgb(255, 170, 170));
    EXPECT_EQ(b[3].back, qRgb(255, 255, 255));
    EXPECT_EQ(b[4].back, qRgb(170, 255, 170));
    EXPECT_EQ(b[5].back, qRgb(170, 170, 255));
    // Seven numbers: shades 26 .. 156, then 180.
    EXPECT_EQ(ClassColour("X", 5, 7), qRgb(255 - 156, 156 + 75, 156 + 75));
    EXPECT_EQ(ClassColour("X", 6, 7), qRgb(75, 255, 255));
    // Boxes past the game's pool are coloured too; a wheel of 0 colours nothing.
    NumberBoxes none{};
    none[0].tag = "X";
    none[0].back = qRgb(1, 2, 3);
    ChangeColors(none, 0);
    // A wheel size of 0 leaves every box's colour as it was.
    EXPECT_EQ(none[0].back, qRgb(1, 2, 3));
}

} // namespace
} // namespace ixo
