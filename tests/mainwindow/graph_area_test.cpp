// The graph area widget offscreen: saved settings per game, the selection
// chain and dispatch, the limit lists, viewer events and hover sentences.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "chartkit/chartviewer.h"
#include "charts/chart_fixture.h"
#include "core/ini.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_dispatch.h"
#include "charts/trend_chart.h"
#include "database/draws_back.h"
#include "filters/draw_filter.h"
#include "reports/prediction_reports.h"

#include <QTextDocument>

using namespace ixo;

namespace {

// Records what the graph area asks of its host, so tests can check reports, visibility and
// single-number requests.
struct HostLog {
    QStringList reports;      // names put into the report selector
    QStringList made;         // report selector text at each MakeReports
    QString reportName;
    bool reportVisible = true;
    QList<int> singleNumbers;
    int largeShown = 0;
};

class GraphAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::LoadGameForCharts();
        // Removing the settings file makes each test start with no saved graph settings.
        QFile::remove(DataPaths.IxoSettingsPath);
        area = std::make_unique<GraphArea>();
        GraphAreaHost h;
        h.startText = [] { return QStringLiteral("1"); };
        h.endText = [] { return QStringLiteral("89"); };
        h.setReportVisible = [this](bool v) { log.reportVisible = v; };
        h.setReportName = [this](const QString& n) { log.reportName = n; log.reports << n; };
        // makeReports also clears SettingsBusy and logs the report name current at that moment.
        h.makeReports = [this] { SettingsBusy = false; log.made << log.reportName; };
        h.showLargeGraph = [this] { ++log.largeShown; };
        // Packs ball * 100 + position, so 1201 means ball 12 at position 1.
        h.openSingleNumber = [this](int ball, int pos) { log.singleNumbers << ball * 100 + pos; };
        area->setHost(h);
    }
    // Tests replace PredictionCharts hooks, so each test ends with the default hooks back.
    void TearDown() override { PredictionCharts = PredictionChartHooks{}; }

    // Reads one saved key, from game section 511 unless another section is given.
    QString Saved(const QString& key, const QString& section = "511")
    {
        return ReadIni(section, key, "", DataPaths.IxoSettingsPath);
    }

    HostLog log;
    std::unique_ptr<GraphArea> area;
};

} // namespace

TEST_F(GraphAreaTest, RestoredSettingsAreApplied)
{
    const QString ini = DataPaths.IxoSettingsPath;
    const struct { const char* key; const char* value; } stored[] = {
        {"StepBack", "45"}, {"DrawsBack", "Draws: 45"}, {"Smootness", "0.4"}, {"Irritations", "3"},
        {"ConfidenceBand", "50%"}, {"PredictionBand", "100%"}, {"HotLimit", "30"}, {"LimitCold", "10"},
        {"RegressionType", "Trend : Exponential Regression"}, {"LstRegressionType", "LOWESS: Regression: Max"},
        {"BallSelector", "Ball 3"}, {"GraphType", "Last Out"},
    };
    for (const auto& s : stored)
        WriteIni("511", s.key, s.value, ini);
    area->LoadFormSetting();
    EXPECT_EQ(GraphOptions.DrawsBack, 45);
    EXPECT_DOUBLE_EQ(GraphOptions.Smoothness, 0.4);
    // The value stored under "Irritations" becomes Iterations, and "50%" becomes 0.5.
    EXPECT_DOUBLE_EQ(GraphOptions.Iterations, 3);
    EXPECT_DOUBLE_EQ(GraphOptions.ConfidenceBand, 0.5);
    EXPECT_DOUBLE_EQ(GraphOptions.PredictionBand, 1.0);
    EXPECT_DOUBLE_EQ(GraphOptions.HotLimit, 30);
    EXPECT_DOUBLE_EQ(GraphOptions.LimitCold, 10);
    // The stored trend text maps to type 2, and the Max LOWESS text maps to LowessUseMax -1.
    EXPECT_EQ(GraphOptions.RegressionType, 2);
    EXPECT_EQ(GraphOptions.LowessUseMax, -1);
    EXPECT_EQ(area->LabDrawsBack->text(), "Draws: 45");
    EXPECT_EQ(area->LabSmootness->text(), "Smoothness: 0.4");
    EXPECT_EQ(area->LabIrritations->text(), "Iterations: 3");
    EXPECT_EQ(area->LabelHotLimit->text(), "Hot > 30");
    EXPECT_EQ(area->LabelColdLimit->text(), "Cold < 10");
    EXPECT_EQ(area->CmboBallSelector->currentText(), "Ball 3");
    EXPECT_EQ(area->CmbGraph->currentText(), "Last Out");
    // Loading leaves SettingsBusy cleared.
    EXPECT_FALSE(SettingsBusy);

    // A StepBack that is not a number falls back to 70.
    WriteIni("511", "StepBack", "many", ini);
    area->LoadFormSetting();
    EXPECT_EQ(GraphOptions.DrawsBack, 70);
    EXPECT_EQ(area->LabDrawsBack->text(), "Draws: 70");
    ASSERT_NE(area->LstStepBack->currentItem(), nullptr);
    EXPECT_EQ(area->LstStepBack->currentItem()->text(), "70");

    // A hot limit above the start list's 0..70 is restored, stays selected and
    // is written back by the next save.
    WriteIni("511", "HotLimit", "80", ini);
    area->LoadFormSetting();
    EXPECT_DOUBLE_EQ(GraphOptions.HotLimit, 80);
    EXPECT_EQ(area->LabelHotLimit->text(), "Hot > 80");
    area->SaveFormSetting();
    EXPECT_EQ(ReadIni("511", "HotLimit", "", ini), "80");
    // The cold limit is written back by the same save.
    EXPECT_EQ(ReadIni("511", "LimitCold", "", ini), "10");
}

