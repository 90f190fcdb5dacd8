// The graph area's controls: building them, wiring their signals, and the
// caption clicks routed through the event filter.
#include "core/twips.h"
#include "kit/window_utils.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_area_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "chartkit/chartviewer.h"
#include "mainwindow/graph_settings.h"

namespace ixo {

using namespace graph_area_detail;

namespace {

// Creates a pick list sized from twips and coloured by a style sheet. FitPickList can only widen
// it, so the twips width acts as a minimum. The list starts hidden and has no layout, so it floats
// over the area until a caption click places and shows it.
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

} // namespace

GraphArea::GraphArea(QWidget* parent) : QWidget(parent)
{
    // Building must come first: wireControls connects the pointers that buildControls creates, and
    // they are null before that.
    buildControls();
    wireControls();
}

GraphArea::~GraphArea() = default;

void GraphArea::setHost(GraphAreaHost host)
{
    // The whole host is replaced. The handlers check each hook before calling it, so an empty
    // member is simply skipped.
    host_ = std::move(host);
}

void GraphArea::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    auto* bar = new QHBoxLayout;
    CmbGraphSelection = new QComboBox(this);
    // The editable selectors start with their first entry as edit text, so the chain sees a valid
    // choice before the user picks anything.
    CmbGraphSelection->setEditable(true);
    CmbGraphSelection->addItems({QStringLiteral("Counts"), QStringLiteral("Predictions")});
    CmbGraphSelection->setEditText(QStringLiteral("Counts"));
    CmbGraphSelection->setToolTip(QStringLiteral("Graph type"));
    CmbGraph = new QComboBox(this);
    CmbGraph->setEditable(true);
    CmbGraph->addItems({QStringLiteral("Appearances"), QStringLiteral("Last Out"), QStringLiteral("Next Due")});
    CmbGraph->setEditText(QStringLiteral("Appearances"));
    CmboBallSelector = new QComboBox(this);
    // "All Numbers" comes first, then the position entries for seven positions.
    CmboBallSelector->addItems(QStringList{QStringLiteral("All Numbers")} + PositionEntries(7));
    CmboBallSelector->setToolTip(QStringLiteral("Ball Filters"));
    bar->addWidget(CmbGraphSelection);
    bar->addWidget(CmbGraph);
    bar->addWidget(CmboBallSelector);

    // The four captions in this frame act as buttons. They have no click signal, so wireControls
    // routes their mouse releases through eventFilter to open the matching pick list. The frame
    // starts hidden.
    FrameDrawsBack = new QWidget(this);
    auto* fdb = new QHBoxLayout(FrameDrawsBack);
    fdb->setContentsMargins(0, 0, 0, 0);
    LabRegressionType = new QLabel(QStringLiteral("Regression: Avg"), FrameDrawsBack);
    LabDrawsBack = new QLabel(QStringLiteral("Draws: 70"), FrameDrawsBack);
    LabSmootness = new QLabel(QStringLiteral("Smoothness: 0.25"), FrameDrawsBack);
    LabIrritations = new QLabel(QStringLiteral("Iterations: 0"), FrameDrawsBack);
    // Created with the area as parent but laid out in the trend row below, not in the top bar.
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
    // Fixed size policies stop the layout from stretching the selectors; the trailing stretch in
    // the bar takes the spare width.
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

    // The cold and hot captions start at the values they show, in their own colours. Clicking
    // either one opens its limit list through the event filter.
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

    // The viewer gets stretch factor 1, so it takes the area's spare height.
    ChartViewer1 = new chartkit::ChartViewer(this);
    ChartViewer1->setToolTip(QStringLiteral("Right click number for more information"));
    // The viewer's own hot-spot tooltips are off. Hover information comes through the
    // mouseMoveHotSpot connection instead.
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
    // TxtGraph starts with the hover hint until a hot spot is hovered.
    TxtGraph = new QLabel(kHoverHint, this);
    PicShowGraph = new QLabel(QStringLiteral("[+]"), this);
    PicShowGraph->setToolTip(QStringLiteral("Show graph in large window"));
    PicShowGraph->setCursor(Qt::PointingHandCursor);
    // Mouse tracking delivers move events with no button pressed; eventFilter turns them into
    // PicShowGraph_MouseMove.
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
    // The cold list is built from the hot limit as GraphOptions holds it at construction. Both
    // limit lists are rebuilt each time their caption is clicked.
    ListLimitCold = MakePickList(this, ColdLimitItems(GraphOptions.HotLimit), 615, 3735, "#C0C0FF", "#000000");
    LstConfidenceBand->move(TwipsToPixels(5490), TwipsToPixels(360));
    LstPredictionBand->move(TwipsToPixels(5490), TwipsToPixels(540));
    ListHotLimit->move(TwipsToPixels(7980), TwipsToPixels(480));
    ListLimitCold->move(TwipsToPixels(6840), TwipsToPixels(480));
}

