/*
 * Unit tests for the text helpers that strip draw text down to numbers, pad numbers and report
 * cells, sort number lists, replace text and cut titles at word ends. Several helpers also change
 * the string they are given, so cases check both the returned value and the argument after the
 * call.
 */
#include "core/text_routines.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// Turns results into std::string so each expectation compares against a plain literal and prints
// readably on failure.
std::string S(const QString& s) { return s.toStdString(); }

TEST(TextCleaning, ReplCrapKeepsOnlyNumbersAndSingleBlanks)
{
    // The variable field is what the argument itself must hold after the call; it is null where it
    // is not checked. The argument keeps one leading and one trailing blank (" 05 06 07 ") while
    // the returned text is trimmed.
    struct Case { const char* in; const char* out; const char* variable; };
    const Case cases[] = {
        {"Lotto: 02-14-23-35-41-47 Bonus 09 (Machine: Arthur)", "02 14 23 35 41 47 09", nullptr},
        {"Guinevere", "", " "},
        {"1,2,3\t4", "1 2 3 4", "1 2 3 4"},
        {"  05  \x02 06\x08 07 ", "05 06 07", " 05 06 07 "},
        {"Draw: #1234 [pearl] 5.6", "1234 5 6", nullptr},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.in);
        EXPECT_EQ(S(ReplCrap(text, 0)), c.out) << c.in;
        if (c.variable) {
            EXPECT_EQ(S(text), c.variable) << c.in;
        }
    }
    // Latin-1 symbols outside ASCII are dropped like any other non-digit, leaving "5 6".
    EXPECT_EQ(S(ReplCrap(QStringLiteral("\u00A3""5 \u00AC6"), 0)), "5 6");
}

// Every occurrence goes, not only the first 30 of each character.
TEST(TextCleaning, ReplCrapRemovesEveryOccurrence)
{
    EXPECT_EQ(S(ReplCrap(QString(31, QLatin1Char('!')), 0)), "");
    QString many;
    for (int i = 1; i <= 70; ++i)
        many += QStringLiteral("%1,").arg(i);
    const QString cleaned = ReplCrap(many, 0);
    EXPECT_FALSE(cleaned.contains(QLatin1Char(',')));
    // Seventy parts after splitting on single blanks shows that the result has no leading or
    // trailing blank.
    EXPECT_EQ(cleaned.split(QLatin1Char(' ')).size(), 70);
    QString letters = QString(40, QLatin1Char('x')) + QStringLiteral("7");
    EXPECT_EQ(S(ReplCrap(letters, 0)), "7");
}

TEST(TextCleaning, CleanControlCharsBlanksControlsButKeepsLineBreaks)
{
    // Letters come out in lower case, tab, backspace, vertical tab and NUL become blanks, CR LF
    // stays and trailing blanks are trimmed.
    EXPECT_EQ(S(CleanControlChars(QStringLiteral("A\tB\r\nC\u0008D\u000BE") + QChar(u'\0') + "F  ")),
              "a b\r\nc d e f");
    EXPECT_EQ(S(CleanControlChars(QStringLiteral("\t5\t"))), "5");
}

TEST(TextCleaning, CleanResultWordsRemovesWordsAndPunctuation)
{
    EXPECT_EQ(S(CleanResultWords(QStringLiteral("Draw 1234: 05,12,33"))), "1234 05 12 33");
    EXPECT_EQ(S(CleanResultWords(QStringLiteral("BONUS 7 (Merlin) view"))), "7");
    // Control characters between digits act as separators, and the blanks around them collapse to
    // one.
    EXPECT_EQ(S(CleanResultWords(QStringLiteral("1\u00022\u0003 \u00023"))), "1 2 3");
    // Every occurrence of every mark goes, however many there are.
    EXPECT_EQ(S(CleanResultWords(QString(40, QLatin1Char('-')) + QStringLiteral("9"))), "9");
}

TEST(TextCleaning, CleanLettersRemovesLettersAndShortensBlanks)
{
    // Letters go, runs of blanks shrink to one and the ends are trimmed, so "12th   and 3rd" gives
    // "12 3".
    EXPECT_EQ(S(CleanLetters(QStringLiteral("Wed 05 Jun 12"))), "05 12");
    EXPECT_EQ(S(CleanLetters(QStringLiteral("12th   and 3rd"))), "12 3");
    EXPECT_EQ(S(CleanLetters(QString(50, QLatin1Char('Q')) + QStringLiteral("1"))), "1");
}

