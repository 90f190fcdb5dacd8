/*
 * Converts both ways between combinations and their 1-based lexicographic rank in a pick-from-pool
 * game. CombinationsToIndices ranks each typed line. IndicesToCombinations first cleans the typed
 * text in place, then unranks each index. Both write a heading and one result line per item into a
 * document. A line that fails is listed with its reason and the run goes on; only input with
 * nothing usable, or too many lines, returns false with a message.
 */
#include "common/test_support.h"
#include "core/combinatorics.h"
#include "core/rich_text.h"
#include "tools/lex_index.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// The result lines of the output box: conversions and lines that did not convert.
QStringList ResultLines(const QTextDocument& box)
{
    // Keeps only conversions and refusals, dropping the heading and blank lines around them.
    QStringList out;
    for (const QString& line : BoxPlainText(&box).split("\r\n"))
        if (line.startsWith("Lex Index = ") || line.startsWith("Not converted: "))
            out << line;
    return out;
}

QString NotConverted(const QString& what, const QString& why)
{
    return "Not converted: " + what + " (" + why + ")";
}

// The gap after the index is 2 spaces for ranked combinations and 3 for unranked indices, as the
// cases below pass it.
QString Line(const QString& index, const QString& numbers, int gap = 2)
{
    return "Lex Index = " + index + QString(gap, ' ') + "\tNumbers = " + numbers;
}

TEST(LexIndex, CombinationsRankInEveryGameAndSeparator)
{
    const QString rise = "the numbers must rise from left to right, each once";
    struct Case { int pick, pool; const char* line; QString result; };
    // Ranks count from 1 in ascending order. For 3 from 9, the combinations 1 2 3 to 1 2 9 rank 1
    // to 7, so 1 3 4 is 8 and 7 8 9 is C(9,3) = 84. Leading zeros and any run of blanks, commas,
    // semicolons, dashes or tabs are accepted. Numbers must rise strictly, so a repeat gets the
    // same reason as a descent.
    const Case cases[] = {
        {6, 49, "1 2 3 4 5 6", Line("1", "1 2 3 4 5 6")},
        {6, 49, "44,45,46,47,48,49", Line("13983816", "44 45 46 47 48 49")},
        {6, 49, "01 02 03 04 05 07", Line("2", "1 2 3 4 5 7")},
        {3, 9, "7;8;9", Line("84", "7 8 9")},
        {3, 9, "1-3-4", Line("8", "1 3 4")},
        {3, 9, "1\t2\t9", Line("7", "1 2 9")},
        // Blanks around and between the numbers, in any run.
        {6, 49, "1 2 3 4 5 6 ", Line("1", "1 2 3 4 5 6")},
        {6, 49, "  1  2 3\t 4 5 6", Line("1", "1 2 3 4 5 6")},
        {6, 49, "1, 2, 3, 4, 5, 6", Line("1", "1 2 3 4 5 6")},
        {2, 10, "9 10", Line("45", "9 10")},             // small games convert too
        {1, 5, "4", Line("4", "4")},
        {7, 100, "94 95 96 97 98 99 100", Line("16007560800", "94 95 96 97 98 99 100")},
        // Lines that cannot convert say why.
        {6, 49, "6 5 4 3 2 1", NotConverted("6 5 4 3 2 1", rise)},
        {6, 49, "1 2 3 3 5 6", NotConverted("1 2 3 3 5 6", rise)},
        {6, 49, "1 2 3 4 5 50", NotConverted("1 2 3 4 5 50", "50 is not in 1 to 49")},
        {6, 49, "0 2 3 4 5 6", NotConverted("0 2 3 4 5 6", "0 is not in 1 to 49")},
        {6, 49, "1 2 3 4 5", NotConverted("1 2 3 4 5", "5 numbers, the game draws 6")},
        {6, 49, "1 2 3 4 5 6 7", NotConverted("1 2 3 4 5 6 7", "7 numbers, the game draws 6")},
        {6, 49, "1 2 3 4 5 x", NotConverted("1 2 3 4 5 x", "\"x\" is not a whole number")},
    };
    for (const Case& c : cases) {
        test::ScriptedMessages msgs;
        QTextDocument out;
        EXPECT_TRUE(CombinationsToIndices({c.pick, c.pool}, c.line, &out)) << c.line;
        EXPECT_EQ(ResultLines(out), QStringList{c.result}) << c.line;
        EXPECT_TRUE(msgs.texts.isEmpty()) << c.line;
        // Each call leaves the shared BinomialTable built for the game's pool.
        EXPECT_EQ(BinomialTable.pool(), c.pool);
    }
}

