/*
 * Shows a single enlarged copy of a chart in its own window, with a strip at the bottom for hover
 * sentences. Each layout pass hides the viewer, sizes it, stores its size in GraphOptions and
 * restarts a 100 ms timer. A few ticks later the timer calls the host's remoteClick to have the
 * copy drawn, then shows the viewer again. Hot-spot moves go through LargeHoverSentence to the
 * label. ShowLargeGraph keeps at most one window in g_window, and GraphOptions.LargeGraphOpen
 * tracks whether it is open.
 */
#include "statistics/large_graph_window.h"
#include "statistics/single_number_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "chartkit/chartviewer.h"
#include "core/core_state.h"
#include "core/twips.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "kit/shell.h"
#include "kit/window_utils.h"
#include "charts/graph_options.h"
#include "statistics/large_graph_hover.h"

namespace ixo {

namespace {

// The QPointer empties itself when the window is deleted; closeEvent clears it earlier, once a
// close is accepted.
QPointer<FrmLargeGraph> g_window;
const QString kHint = QStringLiteral("Move the mouse over the graph to obtain number information");

} // namespace

FrmLargeGraph::FrmLargeGraph(LargeGraphHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(std::move(host))
{
    setObjectName(QStringLiteral("FrmLargeGraph"));
    setAttribute(Qt::WA_DeleteOnClose);

    ChrtVr1 = new chartkit::ChartViewer(this);
    ChrtVr1->setObjectName(QStringLiteral("ChrtVr1"));
    // Built-in tool tips are off; hover text goes to TxtGraph and the tip text instead.
    ChrtVr1->setHotSpotToolTips(false);
    connect(ChrtVr1, &chartkit::ChartViewer::mouseMoveHotSpot, this,
            [this](const chartkit::HotSpot& s) { ChrtVr1_MouseMoveHotSpot(s.title()); });

    PicBot = new QWidget(this);
    PicBot->setAutoFillBackground(true);
    Line1 = new QFrame(PicBot);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    TxtGraph = new QLabel(kHint, PicBot);
    // The sentence belongs to the chart it was taken from.
    connect(ChrtVr1, &chartkit::ChartViewer::chartChanged, TxtGraph, [this] { TxtGraph->setText(kHint); });
    TxtGraph->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    TxtGraph->setFont(f);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &FrmLargeGraph::Timer1_Tick);

    // Load: flag, placement, layout, caption, timer.
    GraphOptions.LargeGraphOpen = true;
    // Uses the parent's screen, else the primary one, else a 1024 x 768 area when no screen is
    // known.
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    setGeometry(LargeGraphGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768)));
    layoutStep();
    setWindowTitle(LoadedGameName());
    Timer1->start();
    OnDrawsChanged(this, [this](DrawsChange change) { DrawsChanged(change); });
}

void FrmLargeGraph::DrawsChanged(DrawsChange change)
{
    // The copy showed the chart of the main window that loaded the old draws:
    // after a whole load that window is gone, so the copy goes too.
    if (change == DrawsChange::Load || change == DrawsChange::GameSwitch) {
        close();
        return;
    }
    setWindowTitle(LoadedGameName());
    layoutStep();  // the timer asks the main window to draw the copy again
}

QRect LargeGraphGeometry(const QRect& available)
{
    // Two thirds of the screen each way, never lower than the designed 4455
    // twips, its left edge an eighth in and its bottom just above the screen's.
    const int width = qRound(available.width() / 1.5);
    // For an available 1920 x 1080 area: width 1280, height 720 unless TwipsToPixels(4455) is
    // larger, left edge 240 px in, bottom raised by TwipsToPixels(1045); FitOnScreen then keeps 32
    // px above for the title bar.
    const int height = std::max(TwipsToPixels(4455), qRound(available.height() / 1.5));
    const int titleBar = 32;
    QRect r(available.x() + available.width() / 8, 0, width, height);
    r.moveBottom(available.bottom() - TwipsToPixels(5500 - 4455));
    return FitOnScreen(r, QMargins(0, titleBar, 0, 0), available);
}

FrmLargeGraph::~FrmLargeGraph() { GraphOptions.LargeGraphOpen = false; }

