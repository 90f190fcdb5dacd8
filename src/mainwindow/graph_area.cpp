#include "core/twips.h"
#include "kit/window_utils.h"
#include "mainwindow/graph_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "chartkit/chartviewer.h"
#include "charts/count_charts.h"
#include "charts/graph_rules.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"
#include "mainwindow/graph_dispatch.h"
#include "charts/graph_hover.h"
#include "mainwindow/graph_settings.h"
#include "core/main_window_state.h"
#include "mainwindow/navigation.h"
#include "mainwindow/show_chart.h"
#include "platform/messages.h"

namespace ixo {

namespace {


#define TRACE(proc) IXO_TRACE("MainWindow", proc)

const QString kHoverHint = QStringLiteral("Move the mouse over the graph to obtain number information");

// Widens a pick list (never narrows it) so its longest entry shows whole
// beside the vertical scroll bar.
void FitPickList(QListWidget* l)
{
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (int i = 0; i < l->count(); ++i)
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
    const int scroll = l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l);
    l->resize(std::max(l->width(), widest + 10 + 2 * l->frameWidth() + scroll), l->height());
}

QListWidget* MakePickList(QWidget* parent, const QStringList& items, int wTwips, int hTwips, const char* back,
                          const char* fore)
{
    auto* l = new QListWidget(parent);
    l->addItems(items);
    l->resize(TwipsToPixels(wTwips), TwipsToPixels(hTwips));
    l->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; }").arg(back, fore));
    FitPickList(l);
    l->hide();
    return l;
}

// Selects the item whose text equals `text`; false (selection unchanged) when none.
bool SelectItemText(QListWidget* l, const QString& text)
{
    const QSignalBlocker block(l);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == text) {
            l->setCurrentRow(i);
            return true;
        }
    return false;
}

QString SelectedText(const QListWidget* l)
{
    const QListWidgetItem* it = l->currentItem();
    return (it && it->isSelected()) ? it->text() : QString();
}

void SetComboText(QComboBox* c, const QString& text)
{
    const QSignalBlocker block(c);
    if (c->isEditable() && !KeepsToListEntries(c)) {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            c->setCurrentIndex(i);
        c->setEditText(text);
    } else {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            c->setCurrentIndex(i);
    }
}

} // namespace

GraphArea::GraphArea(QWidget* parent) : QWidget(parent)
{
    buildControls();
    wireControls();
}

GraphArea::~GraphArea() = default;

void GraphArea::setHost(GraphAreaHost host)
{
    host_ = std::move(host);
}