void GraphArea::wireControls()
{
    // activated is emitted only for user choices, so setting a selector from code does not
    // re-enter the selection chain.
    connect(CmbGraphSelection, &QComboBox::activated, this, [this] { CmbGraphSelection_Click(); });
    connect(CmbGraph, &QComboBox::activated, this, [this] { CmbGraph_Click(); });
    connect(CmboBallSelector, &QComboBox::activated, this, [this] { CmboBallSelector_Click(); });
    connect(CmbRegressionType, &QComboBox::activated, this, [this] { CmbRegressionType_Click(); });
    // clicked is emitted only for user clicks; setChecked from code does not fire it.
    connect(ChckConfidenceBand, &QCheckBox::clicked, this, [this] { ChckConfidenceBand_Click(); });
    connect(ChckPredictionBand, &QCheckBox::clicked, this, [this] { ChckPredictionBand_Click(); });
    // For these four lists, the value is stored first and LstPickList_MouseDown then hides the
    // lists and runs the host's scan. Swapping the order would scan with the old value.
    connect(LstStepBack, &QListWidget::itemClicked, this, [this] { LstStepBack_Click(); LstPickList_MouseDown(LstStepBack); });
    connect(LstSmoothNess, &QListWidget::itemClicked, this, [this] { LstSmoothNess_Click(); LstPickList_MouseDown(LstSmoothNess); });
    connect(LstIrritations, &QListWidget::itemClicked, this, [this] { LstIrritations_Click(); LstPickList_MouseDown(LstIrritations); });
    connect(LstRegressionType, &QListWidget::itemClicked, this, [this] { LstRegressionType_Click(); LstPickList_MouseDown(LstRegressionType); });
    connect(LstConfidenceBand, &QListWidget::itemClicked, this, [this] { LstConfidenceBand_Click(); });
    connect(LstPredictionBand, &QListWidget::itemClicked, this, [this] { LstPredictionBand_Click(); });
    connect(ListHotLimit, &QListWidget::itemClicked, this, [this] { ListHotLimit_Click(); });
    connect(ListLimitCold, &QListWidget::itemClicked, this, [this] { ListLimitCold_Click(); });
    // itemChanged reports any change to an item's data, check state included, and passes the
    // item's row to the handler.
    connect(LstMainWinSettings, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* it) { LstMainWinSettings_ItemCheck(LstMainWinSettings->row(it)); });
    // Only the hot spot's title is passed on; the handlers read their information from that text.
    connect(ChartViewer1, &chartkit::ChartViewer::mouseMoveHotSpot, this,
            [this](const chartkit::HotSpot& s) { ChartViewer1_MouseMoveHotSpot(s.title()); });
    connect(ChartViewer1, &chartkit::ChartViewer::clickHotSpot, this,
            [this](const chartkit::HotSpot& s, Qt::MouseButton b) { ChartViewer1_ClickHotSpot(s.title(), b); });
    connect(ChartViewer1, &chartkit::ChartViewer::clicked, this, [this] { ChartViewer1_Click(); });
    connect(ChartViewer1, &chartkit::ChartViewer::doubleClicked, this, [this] { ChartViewer1_DblClick(); });
    // Labels have no click signal, so these captions and PicShowGraph are watched by this area's
    // filter.
    for (QLabel* l : {LabDrawsBack, LabSmootness, LabIrritations, LabRegressionType, LabConfidenceBand,
                      LabPredictionBand, LabelHotLimit, LabelColdLimit, PicShowGraph})
        l->installEventFilter(this);
}

bool GraphArea::eventFilter(QObject* watched, QEvent* event)
{
    // A release of any mouse button counts as a click on the watched caption.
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
    // After the handler runs, the event is passed to the base filter, so the label still receives
    // it.
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
