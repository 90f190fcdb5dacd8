/*
 * Exercises the combination finder on typed numbers. The finder pads each number to two digits and
 * requires them to be distinct, with 4 to 7 of them. It lists every sub-combination of size k in
 * lists[k] for k from 2 to 7, and writes a summary of how many there are of each size.
 * ScriptedMessages captures the message boxes so each test can check which were shown. Passing
 * false as the fourth argument runs quietly and leaves a hint in place of the summary.
 */
#include "common/test_support.h"
#include "core/rich_text.h"
#include "tools/combination_finder.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// Reads the sizes of lists 2 to 7 in order, so six numbers give C(6,k): 15, 20, 15, 6, 1, 0.
std::vector<int> Sizes(const SubCombinationLists& lists)
{
    std::vector<int> out;
    for (int k = 2; k <= 7; ++k)
        out.push_back(int(lists[size_t(k)].size()));
    return out;
}

TEST(CombinationFinder, SummaryCountsEveryListedSize)
{
    test::ScriptedMessages msgs;
    SubCombinationLists lists;
    QTextDocument summary;
    ASSERT_TRUE(RunCombinationFinder("05 11 23 42 60 7", lists, &summary));
    EXPECT_EQ(Sizes(lists), (std::vector<int>{15, 20, 15, 6, 1, 0}));
    EXPECT_EQ(BoxPlainText(&summary),
              "\r\nThe draw numbers 05 11 23 42 60 7 break into the following\r\n\r\n"
              "2 Ball Combinations = 15\r\n3 Ball Combinations = 20\r\n4 Ball Combinations = 15\r\n"
              "5 Ball Combinations = 6\r\n6 Ball Combinations = 1\r\n");
    // The bare 7 is padded to 07 in the listed combinations, while the summary repeats the text as
    // typed.
    EXPECT_EQ(lists[6].first(), "05 11 23 42 60 07");
    EXPECT_TRUE(msgs.texts.isEmpty());

    // Nine items: the first seven are listed, the summary shows the text as typed.
    ASSERT_TRUE(RunCombinationFinder("1 2 3 4 5 6 7 8 9", lists, &summary));
    // Only the first seven of the nine items are used, giving C(7,k) for k from 2 to 7: 21, 35,
    // 35, 21, 7, 1.
    EXPECT_EQ(Sizes(lists), (std::vector<int>{21, 35, 35, 21, 7, 1}));
    EXPECT_EQ(lists[7], QStringList{"01 02 03 04 05 06 07"});
}

TEST(CombinationFinder, ListsKeepTypedOrderInLexicographicOrderOfPositions)
{
    QStringList items = {"1", "2", "3", "4", "5", "6", "7"};
    const SubCombinationLists lists = ListSubCombinations(items);
    // ListSubCombinations pads the caller's own list. Within each combination it keeps the typed
    // order, choosing positions in lexicographic order rather than sorting the numbers.
    EXPECT_EQ(items.first(), "01");   // padded in place
    EXPECT_EQ(lists[2].mid(0, 3), (QStringList{"01 02", "01 03", "01 04"}));
    EXPECT_EQ(lists[2].last(), "06 07");
    EXPECT_EQ(lists[5].mid(0, 4), (QStringList{"01 02 03 04 05", "01 02 03 04 06", "01 02 03 04 07", "01 02 03 05 06"}));
    EXPECT_EQ(lists[6].last(), "02 03 04 05 06 07");

    QStringList typed = {"10", "5", "33", "2", "41", "17", "8"};
    const SubCombinationLists t = ListSubCombinations(typed);
    EXPECT_EQ(t[2].mid(0, 3), (QStringList{"10 05", "10 33", "10 02"}));
    EXPECT_EQ(t[5].first(), "10 05 33 02 41");

    QStringList wide = {"100", "5", "7", "9"};
    // Padding only widens to two digits, so 100 keeps its three.
    EXPECT_EQ(ListSubCombinations(wide)[2].first(), "100 05");
}