void GraphArea::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* bar = new QHBoxLayout;
    CmbGraphSelection = new QComboBox(this);
    CmbGraphSelection->setEditable(true);
    CmbGraphSelection->addItems({QStringLiteral("Counts"), QStringLiteral("Predictions")});
    CmbGraphSelection->setEditText(QStringLiteral("Counts"));
    CmbGraphSelection->setToolTip(QStringLiteral("Graph type"));
    CmbGraph = new QComboBox(this);
    CmbGraph->setEditable(true);
    CmbGraph->addItems({QStringLiteral("Appearances"), QStringLiteral("Last Out"), QStringLiteral("Next Due")});
    CmbGraph->setEditText(QStringLiteral("Appearances"));
    CmboBallSelector = new QComboBox(this);
    CmboBallSelector->addItems(QStringList{QStringLiteral("All Numbers")} + PositionEntries(7));
    CmboBallSelector->setToolTip(QStringLiteral("Ball Filters"));
    bar->addWidget(CmbGraphSelection);
    bar->addWidget(CmbGraph);
    bar->addWidget(CmboBallSelector);

    FrameDrawsBack = new QWidget(this);
    auto* fdb = new QHBoxLayout(FrameDrawsBack);
    fdb->setContentsMargins(0, 0, 0, 0);
    LabRegressionType = new QLabel(QStringLiteral("Regression: Avg"), FrameDrawsBack);
    LabDrawsBack = new QLabel(QStringLiteral("Draws: 70"), FrameDrawsBack);
    LabSmootness = new QLabel(QStringLiteral("Smoothness: 0.25"), FrameDrawsBack);
    LabIrritations = new QLabel(QStringLiteral("Iterations: 0"), FrameDrawsBack);
    CmbRegressionType = new QComboBox(this);
    CmbRegressionType->setEditable(true);
    CmbRegressionType->addItems(RegressionTypeItems());
    for (QLabel* l : {LabRegressionType, LabDrawsBack, LabSmootness, LabIrritations}) {
        l->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9pt;"));
        l->setCursor(Qt::PointingHandCursor);
        fdb->addWidget(l);
    }
    FrameDrawsBack->hide();
    bar->addWidget(FrameDrawsBack);
    // Selectors follow their longest entry as the lists change and are never
    // squeezed below it.
    KeepToListEntries(CmbGraphSelection);
    KeepToListEntries(CmbGraph);
    for (QComboBox* c : {CmbGraphSelection, CmbGraph, CmboBallSelector, CmbRegressionType}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    PicTrendHolder = new QWidget(this);
    auto* pth = new QHBoxLayout(PicTrendHolder);
    pth->setContentsMargins(0, 0, 0, 0);
    ChckConfidenceBand = new QCheckBox(PicTrendHolder);
    LabConfidenceBand = new QLabel(QStringLiteral("Confidence Band"), PicTrendHolder);
    ChckPredictionBand = new QCheckBox(PicTrendHolder);
    LabPredictionBand = new QLabel(QStringLiteral("Prediction Band"), PicTrendHolder);
    for (QWidget* w : std::initializer_list<QWidget*>{ChckConfidenceBand, LabConfidenceBand, ChckPredictionBand,
                                                      LabPredictionBand})
        pth->addWidget(w);
    PicTrendHolder->hide();

    FrameSetHotWarmColdLimits = new QWidget(this);
    auto* lim = new QHBoxLayout(FrameSetHotWarmColdLimits);
    lim->setContentsMargins(0, 0, 0, 0);
    lim->addWidget(new QLabel(QStringLiteral("Set Limits:"), FrameSetHotWarmColdLimits));
    LabelColdLimit = new QLabel(QStringLiteral("Cold < 8"), FrameSetHotWarmColdLimits);
    LabelColdLimit->setStyleSheet(QStringLiteral("color: #000080; font-family: Arial; font-size: 8.25pt; font-weight: bold;"));
    LabelHotLimit = new QLabel(QStringLiteral("Hot > 24"), FrameSetHotWarmColdLimits);
    LabelHotLimit->setStyleSheet(QStringLiteral("color: #C00000; font-family: Arial; font-size: 8.25pt; font-weight: bold;"));
    lim->addWidget(LabelColdLimit);
    lim->addWidget(LabelHotLimit);
    FrameSetHotWarmColdLimits->hide();
    bar->addWidget(FrameSetHotWarmColdLimits);
    bar->addStretch(1);
    outer->addLayout(bar);
    // The trend choices take a row of their own, so no caption is cut.
    auto* trendRow = new QHBoxLayout;
    trendRow->addWidget(CmbRegressionType);
    trendRow->addWidget(PicTrendHolder);
    trendRow->addStretch(1);
    outer->addLayout(trendRow);

    ChartViewer1 = new chartkit::ChartViewer(this);
    ChartViewer1->setToolTip(QStringLiteral("Right click number for more information"));
    ChartViewer1->setHotSpotToolTips(false);
    ChartViewer1->setMinimumHeight(280);   // the charts' height: an empty area keeps its place
    outer->addWidget(ChartViewer1, 1);
    // Says why the chart area is empty; sits over the viewer.
    ChartNoticeLabel = new QLabel(ChartViewer1);
    ChartNoticeLabel->setAlignment(Qt::AlignCenter);
    ChartNoticeLabel->setWordWrap(true);
    ChartNoticeLabel->setStyleSheet(QStringLiteral("color: #404040; font-size: 11pt;"));
    ChartNoticeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ChartNoticeLabel->hide();
    auto* noticeLayout = new QVBoxLayout(ChartViewer1);
    noticeLayout->addWidget(ChartNoticeLabel);

    auto* info = new QHBoxLayout;
    TxtGraph = new QLabel(kHoverHint, this);
    PicShowGraph = new QLabel(QStringLiteral("[+]"), this);
    PicShowGraph->setToolTip(QStringLiteral("Show graph in large window"));
    PicShowGraph->setCursor(Qt::PointingHandCursor);
    PicShowGraph->setMouseTracking(true);
    info->addWidget(TxtGraph, 1);
    info->addWidget(PicShowGraph);
    outer->addLayout(info);

    // The option panel; the main window places it on its Graph Settings page.
    PicMore = new QWidget(this);
    auto* more = new QVBoxLayout(PicMore);
    Lab1111 = new QLabel(QStringLiteral("Graph Settings"), PicMore);
    LstMainWinSettings = new QListWidget(PicMore);
    more->addWidget(Lab1111);
    more->addWidget(LstMainWinSettings);
    PicMore->hide();

    // Pick lists, floating over the graph area.
    LstStepBack = MakePickList(this, StepBackItems(), 615, 3735, "#008080", "#E0E0E0");
    LstSmoothNess = MakePickList(this, SmoothnessItems(), 690, 3540, "#008080", "#FFFFFF");
    LstIrritations = MakePickList(this, IterationItems(), 225 * 2, 1980, "#008080", "#FFFFFF");
    LstRegressionType = MakePickList(this, LowessBasisItems(), 2190, 1200, "#008080", "#E0E0E0");
    LstConfidenceBand = MakePickList(this, BandItems(), 555 * 2, 3735, "#808080", "#E0E0E0");
    LstPredictionBand = MakePickList(this, BandItems(), 825, 3735, "#808080", "#E0E0E0");
    ListHotLimit = MakePickList(this, LimitItems(0, 70), 615, 3735, "#FF8080", "#000000");
    ListLimitCold = MakePickList(this, ColdLimitItems(GraphOptions.HotLimit), 615, 3735, "#C0C0FF", "#000000");
    LstConfidenceBand->move(TwipsToPixels(5490), TwipsToPixels(360));
    LstPredictionBand->move(TwipsToPixels(5490), TwipsToPixels(540));
    ListHotLimit->move(TwipsToPixels(7980), TwipsToPixels(480));
    ListLimitCold->move(TwipsToPixels(6840), TwipsToPixels(480));
}

