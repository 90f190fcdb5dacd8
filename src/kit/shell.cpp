/*
 * Keeps one program-wide pointer to the frame so child windows reach it only through the Shell
 * interface. ClearShell clears it only when the caller is the registered frame, so a frame going
 * away cannot clear a newer one.
 */
#include "kit/shell.h"

#include <QTimer>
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

void ShowMainWindowAgainLater()
{
    QWidget* frame = ShellWidget();
    if (!frame)
        return;
    // The frame as context: nothing runs once it has gone.
    QTimer::singleShot(0, frame, [] {
        // Both checks are repeated when the timer fires, because the main window may have been
        // loaded or the frame hidden in the meantime.
        QWidget* w = ShellWidget();
        if (w && w->isVisible() && !g_shell->loadedWindow(FrameWindow::MainWindow))
            g_shell->ShowWindow(FrameWindow::MainWindow);
    });
}

} // namespace ixo