TEST_F(GraphAreaTest, GameChangeReloadsBeforeTheNextSave)
{
    const QString ini = DataPaths.IxoSettingsPath;
    WriteIni("777", "HotLimit", "40", ini);
    WriteIni("777", "BallSelector", "Ball 2", ini);
    area->LoadFormSetting();                         // game 511
    area->CmboBallSelector->setCurrentIndex(area->CmboBallSelector->findText("Ball 4"));
    area->SaveFormSetting();
    EXPECT_EQ(Saved("BallSelector"), "Ball 4");

    CurrentGame.DrawID = "777";                      // another game is loaded
    area->SaveFormSetting();
    // On a game change the save first loads section 777, so its stored values come back instead of
    // the 511 values being copied into it.
    EXPECT_EQ(Saved("HotLimit", "777"), "40");
    EXPECT_EQ(Saved("BallSelector", "777"), "Ball 2");
    EXPECT_DOUBLE_EQ(GraphOptions.HotLimit, 40);
    EXPECT_EQ(Saved("BallSelector"), "Ball 4");      // the first game's section is untouched
    EXPECT_EQ(area->SettingsSection(), "777");

    // The fill that follows a reload restores the new game's ball selection.
    CurrentGame.DrawID = "511";
    area->LoadDefaultGraphSettings(true);
    EXPECT_EQ(area->CmboBallSelector->currentText(), "Ball 4");
    EXPECT_EQ(area->SettingsSection(), "511");
}

TEST_F(GraphAreaTest, SavesAreSkippedWhileGuarded)
{
    area->LoadFormSetting();
    area->CmboBallSelector->setCurrentIndex(area->CmboBallSelector->findText("Ball 5"));
    // FormLoading and SettingsBusy each block a save on their own. Only with both cleared is the
    // choice written.
    FormLoading = true;
    area->SaveFormSetting();
    EXPECT_NE(Saved("BallSelector"), "Ball 5");
    FormLoading = false;
    SettingsBusy = true;
    area->SaveFormSetting();
    EXPECT_NE(Saved("BallSelector"), "Ball 5");
    SettingsBusy = false;
    area->SaveFormSetting();
    EXPECT_EQ(Saved("BallSelector"), "Ball 5");
}

