/*
 * Builds the statistics window from nested panels placed in twips. PicBack holds PicFrame, and
 * PicFrame shows part of the tall PicFront surface that carries the 11 chart viewers.
 * CreateTheGraphs asks PlanStatisticCharts where each chart goes; for each place it sets the
 * shared BallFilters to that place's single filter and draws with the shared bar-chart routine,
 * while SelectionKeeper puts the main window's filters and style back afterwards. The scroll bar
 * moves PicFront up by its value in twips. Hover titles become text in RTB2, and a draws-changed
 * notice redraws everything.
 */
#include "statistics/statistic_window.h"

#include "database/draw_stats.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "chartkit/chartviewer.h"
#include "charts/count_charts.h"
#include "charts/graph_rules.h"
#include "core/core_state.h"
#include "core/twips.h"
#include "database/draw_stats.h"
#include "kit/change_notice.h"
#include "charts/graph_options.h"

namespace ixo {

namespace {

// Makes a child widget at twip coordinates with a solid background colour; it is used for the
// three nested panels.
QWidget* Box(QWidget* parent, int left, int top, int width, int height, const char* colour)
{
    auto* w = new QWidget(parent);
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(colour));
    w->setPalette(pal);
    return w;
}

// Keeps the main window's ball selection and chart style across the drawing.
struct SelectionKeeper {
    // Copies are taken when the keeper is made; the destructor writes them back on whatever path
    // leaves the scope.
    BallFilterFlags filters = BallFilters;
    QString style = GraphOptions.GraphStyle;
    ~SelectionKeeper()
    {
        BallFilters = filters;
        GraphOptions.GraphStyle = style;
    }
};

} // namespace

StatisticWindow::StatisticWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticWindow"));
    setWindowTitle(QStringLiteral("Ixo Statistics"));
    setFixedSize(TwipsToPixels(12735), TwipsToPixels(9975));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setGeometry(TwipsToPixels(510), TwipsToPixels(390), TwipsToPixels(495), TwipsToPixels(585));

    PicBack = Box(this, 30, 30, 12705, 9915, "#C0C0C0");
    PicFrame = Box(PicBack, 60, 60, 12255, 7785, "#00C0C0");
    // PicFront is 14835 twips tall against PicFrame's 7785, so PicFrame shows only a part of it;
    // the x of -30 tucks its left edge under the frame.
    PicFront = Box(PicFrame, -30, 0, 12285, 14835, "#C0FFFF");

    // Starting places of the viewers in twips (left, top, width, height); CreateTheGraphs moves
    // each used viewer to x 0 at its planned top and resizes it to its image.
    static constexpr int kPlaces[kStatisticViewers][4] = {
        {90, 60, 12105, 1500},   {90, 1590, 12105, 1500}, {90, 2610, 12105, 1500}, {90, 3870, 12105, 1500},
        {90, 5130, 12105, 1500}, {90, 6390, 12105, 1500}, {90, 7650, 10245, 1215}, {120, 8940, 10245, 1215},
        {120, 10200, 10245, 1215}, {150, 11460, 10245, 1215}, {120, 12750, 10245, 1935},
    };
    for (int i = 0; i < kStatisticViewers; ++i) {
        auto* v = new chartkit::ChartViewer(PicFront);
        v->setObjectName(QStringLiteral("ChartViewer1_%1").arg(i));
        v->setGeometry(TwipsToPixels(kPlaces[i][0]), TwipsToPixels(kPlaces[i][1]), TwipsToPixels(kPlaces[i][2]),
                       TwipsToPixels(kPlaces[i][3]));
        // Tooltips are off because the hover title is turned into text in RTB2 instead.
        v->setHotSpotToolTips(false);
        connect(v, &chartkit::ChartViewer::mouseMoveHotSpot, this,
                [this, i](const chartkit::HotSpot& s) { ChartViewer1_MouseMoveHotSpot(i, s.title()); });
        ChartViewer1[size_t(i)] = v;
    }

    VScroll1 = new QScrollBar(Qt::Vertical, PicBack);
    VScroll1->setGeometry(TwipsToPixels(12360), TwipsToPixels(30), TwipsToPixels(255), TwipsToPixels(7815));
    // These are starting values; CreateTheGraphs replaces the maximum with the plan's
    // scrollMaximum. A page step is 1500 twips.
    VScroll1->setRange(0, 15000);
    VScroll1->setPageStep(1500);
    VScroll1->setSingleStep(150);
    // Every change moves the surface (arrows and trough too, not only the thumb).
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Scroll(); });

    // With no draws counted the opening says why, as the main window's chart area does.
    NoticeLabel = new QLabel(PicFrame);
    NoticeLabel->setObjectName(QStringLiteral("NoticeLabel"));
    // The label covers PicFrame's whole opening but passes mouse events through to the charts
    // under it.
    NoticeLabel->setGeometry(PicFrame->rect());
    NoticeLabel->setAlignment(Qt::AlignCenter);
    NoticeLabel->setWordWrap(true);
    NoticeLabel->setStyleSheet(QStringLiteral("color: #404040; font-size: 11pt;"));
    NoticeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    NoticeLabel->hide();

    RTB2 = new QTextEdit(PicBack);
    RTB2->setObjectName(QStringLiteral("RTB2"));
    RTB2->setReadOnly(true);
    RTB2->setGeometry(TwipsToPixels(60), TwipsToPixels(7890), TwipsToPixels(12555), TwipsToPixels(1965));

    CreateTheGraphs();
    // Drawn again from the new tables whenever the draws change.
    OnDrawsChanged(this, [this] { CreateTheGraphs(); });
}

