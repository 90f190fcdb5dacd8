// Navigator moves and the draw-range rules.
#include <gtest/gtest.h>

#include "mainwindow/navigation.h"

using namespace ixo;

// Each row gives a command, the row count and the selected row, then the expected outcome; the
// expected refill is not stored per row but derived from the expected selected row below.
TEST(Navigation, MovesAsATable)
{
    struct Case {
        NavCommand command;
        int rows, selected;
        bool acted;
        int selectRow;
        QString message;
    };
    // Prev from row 1 of 10 stays on row 0 with the first-record message, while Next from row 10
    // of 10 also lands on 0 but says nothing. With no rows, First, Prev and Last report no action,
    // yet Next still reports one.
    const Case cases[] = {
        {NavCommand::First, 0, 0, false, 0, ""},
        {NavCommand::First, 10, 5, true, 1, ""},
        {NavCommand::First, 10, 1, true, 0, ""},  // already first: no refill
        {NavCommand::Prev, 0, 0, false, 0, ""},
        {NavCommand::Prev, 10, 1, true, 0, "This is the first record"},
        {NavCommand::Prev, 10, 5, true, 4, ""},
        {NavCommand::Next, 10, 5, true, 6, ""},
        {NavCommand::Next, 10, 10, true, 0, ""},  // last row: silently nothing
        {NavCommand::Next, 0, 0, true, 0, ""},
        {NavCommand::Last, 10, 10, true, 10, ""},  // refilled even when selected
        {NavCommand::Last, 0, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        const NavOutcome out = Navigate(c.command, c.rows, c.selected);
        // The trace names the command by its enum number, so a failing row can be found in the
        // table.
        SCOPED_TRACE(testing::Message() << int(c.command) << " rows " << c.rows << " sel " << c.selected);
        EXPECT_EQ(out.acted, c.acted);
        EXPECT_EQ(out.selectRow, c.selectRow);
        // A refill is expected exactly when the chosen row is above 0, so every row expecting row
        // 0 also expects no refill.
        EXPECT_EQ(out.refill, c.selectRow > 0);
        EXPECT_EQ(out.message, c.message);
    }
    // First from row 1 is the no-refill case, yet it still asks for the short first line, the
    // index reset to one and enabled buttons.
    const NavOutcome first = Navigate(NavCommand::First, 10, 1);
    EXPECT_TRUE(first.shortFirstLine);
    EXPECT_TRUE(first.setIndexOne);
    EXPECT_TRUE(first.enableButtons);
}

TEST(DrawRange, ReversedRangeByStartAndByEnd)
{
    // 40 draws, start 35, end 30.
    const RangeOutcome byStart = StartDrawChosen("35", "30", 40, 29);
    // A reversed range (start 35 after end 30) is rejected either way and the end text is reset to
    // the draw count, 40. Only the end choice still asks for a save.
    EXPECT_EQ(byStart.message, kInvalidRangeMessage);
    EXPECT_EQ(byStart.endText.value_or(""), "40");
    EXPECT_FALSE(byStart.save);
    EXPECT_FALSE(byStart.drawId.has_value());

    const RangeOutcome byEnd = EndDrawChosen("35", "30", 40);
    EXPECT_EQ(byEnd.message, kInvalidRangeMessage);
    EXPECT_EQ(byEnd.endText.value_or(""), "40");
    EXPECT_TRUE(byEnd.save);
}

TEST(DrawRange, ValidChoices)
{
    // With start 5, an end of 40 and a fourth argument of 39 give draw id "0", while an end of 30
    // and 29 give "10".
    const RangeOutcome start = StartDrawChosen("5", "40", 40, 39);
    EXPECT_TRUE(start.message.isEmpty());
    EXPECT_EQ(start.drawId.value_or("?"), "0");
    EXPECT_TRUE(start.save);
    EXPECT_EQ(StartDrawChosen("5", "30", 40, 29).drawId.value_or("?"), "10");

    const RangeOutcome end = EndDrawChosen("5", "40", 40);
    EXPECT_TRUE(end.message.isEmpty());
    EXPECT_FALSE(end.save);
    EXPECT_FALSE(end.endText.has_value());
}

// Empty or non-numeric starts become "1", a start past the end falls back to "1", and an end of
// "0" becomes "1".
TEST(DrawRange, ScanRepairs)
{
    struct Case {
        QString start, end, wantStart, wantEnd;
    };
    const Case cases[] = {
        {"", "", "1", "1"},
        {"abc", "12", "1", "12"},
        {"30", "20", "1", "20"},
        {"3", "0", "1", "1"},
        {"4", "89", "4", "89"},
    };
    for (const Case& c : cases) {
        const RangeTexts t = RepairRange(c.start, c.end);
        EXPECT_EQ(t.start, c.wantStart) << c.start.toStdString() << "/" << c.end.toStdString();
        EXPECT_EQ(t.end, c.wantEnd) << c.start.toStdString() << "/" << c.end.toStdString();
    }
    // "99999" counts as not loaded but "89" does not; the entries for a count of 3 run from "1" to
    // "3".
    EXPECT_TRUE(RangeNotLoaded("99999"));
    EXPECT_FALSE(RangeNotLoaded("89"));
    EXPECT_EQ(RangeEntries(3), QStringList({"1", "2", "3"}));
}