TEST_F(GraphAreaTest, SelectTypeDrawsAndSaves)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    area->CmbGraph->setEditText("Last Out");
    area->SelectType();
    EXPECT_FALSE(SettingsBusy);
    EXPECT_EQ(Saved("GraphType"), "Last Out");
    // SelectType makes one report, "Hot Warm Cold" for Last Out, and shows the hot/warm/cold
    // limits frame.
    EXPECT_EQ(log.made, QStringList{"Hot Warm Cold"});
    EXPECT_FALSE(area->FrameSetHotWarmColdLimits->isHidden());
    EXPECT_EQ(area->ChartViewer1->imageMap().size(), 50);
    EXPECT_EQ(area->ChartViewer1->imageMap().spots.front().title().left(14), "[BarLastOut+],");
    EXPECT_EQ(Saved("CountsLast OutLst3"), "True");   // option list read for the kind

    // Per-position kinds: a remembered "All Numbers" becomes "Ball 1".
    MainWindowSettings.BallSelector = "All Numbers";
    area->CmbGraph->setEditText("Distribution");
    area->SelectType();
    // Per-position kinds give the ball selector five entries, and the remembered All Numbers
    // becomes Ball 1.
    EXPECT_EQ(area->CmboBallSelector->count(), 5);
    EXPECT_EQ(area->CmboBallSelector->currentText(), "Ball 1");
    // Choosing Ball 1 sets its filter to -1 and clears AllNumbers.
    EXPECT_EQ(BallFilters.Ball[1], -1);
    EXPECT_EQ(BallFilters.AllNumbers, 0);
    EXPECT_EQ(Saved("BallSelector"), "Ball 1");
    EXPECT_EQ(log.made.last(), "Normal Distribution");
}

TEST_F(GraphAreaTest, DispatchTableIsComplete)
{
    // The comparison below checks the table's order as well as its keys.
    const QStringList keys{"Counts Last Out",        "Counts Appearances", "Counts Distribution",
                           "Counts Layered Distribution", "Counts Distribution 3D", "Counts Next Due",
                           "Predictions Trends",     "Predictions LOWESS", "Predictions LOWESS ND"};
    QStringList have;
    for (const GraphDispatchRow& r : GraphDispatchTable()) {
        have << r.key;
        // The prediction flag follows the key's prefix, and each row has a procedure of its own
        // kind.
        EXPECT_EQ(r.prediction, r.key.startsWith("Predictions"));
        EXPECT_TRUE(r.prediction ? r.predictionChart != nullptr : bool(r.countChart)) << r.key.toStdString();
    }
    EXPECT_EQ(have, keys);

    // Reports, ball flag and sizes of the count rows.
    using A = AllNumbersBefore;
    // Sizes are listed as width, height, plot width, plot height.
    const struct { QString key, report; A all; QList<int> sizes; } rows[] = {
        {"Counts Last Out", "Hot Warm Cold", A::Untouched, {900, 280, 760, 175}},
        {"Counts Appearances", "Number Frequency", A::Untouched, {900, 280, 760, 175}},
        {"Counts Distribution", "Normal Distribution", A::Clear, {900, 280, 720, 150}},
        {"Counts Layered Distribution", "Normal Layered Distribution", A::Set, {900, 280, 720, 150}},
        {"Counts Distribution 3D", "Normal Distribution", A::Untouched, {900, 280, 640, 150}},
        {"Counts Next Due", "Numbers Due to Appear", A::Untouched, {900, 280, 760, 175}},
    };
    for (const auto& want : rows) {
        const GraphDispatchRow* r = FindGraphDispatchRow(want.key);
        ASSERT_NE(r, nullptr) << want.key.toStdString();
        EXPECT_EQ(r->report, want.report) << want.key.toStdString();
        EXPECT_EQ(r->allNumbers, want.all) << want.key.toStdString();
        EXPECT_EQ((QList<int>{r->width, r->height, r->plotWidth, r->plotHeight}), want.sizes) << want.key.toStdString();
    }

    // A prediction row calls its procedure with its sizes, then runs the report.
    QList<int> call;
    PredictionCharts.Lowess = [&](int w, int h, int pw, int ph, int back) {
        call = {w, h, pw, ph, back};
        ChartResult r;
        r.drawn = true;
        r.main.image = QImage(20, 10, QImage::Format_ARGB32);
        r.main.image.fill(Qt::red);
        return r;
    };
    test::ScriptedMessages answers;
    // 200 draws back exceeds the 89 loaded draws. The scripted answer takes the message, and the
    // hook receives 89.
    GraphOptions.DrawsBack = 200;
    area->CmbGraphSelection->setEditText("Predictions");
    area->CmbGraph->setEditText("LOWESS");
    log.reportName = "Lowess Predictions";
    area->DoTheGraph();
    EXPECT_EQ(call, (QList<int>{900, 280, 760, 175, 89}));
    EXPECT_EQ(area->ChartViewer1->picture().size(), QSize(20, 10));
    EXPECT_EQ(log.made, QStringList{"Lowess Predictions"});

    // The LOWESS rows draw with the charts' own procedures.
    PredictionCharts = PredictionChartHooks{};
    for (const char* kind : {"LOWESS", "LOWESS ND"}) {
        area->ChartViewer1->setPicture(QImage());
        area->CmbGraph->setEditText(kind);
        area->DoTheGraph();
        // The default LOWESS procedures draw an 820 by 280 picture.
        EXPECT_EQ(area->ChartViewer1->picture().size(), QSize(820, 280)) << kind;
    }

    // A key outside the table: no chart, no report, the report box shown empty.
    log.made.clear();
    area->CmbGraph->setEditText("Typed");
    area->DoTheGraph();
    EXPECT_TRUE(log.made.isEmpty());
    EXPECT_TRUE(log.reportVisible);
}

