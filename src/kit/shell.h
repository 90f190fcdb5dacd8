#pragma once
// What a child window may ask of the frame that holds it. The frame fills the
// interface in when it is built; windows include this header, never the frame's.
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace ixo {

// Windows the frame's commands open. MDI children: MainWindow, StatisticWindow,
// SortedWindow, Frm_Wheels, DataBaseWindow, frmLiveUpdate. Own windows: the tools.
enum class FrameWindow {
    MainWindow, StatisticWindow, SortedWindow, Frm_Wheels, DataBaseWindow, frmLiveUpdate,
    Form_Combination_Finder, FrmCalculator, FrmLexicographical, FrmSyndicate,
};
inline constexpr int kFrameWindowCount = 10;

class Shell {
public:
    virtual ~Shell() = default;

    // The frame window: parent of the windows it holds.
    virtual QWidget* FrameWidget() = 0;
    // Shows the window of kind (created when not loaded); null when not built in.
    virtual QWidget* ShowWindow(FrameWindow kind) = 0;
    virtual QWidget* loadedWindow(FrameWindow kind) const = 0;
    // Closes the window of kind when loaded (its own close handling runs).
    virtual void UnloadWindow(FrameWindow kind) = 0;
    // Puts any widget into the frame as a child window at 0,0.
    virtual QMdiSubWindow* AddChildWindow(QWidget* widget) = 0;
    // Makes the draw file of that base name the active one and reloads the main window
    // (in later turns of the event loop).
    virtual void LoadDrawFile(const QString& fileName) = 0;
    virtual void MakeRecntsMenus() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetIxoFolderEntryVisible(bool visible) = 0;
    // The options dialog on its Servers page.
    virtual void ShowServerSettings(QWidget* owner) = 0;
};

// The frame once it is built (null before and after it closes).
Shell* shell();
// The frame registers itself when built and clears itself when it goes.
void SetShell(Shell* frame);
void ClearShell(const Shell* frame);

// The frame window, or null without a frame.
QWidget* ShellWidget();
// From the event loop (once the closing window has gone): shows the main window
// again when the frame is still up and the main window is not loaded.
void ShowMainWindowAgainLater();

} // namespace ixo
