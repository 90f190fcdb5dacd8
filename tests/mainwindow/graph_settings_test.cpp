// Graph option lists, saved settings keys, ball selector entries and the
// parameter and limit lists of the graph area.
#include <gtest/gtest.h>

#include <QFile>

#include "common/test_support.h"
#include "core/ini.h"
#include "mainwindow/graph_settings.h"

using namespace ixo;

namespace {

// Each call makes a fresh temporary folder, so the INI path it returns does not exist yet and the
// first read in a test sees only defaults.
QString IniFile()
{
    return test::MakeTempDir("ini") + "/IxoSettings.ini";
}

// Turns 0/1 literals into the vector<bool> form that option lists, ReadOptionStates and
// WriteOptionStates use; any nonzero value counts as checked.
std::vector<bool> Bools(std::initializer_list<int> v)
{
    std::vector<bool> b;
    for (int x : v)
        b.push_back(x != 0);
    return b;
}

} // namespace

// Checks every graph kind the lookup knows: the title is the kind followed by " Graph Settings",
// the list has its item count, and each item has its default check.
TEST(GraphOptionLists, KindsItemsAndDefaults)
{
    // In count lists index 2 is "Auto Scale Graph", so count kinds start auto-scaled. In
    // Predictions lists index 0 is Auto Scale and index 2 is Number Markers, so Trends starts
    // unscaled while both LOWESS kinds start auto-scaled.
    const struct { QString kind; int items; std::vector<bool> defaults; } cases[] = {
        {"Counts Last Out", 4, Bools({0, 0, 1, 0})},
        {"Counts Appearances", 4, Bools({0, 0, 1, 0})},
        {"Counts Distribution", 4, Bools({0, 0, 1, 0})},
        {"Counts Layered Distribution", 2, Bools({0, 0})},
        {"Counts Distribution 3D", 4, Bools({0, 0, 1, 0})},
        {"Counts Next Due", 4, Bools({0, 0, 1, 0})},
        {"Predictions Trends", 6, Bools({0, 0, 1, 0, 0, 0})},
        {"Predictions LOWESS", 7, Bools({1, 0, 1, 0, 0, 0, 0})},
        {"Predictions LOWESS ND", 6, Bools({1, 0, 1, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        const GraphOptionList* l = FindGraphOptionList(c.kind);
        ASSERT_NE(l, nullptr) << c.kind.toStdString();
        EXPECT_EQ(l->title, c.kind + " Graph Settings");
        // ASSERT rather than EXPECT: with a wrong size the loop below would read past the end of
        // items or of defaults.
        ASSERT_EQ(l->items.size(), c.items);
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ(l->items[i].defaultChecked, c.defaults[size_t(i)]) << c.kind.toStdString() << i;
    }
    // Item texts, as the option flags are stored and toggled by them.
    const QStringList countItems{"Show Bar Graph", "Show Line Graph", "Auto Scale Graph",
                                 "Display Max, Med and Min values"};
    const QStringList trendItems{"Auto Scale Graph", "Display Max, Med and Min values", "Display Number Markers",
                                 "Display Moving Minimum", "Display Moving Average", "Display Moving Maximum"};
    // Order matters as well as text, because stored keys are numbered from the item's position
    // (Lst1 is the first item).
    const struct { QString kind; QStringList texts; } texts[] = {
        {"Counts Last Out", countItems},
        {"Counts Distribution 3D", countItems},
        {"Counts Layered Distribution", {"Auto Scale Graph", "Display Max, Med and Min values"}},
        {"Predictions Trends", trendItems},
        {"Predictions LOWESS ND", trendItems},
        {"Predictions LOWESS", trendItems + QStringList{"Display Best Zones (Normal Distribution)"}},
    };
    for (const auto& t : texts) {
        QStringList got;
        // Dereferenced without a null check; every kind here was already found by the first loop.
        for (const GraphOptionItem& item : FindGraphOptionList(t.kind)->items)
            got << item.text;
        EXPECT_EQ(got, t.texts) << t.kind.toStdString();
    }
    // Lookup is exact. An unlisted kind and a case difference ("counts" for "Counts") both give
    // nullptr.
    EXPECT_EQ(FindGraphOptionList("Counts LOWESS"), nullptr);
    EXPECT_EQ(FindGraphOptionList("counts Appearances"), nullptr);
    // Only the LOWESS list has a seventh item, the best-zones option.
    EXPECT_EQ(FindGraphOptionList("Predictions LOWESS")->items[6].text, "Display Best Zones (Normal Distribution)");
}

// The key joins selection, type, "Lst" and the 1-based item number with no separator. Spaces
// inside the type stay as they are, e.g. "Last Out" with 1 gives "CountsLast OutLst1".
TEST(GraphOptionLists, FlagKeysAndValues)
{
    EXPECT_EQ(OptionFlagKey("Counts", "Last Out", 1), "CountsLast OutLst1");
    EXPECT_EQ(OptionFlagKey("Counts", "Layered Distribution", 2), "CountsLayered DistributionLst2");
    EXPECT_EQ(OptionFlagKey("Predictions", "LOWESS ND", 6), "PredictionsLOWESS NDLst6");
    // Stored text counts as true when it is "true" in any case or parses as a nonzero number
    // ("-1", "1", "2.5"). "0", other words such as "yes" or "Truth", and empty text are false.
    const struct { QString stored; bool on; } values[] = {
        {"True", true}, {"TRUE", true}, {"true", true}, {"-1", true}, {"1", true}, {"2.5", true},
        {"False", false}, {"0", false}, {"yes", false}, {"", false}, {"Truth", false},
    };
    for (const auto& v : values)
        EXPECT_EQ(OptionFlagIsTrue(v.stored), v.on) << v.stored.toStdString();
}

TEST(GraphOptionLists, StylePairAndFlags)
{
    const GraphOptionList& counts = *FindGraphOptionList("Counts Appearances");
    // Items 0 and 1 of a count list are the Show Bar / Show Line pair. Both stored on keeps only
    // Bar. Neither on turns Bar on. Line alone stays. GraphStyle then follows whichever of the
    // pair is checked.
    const struct { std::vector<bool> stored; std::vector<bool> shown; QString style; } cases[] = {
        {Bools({1, 1, 0, 0}), Bools({1, 0, 0, 0}), "Bar"},
        {Bools({0, 0, 1, 0}), Bools({1, 0, 1, 0}), "Bar"},
        {Bools({0, 1, 0, 1}), Bools({0, 1, 0, 1}), "Line"},
    };
    for (const auto& c : cases) {
        std::vector<bool> checked = c.stored;
        ResolveStylePair(counts, checked);
        EXPECT_EQ(checked, c.shown);
        GraphOptionsValues o;
        // GraphStyle and ShowMovingMin start from non-default values, so the checks show
        // ApplyOptionStates overwriting them. ShowMovingMin ends 0 because a count list has no
        // moving-minimum item.
        o.GraphStyle = "Other";
        o.ShowMovingMin = -1;
        ApplyOptionStates(&counts, checked, o);
        EXPECT_EQ(o.GraphStyle, c.style);
        // A checked item sets its field to -1 and a cleared item sets it to 0.
        EXPECT_EQ(o.AutoScale, checked[2] ? -1 : 0);
        EXPECT_EQ(o.ShowMaxMedMin, checked[3] ? -1 : 0);
        EXPECT_EQ(o.ShowMovingMin, 0);
    }
    // No style pair: GraphStyle keeps its value; unknown kind: all seven flags clear.
    GraphOptionsValues o;
    o.GraphStyle = "Line";
    o.ShowBestZones = -1;
    // The layered list has no style pair, so GraphStyle keeps "Line". Its item 0 (Auto Scale) sets
    // AutoScale. ShowBestZones, absent from this list, is cleared.
    ApplyOptionStates(FindGraphOptionList("Counts Layered Distribution"), Bools({1, 0}), o);
    EXPECT_EQ(o.GraphStyle, "Line");
    EXPECT_EQ(o.AutoScale, -1);
    EXPECT_EQ(o.ShowBestZones, 0);
    // A null list with no states clears the flags, including AutoScale set just above.
    ApplyOptionStates(nullptr, {}, o);
    EXPECT_EQ(o.AutoScale, 0);

    GraphOptionsValues t;
    // The item text alone picks the field: "Show Line Graph" sets GraphStyle to "Line" even with
    // false passed. Moving Average then follows the flag, -1 or 0.
    ApplyOptionToggle("Show Line Graph", false, t);
    EXPECT_EQ(t.GraphStyle, "Line");
    ApplyOptionToggle("Display Moving Average", true, t);
    EXPECT_EQ(t.ShowMovingAvg, -1);
    ApplyOptionToggle("Display Moving Average", false, t);
    EXPECT_EQ(t.ShowMovingAvg, 0);
}

TEST(GraphOptionLists, FirstReadWritesDefaultsBack)
{
    const QString ini = IniFile();
    const GraphOptionList& lowess = *FindGraphOptionList("Predictions LOWESS");
    // Section "511" is absent from the new file, so the list defaults come back, and the read also
    // stores them.
    EXPECT_EQ(ReadOptionStates(lowess, "Predictions", "LOWESS", "511", ini), Bools({1, 0, 1, 0, 0, 0, 0}));
    // Defaults are written as the words "True" and "False", one key per item numbered 1 to 7.
    const char* expected[] = {"True", "False", "True", "False", "False", "False", "False"};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(ReadIni("511", OptionFlagKey("Predictions", "LOWESS", n), "", ini), expected[n - 1]);

    // A write stores every item of the list: item 5 becomes "True" and the others "False".
    WriteOptionStates(lowess, Bools({0, 0, 0, 0, 1, 0, 0}), "Predictions", "LOWESS", "511", ini);
    EXPECT_EQ(ReadIni("511", "PredictionsLOWESSLst5", "", ini), "True");
    EXPECT_EQ(ReadIni("511", "PredictionsLOWESSLst1", "", ini), "False");
    // "yes" is not a true value, so item 3 reads off although its default is on. Stored text
    // overrides the default, and the unstored items 1, 2 and 4 take their off defaults.
    WriteIni("511", "CountsLast OutLst3", "yes", ini);
    EXPECT_EQ(ReadOptionStates(*FindGraphOptionList("Counts Last Out"), "Counts", "Last Out", "511", ini),
              Bools({0, 0, 0, 0}));
}

TEST(SavedGraphSettings, FirstLoadSectionHoldsTheDefaults)
{
    const QString ini = IniFile();
    MainWindowSettingsRecord s;
    // With the section missing, the read writes the fourteen defaults in this order with CRLF line
    // ends, and the record receives them.
    ReadMainWindowSettings("511", ini, s);
    // The whole file is compared as Latin-1 text, so key order, spelling (Smootness, Irritations)
    // and line ends are all checked.
    const QString text = QString::fromLatin1(test::ReadBytes(ini));
    const QString expected =
        "[511]\r\nStepBack=70\r\nDrawsBack=Draws 70\r\nRegressionType=Trend : Linear Regression\r\n"
        "LstRegressionType=LOWESS: Regression: Avg\r\nStartDraw=1\r\nDrawName=UK Lotto\r\nSmootness=0.25\r\n"
        "Irritations=0\r\nLimitCold=8\r\nHotLimit=24\r\nConfidenceBand=35%\r\nPredictionBand=35%\r\n"
        "GraphSelection=Counts\r\nGraphType=Appearances\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(s.GraphType, "Appearances");
    // EndDraw and BallSelector have no default and are not in the first written block.
    EXPECT_TRUE(s.EndDraw.isEmpty());
    EXPECT_TRUE(s.BallSelector.isEmpty());

    // A save writes all sixteen keys; DrawName stays as the record holds it.
    s.BallSelector = "Ball 3";
    s.EndDraw = "89";
    s.DrawName = "Lotto";
    WriteMainWindowSettings("511", ini, s);
    MainWindowSettingsRecord back;
    ReadMainWindowSettings("511", ini, back);
    EXPECT_EQ(back.BallSelector, "Ball 3");
    EXPECT_EQ(back.EndDraw, "89");
    EXPECT_EQ(back.DrawName, "Lotto");
    // Smootness keeps its written default "0.25" through the save and re-read.
    EXPECT_EQ(back.Smootness, "0.25");
}

// Only whole numbers 5 to 150 are taken; anything else gives 70. "4" and "151" lie just outside
// the range, and "45.5" is not whole.
TEST(SavedGraphSettings, StepBackFallsBackTo70)
{
    const struct { QString stored; int value; } cases[] = {
        {"45", 45}, {"5", 5}, {"150", 150}, {"abc", 70}, {"", 70}, {"4", 70}, {"151", 70}, {"45.5", 70},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepBackValue(c.stored), c.value) << c.stored.toStdString();
}

TEST(BallSelector, EntriesAndFlags)
{
    // The first argument adds "All Numbers" first. Six balls then give Ball 1 to Ball 6, and the
    // single bonus entry is "Bonus Ball" with no number.
    EXPECT_EQ(BallSelectorEntries(true, 6, 1, 0),
              (QStringList{"All Numbers", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "Bonus Ball"}));
    const QStringList twelve = BallSelectorEntries(false, 12, 1, 1);
    // Twelve balls and two bonus entries give 14, with the second bonus named "Bonus Ball 2".
    EXPECT_EQ(twelve.size(), 14);
    EXPECT_EQ(twelve.first(), "Ball 1");
    EXPECT_EQ(twelve.last(), "Bonus Ball 2");
    EXPECT_EQ(PositionEntries(5), (QStringList{"Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5"}));

    // Matching is exact. "ball 3" in lower case, "Ball 13" beyond twelve and empty text are
    // unmatched, and each leaves every flag cleared.
    const struct { QString text; int ball; bool all, bb1, bb2, matched; } cases[] = {
        {"All Numbers", 0, true, false, false, true}, {"Ball 12", 12, false, false, false, true},
        {"Ball 3", 3, false, false, false, true},     {"Bonus Ball", 0, false, true, false, true},
        {"Bonus Ball 2", 0, false, false, true, true}, {"ball 3", 0, false, false, false, false},
        {"Ball 13", 0, false, false, false, false},   {"", 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        BallFilterFlags f;
        // Ball[7] is preset to -1 so the checks show a parse clearing flags left from a previous
        // selection.
        f.Ball[7] = -1;
        int16_t bb1 = 0, bb2 = 0;
        EXPECT_EQ(BallFiltersFromText(c.text, f, &bb1, &bb2), c.matched) << c.text.toStdString();
        // Ball is indexed 1 to 12; only the matched ball's slot is -1.
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(f.Ball[size_t(k)], k == c.ball ? -1 : 0) << c.text.toStdString() << k;
        EXPECT_EQ(f.AllNumbers, c.all ? -1 : 0);
        EXPECT_EQ(f.BonusBall1, c.bb1 ? -1 : 0);
        EXPECT_EQ(f.BonusBall2, c.bb2 ? -1 : 0);
        // The bb1 and bb2 counters are set to 1 only for their own bonus entry.
        EXPECT_EQ(bb1, c.bb1 ? 1 : 0);
        EXPECT_EQ(bb2, c.bb2 ? 1 : 0);
    }
}

TEST(ParameterLists, ItemsAndValues)
{
    // Draws back run from 5 to 150: 150 - 5 + 1 = 146 entries.
    EXPECT_EQ(StepBackItems().size(), 146);
    EXPECT_EQ(StepBackItems().first(), "5");
    const QStringList smooth = SmoothnessItems();
    // There are 100 smoothness steps of 0.01. Middle entries drop trailing zeros ("0.1", "0.25")
    // but the last is "1.00".
    ASSERT_EQ(smooth.size(), 100);
    EXPECT_EQ(smooth[0], "0.01");
    EXPECT_EQ(smooth[9], "0.1");
    EXPECT_EQ(smooth[24], "0.25");
    EXPECT_EQ(smooth[99], "1.00");
    EXPECT_EQ(StepBackItems().last(), "150");
    // Iterations use the same 0 to 9 list as a cold limit list of ten.
    EXPECT_EQ(IterationItems(), LimitItems(0, 9));
    const QStringList bands = BandItems();
    // Bands step by 5 from 10% to 100%: (100 - 10) / 5 + 1 = 19 entries, and index 5 is 10 + 5 × 5
    // = 35%.
    ASSERT_EQ(bands.size(), 19);
    EXPECT_EQ(bands[0], "10%");
    EXPECT_EQ(bands[5], "35%");
    EXPECT_EQ(bands[18], "100%");
    EXPECT_EQ(RegressionTypeItems(),
              (QStringList{"Trend : Linear Regression", "Trend : Exponential Regression",
                           "Trend : Logarithmic Regression", "Trend : Polynomial Regression"}));
    EXPECT_EQ(LowessBasisItems(),
              (QStringList{"LOWESS: Regression: Std", "LOWESS: Regression: Min", "LOWESS: Regression: Med",
                           "LOWESS: Regression: Avg", "LOWESS: Regression: Max", "LOWESS: Regression: Dev"}));

    // ItemValue reads the leading number, so "24 draws" gives 24. Empty or non-numeric text gives
    // 0.
    const struct { QString item; double value; } values[] = {
        {"1.00", 1}, {"0.25", 0.25}, {"45", 45}, {"", 0}, {"abc", 0}, {"24 draws", 24}};
    for (const auto& v : values)
        EXPECT_DOUBLE_EQ(ItemValue(v.item), v.value) << v.item.toStdString();
    EXPECT_DOUBLE_EQ(BandPercentValue("100%"), 1.0);
    EXPECT_DOUBLE_EQ(BandPercentValue("35%"), 0.35);
    // A percent that is not one of the band steps, such as 37%, gives 0.
    EXPECT_DOUBLE_EQ(BandPercentValue("37%"), 0);
    // The result is 1-based, and the constrained linear text, which is not in RegressionTypeItems,
    // still maps to 1. Unknown text gives -1.
    EXPECT_EQ(RegressionTypeFromText("Trend : Constrained Linear Regression"), 1);
    EXPECT_EQ(RegressionTypeFromText("Trend : Polynomial Regression"), 4);
    EXPECT_EQ(RegressionTypeFromText("Trend : Cubic"), -1);

    GraphOptionsValues o;
    // LowessUseAvg is preset so the check shows that choosing another basis clears it.
    o.LowessUseAvg = -1;
    // The returned text drops the "LOWESS: " prefix, and the caption is the last word. Std also
    // sets LowessTrim.
    EXPECT_EQ(ApplyLowessBasis("LOWESS: Regression: Std", o), "Regression: Std");
    EXPECT_EQ(o.LowessTrim, -1);
    EXPECT_EQ(o.LowessUseAvg, 0);
    EXPECT_EQ(o.LowessCaption, "Std");
    EXPECT_EQ(ApplyLowessBasis("LOWESS: Regression: Dev", o), "Regression: Dev");
    EXPECT_EQ(o.LowessUseStdDev, -1);
    // Unmatched text returns empty and clears LowessUseStdDev, but LowessCaption keeps its last
    // value "Dev".
    EXPECT_EQ(ApplyLowessBasis("Other", o), "");
    EXPECT_EQ(o.LowessUseStdDev, 0);
    EXPECT_EQ(o.LowessCaption, "Dev");
}

TEST(LimitLists, NeverCross)
{
    // A hot list starting at 8 runs to 100: 100 - 8 + 1 = 93 entries.
    const QStringList hot = HotLimitItems(8);
    EXPECT_EQ(hot.size(), 93);
    EXPECT_EQ(hot.first(), "8");
    EXPECT_EQ(hot.last(), "100");
    // ColdLimitItems(n) lists 0 to n-1, so n = 0 gives nothing and n = 24 gives 24 entries.
    EXPECT_EQ(ColdLimitItems(10), LimitItems(0, 9));
    EXPECT_TRUE(ColdLimitItems(0).isEmpty());
    EXPECT_EQ(ColdLimitItems(24).size(), 24);

    // When HotLimit is not above LimitCold, LimitCold drops to HotLimit - 1 but not below 0. Hot 8
    // with cold 8 gives 7, and hot 5 gives 4. Hot 0 gives 0 and still reports a change.
    const struct { double hot, cold, coldAfter; bool changed; } cases[] = {
        {24, 8, 8, false}, {10, 8, 8, false}, {8, 8, 7, true}, {5, 8, 4, true}, {0, 8, 0, true},
    };
    for (const auto& c : cases) {
        GraphOptionsValues o;
        o.HotLimit = c.hot;
        o.LimitCold = c.cold;
        EXPECT_EQ(KeepLimitsApart(o), c.changed) << c.hot;
        EXPECT_EQ(o.LimitCold, c.coldAfter) << c.hot;
    }
}

TEST(SavedGraphSettings, MissingDefaultsAreWrittenAsOneReplacement)
{
    const QString ini = IniFile();
    // Counts each time the INI file at this path is replaced as a whole.
    ixo::test::FileReplacements writes(ini);
    MainWindowSettingsRecord s;
    ReadMainWindowSettings("511", ini, s);
    // All fourteen missing defaults go into one replacement, not one per key.
    EXPECT_EQ(writes.count(), 1);
    ReadMainWindowSettings("511", ini, s);  // all stored: nothing written
    EXPECT_EQ(writes.count(), 1);

    // Each WriteIni and DeleteIniKey is its own replacement, taking the count from 1 to 4.
    ASSERT_TRUE(WriteIni("511", "GraphType", "Last Out", ini));
    ASSERT_TRUE(WriteIni("511", "DrawsBack", "", ini));
    ASSERT_TRUE(DeleteIniKey("511", "HotLimit", ini));
    ASSERT_EQ(writes.count(), 4);
    MainWindowSettingsRecord back;
    ReadMainWindowSettings("511", ini, back);
    // One more replacement restores both the empty DrawsBack and the missing HotLimit. The stored
    // GraphType "Last Out" is kept.
    EXPECT_EQ(writes.count(), 5);
    EXPECT_EQ(back.GraphType, "Last Out");
    EXPECT_EQ(back.DrawsBack, "Draws 70");
    EXPECT_EQ(back.HotLimit, "24");
    EXPECT_EQ(ReadIni("511", "HotLimit", "", ini), "24");

    // The LOWESS option keys are still missing, so reading them stores all seven in one further
    // replacement.
    ReadOptionStates(*FindGraphOptionList("Predictions LOWESS"), "Predictions", "LOWESS", "511", ini);
    EXPECT_EQ(writes.count(), 6);
}