TEST_F(GraphAreaTest, DrawsBackAboveTheDrawCount)
{
    test::ScriptedMessages answers;
    // Asking for 120 of 89 draws shows one message, sets DrawsBack to 89 and updates the label and
    // list. A second run finds nothing to adjust and shows no message.
    GraphOptions.DrawsBack = 120;
    area->CmbGraph->setEditText("Appearances");
    area->DoTheGraph();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0], "The draw file contains 89 draws\r\nThe draw range will be adjusted automatically");
    EXPECT_EQ(GraphOptions.DrawsBack, 89);
    EXPECT_EQ(area->LabDrawsBack->text(), "Draws: 89");
    EXPECT_EQ(area->LstStepBack->currentItem()->text(), "89");
    area->DoTheGraph();
    EXPECT_EQ(answers.texts.size(), 1);
}

TEST_F(GraphAreaTest, EndDrawNotLoadedStopsEverything)
{
    // An end draw past the loaded draws stops the run before any report or visibility change.
    area->host().endText = [] { return QStringLiteral("99999"); };
    log.reportVisible = false;
    area->DoTheGraph();
    EXPECT_TRUE(log.made.isEmpty());
    EXPECT_FALSE(log.reportVisible);
}

TEST_F(GraphAreaTest, HotAndColdLimitsNeverCross)
{
    area->LoadFormSetting();
    // The hot list has 93 entries, its row 0 holds 8, and the loaded hot limit 24 is selected.
    area->LabelHotLimit_Click();
    EXPECT_EQ(area->ListHotLimit->count(), 93);
    EXPECT_EQ(area->ListHotLimit->currentItem()->text(), "24");
    EXPECT_FALSE(area->ListHotLimit->isHidden());

    area->ListHotLimit->setCurrentRow(0);   // "8", equal to the cold limit
    area->ListHotLimit_Click();
    // A hot limit of 8 equal to the cold limit pushes cold down to 7. The cold list is rebuilt
    // with 8 entries ending at 7, and both limits are saved.
    EXPECT_DOUBLE_EQ(GraphOptions.HotLimit, 8);
    EXPECT_DOUBLE_EQ(GraphOptions.LimitCold, 7);
    EXPECT_EQ(area->LabelHotLimit->text(), "Hot > 8");
    EXPECT_EQ(area->LabelColdLimit->text(), "Cold < 7");
    EXPECT_EQ(area->ListLimitCold->count(), 8);
    EXPECT_EQ(area->ListLimitCold->currentItem()->text(), "7");
    EXPECT_EQ(Saved("HotLimit"), "8");
    EXPECT_EQ(Saved("LimitCold"), "7");

    // The cold list offers only limits below the hot limit.
    area->LabelColdLimit_Click();
    EXPECT_EQ(area->ListLimitCold->item(area->ListLimitCold->count() - 1)->text(), "7");
}

