#pragma once
// The statistics windows the main window's chart opens: the enlarged graph and
// the single-number window. Their library fills the hooks in when the frame
// registers its windows; until then the hooks do nothing.
#include <QString>
#include <functional>

namespace ixo {

namespace chartkit { class ChartViewer; }

// What the enlarged window needs of the main window.
struct LargeGraphHost {
    std::function<void()> remoteClick;          // RemoteClick: redraw the current chart
    std::function<QString()> ballSelectorText;  // text of the ball selector
};

struct GraphWindowHooks {
    std::function<void(LargeGraphHost)> showLargeGraph;
    // The enlarged window's viewer while it is open, else null.
    std::function<chartkit::ChartViewer*()> largeViewer;
    std::function<void(int whatBall, int whatPos)> openSingleNumber;
};

GraphWindowHooks& GraphWindows();

// The hooks, each doing nothing while unset.
void ShowLargeGraphWindow(LargeGraphHost host);
chartkit::ChartViewer* LargeGraphWindowViewer();
void OpenSingleNumber(int whatBall, int whatPos);

} // namespace ixo
