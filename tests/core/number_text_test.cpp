/*
 * Tests the number-to-text helpers. The general format keeps fifteen significant digits and
 * switches to an exponent at 1E15 or below 1E-4. Other helpers swap the decimal point for a
 * locale, group digits with half-to-even rounding, truncate without rounding, read a leading
 * number in the manner of Val, and read grouped text back. Most tests are tables that print the
 * input when a case fails.
 */
#include "core/number_text.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>

namespace ixo {
namespace {

TEST(NumberText, GeneralFormatKeepsFifteenDigitsAndSwitchesToExponentAt1E15)
{
    struct Case { double value; const char* text; };
    // 95548244.99999999 shows the fifteen-digit rounding collapsing to 95548245, while
    // 999999999999999 is the largest value still printed in full.
    const Case cases[] = {
        {0.0, "0"},
        {13983816.0, "13983816"},
        {-7.0, "-7"},
        {0.5, "0.5"},
        {2.5, "2.5"},
        {10.285714285714286, "10.2857142857143"},
        {-3.7142857142857144, "-3.71428571428571"},
        {95548244.99999999, "95548245"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.0382742128755341e26, "1.03827421287553E+26"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 30.0, "0.0333333333333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(NumberText, GeneralFormatUsesTheLocaleDecimalSeparatorWhenAsked)
{
    // A locale changes only the decimal separator: German gives "2,5" and the C locale keeps the
    // point.
    EXPECT_EQ(GeneralNumberText(2.5, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("2,5"));
    EXPECT_EQ(GeneralNumberText(2.5, QLocale::c()), QStringLiteral("2.5"));
}

TEST(NumberText, PlainFiguresTakeTheLocaleDecimalPoint)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    // The point is swapped only when the whole text is one figure, which may have a sign, an
    // exponent or a trailing percent. Commas, two points, words around the number or a lone point
    // leave the text as it is.
    const struct { const char* plain; const char* german; } cases[] = {
        {"57.14%", "57,14%"}, {"-7.7", "-7,7"}, {"12.70", "12,70"}, {"1.5E+20", "1,5E+20"},
        {"100%", "100%"}, {"89", "89"},                      // nothing to swap
        {"726,495", "726,495"}, {"1.2.3", "1.2.3"},          // no plain figure: unchanged
        {"Ball 7.", "Ball 7."}, {".", "."}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleFigure(c.plain, de), c.german) << c.plain;
    EXPECT_EQ(LocaleFigure("57.14%", QLocale::c()), "57.14%");
}

TEST(NumberText, GroupedFormatRoundsHalfToEvenAndGroups)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Case { double value; int decimals; const char* text; };
    // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, 0.125 gives 0.12), judged on the
    // decimal value, so 2.675 rounds up. -0.001 rounds to zero and prints without a sign.
    const Case cases[] = {
        {13983816.0, 2, "13,983,816.00"},
        {54200.83720930233, 4, "54,200.8372"},
        {3107514.6666666665, 2, "3,107,514.67"},
        {56.655927396542, 0, "57"},
        {3.0045, 10, "3.0045000000"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.675, 2, "2.68"},  // decided on the decimal 2.675, not its binary neighbour
        {999.995, 2, "1,000.00"},
        {-1234.5, 0, "-1,234"},
        {-0.001, 2, "0.00"},
        {1.0382742128755341e26, 0, "103,827,421,287,553,000,000,000,000"},
    };
    // Only fifteen significant digits survive before grouping, so the tail of
    // 1.0382742128755341e26 prints as zeros.
    for (const Case& c : cases)
        EXPECT_EQ(GroupedNumberText(c.value, c.decimals, en), QString::fromLatin1(c.text)) << c.text;
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(GroupedNumberText(1234567.891, 2, de), QStringLiteral("1.234.567,89"));
}

TEST(NumberText, RoundHalfEvenOnDecimalValue)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(7.5), 8.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(54200.83720930233, 6), 54200.837209);
    // With a decimal count the half is judged on the decimal value: 1.005 gives 1.0 and 1.015
    // gives 1.02, each keeping an even last digit.
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.005, 2), 1.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.015, 2), 1.02);
    EXPECT_EQ(ToInt16HalfEven(7.5), 8);
    EXPECT_EQ(ToInt16HalfEven(6.5), 6);
    // ToInt16HalfEven rounds the same way and clamps to the int16_t maximum, so 1e9 gives 32767.
    EXPECT_EQ(ToInt16HalfEven(1e9), 32767);
}

TEST(NumberText, CutNeverRounds)
{
    // The limit counts every character, sign and decimal point included: 10.2857… cut to 4 is
    // "10.2" and -3.714… cut to 5 is "-3.71".
    EXPECT_EQ(CutNumberText(10.285714285714286, 4), QStringLiteral("10.2"));
    EXPECT_EQ(CutNumberText(-3.7142857142857144, 5), QStringLiteral("-3.71"));
    EXPECT_EQ(CutNumberText(7.0, 4), QStringLiteral("7"));
    EXPECT_EQ(CutToChars(QStringLiteral("1714.28"), 5), QStringLiteral("1714."));
    // The whole part is never cut.
    EXPECT_EQ(CutKeepingWhole(QStringLiteral("12.5714285714286"), 4), QStringLiteral("12.5"));
    // When the whole part alone is longer than the limit it is kept entire, so "12345.6" cut to 4
    // gives "12345".
    EXPECT_EQ(CutKeepingWhole(QStringLiteral("12345.6"), 4), QStringLiteral("12345"));
    EXPECT_EQ(CutKeepingWhole(QStringLiteral("-1151"), 4), QStringLiteral("-1151"));
    EXPECT_EQ(CutKeepingWhole(QStringLiteral("1723"), 4), QStringLiteral("1723"));
}

TEST(NumberText, ValReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    // Blanks, tabs and line feeds are skipped even inside the number, reading stops at the first
    // character that cannot continue it, and &H and &O prefixes read hex and octal.
    const Case cases[] = {
        {"", 0}, {"x5", 0}, {"12,", 12}, {"07", 7}, {"12a", 12}, {" 1 2 3", 123},
        {"\t-4.5abc", -4.5}, {"1.2.3", 1.2}, {"1e3", 1000}, {"2E", 2}, {"&HFF", 255},
        {"&O17", 15}, {"+8", 8}, {".5", 0.5}, {"-", 0}, {"1\n0", 10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

TEST(NumberText, GroupedTextReadsBackWithItsLocale)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_DOUBLE_EQ(ReadLocaleNumber(QStringLiteral("13,983,816.00"), en), 13983816.0);
    const QLocale de(QLocale::German, QLocale::Germany);
    // Parsing uses the locale's group and decimal marks, so German "1.234,5" is 1234.5.
    EXPECT_DOUBLE_EQ(ReadLocaleNumber(QStringLiteral("1.234,5"), de), 1234.5);
}

} // namespace
} // namespace ixo