void StatisticWindow::CreateTheGraphs()
{
    // The keeper is made first, so its destructor runs after every chart is drawn and undoes the
    // filter and style changes made in the loop.
    SelectionKeeper keep;
    // The caption says when the counts are those of a draw filter.
    const QString filterNote = DrawFilterNote();
    setWindowTitle(filterNote.isEmpty() ? QStringLiteral("Ixo Statistics")
                                        : QStringLiteral("Ixo Statistics : ") + filterNote);
    const StatisticLayout plan = PlanStatisticCharts(CurrentGame.Pick, CurrentGame.BB1, CurrentGame.BB2);
    // A viewer the plan leaves out keeps nothing of an earlier game.
    for (chartkit::ChartViewer* v : ChartViewer1) {
        v->clear();
        v->hide();
    }
    // The description box is emptied, since its last text may describe a bar that is no longer
    // drawn.
    RTB2->clear();
    for (const StatisticChartPlace& p : plan.charts) {
        // After the loop this holds the last place's top, which is always the all-numbers chart;
        // it is used to size PicFront.
        ChartTop = p.topTwips;
        chartkit::ChartViewer* v = ChartViewer1[size_t(p.viewer)];
        v->move(0, TwipsToPixels(p.topTwips));
        // The chart routine reads its selection from BallFilters, so the filters are cleared and
        // then replaced by the place's single flag.
        MakeAllBallFiltersFalse();
        BallFilters = p.filter;
        const ChartResult r = MakeChart_Bar_Graph_Total_Appearances_7(kStatisticChartWidth, kStatisticChartHeight,
                                                                      kStatisticPlotWidth, kStatisticPlotHeight);
        // A chart that was not drawn leaves its viewer cleared and hidden.
        if (r.drawn) {
            v->setChart(r.main.image, r.main.map);
            v->resize(r.main.image.size());
            v->show();
        }
    }
    const QString notice = NoDrawsNotice();
    NoticeLabel->setText(notice);
    NoticeLabel->setVisible(!notice.isEmpty());
    // Raised so it lies above the viewers shown in this pass.
    NoticeLabel->raise();
    // The range follows the plan; for example, pick 3 with one bonus ball gives 8260.
    VScroll1->setMaximum(std::max(plan.scrollMaximum, 0));
    // Tall enough that the last chart can be scrolled to the top of the opening.
    PicFront->resize(PicFront->width(),
                     TwipsToPixels(ChartTop) + kStatisticChartHeight + PicFrame->height() + TwipsToPixels(1000));
}

void StatisticWindow::ChartViewer1_MouseMoveHotSpot(int index, const QString& title)
{
    // Indices outside the viewer array are ignored.
    if (index < 0 || index >= kStatisticViewers)
        return;
    // The hovered viewer's tip is cleared; RTB2 changes only when Describe returns runs, and
    // otherwise keeps its last text.
    ChartViewer1[size_t(index)]->setTipText(QString());
    if (const auto runs = describer_.Describe(title, HoverDataFromShared(QString())))
        WriteDescription(RTB2->document(), *runs);
}

void StatisticWindow::VScroll1_Scroll()
{
    // The value is in twips; a value of 2300 shifts the surface up by one chart step.
    PicFront->move(PicFront->x(), -TwipsToPixels(VScroll1->value()));
    Command1->setFocus();
}

bool StatisticWindow::event(QEvent* event)
{
    // A fixed single border without maximise and minimise buttons in the frame.
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    return QWidget::event(event);
}

void StatisticWindow::mousePressEvent(QMouseEvent* event)
{
    // The window's own strip outside the charts' panel draws everything again.
    if (!PicBack->geometry().contains(event->position().toPoint()))
        CreateTheGraphs();
    QWidget::mousePressEvent(event);
}

} // namespace ixo