void FrmLargeGraph::RereshIt() { layoutStep(); }

void FrmLargeGraph::layoutStep()
{
    placeBottomStrip();
    // Below 50 px either way the chart is left alone, though the strip has already been placed.
    if (height() < 50 || width() < 50)
        return;
    ChrtVr1->hide();
    // The viewer stays hidden while resized, until the timer has had it redrawn; sizes are capped
    // at 32767 to fit the int16_t fields.
    ChrtVr1->setGeometry(10, 10, width() - 20, height() - 20);
    GraphOptions.LargeGraphWidth = int16_t(std::min(ChrtVr1->width(), 32767));
    GraphOptions.LargeGraphHeight = int16_t(std::min(ChrtVr1->height(), 32767));
    if (!Timer1->isActive())
        Timer1->start();
}

void FrmLargeGraph::placeBottomStrip()
{
    const int h = TwipsToPixels(405);
    PicBot->setGeometry(0, height() - h, width(), h);
    // Raised because the viewer's area reaches into the strip's rows.
    PicBot->raise();
    Line1->setGeometry(0, 0, width(), 1);
    TxtGraph->setGeometry(0, TwipsToPixels(90), std::max(width() - TwipsToPixels(300), 0), TwipsToPixels(285));
}

void FrmLargeGraph::Timer1_Tick()
{
    // counter_ is 1 after each draw, so the next draw comes on the third tick, about 300 ms after
    // layoutStep restarts the stopped timer.
    if (counter_ > 2) {
        if (host_.remoteClick)
            host_.remoteClick();
        Timer1->stop();
        ChrtVr1->show();
        counter_ = 0;
    }
    ++counter_;
}

void FrmLargeGraph::ChrtVr1_MouseMoveHotSpot(const QString& title)
{
    const HoverOutcome o =
        LargeHoverSentence(title, HoverDataFromShared(host_.ballSelectorText ? host_.ballSelectorText() : QString()));
    // Label and tip are cleared first, so a ClearOnly outcome leaves both empty.
    TxtGraph->setText(QString());
    ChrtVr1->setTipText(QString());
    if (o.kind == HoverOutcome::Kind::ClearOnly)
        return;
    TxtGraph->setVisible(true);
    TxtGraph->raise();
    TxtGraph->setText(o.caption);
    ChrtVr1->setTipText(o.tipText);
    ChrtVr1->setToolTip(QString());
}

bool FrmLargeGraph::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Activation re-lays out the window, which redraws the copy, and sets the open flag again.
        layoutStep();
        GraphOptions.LargeGraphOpen = true;
    }
    return QWidget::event(event);
}

void FrmLargeGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStep();
}

void FrmLargeGraph::closeEvent(QCloseEvent* event)
{
    // The flag drops on close as well as in the destructor, since deletion comes later.
    GraphOptions.LargeGraphOpen = false;
    QWidget::closeEvent(event);
    // Closed, it only waits for its deletion: the next show builds a new window.
    if (event->isAccepted() && g_window == this)
        g_window = nullptr;
}

FrmLargeGraph* ShowLargeGraph(LargeGraphHost host)
{
    GraphOptions.LargeGraphOpen = true;
    // A window that exists is reused with the new host rather than rebuilt.
    if (!g_window)
        g_window = new FrmLargeGraph(std::move(host), ShellWidget());
    else
        g_window->setHost(std::move(host));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

// Only a visible window counts, so both lookups return null for a hidden one.
FrmLargeGraph* LargeGraphWindow() { return g_window && g_window->isVisible() ? g_window.data() : nullptr; }

chartkit::ChartViewer* LargeGraphViewer() { return LargeGraphWindow() ? LargeGraphWindow()->ChrtVr1 : nullptr; }

void InstallGraphWindows()
{
    GraphWindowHooks& hooks = GraphWindows();
    // Fills the shared hooks so that callers reach these windows through GraphWindows().
    hooks.showLargeGraph = [](LargeGraphHost host) { ShowLargeGraph(std::move(host)); };
    hooks.largeViewer = [] { return LargeGraphViewer(); };
    hooks.openSingleNumber = [](int whatBall, int whatPos) { OpenSingleNumberWindow(whatBall, whatPos); };
}

} // namespace ixo