TEST_F(GraphAreaTest, HoverSentencesReachTheLabel)
{
    // The design tool tip stands until the first sentence replaces it.
    EXPECT_EQ(area->ChartViewer1->toolTip(), "Right click number for more information");
    area->ChartViewer1_MouseMoveHotSpot("[BarAll],4,15");
    // 5.93 is 89 draws divided by 15 appearances.
    EXPECT_EQ(area->TxtGraph->text(), "Number 4 appeared 15 times : Average every 5.93 draws");
    EXPECT_TRUE(area->ChartViewer1->toolTip().isEmpty());

    // The main window keeps its sentences while the enlarged window is open.
    GraphOptions.LargeGraphOpen = true;
    area->ChartViewer1_MouseMoveHotSpot("[BarAll],5,5");
    // The sentence says 11 appearances although the title carries 5; 89 / 11 gives 8.09.
    EXPECT_EQ(area->TxtGraph->text(), "Number 5 appeared 11 times : Average every 8.09 draws");
    GraphOptions.LargeGraphOpen = false;

    // For a LOWESS spot the third field becomes the tip text.
    area->ChartViewer1_MouseMoveHotSpot("[Lowess B1],+1,21.987");
    EXPECT_EQ(area->ChartViewer1->tipText(), "21.987");
    // A title without a comma clears both the sentence and the tip.
    area->ChartViewer1_MouseMoveHotSpot("no comma");
    EXPECT_TRUE(area->TxtGraph->text().isEmpty());
    EXPECT_TRUE(area->ChartViewer1->tipText().isEmpty());
}

TEST_F(GraphAreaTest, RightClickOpensSingleNumberWindows)
{
    // Only right clicks on bar spots open a window: ball 12 gives 1201 and ball 3 gives 301. The
    // left click and the title without brackets add nothing.
    area->ChartViewer1_ClickHotSpot("[BarB1],12,7", Qt::RightButton);
    area->ChartViewer1_ClickHotSpot("[BarB1],12,7", Qt::LeftButton);
    area->ChartViewer1_ClickHotSpot("[BarAll],3,7", Qt::RightButton);
    area->ChartViewer1_ClickHotSpot("1 combinations 5 (20%)", Qt::RightButton);
    EXPECT_EQ(log.singleNumbers, (QList<int>{1201, 301}));
    area->CmbGraphSelection->setEditText("Predictions");
    area->ChartViewer1_ClickHotSpot("[LBall 1],12,7", Qt::RightButton);
    // In the Predictions family right clicks open no window.
    EXPECT_EQ(log.singleNumbers.size(), 2);
}

TEST_F(GraphAreaTest, EnlargeRedrawsBothCopies)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    // The large viewer is parented to the area, so it is destroyed with it.
    auto* large = new chartkit::ChartViewer(area.get());
    area->host().largeViewer = [large] { return large; };
    GraphOptions.LargeGraphWidth = 1000;
    GraphOptions.LargeGraphHeight = 330;
    // Double clicking opens the enlarged window once and redraws both copies. The large one is
    // 1000 by 300 for the 1000 by 330 asked, the main one keeps 900 by 280.
    area->ChartViewer1_DblClick();
    EXPECT_TRUE(GraphOptions.LargeGraphOpen);
    EXPECT_EQ(log.largeShown, 1);
    EXPECT_EQ(large->picture().size(), QSize(1000, 300));
    EXPECT_EQ(area->ChartViewer1->picture().size(), QSize(900, 280));
}