void GraphArea::wireControls()
{
    connect(CmbGraphSelection, &QComboBox::activated, this, [this] { CmbGraphSelection_Click(); });
    connect(CmbGraph, &QComboBox::activated, this, [this] { CmbGraph_Click(); });
    connect(CmboBallSelector, &QComboBox::activated, this, [this] { CmboBallSelector_Click(); });
    connect(CmbRegressionType, &QComboBox::activated, this, [this] { CmbRegressionType_Click(); });
    connect(ChckConfidenceBand, &QCheckBox::clicked, this, [this] { ChckConfidenceBand_Click(); });
    connect(ChckPredictionBand, &QCheckBox::clicked, this, [this] { ChckPredictionBand_Click(); });
    connect(LstStepBack, &QListWidget::itemClicked, this, [this] { LstStepBack_Click(); LstPickList_MouseDown(LstStepBack); });
    connect(LstSmoothNess, &QListWidget::itemClicked, this, [this] { LstSmoothNess_Click(); LstPickList_MouseDown(LstSmoothNess); });
    connect(LstIrritations, &QListWidget::itemClicked, this, [this] { LstIrritations_Click(); LstPickList_MouseDown(LstIrritations); });
    connect(LstRegressionType, &QListWidget::itemClicked, this, [this] { LstRegressionType_Click(); LstPickList_MouseDown(LstRegressionType); });
    connect(LstConfidenceBand, &QListWidget::itemClicked, this, [this] { LstConfidenceBand_Click(); });
    connect(LstPredictionBand, &QListWidget::itemClicked, this, [this] { LstPredictionBand_Click(); });
    connect(ListHotLimit, &QListWidget::itemClicked, this, [this] { ListHotLimit_Click(); });
    connect(ListLimitCold, &QListWidget::itemClicked, this, [this] { ListLimitCold_Click(); });
    connect(LstMainWinSettings, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* it) { LstMainWinSettings_ItemCheck(LstMainWinSettings->row(it)); });
    connect(ChartViewer1, &chartkit::ChartViewer::mouseMoveHotSpot, this,
            [this](const chartkit::HotSpot& s) { ChartViewer1_MouseMoveHotSpot(s.title()); });
    connect(ChartViewer1, &chartkit::ChartViewer::clickHotSpot, this,
            [this](const chartkit::HotSpot& s, Qt::MouseButton b) { ChartViewer1_ClickHotSpot(s.title(), b); });
    connect(ChartViewer1, &chartkit::ChartViewer::clicked, this, [this] { ChartViewer1_Click(); });
    connect(ChartViewer1, &chartkit::ChartViewer::doubleClicked, this, [this] { ChartViewer1_DblClick(); });
    for (QLabel* l : {LabDrawsBack, LabSmootness, LabIrritations, LabRegressionType, LabConfidenceBand,
                      LabPredictionBand, LabelHotLimit, LabelColdLimit, PicShowGraph})
        l->installEventFilter(this);
}