TEST(CombinationFinder, SeparatorsAndRepeats)
{
    const QStringList four = {"05 11", "05 23", "05 42", "11 23", "11 42", "23 42"};
    for (const char* typed : {"5 11 23 42", "5-11-23-42", "5,11,23,42", "5_11_23_42", "5.11.23.42", "5\t11\t23\t42"}) {
        test::ScriptedMessages msgs;
        SubCombinationLists lists;
        QTextDocument summary;
        ASSERT_TRUE(RunCombinationFinder(typed, lists, &summary)) << typed;
        EXPECT_EQ(lists[2], four) << typed;
        EXPECT_TRUE(msgs.texts.isEmpty()) << typed;
    }
    // SplitFinderItems splits on single spaces only: commas stay on their items, and a double
    // space yields an empty item. RunCombinationFinder still accepts every separator tried above.
    EXPECT_EQ(SplitFinderItems("5, 11, 23, 42"), (QStringList{"5,", "11,", "23,", "42"}));
    EXPECT_EQ(SplitFinderItems("1  2 3 4").size(), 5);
    EXPECT_TRUE(SplitFinderItems("").isEmpty());

    // Numbers that pad to the same two digits are one number, whatever their width.
    for (const char* typed : {"7 07 1 2", "01 02 03 01", "1 2 1", "007 7 1 2"}) {
        test::ScriptedMessages msgs;
        SubCombinationLists lists;
        lists[2] = QStringList{"kept"};
        QTextDocument summary;
        // A repeated number fails the run with a single message and leaves the lists as they were.
        EXPECT_FALSE(RunCombinationFinder(typed, lists, &summary)) << typed;
        EXPECT_EQ(lists[2], QStringList{"kept"}) << typed;
        EXPECT_EQ(msgs.texts, QStringList{"Please ensure all numbers are unique"}) << typed;
    }
}

TEST(CombinationFinder, ShortInputsEmptyTheListsAndSummariseWhatTheyHave)
{
    test::ScriptedMessages msgs;
    SubCombinationLists lists;
    lists[2] = QStringList{"old"};
    QTextDocument summary;
    // Fewer than four numbers still returns true: the message is shown, every list is emptied, and
    // the summary names only the sizes up to the count typed, here 2 and 3.
    ASSERT_TRUE(RunCombinationFinder("01 02 03", lists, &summary));
    EXPECT_EQ(msgs.texts, QStringList{"Please choose between 4 and 7 numbers"});
    EXPECT_EQ(Sizes(lists), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(BoxPlainText(&summary).endsWith("2 Ball Combinations = 0\r\n3 Ball Combinations = 0\r\n"));

    ASSERT_TRUE(RunCombinationFinder("", lists, &summary));
    EXPECT_EQ(BoxPlainText(&summary), "\r\nThe draw numbers  break into the following\r\n\r\n");
    // Empty text gives the summary heading with no size lines and adds no message, while two
    // numbers add one.
    EXPECT_EQ(msgs.texts.size(), 1);
    ASSERT_TRUE(RunCombinationFinder("01 02", lists, &summary));
    EXPECT_EQ(msgs.texts.size(), 2);
}

TEST(CombinationFinder, NotAskedItShowsNoBoxAndLeavesAHint)
{
    for (const char* typed : {"01 02 03", "01 02", "", "01 02 03 01"}) {
        test::ScriptedMessages msgs;
        SubCombinationLists lists;
        lists[2] = QStringList{"old"};
        QTextDocument summary;
        // Passing false suppresses every message, even for repeats, clears the lists, and writes
        // the hint in place of the summary.
        ASSERT_TRUE(RunCombinationFinder(typed, lists, &summary, false)) << typed;
        EXPECT_TRUE(msgs.texts.isEmpty()) << typed;
        EXPECT_EQ(Sizes(lists), (std::vector<int>{0, 0, 0, 0, 0, 0})) << typed;
        EXPECT_EQ(BoxPlainText(&summary).trimmed(), "Type 4 to 7 different numbers above and press the arrow.");
    }
    // Numbers it can break up list as when asked.
    test::ScriptedMessages msgs;
    SubCombinationLists lists;
    QTextDocument summary;
    // Four valid numbers list as usual: C(4,k) gives 6, 4 and 1.
    ASSERT_TRUE(RunCombinationFinder("01 02 03 04", lists, &summary, false));
    EXPECT_EQ(Sizes(lists), (std::vector<int>{6, 4, 1, 0, 0, 0}));
    EXPECT_TRUE(msgs.texts.isEmpty());
}

TEST(CombinationFinder, DefaultsAndClipboard)
{
    // Asking for 3 or 5 gives that many numbers; 2 and 9 fall back to seven.
    EXPECT_EQ(FinderDefaultNumbers(3), "01 02 03");
    EXPECT_EQ(FinderDefaultNumbers(5), "01 02 03 04 05");
    EXPECT_EQ(FinderDefaultNumbers(2), "01 02 03 04 05 06 07");
    EXPECT_EQ(FinderDefaultNumbers(9), "01 02 03 04 05 06 07");
    // Each line ends in CR LF, blank lines are dropped, and an empty list gives an empty string.
    EXPECT_EQ(ListClipboardText({"05 11 23 42"}), "05 11 23 42\r\n");
    EXPECT_EQ(ListClipboardText({"05 11", "  ", "05 23"}), "05 11\r\n05 23\r\n");
    EXPECT_EQ(ListClipboardText({}), "");
}

} // namespace
} // namespace ixo
