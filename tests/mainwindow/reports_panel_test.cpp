// MakeReports: the busy flag, the title and the name dispatch.
#include <QStringList>
#include <gtest/gtest.h>

#include "kit/frame_state.h"
#include "core/main_window_state.h"
#include "mainwindow/reports_panel.h"

using namespace ixo;

namespace {

// Logs every step call as text in call order, so a test can compare the whole sequence at once.
// The steps capture this, so the recorder must outlive them.
struct Recorder {
    QStringList calls;
    MakeReportsSteps steps()
    {
        MakeReportsSteps s;
        s.processEvents = [this] { calls << "events"; };
        s.enableSelectors = [this](bool on) { calls << (on ? "enable" : "disable"); };
        s.run = [this](PanelReport r) { calls << QString("run %1").arg(int(r)); };
        return s;
    }
};

// The reports code keeps its title and busy flags in shared state, so both resets run before each
// test to stop one test's flags reaching the next.
class MakeReportsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetMainWindowState();
        ResetFrameState();
    }
};

} // namespace

// Surrounding spaces in a name are ignored, but letter case is not: "number frequency" and names
// outside the table map to None.
TEST_F(MakeReportsTest, NamesAsATable)
{
    struct Case {
        QString name;
        PanelReport report;
    };
    const Case cases[] = {
        {"Hot Warm Cold", PanelReport::HotWarmCold},
        {"  Number Frequency ", PanelReport::NumberFrequency},
        {"Normal Distribution", PanelReport::NormalDistribution},
        {"Normal Layered Distribution", PanelReport::NormalLayered},
        {"Numbers Due to Appear", PanelReport::NumbersDue},
        {"Trends Report", PanelReport::Trends},
        {"Lowess Predictions", PanelReport::Lowess},
        {"Lowess ND Predictions", PanelReport::LowessND},
        {"number frequency", PanelReport::None},
        {"Appearances", PanelReport::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelReportOf(c.name), c.report) << c.name.toStdString();
}

// A blank name returns false, keeps the earlier title, clears SettingsBusy and only lets pending
// events run, with no selector toggling.
TEST_F(MakeReportsTest, BlankNameWritesNothing)
{
    Recorder rec;
    ReportTitle = "Earlier";
    SettingsBusy = true;
    EXPECT_FALSE(RunMakeReports("   ", rec.steps()));
    EXPECT_EQ(ReportTitle, "Earlier");
    EXPECT_FALSE(SettingsBusy);
    EXPECT_EQ(rec.calls, QStringList({"events"}));
}

// The title keeps the name exactly as passed, leading space included, and the run step falls
// between disabling and enabling the selectors.
TEST_F(MakeReportsTest, NamedReportRunsBetweenDisableAndEnable)
{
    Recorder rec;
    EXPECT_TRUE(RunMakeReports(" Number Frequency", rec.steps()));
    EXPECT_EQ(ReportTitle, " Number Frequency");
    EXPECT_FALSE(ReportBusy);
    EXPECT_EQ(rec.calls, QStringList({"events", "disable", QString("run %1").arg(int(PanelReport::NumberFrequency)), "enable"}));

    // An unknown name still takes the title and toggles the selectors.
    Recorder other;
    // The lower-case "p" makes this name unknown, so the run step is skipped but the call still
    // returns true and toggles the selectors.
    EXPECT_TRUE(RunMakeReports("Lowess predictions", other.steps()));
    EXPECT_EQ(other.calls, QStringList({"events", "disable", "enable"}));
}

// A second call made while a report is running returns false without running anything. The outer
// run then throws, yet the outer call returns true and ReportBusy ends cleared.
TEST_F(MakeReportsTest, NestedCallReturnsAndAFailingReportClearsTheFlag)
{
    int nested = 0;
    MakeReportsSteps steps;
    steps.run = [&](PanelReport) {
        MakeReportsSteps inner;
        inner.run = [&](PanelReport) { ++nested; };
        EXPECT_FALSE(RunMakeReports("Hot Warm Cold", inner));
        throw 1;
    };
    EXPECT_TRUE(RunMakeReports("Hot Warm Cold", steps));
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(ReportBusy);
}