bool GraphArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == LabDrawsBack) LabDrawsBack_Click();
        else if (watched == LabSmootness) LabSmootness_Click();
        else if (watched == LabIrritations) LabIrritations_Click();
        else if (watched == LabRegressionType) LabRegressionType_Click();
        else if (watched == LabConfidenceBand) LabConfidenceBand_Click();
        else if (watched == LabPredictionBand) LabPredictionBand_Click();
        else if (watched == LabelHotLimit) LabelHotLimit_Click();
        else if (watched == LabelColdLimit) LabelColdLimit_Click();
        else if (watched == PicShowGraph) PicShowGraph_Click();
    } else if (event->type() == QEvent::MouseMove && watched == PicShowGraph) {
        PicShowGraph_MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

QString GraphArea::graphKey() const
{
    return CmbGraphSelection->currentText() + u' ' + CmbGraph->currentText();
}

void GraphArea::selectBallText(const QString& text)
{
    const QSignalBlocker block(CmboBallSelector);
    CmboBallSelector->setCurrentIndex(CmboBallSelector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---------------------------------------------------------------- selection chain

void GraphArea::CmbGraphSelection_Click()
{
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

void GraphArea::SelectMode()
{
    TRACE("SelectMode()");
    if (SettingsBusy)
        return;
    MainWindowSettings.GraphSelection = CmbGraphSelection->currentText();
    MainWindowSettings.GraphType = CmbGraph->currentText();
    CmbGraphSelection->setEnabled(false);
    if (host_.setReportVisible) host_.setReportVisible(false);
    EnDisableCombos(false);
    const QString family = CmbGraphSelection->currentText();
    if (family == QLatin1String("Counts")) {
        MakeReportsList(family);
    } else if (family == QLatin1String("Predictions")) {
        MakeReportsList(family);
        CmbGraph_Click();
    } else {
        // No graphs of this family: nothing of the last chart or report stays on screen.
        if (host_.clearReport) host_.clearReport();
        ClearChart();
        showChartNotice(ChartNoticeText(ChartNotice::NotBuilt, family, QString()));
    }
    PopulateTheGraphLists();
    EnDisableCombos(true);
    if (host_.setReportVisible) host_.setReportVisible(true);
    CmbGraphSelection->setEnabled(true);
    SaveFormSetting();
}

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
        LoadDefaultGraphSettings(true);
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
        if (!MainWindowSettings.BallSelector.isEmpty() && CmboBallSelector->findText(MainWindowSettings.BallSelector) >= 0)
            selectBallText(MainWindowSettings.BallSelector);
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

void GraphArea::SelectType()
{
    TRACE("SelectType()");
    if (SettingsBusy || LimitListsBusy || FormLoading)
        return;
    SettingsBusy = true;
    MainWindowSettings.GraphSelection = CmbGraphSelection->currentText();
    MainWindowSettings.GraphType = CmbGraph->currentText();
    PopulateTheGraphLists();   // clears SettingsBusy on its way out
    EnDisableCombos(false);
    CmbRegressionType->hide();
    ProcessEventsSafely();
    const QString kind = CmbGraph->currentText();
    FrameSetHotWarmColdLimits->setVisible(ShowsLimitPanel(kind));
    if (ShowsLimitPanel(kind))
        FrameSetHotWarmColdLimits->raise();
    CmboBallSelector->setVisible(ShowsBallSelector(kind));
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
        LoadDefaultGraphSettings(true);
        if (!MainWindowSettings.BallSelector.isEmpty()) {
            ProcessEventsSafely();
            CmboBallSelector->setEnabled(true);
            selectBallText(MainWindowSettings.BallSelector);
        }
    }
    SaveFormSetting();
    DoBallSelector();
    SelectionType(kind);
    DoTheGraph();
    EnDisableCombos(true);
    SettingsBusy = false;
}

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
        GraphOptions.ShowConfidenceBand = ChckConfidenceBand->checkState() == Qt::Checked ? -1 : 0;
        GraphOptions.ShowPredictionBand = ChckPredictionBand->checkState() == Qt::Checked ? -1 : 0;
        // The line and the report follow the kind the box shows.
        if (RegressionTypeFromText(CmbRegressionType->currentText()) < 0) {
            const QSignalBlocker block(CmbRegressionType);
            CmbRegressionType->setCurrentIndex(0);
        }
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
    if (NoBallChosen(BallFilters))
        BallFilters.AllNumbers = -1;
    DoTheGraph();
    EnDisableCombos(true);
    SettingsBusy = false;
    SaveFormSetting();
}

void GraphArea::DoTheGraph()
{
    TRACE("DoTheGraph()");
    const QString endText = host_.endText ? host_.endText() : QStringLiteral("99999");
    const bool rangeLoaded = host_.rangeLoaded ? host_.rangeLoaded() : !RangeNotLoaded(endText);
    const DrawRangeChoice range = ReadDrawRange(host_.startText ? host_.startText() : QString(), endText, rangeLoaded);
    StartDraw = range.start;
    if (!range.loaded)
        return;
    EndDraw = range.end;
    if (host_.setReportVisible) host_.setReportVisible(false);
    if (host_.clearReport) host_.clearReport();
    ClearChart();
    if (DrawStats.DrawCount == 0) {
        showChartNotice(ChartNoticeText(ChartNotice::NoDraws, QString(), QString()));
        return;
    }
    const DrawsBackClamp clamp = ClampDrawsBack(GraphOptions.DrawsBack, DrawStats.DrawCount, GraphOptions.MaxDrawsBack);
    if (clamp.toDrawCount) {
        GraphOptions.DrawsBack = clamp.drawsBack;
        SelectItemText(LstStepBack, QString::number(GraphOptions.DrawsBack));
        platform::MsgBox(DrawsBackAdjustedText(DrawStats.DrawCount));
        LabDrawsBack->setText(DrawsBackCaption(GraphOptions.DrawsBack));
    }
    GraphOptions.DrawsBack = clamp.drawsBack;

    const GraphDispatchRow* row = FindGraphDispatchRow(graphKey());
    bool hasProcedure = false;
    if (row) {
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
    const ChartNotice notice = ChartNoticeFor(hasProcedure, !ChartViewer1->picture().isNull(), DrawStats.DrawCount);
    if (notice != ChartNotice::None)
        showChartNotice(ChartNoticeText(notice, CmbGraphSelection->currentText(), CmbGraph->currentText()));
    if (host_.setReportVisible) host_.setReportVisible(true);
}

void GraphArea::ShowCountChart(const ChartResult& result)
{
    ShowChart(result, ChartViewer1, host_.largeViewer ? host_.largeViewer() : nullptr);
    if (result.drawn)
        ChartNoticeLabel->hide();
}

void GraphArea::ClearChart()
{
    ChartViewer1->clear();
    ChartViewer1->setTipText(QString());
    if (chartkit::ChartViewer* large = host_.largeViewer ? host_.largeViewer() : nullptr)
        large->clear();
    TxtGraph->setText(kHoverHint);
    ChartNoticeLabel->clear();
    ChartNoticeLabel->hide();
}

void GraphArea::showChartNotice(const QString& text)
{
    ChartNoticeLabel->setText(text);
    ChartNoticeLabel->setVisible(!text.isEmpty());
}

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
    TRACE(QStringLiteral("AddAllNumbers(") + (AddAllNumbers ? QStringLiteral("True") : QStringLiteral("False")) + u')');
    // First fill after another game was loaded: that game's saved choices come back first.
    if (settingsLoaded_ && loadedSection_ != CurrentGame.DrawID)
        LoadFormSetting();
    SettingsBusy = true;
    {
        const QSignalBlocker block(CmboBallSelector);
        CmboBallSelector->clear();
        CmboBallSelector->addItems(BallSelectorEntries(AddAllNumbers, CurrentGame.Pick, CurrentGame.BB1, CurrentGame.BB2));
    }
    if (!MainWindowSettings.BallSelector.isEmpty())
        selectBallText(MainWindowSettings.BallSelector);
    else
        selectBallText(AddAllNumbers ? QStringLiteral("All Numbers") : QStringLiteral("Ball 1"));
    SettingsBusy = false;
}

void GraphArea::DoBallSelector()
{
    TRACE("DoBallSelector()");
    const QString text = CmboBallSelector->currentIndex() >= 0 ? CmboBallSelector->currentText() : QString();
    BallFiltersFromText(text, BallFilters, &CurrentGame.BB1, &CurrentGame.BB2);
}

// ---------------------------------------------------------------- option list

void GraphArea::PopulateTheGraphLists()
{
    TRACE("PopulateTheGraphLists()");
    SettingsBusy = true;
    const QSignalBlocker block(LstMainWinSettings);
    LstMainWinSettings->clear();
    ProcessEventsSafely();
    CmbRegressionType->hide();
    ProcessEventsSafely();
    LstMainWinSettings->hide();
    const QString kind = graphKey();
    const GraphOptionList* list = FindGraphOptionList(kind);
    std::vector<bool> checked;
    if (list) {
        Lab1111->setText(list->title);
        for (const GraphOptionItem& item : list->items) {
            auto* it = new QListWidgetItem(item.text, LstMainWinSettings);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        checked = ReadOptionStates(*list, MainWindowSettings.GraphSelection, MainWindowSettings.GraphType,
                                   CurrentGame.DrawID, DataPaths.IxoSettingsPath);
        if (kind == QLatin1String("Predictions LOWESS ND"))
            CmbRegressionType->show();
        ResolveStylePair(*list, checked);
        for (int i = 0; i < LstMainWinSettings->count() && size_t(i) < checked.size(); ++i)
            LstMainWinSettings->item(i)->setCheckState(checked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    LstMainWinSettings->clearSelection();
    LstMainWinSettings->show();
    ResetGraphSettings();
    ApplyOptionStates(list, checked, GraphOptions);
    SettingsBusy = false;
}

void GraphArea::LstMainWinSettings_ItemCheck(int index)
{
    TRACE(QStringLiteral("LstMainWinSettings_ItemCheck(") + QString::number(index) + u')');
    if (LimitListsBusy || SettingsBusy)
        return;
    QListWidgetItem* it = LstMainWinSettings->item(index);
    if (!it)
        return;
    ProcessEventsSafely();
    const QString text = it->text();
    {
        const QSignalBlocker block(LstMainWinSettings);
        const QString other = text == QLatin1String("Show Bar Graph")    ? QStringLiteral("Show Line Graph")
                            : text == QLatin1String("Show Line Graph") ? QStringLiteral("Show Bar Graph")
                                                                       : QString();
        for (int i = 0; !other.isEmpty() && i < LstMainWinSettings->count(); ++i)
            if (LstMainWinSettings->item(i)->text() == other)
                LstMainWinSettings->item(i)->setCheckState(Qt::Unchecked);
    }
    SaveSettingList();
    ProcessEventsSafely();
    ApplyOptionToggle(text, it->checkState() == Qt::Checked, GraphOptions);
    ProcessEventsSafely();
    SelectBalls();
}

void GraphArea::SaveSettingList()
{
    TRACE("SaveSettingList()");
    if (FormLoading || SettingsBusy)
        return;
    const GraphOptionList* list = FindGraphOptionList(MainWindowSettings.GraphSelection + u' ' + MainWindowSettings.GraphType);
    if (!list || list->items.size() != LstMainWinSettings->count())
        return;
    SettingsBusy = true;
    std::vector<bool> checked;
    for (int i = 0; i < LstMainWinSettings->count(); ++i)
        checked.push_back(LstMainWinSettings->item(i)->checkState() == Qt::Checked);
    WriteOptionStates(*list, checked, MainWindowSettings.GraphSelection, MainWindowSettings.GraphType,
                      CurrentGame.DrawID, DataPaths.IxoSettingsPath);
    LstMainWinSettings->clearSelection();
    SettingsBusy = false;
}

// ---------------------------------------------------------------- saved settings

void GraphArea::LoadFormSetting()
{
    SettingsBusy = true;
    MainWindowSettingsRecord& s = MainWindowSettings;
    ReadMainWindowSettings(CurrentGame.DrawID, DataPaths.IxoSettingsPath, s);
    loadedSection_ = CurrentGame.DrawID;
    settingsLoaded_ = true;
    auto& o = GraphOptions;

    if (!s.ConfidenceBand.isEmpty() && SelectItemText(LstConfidenceBand, s.ConfidenceBand))
        o.ConfidenceBand = BandPercentValue(s.ConfidenceBand);
    // A StepBack that is not one of the list's numbers falls back to 70.
    const int16_t stepBack = StepBackValue(s.StepBack);
    SelectItemText(LstStepBack, QString::number(stepBack));
    LabDrawsBack->setText(RestoredDrawsBackCaption(s.StepBack, s.DrawsBack));
    o.DrawsBack = stepBack;
    if (!s.RegressionType.isEmpty()) {
        SetComboText(CmbRegressionType, s.RegressionType);
        if (const int rt = RegressionTypeFromText(s.RegressionType); rt >= 0)
            o.RegressionType = int16_t(rt);
    }
    if (!s.LstRegressionType.isEmpty() && SelectItemText(LstRegressionType, s.LstRegressionType)) {
        const QString caption = ApplyLowessBasis(s.LstRegressionType, o);
        if (!caption.isEmpty())
            LabRegressionType->setText(caption);
    }
    if (!s.Smootness.isEmpty() && SelectItemText(LstSmoothNess, s.Smootness)) {
        o.Smoothness = ItemValue(s.Smootness);
        LabSmootness->setText(QStringLiteral("Smoothness: ") + s.Smootness);
    }
    if (!s.Irritations.isEmpty() && SelectItemText(LstIrritations, s.Irritations)) {
        o.Iterations = ItemValue(s.Irritations);
        LabIrritations->setText(QStringLiteral("Iterations: ") + s.Irritations);
    }
    RestoreLimits(s.LimitCold, s.HotLimit, o);
    LabelHotLimit->setText(QStringLiteral("Hot > ") + ShortNumberText(o.HotLimit));
    LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(o.LimitCold));
    refillHotList();
    refillColdList();
    if (!s.PredictionBand.isEmpty() && SelectItemText(LstPredictionBand, s.PredictionBand))
        o.PredictionBand = BandPercentValue(s.PredictionBand);
    if (!s.BallSelector.isEmpty() && CmboBallSelector->findText(s.BallSelector, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        selectBallText(s.BallSelector);
    if (!s.GraphSelection.isEmpty())
        SetComboText(CmbGraphSelection, s.GraphSelection);
    if (!s.GraphType.isEmpty())
        SetComboText(CmbGraph, s.GraphType);
    SettingsBusy = false;
}

void GraphArea::SaveFormSetting()
{
    TRACE("SaveFormSetting()");
    if (FormLoading || SettingsBusy)
        return;
    // Another game is loaded: its own choices come back before anything is written.
    if (settingsLoaded_ && loadedSection_ != CurrentGame.DrawID)
        LoadFormSetting();
    SettingsBusy = true;
    MainWindowSettingsRecord& s = MainWindowSettings;
    s.StepBack = SelectedText(LstStepBack);
    s.DrawsBack = LabDrawsBack->text();
    s.RegressionType = CmbRegressionType->currentText();
    s.LstRegressionType = SelectedText(LstRegressionType);
    s.StartDraw = host_.startText ? host_.startText() : s.StartDraw;
    s.EndDraw = host_.endText ? host_.endText() : s.EndDraw;
    s.Smootness = SelectedText(LstSmoothNess);
    s.Irritations = SelectedText(LstIrritations);
    s.LimitCold = SelectedText(ListLimitCold);
    s.HotLimit = SelectedText(ListHotLimit);
    s.ConfidenceBand = SelectedText(LstConfidenceBand);
    s.PredictionBand = SelectedText(LstPredictionBand);
    s.BallSelector = CmboBallSelector->currentIndex() >= 0 ? CmboBallSelector->currentText() : QString();
    s.GraphSelection = CmbGraphSelection->currentText();
    s.GraphType = CmbGraph->currentText();
    WriteMainWindowSettings(CurrentGame.DrawID, DataPaths.IxoSettingsPath, s);
    loadedSection_ = CurrentGame.DrawID;
    settingsLoaded_ = true;
    SettingsBusy = false;
}

// ---------------------------------------------------------------- parameter lists

void GraphArea::HideLists()
{
    TRACE("HideLists()");
    for (QListWidget* l : {LstIrritations, LstSmoothNess, LstStepBack, LstRegressionType, ListHotLimit, ListLimitCold})
        l->hide();
}

namespace {

// Opens a pick list just below the caption that was clicked, inside the area.
void ShowBelow(QListWidget* l, const QWidget* caption)
{
    QWidget* area = l->parentWidget();
    QPoint at = caption->mapTo(area, QPoint(0, caption->height()));
    at.setX(std::max(0, std::min(at.x(), area->width() - l->width())));
    l->move(at);
    l->show();
    l->raise();
}

void PreselectValue(QListWidget* l, double value)
{
    const QSignalBlocker block(l);
    for (int i = 0; i < l->count(); ++i)
        if (ItemValue(l->item(i)->text()) == value) {
            l->setCurrentRow(i);
            return;
        }
}

} // namespace

void GraphArea::LabDrawsBack_Click()
{
    TRACE("LabDrawsBack_Click()");
    HideLists();
    PreselectValue(LstStepBack, GraphOptions.DrawsBack);
    ShowBelow(LstStepBack, LabDrawsBack);
}

void GraphArea::LabSmootness_Click()
{
    TRACE("LabSmootness_Click()");
    HideLists();
    PreselectValue(LstSmoothNess, GraphOptions.Smoothness);
    ShowBelow(LstSmoothNess, LabSmootness);
}

void GraphArea::LabIrritations_Click()
{
    TRACE("LabIrritations_Click()");
    HideLists();
    ShowBelow(LstIrritations, LabIrritations);
}

void GraphArea::LabRegressionType_Click()
{
    TRACE("LabRegressionType_Click()");
    HideLists();
    SelectItemText(LstRegressionType, QStringLiteral("LOWESS: Regression: ") + GraphOptions.LowessCaption);
    ShowBelow(LstRegressionType, LabRegressionType);
}

void GraphArea::LstStepBack_Click()
{
    TRACE("LstStepBack_Click()");
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstStepBack);
    LabDrawsBack->setText(QStringLiteral("Draws: ") + ShortNumberText(ItemValue(item)));
    GraphOptions.DrawsBack = ToInt16HalfEven(ItemValue(item));
    SaveFormSetting();
}

void GraphArea::LstSmoothNess_Click()
{
    TRACE("LstSmoothNess_Click()");
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstSmoothNess);
    LabSmootness->setText(QStringLiteral("Smoothness: ") + item);
    LstSmoothNess->hide();
    GraphOptions.Smoothness = ItemValue(item);
    SaveFormSetting();
}

void GraphArea::LstIrritations_Click()
{
    TRACE("LstIrritations_Click()");
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstIrritations);
    LabIrritations->setText(QStringLiteral("Iterations: ") + item);
    GraphOptions.Iterations = ItemValue(item);
    LstIrritations->hide();
    SaveFormSetting();
}

void GraphArea::LstRegressionType_Click()
{
    TRACE("LstRegressionType_Click()");
    if (SettingsBusy)
        return;
    const QString caption = ApplyLowessBasis(SelectedText(LstRegressionType), GraphOptions);
    if (!caption.isEmpty())
        LabRegressionType->setText(caption);
}

void GraphArea::LstPickList_MouseDown(QListWidget* list)
{
    if (list == LstRegressionType) {
        HideLists();
        if (host_.scan) host_.scan();
    } else {
        if (host_.scan) host_.scan();
        HideLists();
    }
}

void GraphArea::LabConfidenceBand_Click()
{
    TRACE("LabConfidenceBand_Click()");
    if (ChckConfidenceBand->checkState() == Qt::Checked)
        ShowBelow(LstConfidenceBand, LabConfidenceBand);
    ChckConfidenceBand_Click();
}

void GraphArea::LabPredictionBand_Click()
{
    TRACE("LabPredictionBand_Click()");
    if (ChckPredictionBand->checkState() == Qt::Checked)
        ShowBelow(LstPredictionBand, LabPredictionBand);
    ChckPredictionBand_Click();
}

void GraphArea::LstConfidenceBand_Click()
{
    TRACE("LstConfidenceBand_Click()");
    if (SettingsBusy)
        return;
    GraphOptions.ConfidenceBand = BandPercentValue(SelectedText(LstConfidenceBand));
    LstConfidenceBand->hide();
    CmbRegressionType_Click();
    SaveFormSetting();
}

void GraphArea::LstPredictionBand_Click()
{
    TRACE("LstPredictionBand_Click()");
    if (SettingsBusy)
        return;
    GraphOptions.PredictionBand = BandPercentValue(SelectedText(LstPredictionBand));
    LstPredictionBand->hide();
    CmbRegressionType_Click();
    SaveFormSetting();
}

void GraphArea::CmbRegressionType_Click()
{
    TRACE("CmbRegressionType_Click()");
    SettingsBusy = true;
    EnDisableCombos(false);
    if (const int rt = RegressionTypeFromText(CmbRegressionType->currentText()); rt >= 0)
        GraphOptions.RegressionType = int16_t(rt);
    DoTheGraph();
    if (host_.makeReports) host_.makeReports();
    EnDisableCombos(true);
    SettingsBusy = false;
}

void GraphArea::refillHotList()
{
    LimitListsBusy = true;
    {
        const QSignalBlocker block(ListHotLimit);
        ListHotLimit->clear();
        ListHotLimit->addItems(HotLimitItems(GraphOptions.LimitCold));
    }
    FitPickList(ListHotLimit);
    SelectItemText(ListHotLimit, ShortNumberText(GraphOptions.HotLimit));
    LimitListsBusy = false;
}

void GraphArea::refillColdList()
{
    LimitListsBusy = true;
    {
        const QSignalBlocker block(ListLimitCold);
        ListLimitCold->clear();
        ListLimitCold->addItems(ColdLimitItems(GraphOptions.HotLimit));
    }
    FitPickList(ListLimitCold);
    SelectItemText(ListLimitCold, ShortNumberText(GraphOptions.LimitCold));
    LimitListsBusy = false;
}

void GraphArea::LabelHotLimit_Click()
{
    TRACE("LabelHotLimit_Click()");
    refillHotList();
    ShowBelow(ListHotLimit, LabelHotLimit);
}

void GraphArea::LabelColdLimit_Click()
{
    TRACE("LabelColdLimit_Click()");
    refillColdList();
    ShowBelow(ListLimitCold, LabelColdLimit);
}

void GraphArea::ListHotLimit_Click()
{
    TRACE("ListHotLimit_Click()");
    if (SettingsBusy || LimitListsBusy)
        return;
    GraphOptions.HotLimit = ItemValue(SelectedText(ListHotLimit));
    LabelHotLimit->setText(QStringLiteral("Hot > ") + ShortNumberText(GraphOptions.HotLimit));
    ListHotLimit->hide();
    HideLists();
    if (KeepLimitsApart(GraphOptions))
        LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(GraphOptions.LimitCold));
    refillColdList();
    CmbGraph_Click();
    SaveFormSetting();
}

void GraphArea::ListLimitCold_Click()
{
    TRACE("ListLimitCold_Click()");
    if (LimitListsBusy || SettingsBusy)
        return;
    GraphOptions.LimitCold = ItemValue(SelectedText(ListLimitCold));
    LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(GraphOptions.LimitCold));
    ListLimitCold->hide();
    HideLists();
    CmbGraph_Click();
    SaveFormSetting();
}

// ---------------------------------------------------------------- viewer events

void GraphArea::ChartViewer1_Click()
{
    TRACE("ChartViewer1_Click()");
    HideLists();
}

void GraphArea::ChartViewer1_ClickHotSpot(const QString& title, Qt::MouseButton button)
{
    TRACE("ChartViewer1_ClickHotSpot()");
    if (button != Qt::RightButton || CmbGraphSelection->currentText() != QLatin1String("Counts"))
        return;
    const QStringList f = SplitHotSpotTitle(title);
    if (f.size() < 2)
        return;   // a pyramid slice names no number
    // A number of the count tables; bonus-ball bars may run past the main pool.
    const bool bonus = f[0] == QLatin1String("[BarBB1]") || f[0] == QLatin1String("[BarBB2]");
    const auto whatBall = HotSpotNumber(f[1], bonus ? 99 : CurrentGame.Pool);
    if (!whatBall || *whatBall < 1)
        return;
    if (host_.openSingleNumber)
        host_.openSingleNumber(*whatBall, 1);
}

void GraphArea::ChartViewer1_DblClick()
{
    TRACE("ChartViewer1_DblClick()");
    PicShowGraph_Click();
}

void GraphArea::ChartViewer1_MouseMoveHotSpot(const QString& title)
{
    TRACE("ChartViewer1_MouseMoveHotSpot()");
    const HoverOutcome o = HoverSentence(title, HoverDataFromShared(CmboBallSelector->currentText()));
    TxtGraph->setText(QString());
    ChartViewer1->setTipText(QString());
    if (o.kind == HoverOutcome::Kind::ClearOnly)
        return;
    TxtGraph->setVisible(true);
    TxtGraph->raise();
    TxtGraph->setText(o.caption);
    ChartViewer1->setTipText(o.tipText);
    ChartViewer1->setToolTip(QString());
}

void GraphArea::ChckConfidenceBand_Click()
{
    TRACE("ChckConfidenceBand_Click()");
    GraphOptions.ShowConfidenceBand = ChckConfidenceBand->checkState() == Qt::Checked ? -1 : 0;
    CmbRegressionType_Click();
}

void GraphArea::ChckPredictionBand_Click()
{
    TRACE("ChckPredictionBand_Click()");
    GraphOptions.ShowPredictionBand = ChckPredictionBand->checkState() == Qt::Checked ? -1 : 0;
    CmbRegressionType_Click();
}

void GraphArea::PicShowGraph_Click()
{
    TRACE("PicShowGraph_Click()");
    if (!host_.showLargeGraph)
        return;   // no enlarged window to show: the flag stays as it is
    GraphOptions.LargeGraphOpen = true;
    host_.showLargeGraph();
    ProcessEventsSafely();
    SelectBalls();
    ProcessEventsSafely();
}

void GraphArea::PicShowGraph_MouseMove()
{
    TxtGraph->setText(QStringLiteral("Click to view graph in large window"));
}

void GraphArea::RemoteClick()
{
    TRACE("RemoteClick()");
    SelectBalls();
}

// ---------------------------------------------------------------- sentence builders

void GraphArea::DoTrend(const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    TRACE(QStringLiteral("DoTrend(%1,%2,%3)").arg(Spl1, Spl2, TheNum));
    TxtGraph->setText(DoTrendText(HoverDataFromShared(CmboBallSelector->currentText()), Spl1, Spl2, TheNum));
}

void GraphArea::DoLBall(const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    TRACE(QStringLiteral("DoLBall(%1,%2,%3)").arg(Spl1, Spl2, TheNum));
    TxtGraph->setText(DoLBallText(HoverDataFromShared(CmboBallSelector->currentText()), Spl1, Spl2, TheNum));
}

void GraphArea::DoDue(const QString& WhatsTheBallPos, int16_t BTotal, int16_t BLastOut, const QString& Spl1Val,
                      const QString& Spl2Val, const QString& LastString)
{
    TRACE(QStringLiteral("DoDue(%1,%2,%3,%4,%5,%6)")
              .arg(WhatsTheBallPos).arg(BTotal).arg(BLastOut).arg(Spl1Val, Spl2Val, LastString));
    TxtGraph->setText(DoDueText(HoverDataFromShared(CmboBallSelector->currentText()), WhatsTheBallPos, BTotal,
                                BLastOut, Spl1Val, Spl2Val, LastString));
}

void GraphArea::AddCation(const QString& M, const QString& Num, const QString& Num2)
{
    TRACE(QStringLiteral("AddCation(%1,%2,%3)").arg(M, Num, Num2));
    TxtGraph->setText(AddCationText(HoverDataFromShared(CmboBallSelector->currentText()), M, Num, Num2));
}

} // namespace ixo