TEST_F(GraphAreaTest, OptionListFollowsTheKind)
{
    area->LoadFormSetting();
    WriteIni("511", "CountsAppearancesLst1", "True", DataPaths.IxoSettingsPath);
    WriteIni("511", "CountsAppearancesLst2", "True", DataPaths.IxoSettingsPath);
    MainWindowSettings.GraphSelection = "Counts";
    MainWindowSettings.GraphType = "Appearances";
    area->CmbGraph->setEditText("Appearances");
    GraphOptions.GraphStyle = "Line";
    // Both stored options are True, but only the first ends up checked, and GraphStyle is forced
    // from Line to Bar.
    area->PopulateTheGraphLists();
    ASSERT_EQ(area->LstMainWinSettings->count(), 4);
    EXPECT_EQ(area->LstMainWinSettings->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(area->LstMainWinSettings->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(GraphOptions.GraphStyle, "Bar");
    EXPECT_EQ(area->Lab1111->text(), "Counts Appearances Graph Settings");

    // The user checks "Show Line Graph": the bar item clears, both are stored.
    area->LstMainWinSettings->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(area->LstMainWinSettings->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(GraphOptions.GraphStyle, "Line");
    EXPECT_EQ(Saved("CountsAppearancesLst1"), "False");
    EXPECT_EQ(Saved("CountsAppearancesLst2"), "True");
}

TEST_F(GraphAreaTest, FamilySwitchRefillsTheKinds)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    area->CmbGraphSelection->setEditText("Predictions");
    // SelectMode refills the kinds, selects the first, shows the draws-back frame for Predictions,
    // names the report and saves the family.
    area->SelectMode();
    QStringList kinds;
    for (int i = 0; i < area->CmbGraph->count(); ++i)
        kinds << area->CmbGraph->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"LOWESS", "LOWESS ND", "Trends"}));
    EXPECT_EQ(area->CmbGraph->currentText(), "LOWESS");
    EXPECT_FALSE(area->FrameDrawsBack->isHidden());
    EXPECT_EQ(log.reportName, "Lowess Predictions");
    EXPECT_EQ(Saved("GraphSelection"), "Predictions");

    log.made.clear();
    area->CmbGraphSelection->setEditText("Counts");
    area->SelectMode();
    kinds.clear();
    for (int i = 0; i < area->CmbGraph->count(); ++i)
        kinds << area->CmbGraph->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"Appearances", "Distribution", "Layered Distribution", "Last Out", "Next Due"}));
    EXPECT_TRUE(area->FrameDrawsBack->isHidden());
    // Switching back to Counts redraws and reports at once, and the draws-back frame is hidden
    // again.
    EXPECT_TRUE(log.made.contains("Number Frequency"));
    EXPECT_EQ(area->ChartViewer1->imageMap().spots.front().title().left(9), "[BarAll],");
    EXPECT_FALSE(SettingsBusy);
    EXPECT_EQ(Saved("GraphSelection"), "Counts");

    // While SettingsBusy is set the selectors' handlers do nothing.
    log.made.clear();
    SettingsBusy = true;
    area->CmboBallSelector_Click();
    area->CmbGraph_Click();
    area->CmbGraphSelection_Click();
    EXPECT_TRUE(log.made.isEmpty());
    SettingsBusy = false;
}

// Every selector is wide enough for its longest entry, after the lists change
// too, and no caption of the bar is cut in a window as wide as the main window's.
TEST_F(GraphAreaTest, SelectorsShowTheirLongestEntryWhole)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    area->setFixedSize(835, 400);   // the main window holds the area at its own width
    area->show();
    const struct { const char* family; const char* kind; } views[] = {
        {"Predictions", "LOWESS"}, {"Predictions", "Trends"}, {"Counts", "Last Out"}, {"Counts", "Appearances"},
    };
    for (const auto& v : views) {
        area->CmbGraphSelection->setEditText(v.family);
        area->SelectMode();
        area->CmbGraph->setEditText(v.kind);
        area->SelectType();
        QCoreApplication::processEvents();
        const std::string at = std::string(v.family) + " " + v.kind;
        for (QComboBox* c : area->findChildren<QComboBox*>()) {
            if (!c->isVisible())
                continue;
            // Each visible selector's hint must fit its widest entry plus 20 pixels, its width
            // must reach that hint, and its right edge must stay inside the area.
            int widest = 0;
            for (int i = 0; i < c->count(); ++i)
                widest = std::max(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)));
            EXPECT_GE(c->sizeHint().width(), widest + 20) << at << " " << c->currentText().toStdString();
            EXPECT_GE(c->width(), c->sizeHint().width()) << at << " " << c->currentText().toStdString();
            EXPECT_LE(c->mapTo(area.get(), QPoint(c->width(), 0)).x(), area->width()) << at;
        }
        for (QLabel* l : area->findChildren<QLabel*>()) {
            // Hidden labels, wrapped labels and the hover sentence label are not checked.
            if (!l->isVisible() || l->wordWrap() || l == area->TxtGraph)
                continue;
            EXPECT_GE(l->width(), l->sizeHint().width()) << at << " " << l->text().toStdString();
            EXPECT_LE(l->mapTo(area.get(), QPoint(l->width(), 0)).x(), area->width()) << at << " "
                                                                                  << l->text().toStdString();
        }
    }
    // After the last view, Counts Appearances, the regression box is hidden.
    EXPECT_TRUE(area->CmbRegressionType->isHidden());

    // Each pick list opens just below its caption, inside the area.
    area->CmbGraphSelection->setEditText("Predictions");
    area->SelectMode();
    QCoreApplication::processEvents();
    // Each row pairs a caption with its pick list and the click handler, called through a member
    // pointer, that opens it.
    const struct { QLabel* caption; QListWidget* list; void (GraphArea::*click)(); } lists[] = {
        {area->LabDrawsBack, area->LstStepBack, &GraphArea::LabDrawsBack_Click},
        {area->LabSmootness, area->LstSmoothNess, &GraphArea::LabSmootness_Click},
        {area->LabIrritations, area->LstIrritations, &GraphArea::LabIrritations_Click},
        {area->LabRegressionType, area->LstRegressionType, &GraphArea::LabRegressionType_Click},
    };
    for (const auto& l : lists) {
        (area.get()->*l.click)();
        const QRect caption(l.caption->mapTo(area.get(), QPoint(0, 0)), l.caption->size());
        EXPECT_FALSE(l.list->isHidden()) << l.caption->text().toStdString();
        // QRect::bottom is the last pixel row, so bottom + 1 is the row right under the caption.
        EXPECT_EQ(l.list->y(), caption.bottom() + 1) << l.caption->text().toStdString();
        EXPECT_GE(l.list->x(), 0);
        EXPECT_LE(l.list->geometry().right(), area->width() - 1) << l.caption->text().toStdString();
        QCoreApplication::processEvents();
        for (int i = 0; i < l.list->count(); ++i)
            EXPECT_LE(l.list->fontMetrics().horizontalAdvance(l.list->item(i)->text()) + 6, l.list->viewport()->width())
                << l.list->item(i)->text().toStdString();
    }

    // A picture of the area is saved only when IXO_GRAPH_SHOT names a file.
    if (!qEnvironmentVariableIsEmpty("IXO_GRAPH_SHOT"))
        area->grab().save(qEnvironmentVariable("IXO_GRAPH_SHOT"));
}

