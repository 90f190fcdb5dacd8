#include "kit/shell.h"

#include <QWidget>

namespace ixo {
namespace {
Shell* g_shell = nullptr;
} // namespace

Shell* shell() { return g_shell; }

void SetShell(Shell* frame) { g_shell = frame; }

void ClearShell(const Shell* frame)
{
    if (g_shell == frame)
        g_shell = nullptr;
}

QWidget* ShellWidget() { return g_shell ? g_shell->FrameWidget() : nullptr; }

bool ShellVisible()
{
    QWidget* w = ShellWidget();
    return w && w->isVisible();
}

void ShowMainWindowAgain()
{
    if (g_shell && ShellVisible() && !g_shell->loadedWindow(FrameWindow::MainWindow))
        g_shell->ShowWindow(FrameWindow::MainWindow);
}

} // namespace ixo
