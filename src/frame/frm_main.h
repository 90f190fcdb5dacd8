#pragma once
// The window frame frmMain: a QMainWindow with a QMdiArea holding the child
// windows, the menu bar with every command, the recent-draws entries and the
// frame's placement.
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <array>
#include <functional>

#include "kit/shell.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QScreen;

namespace ixo {

// Creates one window of the kind; the frame owns and shows it. A child window
// kind (first six) is put into the MDI area. Subsystems register their windows;
// kinds without a factory show a placeholder telling that the window is missing.
using WindowFactory = std::function<QWidget*()>;
void SetWindowFactory(FrameWindow kind, WindowFactory factory);

class FrmMain : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The load steps (trace, calculator entry, DrawsBackCount, DoLang, GetINIDetails,
    // DoSe, BinomialTable, recents, placement, caption, date format; the main
    // window in the next turn of the event loop).
    void Load();

    QMdiArea* mdiArea() const { return mdi_; }
    // A menu entry by its control name ("MnuIxoFOLDER", "mnurecents0", "MNormalDistribution").
    QAction* action(const QString& controlName) const;
    // Every menu entry by control name (tests walk the menus through it).
    QStringList actionNames() const;

    void MakeRecntsMenus() override;
    void DoLang();
    // The choice of recent entry element (0..5); asks before switching.
    void ChooseRecent(int element);
    // Makes the draw file of that base name in the Databases folder the active
    // one: recents, registry, game state, caption, and the main window reloads it
    // (in the next turns of the event loop; the frame's commands wait meanwhile).
    void LoadDrawFile(const QString& fileName) override;

    // Shows the window of kind (created when not loaded), placed at 0,0 and brought
    // to the front for the placed kinds. Returns the window (null when not built).
    QWidget* ShowWindow(FrameWindow kind) override;
    // True when the window is built in (not the "not available" placeholder).
    bool HasWindow(FrameWindow kind) const;
    // Closes the main window and opens `kind`; a window not built in only gets a
    // notice and the main window stays (or comes back).
    void OpenInPlaceOfMainWindow(FrameWindow kind);
    // Closes the window of kind when loaded (its own close handling runs).
    void UnloadWindow(FrameWindow kind) override;
    QWidget* loadedWindow(FrameWindow kind) const override;
    // Puts any widget into the MDI area as a child at 0,0.
    QMdiSubWindow* AddChildWindow(QWidget* widget) override;

    // The main window's activation shows the Open Ixo Database Folder entry only
    // outside error trapping.
    void SetIxoFolderEntryVisible(bool visible) override;

    QWidget* FrameWidget() override { return this; }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowServerSettings(QWidget* owner) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The settings and the game of a draw file switch (LoadDrawFile).
    void switchSettings(const QString& tag, const QString& path);
    void buildMenus();
    QAction* addEntry(QMenu* menu, const QString& control, const QString& caption,
                      const QKeySequence& shortcut, std::function<void()> run);
    void updateCaption();
    // Sizes the frame to the main window (first start) and keeps it on its screen.
    void placeOnScreen(bool fitMainWindow);
    // Grows the frame, within its screen, until the child window `outer` shows whole.
    void growToShow(const QWidget* outer);
    // The client size that shows `outer` whole, within `room`.
    QSize clientSizeToShow(const QWidget* outer, const QSize& room);
    QScreen* placementScreen() const;
    QMargins decorationMargins() const;
    QMdiArea* mdi_ = nullptr;
    QHash<QString, QAction*> actions_;
    std::array<QPointer<QWidget>, kFrameWindowCount> windows_;
};

// The frame once Enter created it (null before and after it closes).
FrmMain* frmMain();

// Frame commands that do not need the frame object (also used by the splash).
void ShowContactForm();
void ShowAboutBox();
void ShowOptionsDialog(QWidget* owner);
// The options dialog on its Servers page.
void ShowServerSettings(QWidget* owner);
// Starts the plug-in program combinations from CombinationsPluginPath(); a message
// when it is absent. Returns true when it started.
bool StartCombinationsPlugin();
// Where the combinations plug-in is looked for: Plugins/combinations/combinations
// under the data folder.
QString CombinationsPluginPath();
// Opens a configured web address; an empty one, or one that nothing opens,
// gets a notice instead.
bool OpenEndpointAddress(const QString& address);
// Opens a help document; a missing file (with the path looked in) or one that
// nothing opens gets a notice.
bool OpenHelpFile(const QString& path);

} // namespace ixo
