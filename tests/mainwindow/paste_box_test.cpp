// The draw-line paste box parse.
#include <gtest/gtest.h>

#include "mainwindow/draw_dates.h"
#include "mainwindow/paste_box.h"

using namespace ixo;

TEST(PasteBox, LinesAsATable)
{
    struct Case {
        QString text, format, box, date, day;
    };
    const Case cases[] = {
        // date first: the first number after it
        {"02/01/09 01 02 03 04 05 06", "DD/MM/YY", "01", "02/01/09", "Friday"},
        // date seventh (D = 6): the first number
        {"01 02 03 04 05 06 02/01/09", "DD/MM/YY", "01", "02/01/09", "Friday"},
        // date third: the box keeps the text as pasted
        {"01 02 02/01/2009 03 04", "DD/MM/YY", "01 02 02/01/2009 03 04", "02/01/09", "Friday"},
        // month-first game: the same text is 1 February
        {"02/01/09 01 02 03 04 05 06", "MM/DD/YY", "01", "02/01/09", "Sunday"},
        // weekday names and punctuation are cleaned away
        {"Friday 02/01/09: 01, 02, 03 - 04", "DD/MM/YY", "01", "02/01/09", "Friday"},
        // two parts: kept as pasted, no date
        {"12345 678", "DD/MM/YY", "12345 678", "", ""},
        // no date at all: part 1
        {"10 20 30 40", "DD/MM/YY", "20", "", ""},
    };
    for (const Case& c : cases) {
        const PasteOutcome out = ParsePastedLine(c.text, c.format);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(out.box, c.box);
        EXPECT_EQ(out.date.value_or(""), c.date);
        EXPECT_EQ(out.day.value_or(""), c.day);
    }
}

TEST(PasteBox, ShortTextIsLeftAlone)
{
    const PasteOutcome out = ParsePastedLine("1 2", "DD/MM/YY");
    EXPECT_EQ(out.box, "1 2");
    EXPECT_FALSE(out.date.has_value());
}

TEST(PasteBox, LettersOnlyLeaveTheBoxAsPasted)
{
    const PasteOutcome out = ParsePastedLine("abcdefgh", "DD/MM/YY");
    EXPECT_EQ(out.box, "abcdefgh");
    EXPECT_FALSE(out.date.has_value());
}

TEST(DrawDates, OrderComesFromTheGame)
{
    EXPECT_EQ(GameDateOrder("MM/DD/YYYY", "DD/MM/YY"), "MM/DD/YY");
    EXPECT_EQ(GameDateOrder("", "MM/DD/YY"), "MM/DD/YY");
    EXPECT_EQ(GameDateOrder("junk", ""), "DD/MM/YY");
    EXPECT_EQ(ReadDrawDate("10/09/10", "DD/MM/YY"), QDate(2010, 9, 10));
    EXPECT_EQ(ReadDrawDate("10/09/10", "MM/DD/YY"), QDate(2010, 10, 9));
    EXPECT_EQ(ReadDrawDate("31/02/10", "DD/MM/YY"), QDate());
    EXPECT_EQ(ReadDrawDate("13/02/04", "MM/DD/YY"), QDate());
    EXPECT_EQ(EnglishWeekday(QDate(2010, 9, 10), false), "Fri");
}
