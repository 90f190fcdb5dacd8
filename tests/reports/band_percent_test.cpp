/*
 * Tests the fixed list of band percentages and the two conversions between list text and a
 * fraction. The list runs in steps of five, from "10%" to "100%". Any text not in the list, and
 * any value that is not exactly one of its entries, converts to 0 or to an empty string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/band_percent.h"

using namespace ixo;

TEST(BandPercent, EveryListTextRoundTrips)
{
    const QStringList texts = BandPercentTexts();
    // Steps of five from 10 to 100 give 19 entries.
    ASSERT_EQ(texts.size(), 19);
    EXPECT_EQ(texts.first(), "10%");
    EXPECT_EQ(texts.last(), "100%");
    for (const QString& t : texts) {
        const double v = PercentToValue(t);
        // Each text maps to its whole number over 100, for example "35%" to 0.35, and maps back to
        // the same text.
        EXPECT_EQ(v, t.chopped(1).toInt() / 100.0) << t.toStdString();
        EXPECT_EQ(ValueToPercent(v), t);
    }
    EXPECT_EQ(PercentToValue("85%"), 0.85);
    EXPECT_EQ(ValueToPercent(0.55), "55%");
}

TEST(BandPercent, AnythingOutsideTheTableGivesNothing)
{
    // Only exact list texts convert: "12%" is not a step of five, and extra spaces or a missing
    // sign also give 0.
    for (const char* t : {"35 %", "5%", "", " 10%", "10", "105%", "12%"})
        EXPECT_EQ(PercentToValue(t), 0) << t;
    // 0.1 + 0.2 is not exactly 0.3 in double arithmetic, so it finds no entry; NaN finds none
    // either.
    for (double v : {0.0, 0.05, 0.12, 1.05, -0.5, 0.1 + 0.2, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(ValueToPercent(v).isEmpty()) << v;
}
