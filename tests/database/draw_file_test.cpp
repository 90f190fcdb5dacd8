// The field reader, dates and the draw line parser.
#include <QLocale>

#include "database_fixture.h"

namespace ixo::test {
namespace {

TEST(DrawFieldReader, SplitsFieldsAsTheFileFormatSays)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList fields;
    };
    const QList<Case> cases = {
        {"crlf lines", "a b\r\nc\r\n", {"a b", "c"}},
        {"lf and cr line ends", "a\nb\rc", {"a", "b", "c"}},
        {"comma splits a line", "29 30 36,37 48\r\n", {"29 30 36", "37 48"}},
        {"comma before line end adds no field", "a,\r\nb\r\n", {"a", "b"}},
        {"blank line is an empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"blanks around a field dropped", "   [Draw Start]  \r\n", {"[Draw Start]"}},
        {"quoted field keeps its comma", "\"x, y\" rest,z\r\n", {"x, y", "z"}},
        {"no line end at the end", "a\r\nb", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDrawFields(c.bytes), c.fields) << c.name;
}

TEST(DrawDates, ReadInTheGamesOrderWithTheTwoDigitYearWindow)
{
    struct Case {
        const char* text;
        bool monthFirst;
        QDate expected;  // invalid: not a date
    };
    const QList<Case> cases = {
        {"02/01/09", false, QDate(2009, 1, 2)},
        {"02/01/09", true, QDate(2009, 2, 1)},
        {"12/25/09", true, QDate(2009, 12, 25)},
        {"12/25/09", false, QDate()},  // no month 25
        {"01/01/29", false, QDate(2029, 1, 1)},
        {"01/01/30", false, QDate(1930, 1, 1)},
        {"31/12/99", false, QDate(1999, 12, 31)},
        {"02-01-09", false, QDate(2009, 1, 2)},
        {"02.01.2009", false, QDate(2009, 1, 2)},
        {"2009-01-02", true, QDate(2009, 1, 2)},
        {"31/02/09", false, QDate()},
        {"02/01", false, QDate()},
        {"1/2/3", false, QDate()},
        {"ab/cd/ef", false, QDate()},
    };
    for (const Case& c : cases) {
        const auto d = ParseDrawDate(QString::fromLatin1(c.text), c.monthFirst);
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.text << " monthFirst=" << c.monthFirst;
    }
}

TEST(DrawDates, WeekdaysAreEnglishWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(EnglishDayName(QDate(2009, 1, 2)), "Fri");
    EXPECT_EQ(EnglishDayName(QDate(2010, 9, 5)), "Sun");
    EXPECT_EQ(EnglishDayName(QDate()), "");
    QLocale::setDefault(QLocale::c());
}

TEST(DrawLineParser, CleansSortsAndFillsTheSlots)
{
    struct Case {
        const char* name;
        const char* line;
        int pick;
        bool isDraw;
        QStringList slots1to7;  // slots 1..7
        const char* date;
        const char* day;
    };
    const QList<Case> cases = {
        {"plain line", "29 30 36 37 48 01 06 02/01/09 Fri", 5, true,
         {"29", "30", "36", "37", "48", "01", "06"}, "02/01/09", "Fri"},
        {"unsorted one-digit numbers, bonus not sorted", "5 12 3 40 22 7 02/01/09 Sat", 5, true,
         {"03", "05", "12", "22", "40", "07", ""}, "02/01/09", "Fri"},
        {"tabs and runs of blanks", "29\t30    36   37  48 01\t\t06 02/01/09 Fri", 5, true,
         {"29", "30", "36", "37", "48", "01", "06"}, "02/01/09", "Fri"},
        {"equal numbers keep their order", "07 03 07 01 02", 5, true,
         {"01", "02", "03", "07", "07", "", ""}, "", ""},
        {"no bonus", "29 30 36 37 48 02/01/09 Fri", 5, true,
         {"29", "30", "36", "37", "48", "", ""}, "02/01/09", "Fri"},
        {"one-number game", "05 02/01/09 Fri", 1, true, {"05", "", "", "", "", "", ""}, "02/01/09", "Fri"},
        {"too few numbers", "29 30 36", 5, false, {"29", "30", "36", "", "", "", ""}, "", ""},
        {"dash separated", "05-12-33-40-45", 5, true, {"05", "12", "33", "40", "45", "", ""}, "", ""},
        {"end marker is no draw", "[Draw End]", 5, false, {"[", "]", "", "", "", "", ""}, "", ""},
        {"letter in a main number", "29 3x 36 37 48 01 06", 5, false,
         {"29", "3x", "36", "37", "48", "01", "06"}, "", ""},
    };
    for (const Case& c : cases) {
        const ParsedDrawLine p = ParseDrawLine(QString::fromLatin1(c.line), c.pick, false);
        EXPECT_EQ(p.isDraw, c.isDraw) << c.name;
        QStringList got;
        for (int k = 1; k <= 7; ++k)
            got << p.slot[k];
        EXPECT_EQ(got, c.slots1to7) << c.name;
        EXPECT_EQ(p.slot[15], c.date) << c.name;
        EXPECT_EQ(p.slot[16], c.day) << c.name;
    }
}

TEST(DrawLineParser, OddPartsKeepTheirTextWithOneSharedBuffer)
{
    struct Case {
        const char* name;
        QString line;
        bool isDraw;
        QStringList parts;
        QStringList slots1to5;
    };
    const QList<Case> cases = {
        {"white space other than blanks trimmed from parts", QStringLiteral(u"29\u00a0 30 36\v 37 48 01"), true,
         {"29", "30", "36", "37", "48", "01"}, {"29", "30", "36", "37", "48"}},
        {"signs and three digits sorted by value", "100 +5 07 9 -3", true,
         {"100", "+5", "07", "09", "-3"}, {"-3", "+5", "07", "09", "100"}},
        {"other script digit padded, no draw", QStringLiteral(u"\u0663 12 33 40 45"), false,
         {QStringLiteral(u"0\u0663"), "12", "33", "40", "45"}, {QStringLiteral(u"0\u0663"), "12", "33", "40", "45"}},
        {"dashes with blanks around them", "05 - 12-33-40-45", true,
         {"05", "12", "33", "40", "45"}, {"05", "12", "33", "40", "45"}},
        {"short line after long ones", "3 1", false, {"03", "01"}, {"03", "01", "", "", ""}},
    };
    QString buffer;
    for (const Case& c : cases) {
        const ParsedDrawLine p = ParseDrawLine(QStringView(c.line), 5, false, buffer);
        const ParsedDrawLine fresh = ParseDrawLine(c.line, 5, false);
        EXPECT_EQ(p.isDraw, c.isDraw) << c.name;
        EXPECT_EQ(p.parts, c.parts) << c.name;
        QStringList got;
        for (int k = 1; k <= 5; ++k)
            got << p.slot[k];
        EXPECT_EQ(got, c.slots1to5) << c.name;
        EXPECT_EQ(p.slot, fresh.slot) << c.name;
        EXPECT_EQ(p.parts, fresh.parts) << c.name;
    }
}

// A part written as a date that does not exist makes the line no draw, in both
// parsers; a line without a date is still one.
TEST(DrawLineParser, ADateThatDoesNotExistMakesNoDraw)
{
    const struct {
        const char* line;
        bool monthFirst;
        bool isDraw;
    } cases[] = {
        {"01 02 03 04 05 06 07 99/99/99 Fri", false, false},
        {"01 02 03 04 05 06 07 31/02/09", false, false},
        {"01 02 03 04 05 13/01/09", true, false},    // month 13 in month-first order
        {"01 02 03 04 05 1.2.345", false, false},
        {"01 02 03 04 05 13/01/09", false, true},
        {"01 02 03 04 05 06 07 2009-01-02", false, true},
        {"01 02 03 04 05 06 07", false, true},       // no date at all
        {"01 02 03 04 05 12/01", false, true},       // two fields: no date
    };
    QString buffer;
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDrawLine(QString::fromLatin1(c.line), 5, c.monthFirst).isDraw, c.isDraw) << c.line;
        EXPECT_EQ(ScanDrawLine(QString::fromLatin1(c.line), 5, c.monthFirst, buffer).isDraw, c.isDraw) << c.line;
    }
}

TEST(DrawLineParser, ReadsTheDateInTheGamesOrder)
{
    const ParsedDrawLine uk = ParseDrawLine("01 02 03 04 05 12/01/09 Mon", 5, false);
    const ParsedDrawLine us = ParseDrawLine("01 02 03 04 05 12/01/09 Tue", 5, true);
    EXPECT_EQ(uk.slot[16], "Mon");  // 12 January 2009
    EXPECT_EQ(us.slot[16], "Tue");  // 1 December 2009
}

} // namespace
} // namespace ixo::test