// A new selection never leaves the last chart or its hover sentence behind;
// the chart area says when there is no chart to show.
TEST_F(GraphAreaTest, SelectionChangeClearsTheChartAndSaysWhyItIsEmpty)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    auto* large = new chartkit::ChartViewer(area.get());
    area->host().largeViewer = [large] { return large; };
    GraphOptions.LargeGraphOpen = true;
    GraphOptions.LargeGraphWidth = 1000;
    GraphOptions.LargeGraphHeight = 330;
    area->CmbGraph->setEditText("Appearances");
    area->SelectType();
    ASSERT_FALSE(area->ChartViewer1->picture().isNull());
    EXPECT_TRUE(area->ChartNoticeLabel->isHidden());
    area->ChartViewer1_MouseMoveHotSpot("[BarAll],4,15");
    ASSERT_TRUE(area->TxtGraph->text().startsWith("Number 4 appeared"));

    // Predictions whose chart draws nothing: the old chart and sentence go.
    test::ScriptedMessages answers;
    // The hook returns a default ChartResult, which is not drawn.
    PredictionCharts.Lowess = [](int, int, int, int, int) { return ChartResult{}; };
    area->CmbGraphSelection->setEditText("Predictions");
    area->SelectMode();
    EXPECT_EQ(area->CmbGraph->currentText(), "LOWESS");
    EXPECT_TRUE(area->ChartViewer1->picture().isNull());
    EXPECT_TRUE(large->picture().isNull());
    EXPECT_TRUE(area->ChartViewer1->imageMap().spots.empty());
    // The hover sentence goes back to its prompt and the spots are emptied with the picture.
    EXPECT_EQ(area->TxtGraph->text(), "Move the mouse over the graph to obtain number information");
    EXPECT_FALSE(area->ChartNoticeLabel->isHidden());
    EXPECT_EQ(area->ChartNoticeLabel->text(), "There is nothing to draw for this selection.");

    // A kind with no chart procedure says it is not built yet.
    PredictionCharts.Trends = nullptr;
    area->CmbGraph->setEditText("Trends");
    area->SelectType();
    EXPECT_TRUE(area->ChartViewer1->picture().isNull());
    EXPECT_EQ(area->ChartNoticeLabel->text(), "The graph \"Predictions Trends\" is not built yet.");

    // A chart drawn again takes the notice away.
    area->CmbGraphSelection->setEditText("Counts");
    area->SelectMode();
    EXPECT_FALSE(area->ChartViewer1->picture().isNull());
    EXPECT_FALSE(large->picture().isNull());
    EXPECT_TRUE(area->ChartNoticeLabel->isHidden());

    // A typed family that has no graphs empties the chart area too.
    area->CmbGraphSelection->setEditText("Versus");
    area->SelectMode();
    EXPECT_TRUE(area->ChartViewer1->picture().isNull());
    EXPECT_TRUE(large->picture().isNull());
    EXPECT_EQ(area->ChartNoticeLabel->text().toStdString(), "The graph \"Versus\" is not built yet.");
    EXPECT_FALSE(area->ChartNoticeLabel->isHidden());
    GraphOptions.LargeGraphOpen = false;
}

