/*
 * Table-driven checks of the text helpers behind image maps and labels: placeholder substitution,
 * general number text, colour arguments and their QColor form, attribute-template parsing, and
 * reading numbers from text. Each case pairs an input with the exact expected output.
 */
#include <gtest/gtest.h>

#include "chartkit/color.h"
#include "chartkit/fieldformat.h"
#include "chartkit/imagemap.h"

using namespace ixo::chartkit;

TEST(FieldFormat, PlaceholdersAreFixedSubstitutions)
{
    // Keys are lower-case, while the templates use mixed case, so lookup ignores case.
    const QMap<QString, double> nums{{"value", 1234567.891}, {"slope", -0.123456}, {"percent", 12.5}};
    const QMap<QString, QString> texts{{"datasetname", "BarB1"}, {"xlabel", "12"}, {"field0", "{value}"}};
    struct Case {
        const char* templ;
        const char* want;
    };
    // A digit after the bar sets the decimals, and a trailing comma adds thousands grouping:
    // {value|2,} gives 1,234,567.89. An unknown name vanishes, and a lone brace stays literal.
    // Substituted text is not expanded again.
    const Case cases[] = {
        {"[{dataSetName}],{xLabel},{value}", "[BarB1],12,1234567.891"},   // no grouping in plain values
        {"{value|0}", "1234568"},
        {"{value|0,0}", "1,234,568"},
        {"{value|2,}", "1,234,567.89"},
        {"Change rate: {slope|2}", "Change rate: -0.12"},
        {"{SLOPE|4}", "-0.1235"},                                          // names without case
        {"{field0}", "{value}"},                                           // data is never a template
        {"{unknown}x{", "x{"},
        {"{percent}%", "12.5%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFields(c.templ, nums, texts), QString(c.want)) << c.templ;
}

TEST(FieldFormat, GeneralNumberText)
{
    // Up to fifteen significant digits with trailing zeros dropped. A NaN gives an empty string.
    EXPECT_EQ(GeneralNumber(12.571428571428571), "12.5714285714286");
    EXPECT_EQ(GeneralNumber(3), "3");
    EXPECT_EQ(GeneralNumber(1723), "1723");
    EXPECT_EQ(GeneralNumber(-0.5), "-0.5");
    EXPECT_EQ(GeneralNumber(0.0001), "0.0001");
    EXPECT_EQ(GeneralNumber(std::nan("")), "");
}

TEST(Colors, NumbersTextsAndSpecialValues)
{
    struct Case {
        ColorArg arg;
        Color want;
    };
    // The &H prefix is read in either case, with an optional trailing &. Both -1 and 0xFFFFFFFF
    // mean AutoColor, and text that is not a colour falls back to TextColor.
    const Case cases[] = {
        {ColorArg("&H999999"), 0x999999}, {ColorArg("&h0099FF"), 0x0099FF}, {ColorArg("&HFF0033&"), 0xFF0033},
        {ColorArg(-1), AutoColor},         {ColorArg(0xFFFFFFFFu), AutoColor}, {ColorArg(0xFF000000u), Transparent},
        {ColorArg(0x1000FFFF), 0x1000FFFF}, {ColorArg("junk"), TextColor},
    };
    for (const Case& c : cases) EXPECT_EQ(c.arg.value, c.want);
    // AA is transparency: 0x80 half, 0xFF none.
    EXPECT_EQ(ToQColor(0x806666FF).alpha(), 127);
    EXPECT_EQ(ToQColor(0x6666FF).alpha(), 255);
    EXPECT_EQ(ToQColor(Transparent).alpha(), 0);
    EXPECT_EQ(ToQColor(BackgroundColor), QColor(Qt::white));
    EXPECT_EQ(ToQColor(TextColor), QColor(Qt::black));
    // Palette entries far beyond the table still give a data colour.
    EXPECT_TRUE(ToQColor(0xFFFF80FF).isValid());
}

TEST(ImageMapText, AttributeTemplatesParse)
{
    // Values may be in single quotes, double quotes or bare.
    const auto a = ParseAttributeTemplate("title='[{dataSetName}],{xLabel},{value}' alt=\"x y\" bare=1");
    EXPECT_EQ(a.value("title"), "[{dataSetName}],{xLabel},{value}");
    EXPECT_EQ(a.value("alt"), "x y");
    EXPECT_EQ(a.value("bare"), "1");
    EXPECT_TRUE(ParseAttributeTemplate("").isEmpty());
}

TEST(FieldFormat, NumbersGivenAsText)
{
    // Surrounding spaces and a plus sign are accepted, and a leading number is read even when
    // words follow. Text without a leading number gives NaN.
    EXPECT_DOUBLE_EQ(NumberFromText("12.5714285714286"), 12.5714285714286);
    EXPECT_DOUBLE_EQ(NumberFromText(" 40 "), 40);
    EXPECT_DOUBLE_EQ(NumberFromText("+1"), 1);
    EXPECT_DOUBLE_EQ(NumberFromText("7 combinations"), 7);
    EXPECT_TRUE(std::isnan(NumberFromText("")));
    EXPECT_TRUE(std::isnan(NumberFromText("Avg")));
}