TEST(LexIndex, PastedListConvertsEveryLineAndSkipsLineEnds)
{
    test::ScriptedMessages msgs;
    QTextDocument out;
    ASSERT_TRUE(CombinationsToIndices({6, 49}, "1 2 3 4 5 6\r\n\n44 45 46 47 48 49\r\n", &out));
    EXPECT_EQ(ResultLines(out), (QStringList{Line("1", "1 2 3 4 5 6"), Line("13983816", "44 45 46 47 48 49")}));
    EXPECT_TRUE(msgs.texts.isEmpty());
    EXPECT_TRUE(BoxPlainText(&out).startsWith("\r\nLottery Lexicographical index to lotto Numbers\r\n"));

    // A line that cannot convert says why, and the lines after it convert.
    ASSERT_TRUE(CombinationsToIndices({6, 49}, "1 2 3 4 5 6\nabc\n1 2 3 4 5 7", &out));
    // "abc" counts as one number, so it fails on the count before it is parsed.
    EXPECT_EQ(ResultLines(out), (QStringList{Line("1", "1 2 3 4 5 6"),
                                             NotConverted("abc", "1 number, the game draws 6"),
                                             Line("2", "1 2 3 4 5 7")}));
    EXPECT_TRUE(msgs.texts.isEmpty());

    QString many;
    for (int i = 0; i < 202; ++i)
        many += "1 2 3 4 5 6\n";
    // 202 lines exceed the 200-line limit, so nothing converts and the message names the count.
    ASSERT_FALSE(CombinationsToIndices({6, 49}, many, &out));
    EXPECT_EQ(msgs.texts.last(), "You can only enter upto 200 lines, please reduce the line count from 202");
    EXPECT_TRUE(ResultLines(out).isEmpty());

    // Text holding only blanks and line ends is refused as empty.
    ASSERT_FALSE(CombinationsToIndices({6, 49}, "  \r\n", &out));
    EXPECT_EQ(msgs.texts.last(), "Ixo requires some numbers to calculate the LEX ID");
}