// A draw filter that kept no draw is named in the chart area; the full load
// brings the chart back.
TEST_F(GraphAreaTest, AFilterThatKeptNoDrawIsNamedInTheChartArea)
{
    area->LoadFormSetting();
    area->LoadDefaultGraphSettings(true);
    QString path = DataPaths.DataBasePath;
    DrawFilterSettings year99;
    // A year filter of 99 keeps none of the 89 draws, and the notice names the filter.
    year99.year = "99";
    LoadDatabasex(path, year99);
    area->CmbGraph->setEditText("Appearances");
    area->SelectType();
    EXPECT_TRUE(area->ChartViewer1->picture().isNull());
    EXPECT_FALSE(area->ChartNoticeLabel->isHidden());
    EXPECT_EQ(area->ChartNoticeLabel->text().toStdString(), "The draw filter kept none of the 89 draws (year 99).");

    // Loading all draws again brings the chart back and hides the notice.
    LoadDatabase(path);
    area->SelectType();
    EXPECT_FALSE(area->ChartViewer1->picture().isNull());
    EXPECT_TRUE(area->ChartNoticeLabel->isHidden());
}

// The trend-type box, the line drawn and the report agree after any path
// through the graphs: a kind chosen in the box comes back with the box.
TEST_F(GraphAreaTest, TrendTypeBoxLineAndReportAgreeAfterAnotherGraph)
{
    PredictionCharts.Trends = [](int w, int h, int pw, int ph, int back) {
        // The draws-back value is narrowed to int16_t for the chart procedure.
        return MakeChart_Bar_Graph_Regression(w, h, pw, ph, int16_t(back));
    };
    LoadDatabaseFiltered(0, 0, QString());   // the windows of past draws the trend chart reads
    area->LoadFormSetting();
    // An ASSERT inside the lambda only returns from the lambda; the test goes on.
    auto choose = [&](QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    };
    // The chosen kind must show in three places: the box text, the image-map spot titles before "
    // Trend Line " (such as "[Linear"), and the report's Regression Type line.
    auto agree = [&](const QString& kind, const char* step) {
        EXPECT_EQ(area->CmbRegressionType->currentText(), "Trend : " + kind + " Regression") << step;
        QStringList lines;
        for (const auto& spot : area->ChartViewer1->imageMap().spots)
            if (spot.title().contains(" Trend Line "))
                lines << spot.title().section(" Trend Line ", 0, 0);
        lines.removeDuplicates();
        EXPECT_EQ(lines, QStringList{"[" + kind}) << step;
        QTextDocument report;
        TrendsReport(&report);
        EXPECT_TRUE(report.toPlainText().contains("Regression Type: \t" + kind)) << step;
    };
    choose(area->CmbGraphSelection, "Predictions");
    area->SelectMode();
    choose(area->CmbGraph, "Trends");
    area->SelectType();
    agree("Linear", "first visit");
    choose(area->CmbRegressionType, "Trend : Polynomial Regression");
    // Selecting the entry alone is not enough; the click handler applies the new type and redraws.
    area->CmbRegressionType_Click();
    agree("Polynomial", "chosen");
    choose(area->CmbGraph, "LOWESS");
    area->SelectType();
    choose(area->CmbGraph, "Trends");
    area->SelectType();
    agree("Polynomial", "after LOWESS and back");
    choose(area->CmbGraphSelection, "Counts");
    area->SelectMode();
    choose(area->CmbGraphSelection, "Predictions");
    area->SelectMode();
    choose(area->CmbGraph, "Trends");
    area->SelectType();
    agree("Polynomial", "after Counts and back");
}
