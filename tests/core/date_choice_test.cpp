// Draw dates: the file's order reads them, the user's choice only shows them.
#include <gtest/gtest.h>

#include <QUuid>

#include "core/core_state.h"
#include "core/date_choice.h"
#include "platform/settings_store.h"

using namespace ixo;

TEST(DateChoice, OrdersAndShownDates)
{
    // Case and surrounding blanks are ignored, and four-digit year forms map to YY. Any order
    // other than DD/MM/YY or MM/DD/YY gives an empty string.
    const struct { const char* text; const char* order; } orders[] = {
        {"DD/MM/YY", "DD/MM/YY"}, {"dd/mm/yyyy", "DD/MM/YY"}, {" MM/DD/YYYY ", "MM/DD/YY"},
        {"YY/MM/DD", ""}, {"", ""},
    };
    for (const auto& o : orders)
        EXPECT_EQ(DateOrderOf(o.text), o.order) << o.text;

    // The date is read in the file's order and written in the shown order with two-digit fields.
    // For example, "2/1/2009" read as DD/MM is 2 January 2009, which shows as "01/02/09". Text
    // that is not a real date stays as it is.
    const struct { const char* date; const char* file; const char* shown; const char* out; } cases[] = {
        {"10/01/25", "DD/MM/YY", "MM/DD/YY", "01/10/25"},   // Friday 10 January 2025
        {"01/10/25", "MM/DD/YY", "DD/MM/YY", "10/01/25"},
        {"10/01/25", "DD/MM/YY", "DD/MM/YY", "10/01/25"},   // the file's own order: as the file holds it
        {"2/1/2009", "DD/MM/YY", "", "2/1/2009"},          // no choice: untouched
        {"2/1/2009", "DD/MM/YY", "MM/DD/YY", "01/02/09"},
        {"31/02/25", "DD/MM/YY", "MM/DD/YY", "31/02/25"},   // no such day: untouched
        {"Fri", "DD/MM/YY", "MM/DD/YY", "Fri"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownDrawDate(c.date, c.file, c.shown), c.out) << c.date << " " << c.shown;
    EXPECT_EQ(ReadDrawDate("10/01/25", "DD/MM/YY"), QDate(2025, 1, 10));
    EXPECT_EQ(ReadDrawDate("10/01/25", "MM/DD/YY"), QDate(2025, 10, 1));
}

TEST(DateChoice, StoredChoiceIsOnlyEverAnOrder)
{
    const QString saved = RegAppName;
    RegAppName = QString::fromLatin1(kRegAppName) + " " + QUuid::createUuid().toString(QUuid::Id128);
    EXPECT_EQ(DateFormatChoice(), "");
    EXPECT_EQ(ShownDateOrder("DD/MM/YY"), "DD/MM/YY");
    // The choice is saved in its normalized order. Unknown text clears it, and then ShownDateOrder
    // falls back to the file's order.
    SaveDateFormatChoice("mm/dd/yyyy");
    EXPECT_EQ(DateFormatChoice(), "MM/DD/YY");
    EXPECT_EQ(ShownDateOrder("DD/MM/YY"), "MM/DD/YY");
    SaveDateFormatChoice("sideways");
    EXPECT_EQ(DateFormatChoice(), "");
    platform::DeleteSetting(RegAppName, QString());
    RegAppName = saved;
}