TEST(LexIndex, IndicesUnrankAfterCleaning)
{
    struct Case { const char* typed; const char* boxAfter; QStringList lines; };
    // The typed text is rewritten in place: labels and thousands commas go, and outer blanks are
    // trimmed. With a single dash on a line, only the part after it is kept, so "12-34" keeps 34;
    // two dashes keep all three numbers. Worked: index k up to 44 is 1 2 3 4 5 (5+k), and 45
    // starts 1 2 3 4 6 7, so 56 is 1 2 3 4 6 18. Indices 45 to 87 end 1 2 3 4 6, so 123 is the
    // 36th of 1 2 3 4 7 x, which is 43.
    const Case cases[] = {
        {"Lex Index = 13,983,816", "13983816", {Line("13983816", "44 45 46 47 48 49", 3)}},
        {"0 1 13983817", "0 1 13983817",
         {NotConverted("0", "indices start at 1"), Line("1", "1 2 3 4 5 6", 3),
          NotConverted("13983817", "past the last index, 13,983,816")}},
        {" 7  8\n9 ", "7  8\n9", {Line("7", "1 2 3 4 5 12", 3), Line("8", "1 2 3 4 5 13", 3),
                                    Line("9", "1 2 3 4 5 14", 3)}},
        {"0012", "0012", {Line("12", "1 2 3 4 5 17", 3)}},
        {"12-34", "34", {Line("34", "1 2 3 4 5 39", 3)}},
        {"12-34-56", "12-34-56", {Line("12", "1 2 3 4 5 17", 3), Line("34", "1 2 3 4 5 39", 3),
                                  Line("56", "1 2 3 4 6 18", 3)}},
        {"123-", "123", {Line("123", "1 2 3 4 7 43", 3)}},
        // Each line on its own: a label parts only its line; what is not read is named.
        {"3\n4\nmy ticket - 7\n8", "3\n4\n7\n8",
         {Line("3", "1 2 3 4 5 8", 3), Line("4", "1 2 3 4 5 9", 3), Line("7", "1 2 3 4 5 12", 3),
          Line("8", "1 2 3 4 5 13", 3)}},
        {"3\r\nabc\r\n12x\r\nticket 8", "3\nabc\n12x\nticket 8",
         {Line("3", "1 2 3 4 5 8", 3), NotConverted("abc", "no LEX ID in this line"),
          NotConverted("12x", "not a whole number"), NotConverted("ticket", "not a whole number"),
          Line("8", "1 2 3 4 5 13", 3)}},
    };
    for (const Case& c : cases) {
        test::ScriptedMessages msgs;
        QTextDocument out;
        QString text = c.typed;
        EXPECT_TRUE(IndicesToCombinations({6, 49}, text, &out)) << c.typed;
        EXPECT_EQ(text, c.boxAfter) << c.typed;
        EXPECT_EQ(ResultLines(out), c.lines) << c.typed;
    }
    // Indices past a Double's exact range are read exactly.
    QTextDocument out;
    // Both values exceed the 32-bit range. C(100,7) = 16,007,560,800 is the last index, and the
    // one before it swaps 94 for 93.
    QString big = "16007560800 16007560799";
    ASSERT_TRUE(IndicesToCombinations({7, 100}, big, &out));
    EXPECT_EQ(ResultLines(out), (QStringList{Line("16007560800", "94 95 96 97 98 99 100", 3),
                                             Line("16007560799", "93 95 96 97 98 99 100", 3)}));

    test::ScriptedMessages msgs;
    QString letters = "abc ;:, xyz";
    // Text with no digits at all returns false with a single message.
    EXPECT_FALSE(IndicesToCombinations({6, 49}, letters, &out));
    EXPECT_EQ(msgs.texts, QStringList{"Ixo requires a LEX ID to calculate the numbers"});
}

TEST(LexIndex, CleanUpRemovesEveryListedCharacter)
{
    // Letters stay, so that a piece holding one is refused rather than read as its digits.
    QString text = QString(40, ',') + "ab" + QString(3, 'Z') + "1-2 3\t4" + QString::fromUtf8("£¬|") + "x";
    // Commas, tabs and the £, ¬ and | signs are removed, while letters, dashes and spaces stay.
    // The text is changed in place as well as returned.
    EXPECT_EQ(CleanUP(text), "abZZZ1-2 34x");
    EXPECT_EQ(text, "abZZZ1-2 34x");
}

TEST(LexIndex, GameIsCheckedBeforeUse)
{
    struct Case { const char* pick; const char* pool; bool ok; };
    // Pick and pool must be whole numbers with 1 ≤ pick ≤ pool ≤ 100; 6.5, letters and an empty
    // pool are refused.
    const Case cases[] = {{"6", "49", true}, {"1", "1", true}, {"7", "100", true}, {"0", "49", false},
                          {"50", "49", false}, {"6", "101", false}, {"x", "49", false}, {"6", "", false},
                          {"6.5", "49", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadLexGame(c.pick, c.pool).has_value(), c.ok) << c.pick << "/" << c.pool;
    // The upper end is C(pool, pick) with thousands separators, e.g. C(35,7) = 6,724,520.
    EXPECT_EQ(LexRangeLine({6, 49}), "Possible Lex Range = 1 to 13,983,816");
    EXPECT_EQ(LexRangeLine({7, 35}), "Possible Lex Range = 1 to 6,724,520");
}

} // namespace
} // namespace ixo