TEST(TextPadding, AddToLenght)
{
    QString seven = QStringLiteral("7");
    // The argument is trimmed and zero padded to two characters in place, and the return adds one
    // trailing blank.
    EXPECT_EQ(S(AddToLenght(seven)), "07 ");
    EXPECT_EQ(S(seven), "07");
    QString twelve = QStringLiteral(" 12 ");
    EXPECT_EQ(S(AddToLenght(twelve)), "12 ");
    EXPECT_EQ(S(twelve), "12");
    QString big = QStringLiteral("123");
    EXPECT_EQ(S(AddToLenght(big)), "123 ");
    QString blanks = QStringLiteral("   ");
    // Blank-only input returns an empty string and leaves the argument untouched.
    EXPECT_EQ(S(AddToLenght(blanks)), "");
    EXPECT_EQ(S(blanks), "   ");
}

TEST(TextPadding, PadNumberAndPadTexts)
{
    EXPECT_EQ(S(PadNumber2(7)), "07");
    EXPECT_EQ(S(PadNumber2(10)), "10");
    EXPECT_EQ(S(PadNumber2(100)), "100");

    struct Case { const char* in; const char* two; const char* three; };
    const Case cases[] = {
        {"", "00", "000"}, {"7", "07", "007"}, {"12", "12", "012"},
        {"123", "123", "123"}, {"1234", "1234", "1234"}, {" 7", " 7", "0 7"},
    };
    for (const Case& c : cases) {
        QString two = QString::fromLatin1(c.in);
        QString three = two;
        EXPECT_EQ(S(PadText2(two)), c.two);
        EXPECT_EQ(S(two), c.two);
        EXPECT_EQ(S(PadText3(three)), c.three);
        EXPECT_EQ(S(three), c.three);
    }
}

TEST(TextPadding, PadReportColumnAlignsCells)
{
    QString empty;
    // Empty input returns "0" plus five blanks, yet the argument stays empty.
    EXPECT_EQ(S(PadReportColumn(empty)), "0     ");
    EXPECT_TRUE(empty.isEmpty());

    QString seven = QStringLiteral(" 7 ");
    EXPECT_EQ(PadReportColumn(seven), QStringLiteral("7") + QString(19, QLatin1Char(' ')) + "\t");
    EXPECT_EQ(seven, QStringLiteral("7") + QString(19, QLatin1Char(' ')) + "\t");

    QString eleven = QStringLiteral("12345678901");
    EXPECT_EQ(PadReportColumn(eleven), QStringLiteral("12345678901   \t"));

    QString thirteen = QStringLiteral("1234567890123");
    // Thirteen characters get only the tab, and the argument is left unchanged.
    EXPECT_EQ(S(PadReportColumn(thirteen)), "1234567890123\t");
    EXPECT_EQ(S(thirteen), "1234567890123");

    QString blanks = QStringLiteral("   ");
    // Blank-only input is not trimmed: 25 blanks, then the tab.
    EXPECT_EQ(PadReportColumn(blanks), QString(25, QLatin1Char(' ')) + "\t");
}

TEST(TextPadding, SortNumberString)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"12 5 3", "03 05 12 "},
        {"1,10,2", "01 02 10 "},
        {"5 0 x 3", "03 05 "},
        {"3, 1, 2", "1, 02 3, "},
        {"", ""},
        {"9 7.0 07 1", "01 7.0 07 09 "},  // equal values keep their order
        {"9 07 7.0 1", "01 07 7.0 09 "},
        {"10  2 30", "02 10 30 "},     // empty part left out
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(SortNumberString(QString::fromLatin1(c.in))), c.out) << c.in;
}

TEST(TextReplace, ReplacesLeftToRightWithoutRescanningAndHonoursTheLimit)
{
    QString t = QStringLiteral("aaaa");
    // Replaced text is not scanned again, so "aaaa" becomes "aa" and not "a".
    ReplaceText(t, QStringLiteral("aa"), QStringLiteral("a"));
    EXPECT_EQ(S(t), "aa");
    QString u = QStringLiteral("xXxX");
    // With the flag set, capital X matches too, and the limit of 3 leaves the fourth match as it
    // is.
    ReplaceText(u, QStringLiteral("x"), QStringLiteral("-"), true, 3);
    EXPECT_EQ(S(u), "---X");
}

TEST(TextCut, CutsOnlyAtTheEndOfAWord)
{
    const struct { const char* text; int limit; const char* cut; } cases[] = {
        {"Lucky Stars", 8, "Lucky"},       {"Lucky Star", 10, "Lucky Star"}, {"Thunder Ball", 7, "Thunder"},
        {"Powerball", 8, "Powerball"},     {"Mega Ball Plus", 12, "Mega Ball"}, {" Bonus ", 8, "Bonus"},
        {"Hot Pick 10", 10, "Hot Pick"},   {"", 8, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(CutAtWordEnd(c.text, c.limit)), c.cut) << c.text << " / " << c.limit;
}

} // namespace
} // namespace ixo
