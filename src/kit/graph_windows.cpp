/*
 * Keeps one process-wide set of hooks, created on first use, and forwards each call only when its
 * hook is set; an unset viewer hook yields null.
 */
#include "kit/graph_windows.h"

namespace ixo {

GraphWindowHooks& GraphWindows()
{
    static GraphWindowHooks hooks;
    return hooks;
}

void ShowLargeGraphWindow(LargeGraphHost host)
{
    if (GraphWindows().showLargeGraph)
        GraphWindows().showLargeGraph(std::move(host));
}

chartkit::ChartViewer* LargeGraphWindowViewer()
{
    return GraphWindows().largeViewer ? GraphWindows().largeViewer() : nullptr;
}

void OpenSingleNumber(int whatBall, int whatPos)
{
    if (GraphWindows().openSingleNumber)
        GraphWindows().openSingleNumber(whatBall, whatPos);
}

} // namespace ixo
