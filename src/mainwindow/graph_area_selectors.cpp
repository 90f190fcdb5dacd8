// The graph selectors (family, kind, ball) and the selection chain that ends
// in DoTheGraph.
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_area_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

#include "chartkit/chartviewer.h"
#include "charts/graph_rules.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/main_window_state.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"
#include "mainwindow/graph_dispatch.h"
#include "mainwindow/graph_settings.h"
#include "mainwindow/navigation.h"
#include "platform/messages.h"

namespace ixo {

using namespace graph_area_detail;


// The key is the family and the kind joined by one space, so "Counts" and "Next Due" give "Counts
// Next Due". DoTheGraph looks up its dispatch row by this key and PopulateTheGraphLists looks up
// its option list by it, so the combo texts must match those tables exactly.
QString GraphArea::graphKey() const
{
    return CmbGraphSelection->currentText() + u' ' + CmbGraph->currentText();
}

// The match is exact and case-sensitive. A text that is not in the list gives index -1, which
// leaves the box with no current item. The blocker keeps the change from firing
// CmboBallSelector_Click and starting SelectBalls again.
void GraphArea::selectBallText(const QString& text)
{
    const QSignalBlocker block(CmboBallSelector);
    CmboBallSelector->setCurrentIndex(CmboBallSelector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---------------------------------------------------------------- selection chain

void GraphArea::CmbGraphSelection_Click()
{
    // Combo changes made inside the selection chain happen while SettingsBusy is set, so these
    // handlers return at once instead of starting the chain again.
    if (!SettingsBusy)
        SelectMode();
}

void GraphArea::CmbGraph_Click()
{
    if (!SettingsBusy)
        SelectType();
}

void GraphArea::CmboBallSelector_Click()
{
    if (!SettingsBusy)
        SelectBalls();
}

// Rebuilds everything that depends on the family: the kind list, the option list and the ball
// list. It then draws through the SelectBalls calls in MakeReportsList and, for Predictions,
// through SelectType.
void GraphArea::SelectMode()
{
    TRACE("SelectMode()");
    if (SettingsBusy)
        return;
    MainWindowSettings.GraphSelection = CmbGraphSelection->currentText();
    MainWindowSettings.GraphType = CmbGraph->currentText();
    // The family box stays disabled for the whole rebuild. EnDisableCombos yields to pending
    // events, and the disabled box keeps a user click from changing the family halfway through.
    CmbGraphSelection->setEnabled(false);
    if (host_.setReportVisible) host_.setReportVisible(false);
    EnDisableCombos(false);
    const QString family = CmbGraphSelection->currentText();
    if (family == QLatin1String("Counts")) {
        MakeReportsList(family);
    } else if (family == QLatin1String("Predictions")) {
        MakeReportsList(family);
        // For Predictions, MakeReportsList has just refilled CmbGraph with its signals blocked.
        // The kind step is therefore run by hand, through the same SettingsBusy guard, so panels
        // and chart follow the new first kind.
        CmbGraph_Click();
    } else {
        // No graphs of this family: nothing of the last chart or report stays on screen.
        if (host_.clearReport) host_.clearReport();
        ClearChart();
        showChartNotice(ChartNoticeText(ChartNotice::NotBuilt, family, QString()));
    }
    // This runs again after MakeReportsList has replaced the kinds, so the option list matches the
    // graphKey that now holds.
    PopulateTheGraphLists();
    EnDisableCombos(true);
    if (host_.setReportVisible) host_.setReportVisible(true);
    CmbGraphSelection->setEnabled(true);
    // This writes only if nothing left SettingsBusy or FormLoading set. SelectBalls and
    // PopulateTheGraphLists clear SettingsBusy on their way out.
    SaveFormSetting();
}

// Refills CmbGraph for the family: five kinds for "Counts", three for "Predictions" and only
// "Versus" for any other text. Each branch ends with SelectBalls, which draws the first kind.
void GraphArea::MakeReportsList(const QString& WhatsTheReportType)
{
    TRACE(QStringLiteral("MakeReportsList(") + WhatsTheReportType + u')');
    if (WhatsTheReportType == QLatin1String("Counts")) {
        if (host_.setReportName) host_.setReportName(QString());
        PicTrendHolder->hide();
        CmbRegressionType->hide();
        PopulateTheGraphLists();
        if (host_.enableSettingsList) host_.enableSettingsList(true);
        if (host_.setReportVisible) host_.setReportVisible(false);
        FrameDrawsBack->hide();
        // Passing true puts an "All Numbers" entry in the ball list. This call can also reload the
        // saved choices first when a different game's section is loaded.
        LoadDefaultGraphSettings(true);
        // FormLoading keeps SelectType, SelectBalls and SaveFormSetting out while the kinds are
        // replaced. It is cleared again before SelectBalls, which would otherwise return without
        // drawing.
        FormLoading = true;
        {
            const QSignalBlocker block(CmbGraph);
            CmbGraph->clear();
            CmbGraph->addItems({QStringLiteral("Appearances"), QStringLiteral("Distribution"),
                                QStringLiteral("Layered Distribution"), QStringLiteral("Last Out"),
                                QStringLiteral("Next Due")});
            CmbGraph->setCurrentIndex(0);
        }
        FormLoading = false;
        // The saved ball is chosen only when the new list holds it; otherwise the choice made by
        // LoadDefaultGraphSettings stays.
        if (!MainWindowSettings.BallSelector.isEmpty() && CmboBallSelector->findText(MainWindowSettings.BallSelector) >= 0)
            selectBallText(MainWindowSettings.BallSelector);
        // Pending events run here so the refilled boxes can repaint before the reports are built.
        ProcessEventsSafely();
        if (host_.makeReports) host_.makeReports();
        SelectBalls();
    } else if (WhatsTheReportType == QLatin1String("Predictions")) {
        if (host_.raiseReport) host_.raiseReport();
        if (host_.setReportVisible) host_.setReportVisible(true);
        PopulateTheGraphLists();
        LoadDefaultGraphSettings(true);
        if (host_.setReportName) host_.setReportName(QStringLiteral("Lowess Predictions"));
        FrameDrawsBack->show();
        // As in the Counts branch, the saved ball is applied only when the freshly filled list
        // contains it.
        if (CmboBallSelector->findText(MainWindowSettings.BallSelector) >= 0)
            selectBallText(MainWindowSettings.BallSelector);
        {
            const QSignalBlocker block(CmbGraph);
            CmbGraph->clear();
            CmbGraph->addItems({QStringLiteral("LOWESS"), QStringLiteral("LOWESS ND"), QStringLiteral("Trends")});
            CmbGraph->setCurrentIndex(0);
        }
        SelectBalls();
    } else {
        const QSignalBlocker block(CmbGraph);
        CmbGraph->clear();
        CmbGraph->addItem(QStringLiteral("Versus"));
        CmbGraph->setCurrentIndex(0);
        SelectBalls();
    }
}

// FormLoading is also checked here, because MakeReportsList sets it while CmbGraph is filled.
// LimitListsBusy keeps this out while the limit lists are busy.
void GraphArea::SelectType()
{
    TRACE("SelectType()");
    if (SettingsBusy || LimitListsBusy || FormLoading)
        return;
    // SettingsBusy is set first so handlers fired by the changes below return at once.
    // PopulateTheGraphLists clears it again, which is why the SaveFormSetting call further down is
    // able to write.
    SettingsBusy = true;
    MainWindowSettings.GraphSelection = CmbGraphSelection->currentText();
    MainWindowSettings.GraphType = CmbGraph->currentText();
    PopulateTheGraphLists();   // clears SettingsBusy on its way out
    EnDisableCombos(false);
    CmbRegressionType->hide();
    ProcessEventsSafely();
    const QString kind = CmbGraph->currentText();
    // The hot/warm/cold limit panel is shown only for kinds that ShowsLimitPanel accepts. It is
    // raised so it sits above the widgets it overlaps.
    FrameSetHotWarmColdLimits->setVisible(ShowsLimitPanel(kind));
    if (ShowsLimitPanel(kind))
        FrameSetHotWarmColdLimits->raise();
    CmboBallSelector->setVisible(ShowsBallSelector(kind));
    // Per-position kinds swap the ball list for position entries sized by the game's Pick count.
    // The saved ball is mapped through PerPositionBall before it is chosen. If nothing ends up
    // chosen, "Ball 1" is tried.
    if (IsPerPositionKind(CmbGraphSelection->currentText(), kind)) {
        {
            const QSignalBlocker block(CmboBallSelector);
            CmboBallSelector->clear();
            CmboBallSelector->addItems(PositionEntries(CurrentGame.Pick));
        }
        if (!MainWindowSettings.BallSelector.isEmpty()) {
            ProcessEventsSafely();
            MainWindowSettings.BallSelector = PerPositionBall(MainWindowSettings.BallSelector);
            CmboBallSelector->setEnabled(true);
            selectBallText(MainWindowSettings.BallSelector);
        }
        if (CmboBallSelector->currentIndex() < 0)
            selectBallText(QStringLiteral("Ball 1"));
    } else {
        // Any other kind gets the default list, which includes "All Numbers", and then the saved
        // ball if there is one.
        LoadDefaultGraphSettings(true);
        if (!MainWindowSettings.BallSelector.isEmpty()) {
            ProcessEventsSafely();
            CmboBallSelector->setEnabled(true);
            selectBallText(MainWindowSettings.BallSelector);
        }
    }
    // The steps run in order: the choices are saved, BallFilters is read from the box,
    // SelectionType sets the panels and the regression options, and only then is the chart built.
    SaveFormSetting();
    DoBallSelector();
    SelectionType(kind);
    DoTheGraph();
    EnDisableCombos(true);
    SettingsBusy = false;
}

// Only "Trends", "LOWESS" and "LOWESS ND" change anything beyond hiding the regression box. Every
// other kind leaves the trend and smoothness widgets as they were.
void GraphArea::SelectionType(const QString& WhatsTheSelection)
{
    TRACE(QStringLiteral("SelectionType(") + WhatsTheSelection + QStringLiteral(" )"));
    CmbRegressionType->hide();
    if (WhatsTheSelection == QLatin1String("Trends")) {
        CmbRegressionType->show();
        PicTrendHolder->show();
        LabSmootness->hide();
        if (host_.setReportName) host_.setReportName(QStringLiteral("Trends Report"));
        if (host_.enableSettingsList) host_.enableSettingsList(true);
        // A checked box is stored as -1 and an unchecked one as 0. The two band checkbox handlers
        // use the same encoding.
        GraphOptions.ShowConfidenceBand = ChckConfidenceBand->checkState() == Qt::Checked ? -1 : 0;
        GraphOptions.ShowPredictionBand = ChckPredictionBand->checkState() == Qt::Checked ? -1 : 0;
        // The line and the report follow the kind the box shows.
        if (RegressionTypeFromText(CmbRegressionType->currentText()) < 0) {
            // An unknown box text falls back to index 0. Signals are blocked, so the regression
            // handler does not redraw in the middle of this step.
            const QSignalBlocker block(CmbRegressionType);
            CmbRegressionType->setCurrentIndex(0);
        }
        // std::max keeps the stored type at 0 or above even if the text at index 0 is unknown too.
        GraphOptions.RegressionType = int16_t(std::max(0, RegressionTypeFromText(CmbRegressionType->currentText())));
        LabRegressionType->lower();
        PicTrendHolder->raise();
    } else if (WhatsTheSelection == QLatin1String("LOWESS") || WhatsTheSelection == QLatin1String("LOWESS ND")) {
        CmbRegressionType->hide();
        PicTrendHolder->hide();
        LabSmootness->show();
        if (host_.setReportName)
            host_.setReportName(WhatsTheSelection == QLatin1String("LOWESS") ? QStringLiteral("Lowess Predictions")
                                                                           : QStringLiteral("Lowess ND Predictions"));
    }
}

// Reads the ball box into BallFilters and draws. SettingsBusy is held during the draw and cleared
// before SaveFormSetting, which would otherwise skip the write.
void GraphArea::SelectBalls()
{
    TRACE("SelectBall()");
    if (FormLoading || SettingsBusy)
        return;
    MainWindowSettings.GraphSelection = CmbGraphSelection->currentText();
    MainWindowSettings.GraphType = CmbGraph->currentText();
    SettingsBusy = true;
    DoBallSelector();
    EnDisableCombos(false);
    // When the box selects no ball, AllNumbers is set to -1 so the chart still covers every
    // number.
    if (NoBallChosen(BallFilters))
        BallFilters.AllNumbers = -1;
    DoTheGraph();
    EnDisableCombos(true);
    SettingsBusy = false;
    SaveFormSetting();
}

// Builds the chart and the reports for graphKey over the draw range and the draws-back count, or
// shows a notice that says why the chart is empty.
void GraphArea::DoTheGraph()
{
    TRACE("DoTheGraph()");
    const QString endText = host_.endText ? host_.endText() : QStringLiteral("99999");
    const bool rangeLoaded = host_.rangeLoaded ? host_.rangeLoaded() : !RangeNotLoaded(endText);
    const DrawRangeChoice range = ReadDrawRange(host_.startText ? host_.startText() : QString(), endText, rangeLoaded);
    StartDraw = range.start;
    // If the range is not loaded, only StartDraw has changed. EndDraw, the chart and the reports
    // are left untouched.
    if (!range.loaded)
        return;
    EndDraw = range.end;
    if (host_.setReportVisible) host_.setReportVisible(false);
    if (host_.clearReport) host_.clearReport();
    ClearChart();
    if (DrawStats.DrawCount == 0) {
        // No draws counted: the chart area and the reports panel both say why.
        showChartNotice(NoDrawsNotice());
        if (host_.showReportNotice) host_.showReportNotice(NoDrawsNotice());
        return;
    }
    // The clamp may lower DrawsBack to fit the draw count and the maximum. The list selection, a
    // message box and the caption follow only when it was cut to the draw count, but the clamped
    // value is stored either way.
    const DrawsBackClamp clamp = ClampDrawsBack(GraphOptions.DrawsBack, DrawStats.DrawCount, GraphOptions.MaxDrawsBack);
    if (clamp.toDrawCount) {
        GraphOptions.DrawsBack = clamp.drawsBack;
        SelectItemText(LstStepBack, QString::number(GraphOptions.DrawsBack));
        platform::MsgBox(DrawsBackAdjustedText(DrawStats.DrawCount));
        LabDrawsBack->setText(DrawsBackCaption(GraphOptions.DrawsBack));
    }
    GraphOptions.DrawsBack = clamp.drawsBack;

    // A key with no dispatch row leaves hasProcedure false, so the notice below explains the empty
    // chart.
    const GraphDispatchRow* row = FindGraphDispatchRow(graphKey());
    bool hasProcedure = false;
    if (row) {
        // For count rows the report name and AllNumbers are set before the reports are built, and
        // the chart follows. For prediction rows the chart comes first and the reports after it,
        // with an optional yield when the row asks for one.
        if (!row->prediction) {
            hasProcedure = bool(row->countChart);
            if (host_.setReportName) host_.setReportName(row->report);
            if (row->allNumbers == AllNumbersBefore::Set) BallFilters.AllNumbers = -1;
            if (row->allNumbers == AllNumbersBefore::Clear) BallFilters.AllNumbers = 0;
            if (host_.makeReports) host_.makeReports();
            TrapStep([&] { ShowCountChart(row->countChart(row->width, row->height, row->plotWidth, row->plotHeight)); });
        } else {
            hasProcedure = row->predictionChart && *row->predictionChart;
            if (hasProcedure)
                TrapStep([&] {
                    ShowCountChart((*row->predictionChart)(row->width, row->height, row->plotWidth,
                                                           row->plotHeight, GraphOptions.DrawsBack));
                });
            if (host_.makeReports) host_.makeReports();
            if (row->yieldAfterReport) ProcessEventsSafely();
        }
    }
    // The chart area says why it stays empty.
    const ChartNotice notice = ChartNoticeFor(hasProcedure, !ChartViewer1->picture().isNull(), DrawStats);
    if (notice != ChartNotice::None)
        showChartNotice(ChartNoticeText(notice, CmbGraphSelection->currentText(), CmbGraph->currentText()));
    if (host_.setReportVisible) host_.setReportVisible(true);
}

// Toggles the four combos and the host's controls together, then yields so the new state paints
// before long work starts.
void GraphArea::EnDisableCombos(bool EnbleThem)
{
    TRACE("EnDisableCombos()");
    CmbGraph->setEnabled(EnbleThem);
    CmbGraphSelection->setEnabled(EnbleThem);
    CmboBallSelector->setEnabled(EnbleThem);
    CmbRegressionType->setEnabled(EnbleThem);
    if (host_.enableHostControls) host_.enableHostControls(EnbleThem);
    ProcessEventsSafely();
}

// Zeroes the display flags. PopulateTheGraphLists calls this before ApplyOptionStates, so only
// options that are checked end up switched on.
void GraphArea::ResetGraphSettings()
{
    TRACE("ResetGraphSettings()");
    auto& o = GraphOptions;
    o.ShowMaxMedMin = o.ShowNumberMarkers = o.ShowMovingMin = o.ShowMovingAvg = o.ShowMovingMax = 0;
    o.AutoScale = o.ShowBestZones = 0;
}

// ---------------------------------------------------------------- ball selector

void GraphArea::LoadDefaultGraphSettings(bool AddAllNumbers)
{
    // The saved section is reloaded when a different game's DrawID is current, before the saved
    // ball is read below.
    TRACE(QStringLiteral("AddAllNumbers(") + (AddAllNumbers ? QStringLiteral("True") : QStringLiteral("False")) + u')');
    // First fill after another game was loaded: that game's saved choices come back first.
    if (settingsLoaded_ && loadedSection_ != CurrentGame.DrawID)
        LoadFormSetting();
    // SettingsBusy is cleared at the end no matter what its value was on entry.
    SettingsBusy = true;
    {
        const QSignalBlocker block(CmboBallSelector);
        CmboBallSelector->clear();
        CmboBallSelector->addItems(BallSelectorEntries(AddAllNumbers, CurrentGame.Pick, CurrentGame.BB1, CurrentGame.BB2));
    }
    // A saved ball that is missing from the new list leaves the box with no current item, because
    // selectBallText sets index -1.
    if (!MainWindowSettings.BallSelector.isEmpty())
        selectBallText(MainWindowSettings.BallSelector);
    else
        selectBallText(AddAllNumbers ? QStringLiteral("All Numbers") : QStringLiteral("Ball 1"));
    SettingsBusy = false;
}

void GraphArea::DoBallSelector()
{
    TRACE("DoBallSelector()");
    // With no current item an empty text is passed rather than the box's leftover text.
    const QString text = CmboBallSelector->currentIndex() >= 0 ? CmboBallSelector->currentText() : QString();
    BallFiltersFromText(text, BallFilters, &CurrentGame.BB1, &CurrentGame.BB2);
}

} // namespace ixo
