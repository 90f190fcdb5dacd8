#pragma once
// The enlarged graph window: a second, larger copy of the main window's chart.
// It publishes its viewer's size and keeps LargeGraphOpen set while it is open,
// asks the main window to redraw shortly after each change of layout, and turns
// the hover titles of the copy into one sentence in its bottom strip.
#include <QRect>
#include <QWidget>
#include <functional>

#include "kit/graph_windows.h"

class QFrame;
class QLabel;
class QTimer;

namespace ixo {

enum class DrawsChange;
namespace chartkit { class ChartViewer; }


class FrmLargeGraph : public QWidget {
    Q_OBJECT
public:
    explicit FrmLargeGraph(LargeGraphHost host, QWidget* parent = nullptr);
    ~FrmLargeGraph() override;

    void setHost(LargeGraphHost host) { host_ = std::move(host); }

    // The layout step (also run on resize and activation).
    void RereshIt();
    void Timer1_Tick();
    void ChrtVr1_MouseMoveHotSpot(const QString& title);
    // The change notice: closes after a whole load, else draws the copy again.
    void DrawsChanged(DrawsChange change);
    int TickCounter() const { return counter_; }

    chartkit::ChartViewer* ChrtVr1 = nullptr;
    QWidget* PicBot = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* TxtGraph = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutStep();
    void placeBottomStrip();
    LargeGraphHost host_;
    int counter_ = 0;
};

// Where the enlarged window opens on a screen with this available area: larger
// than the main window's chart both ways, wholly on the screen (client area,
// room left above it for a title bar).
QRect LargeGraphGeometry(const QRect& available);

// Shows the one enlarged window (created on first use, a top-level window of
// the frame) and brings it forward.
FrmLargeGraph* ShowLargeGraph(LargeGraphHost host);
// The enlarged window while it is open, else null.
FrmLargeGraph* LargeGraphWindow();
// Its viewer while it is open, else null (the chart procedures' second target).
chartkit::ChartViewer* LargeGraphViewer();

// Hands the enlarged and single-number windows to the main window's chart hooks.
void InstallGraphWindows();

} // namespace ixo
