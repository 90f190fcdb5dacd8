/*
 * Builds and runs the application's main frame: an MDI area with a painted background, a menu bar
 * whose entries are kept by control name, and the windows the frame creates through per-kind
 * factories. Menu commands go through RunWhenGuardedWorkEnds, so while a GuardedWork object lives
 * (startup, or a draw-file switch spread over event-loop turns) commands and a close are deferred
 * until it is released. windows_ holds QPointers that null themselves when a window is deleted, so
 * ShowWindow rebuilds a closed window on demand. Load, LoadDrawFile and closeEvent share the
 * recents, DataPaths, CurrentGame and the settings store with the rest of the program.
 */
#include "core/twips.h"
#include "frame/frm_main.h"

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/file_access.h"
#include "core/game_catalogue.h"
#include "core/ini_details.h"
#include "core/language.h"
#include "core/run_flags.h"
#include "kit/window_utils.h"
#include "database/draw_loader.h"
#include "database/draws_back.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/report_commands.h"
#include "frame/startup.h"
#include "mainwindow/main_window.h"
#include "core/main_window_state.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QVBoxLayout>
#include <memory>

namespace ixo {
namespace {

// A QPointer, so frmMain() returns null once the frame object has been destroyed, without any
// explicit reset.
QPointer<FrmMain> g_frame;
// Indexed by the integer value of FrameWindow; an empty function means no factory is registered
// for that kind.
std::array<WindowFactory, kFrameWindowCount> g_factories;

// The names table lists frmLiveUpdate sixth, so values 0 to 5 are MDI children and the later kinds
// are top-level windows.
bool isChildKind(FrameWindow k) { return int(k) <= int(FrameWindow::frmLiveUpdate); }

const char* kindName(FrameWindow k)
{
    // Indexed by the enum value, so the order here has to follow FrameWindow's order.
    static const char* names[kFrameWindowCount] = {
        "MainWindow", "StatisticWindow", "SortedWindow", "Frm_Wheels", "DataBaseWindow",
        "frmLiveUpdate", "Form_Combination_Finder", "FrmCalculator", "FrmLexicographical", "FrmSyndicate"};
    return names[int(k)];
}

// The background tile: a soft strip that the MDI area repeats.
QImage backgroundTile()
{
    // One tile, repeated by the MDI area's brush: a horizontal gradient, lighter in the middle,
    // with a darker line on its last row (y = 7) that gives the repeated pattern a faint stripe.
    QImage tile(2352, 8, QImage::Format_RGB32);
    QPainter p(&tile);
    QLinearGradient g(0, 0, tile.width(), 0);
    g.setColorAt(0, QColor(64, 64, 64));
    g.setColorAt(0.5, QColor(74, 76, 80));
    g.setColorAt(1, QColor(64, 64, 64));
    p.fillRect(tile.rect(), g);
    p.setPen(QColor(70, 70, 70));
    p.drawLine(0, 7, tile.width(), 7);
    return tile;
}

// Shown for a window whose subsystem is not built in.
QWidget* placeholder(FrameWindow kind)
{
    // Created without a parent; ShowWindow gives it the delete-on-close attribute and, for a child
    // kind, puts it into the MDI area.
    auto* w = new QWidget;
    w->setWindowTitle(QString::fromLatin1(kindName(kind)));
    auto* l = new QVBoxLayout(w);
    l->addWidget(new QLabel(QStringLiteral("This window is not available in this build."), w));
    w->resize(360, 120);
    return w;
}

} // namespace

// Registers the built-in window factories; in this file it is called only from factories().
void InstallBuiltInWindows();

namespace {
// The built-in windows are registered on first use, before any caller's entry.
std::array<WindowFactory, kFrameWindowCount>& factories()
{
    // The flag is set before the call, so a SetWindowFactory made from inside
    // InstallBuiltInWindows reaches factories() again without installing a second time or
    // recursing.
    static bool installing = false;
    if (!installing) {
        installing = true;
        InstallBuiltInWindows();
    }
    return g_factories;
}
} // namespace

// Because factories() installs the built-ins first, a factory set here for a kind replaces the
// built-in one instead of being overwritten by it.
void SetWindowFactory(FrameWindow kind, WindowFactory factory) { factories()[size_t(kind)] = std::move(factory); }

FrmMain* frmMain() { return g_frame; }

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent)
{
    // Published before anything else, so code reached from the constructor already finds the frame
    // through frmMain() and the shell.
    g_frame = this;
    SetShell(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ixoran"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    mdi_->setBackground(QBrush(backgroundTile()));
    // Child windows larger than the frame are reached by scrolling, as in any MDI frame.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // The initial size is given in twips and converted to pixels; Load may replace it with the
    // stored placement.
    resize(TwipsToPixels(12735), TwipsToPixels(9255));
    buildMenus();
    // A load, a switch or a settings save may rename the game.
    OnDrawsChanged(this, [this] {
        // Runs on every draws-changed notice, so the title and the recent entries follow the
        // current game.
        updateCaption();
        MakeRecntsMenus();
    });
}

// The shell registration is removed here, so nothing reaches the frame through it once it is being
// destroyed.
FrmMain::~FrmMain() { ClearShell(this); }

void FrmMain::ShowServerSettings(QWidget* owner) { ixo::ShowServerSettings(owner); }

QAction* FrmMain::addEntry(QMenu* menu, const QString& control, const QString& caption,
                           const QKeySequence& shortcut, std::function<void()> run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(control);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // Application-wide, so the keys also work while a top-level tool window, which lies
        // outside the frame, has the focus.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    // A command chosen while the draws load runs once the load has ended.
    if (run)
        connect(a, &QAction::triggered, this, [run] { RunWhenGuardedWorkEnds(run); });
    // Entries are found again by control name (DoLang, MakeRecntsMenus, tests); a repeated name
    // would replace the earlier entry in the hash.
    actions_.insert(control, a);
    return a;
}

void FrmMain::buildMenus()
{
    // Submenus are registered in actions_ as well, so DoLang can rename them like ordinary
    // entries.
    auto menu = [this](QMenu* parent, const QString& control, const QString& caption) {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->menuAction()->setObjectName(control);
        actions_.insert(control, m->menuAction());
        return m;
    };
    auto trace = [](const char* text) { IXO_TRACE("MainWindow", QString::fromLatin1(text)); };

    // Draws
    QMenu* draws = menu(nullptr, "MnuTDraws", "Draws");
    QMenu* dbase = menu(draws, "MnuDatabaase", "Databaase");
    addEntry(dbase, "MnuDatabasewindow", "Database Window", QKeySequence("Ctrl+D"), [this, trace] {
        trace("MnuDatabasewindow_Click()");
        OpenInPlaceOfMainWindow(FrameWindow::DataBaseWindow);
    });
    dbase->addSeparator();
    addEntry(dbase, "MnuIxoFOLDER", "Open Ixo Database Folder", {}, [trace] {
        trace("MnuIxoFOLDER_Click");
        OpenFolder(DataPaths.Draws_WorkingPath + QStringLiteral("Databases"));
    });
    // These hidden entries get no command; the comparison is by string content, which chooses each
    // entry's caption.
    for (const char* hidden : {"MnuAddDraw", "MnuImportDraw"})
        addEntry(dbase, hidden, hidden == QLatin1String("MnuAddDraw") ? "Add Draw" : "Import Draw Results", {}, {})
            ->setVisible(false);
    draws->addSeparator();
    QMenu* recent = menu(draws, "NmnuRecentDraws", "Recent Draws");
    // Six recent slots, named mnurecents0 to mnurecents5; only the first is shown until
    // MakeRecntsMenus fills them from the stored recents.
    for (int i = 0; i < 6; ++i) {
        QAction* a = addEntry(recent, QStringLiteral("mnurecents%1").arg(i), QString(), {},
                              [this, i] { ChooseRecent(i); });
        a->setVisible(i == 0);
    }
    draws->addSeparator();
    addEntry(draws, "MnuLiveUpdate", "Live Update", QKeySequence("Ctrl+L"), [this, trace] {
        trace("MnuLiveUpdate_Click()");
        OpenInPlaceOfMainWindow(FrameWindow::frmLiveUpdate);
    });

    // Windows
    QMenu* windows = menu(nullptr, "mnuWindow", "Windows");
    addEntry(windows, "MnuMainWindow", "Main Window", QKeySequence("Ctrl+M"), [this, trace] {
        trace("MnuMainWindow_Click()");
        // FormLoading is raised only while the main window is shown from this menu entry, and
        // lowered again right after.
        FormLoading = true;
        ShowWindow(FrameWindow::MainWindow);
        FormLoading = false;
    });
    addEntry(windows, "MnuStatsWin", "Statistic Window", QKeySequence("Ctrl+S"), [this, trace] {
        trace("MnuStatsWin_Click()");
        ShowWindow(FrameWindow::StatisticWindow);
    });
    addEntry(windows, "MnuSortedWindow", "Draw Filters Window", QKeySequence("Ctrl+F"), [this, trace] {
        trace("MnuSortedWindow_Click()");
        ShowWindow(FrameWindow::SortedWindow);
    });
    addEntry(windows, "MnuWheels", "Wheels and MNA's", QKeySequence("Ctrl+W"), [this, trace] {
        trace("MnuWheels_Click()");
        ShowWindow(FrameWindow::Frm_Wheels);
    });

    // Reports
    QMenu* reports = menu(nullptr, "MnuReports", "Reports");
    QHash<QString, QMenu*> sub;
    for (const ReportCommandInfo& info : ReportCommands()) {
        // Every segment but the last names a submenu; e.g. "Draws|Hit Counts|Top" creates submenus
        // under the keys "|Draws" and "|Draws|Hit Counts", the second with control name
        // "MnuSubHitCounts", and the entry itself is captioned "Top".
        const QStringList path = QString::fromUtf8(info.menuPath).split(QLatin1Char('|'));
        QMenu* parent = reports;
        QString key;
        for (int i = 0; i + 1 < path.size(); ++i) {
            key += QLatin1Char('|') + path[i];
            // A submenu shared by several commands is cached under its full prefix, so it is
            // created once, and equal names under different parents stay apart.
            if (!sub.contains(key))
                sub.insert(key, menu(parent, QStringLiteral("MnuSub") + QString(path[i]).remove(QLatin1Char(' ')), path[i]));
            parent = sub.value(key);
        }
        // The id is copied into the lambda, so the command does not refer to the loop's element
        // once the loop has ended.
        const ReportCommand id = info.id;
        addEntry(parent, QString::fromLatin1(info.control), path.last(), {}, [id] { RunReportCommand(id); });
    }

    // Tools
    QMenu* tools = menu(nullptr, "MnuPlugins", "Tools");
    addEntry(tools, "MnuPlug1", "Zive Redavarezov Iravuvari", {}, [trace] {
        trace("MnuPlug1_Click");
        StartCombinationsPlugin();
    });
    addEntry(tools, "MnuCombinationFinder", "Combination Finder", {}, [this, trace] {
        trace("MnuCombinationFinder_Click");
        ShowWindow(FrameWindow::Form_Combination_Finder);
    });
    addEntry(tools, "MnuCalculator", "Lottery Calculator", {}, [this, trace] {
        trace("MnuCalculator_Click");
        ShowWindow(FrameWindow::FrmCalculator);
    });
    addEntry(tools, "Mnulexicographical", "Lexicographical Order", {}, [this, trace] {
        trace("Mnulexicographical_Click");
        ShowWindow(FrameWindow::FrmLexicographical);
    });
    addEntry(tools, "MnuSyndicateManager", "Ixo Syndicate Manager", {}, [this, trace] {
        trace("MnuSyndicateManager_Click()");
        ShowWindow(FrameWindow::FrmSyndicate);
    });

    // Settings
    QMenu* sets = menu(nullptr, "MnuSets", "Settings");
    addEntry(sets, "MnuOptions", "Options", QKeySequence("Ctrl+F12"), [this, trace] {
        trace("MnuOptions_Click()");
        ShowOptionsDialog(this);
    });

    // Help
    QMenu* help = menu(nullptr, "mnuHelp", "&Help");
    addEntry(help, "mnuContact", "&Contact Us", QKeySequence(Qt::Key_F1), [trace] {
        trace("mnuContact_Click");
        ShowContactForm();
    });
    QMenu* helpOn = menu(help, "mnuHelpon", "&Help On...");
    addEntry(helpOn, "MnHelpuMainWindow", "Main Window", {}, [trace] {
        trace("MnHelpuMainWindow_Click");
        OpenHelpFile(DataPaths.MainWindow_HLP);
    });
    addEntry(helpOn, "MnuHelpWheels", "Wheels", {}, [trace] {
        trace("MnuHelpWheels_Click(0)");
        OpenHelpFile(DataPaths.Wheels_HLP);
    });
    // Help entries without a command are created hidden, so DoLang can still find them by name.
    addEntry(helpOn, "MnuHelpDatabase", "Database Window", {}, {})->setVisible(false);
    addEntry(helpOn, "MnuHelpStatistics", "Statistics Window", {}, {})->setVisible(false);
    helpOn->addSeparator();
    addEntry(helpOn, "MnuAdobeReader", "Get Adobe Reader", {}, [trace] {
        trace("MnuAdobeReader_Click");
        OpenEndpointAddress(QStringLiteral("https://get.adobe.com/reader/"));
    });
    help->addSeparator();
    addEntry(help, "mnusitr", "Visit Website", {}, [trace] {
        trace("mnusitr_Click()");
        OpenEndpointAddress(EndpointTable[EndpointTableRecord::WebsiteAddress]);
    });
    help->addSeparator();
    addEntry(help, "mnuHelpAbout", "&About ", QKeySequence("Ctrl+F3"), [trace] {
        trace("mnuHelpAbout_Click()");
        ShowAboutBox();
    });
}

QAction* FrmMain::action(const QString& controlName) const { return actions_.value(controlName); }

QStringList FrmMain::actionNames() const { return actions_.keys(); }

void FrmMain::DoLang()
{
    // A refused language file is reported; only when none is refused is a missing caption taken as
    // a damaged file. The menus are renamed in both cases.
    if (const QString refusal = LanguageFileRefusal(); !refusal.isEmpty())
        platform::MsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    else if (GetLanguage(8, QLatin1String("")).isEmpty())
        platform::MsgBox(QStringLiteral("Notice, the language file is curupt\r\nPlease use live update and update the file"));
    for (const MenuCaption& c : ixo::DoLang()) {
        QString name = c.entry;
        // Control names may arrive with an "(0)" suffix, e.g. "MnuHelpWheels(0)" becomes
        // "MnuHelpWheels"; an entry that is not found, or an empty caption, leaves the menu text
        // as it was.
        name.remove(QStringLiteral("(0)"));
        if (QAction* a = action(name); a && !c.caption.isEmpty())
            a->setText(c.caption);
    }
}

void FrmMain::Load()
{
    IXO_TRACE("frmMain", "MDIForm_Load()");
    // The calculator entry is hidden whenever error trapping is on.
    if (QAction* calc = action(QStringLiteral("MnuCalculator")))
        calc->setVisible(!ErrorTrapping);
    DrawsBackCount = 150;
    DoLang();
    // The INI details and the binomial table are built through TrapStep, and the catalogue check
    // only gives a notice, so startup goes on after any of these steps.
    TrapStep([] { GetINIDetails(); });
    DoSe();
    // The catalogue is optional: one that cannot be read is named and the start goes on.
    if (const QString refusal = GameCatalogueRefusal(DataPaths.DrawSettingsPath); !refusal.isEmpty())
        platform::MsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    TrapStep([] { FillBinomialTable(CurrentGame.Pool, CurrentGame.Pick); });
    MakeRecntsMenus();
    QRect placement = StoredPlacement(RegAppName, QStringLiteral("Main"));
    if (!placement.isEmpty()) {
        // A stored rectangle is grown to at least kMinimumPlacementSize, so a tiny stored size
        // cannot leave the frame unusable.
        placement.setSize(placement.size().expandedTo(kMinimumPlacementSize));
        setGeometry(placement);
    }
    updateCaption();
    const QString dates = platform::GetSetting(RegAppName, QStringLiteral("Dates"), QStringLiteral("Region"),
                                               QStringLiteral("MM/DD/YY"));
    // Only "DD/MM/YY" is kept as stored; any other value, e.g. "YY/MM/DD", becomes "MM/DD/YY".
    CurrentGame.DateFormat = dates == QLatin1String("DD/MM/YY") ? dates : QStringLiteral("MM/DD/YY");
    ApplyHeaderDateOrder();   // a file that names its order is read in it
    // The main window is built in the next turn of the event loop, so the frame
    // paints and takes input in between; its commands and a close wait for it.
    QTimer::singleShot(0, this, [this, fit = placement.isEmpty(), guard = std::make_shared<GuardedWork>()]() mutable {
        // The frame takes no input while the main window is being built.
        setEnabled(false);
        ShowWindow(FrameWindow::MainWindow);
        setEnabled(true);
        placeOnScreen(fit);
        guard.reset();
    });
}

QScreen* FrmMain::placementScreen() const
{
    // The screen under the frame's centre comes first, then the widget's own screen, then the
    // primary one; the result can still be null, and callers return early when it is.
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen;
}

QMargins FrmMain::decorationMargins() const { return DecorationMargins(this); }

QSize FrmMain::clientSizeToShow(const QWidget* outer, const QSize& room)
{
    // The chrome is measured against the MDI area itself, not its viewport,
    // which scroll bars shown at this moment would shrink.
    if (layout())
        layout()->activate();
    const int border = 2 * mdi_->frameWidth();
    // The chrome is everything around the MDI area, plus its border on both sides.
    const QSize chrome = size() - mdi_->size() + QSize(border, border);
    const int scrollBar = mdi_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdi_);
    // The child's right and bottom edges, with negative positions counted as 0; e.g. a child at
    // (-20, 10) of 800x600 gives an extent of 800x610.
    const QSize extent(std::max(outer->x(), 0) + outer->width(), std::max(outer->y(), 0) + outer->height());
    return FrameSizeForChild(extent, chrome, scrollBar, room);
}

void FrmMain::placeOnScreen(bool fitMainWindow)
{
    QRect client = geometry();
    QScreen* screen = placementScreen();
    if (!screen)
        return;
    const QMargins decoration = decorationMargins();
    // With a stored placement, the stored size stays and the rectangle is only brought onto the
    // screen.
    if (fitMainWindow) {
        // No stored placement: as large as the main window needs.
        if (QWidget* w = windows_[size_t(FrameWindow::MainWindow)]) {
            // For an MDI child the subwindow frame around it is measured, not the bare widget.
            QWidget* outer = w->parentWidget() ? w->parentWidget() : w;
            client.setSize(clientSizeToShow(outer, screen->availableGeometry().marginsRemoved(decoration).size()));
        }
    }
    const QRect fitted = FitOnScreen(client, decoration, screen->availableGeometry());
    // The geometry is set only when it changes, so an unchanged placement causes no extra resize.
    if (fitted != geometry())
        setGeometry(fitted);
}

void FrmMain::growToShow(const QWidget* outer)
{
    // In these states the geometry is not the normal one, so it is left as it is.
    if (!isVisible() || isMaximized() || isFullScreen() || isMinimized())
        return;
    QScreen* screen = placementScreen();
    if (!screen)
        return;
    // The frame only grows (within the screen) so the child is seen whole.
    const QMargins decoration = decorationMargins();
    const QSize room = screen->availableGeometry().marginsRemoved(decoration).size();
    // Never shrinks: e.g. a frame of 1000x700 and a child needing 1200x600 give 1200x700, and a
    // need of 900x600 returns at the next check.
    const QSize want = clientSizeToShow(outer, room).expandedTo(size());
    if (want == size())
        return;
    const QRect fitted = FitOnScreen(QRect(geometry().topLeft(), want), decoration, screen->availableGeometry());
    if (fitted != geometry())
        setGeometry(fitted);
}

void FrmMain::updateCaption() { setWindowTitle(FrameCaption()); }

void FrmMain::MakeRecntsMenus()
{
    IXO_TRACE("MainWindow", "MakeRecntsMenus");
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        QAction* a = action(QStringLiteral("mnurecents%1").arg(i));
        if (!a)
            continue;
        // Re-enabled first, because slot 0 may have been disabled as "(none)" earlier.
        a->setEnabled(true);
        const QString slot = Recents[i];
        if (slot.trimmed().isEmpty()) {
            a->setVisible(false);
            continue;
        }
        // The settings keys are numbered from 1, so slot i is read from key i + 1, with the slot's
        // own file name as the default.
        const QString value = platform::GetSetting(RegAppName, QStringLiteral("Recents"), QString::number(i + 1), slot);
        const QString caption = RecentCaption(value, &RecentFilePath);
        if (!caption.isEmpty()) {
            // Two files of one game differ by their file name.
            a->setText(caption + QStringLiteral("  (") + slot.trimmed() + QLatin1Char(')'));
            // The game name is kept separately from the text, for ChooseRecent's question.
            a->setProperty("gameName", caption);
            a->setData(slot);
            a->setVisible(true);
            any = true;
        }
    }
    // With no usable entry, slot 0 stays visible as a disabled "(none)" with no file attached.
    if (!any) {
        if (QAction* a = action(QStringLiteral("mnurecents0"))) {
            a->setText(QStringLiteral("(none)"));
            a->setData(QString());
            a->setEnabled(false);
            a->setVisible(true);
        }
    }
}

void FrmMain::ChooseRecent(int element)
{
    IXO_TRACE("MainWindow", QStringLiteral("mnurecents_Click(%1)").arg(element));
    QAction* a = action(QStringLiteral("mnurecents%1").arg(element));
    if (!a)
        return;
    // The entry's data is the slot's file base name, set by MakeRecntsMenus.
    const QString tag = a->data().toString();
    // Only a name that passes IsSafeBaseName is joined to the Databases folder.
    if (!IsSafeBaseName(tag.trimmed()))
        return;
    RecentFilePath = DataFolderInfo::Root() + QStringLiteral("Databases/") + tag;
    // A file a load would refuse is named at once, with nothing switched.
    if (const QString refusal = DrawFileRefusalText(RecentFilePath); !refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    // Anything but Yes leaves the current file active.
    if (platform::MsgBox(QStringLiteral("This will change Ixo's database file to ") + a->property("gameName").toString() +
                             QStringLiteral(", are you sure?."),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("DataBase Change")) != platform::MsgResult::Yes)
        return;
    LoadDrawFile(tag);
}

void FrmMain::LoadDrawFile(const QString& fileName)
{
    // The same base-name check as ChooseRecent, since this is also reached without the menu.
    const QString tag = fileName.trimmed();
    if (!IsSafeBaseName(tag))
        return;
    const QString path = DataFolderInfo::Root() + QStringLiteral("Databases/") + tag;
    RecentFilePath = path;
    // The main window is closed before any setting changes, and DrawsReloadPending is set so the
    // next main window loads the new file.
    UnloadWindow(FrameWindow::MainWindow);
    DrawsReloadPending = true;
    // The switch goes on in the next turns of the event loop, each with its own
    // file writes, so input is handled in between; the frame's commands and a
    // close wait for its end.
    auto guard = std::make_shared<GuardedWork>();
    // The outer lambda gets a copy of the guard and moves it into the inner one, so the work stays
    // guarded from the settings switch until the new main window has been shown.
    QTimer::singleShot(0, this, [this, tag, path, guard]() mutable {
        switchSettings(tag, path);
        QTimer::singleShot(0, this, [this, guard = std::move(guard)]() mutable {
            ShowWindow(FrameWindow::MainWindow);
            guard.reset();
        });
    });
}

void FrmMain::switchSettings(const QString& tag, const QString& path)
{
    RecentFilePath = path;
    {
        // Every write inside this block, including the steps below, happens while the scope is
        // open.
        platform::SettingsScope oneSync;  // the store is written once for the switch
        // The current recents are kept before the reorder, so they can be put back if the load is
        // refused.
        KeepRecentsForSwitch();  // put back when the load is refused
        Recents = ReorderRecents(Recents, tag);
        SaveRecents();
        const QString section = QString::fromLatin1(kDataBaseSection);
        // The active file name is taken from the first recent after the reorder.
        DataPaths.DrawFileName = Recents[0];
        DataPaths.DataBasePath = RecentFilePath;
        platform::SaveSetting(RegAppName, section, QStringLiteral("DrawFileName"), Recents[0]);
        platform::SaveSetting(RegAppName, section, QStringLiteral("DataBasePath"), RecentFilePath);
        const QString name = RecentCaption(tag);
        // Without a caption for the file, the previous game name is kept.
        if (!name.isEmpty()) {
            CurrentGame.DrawName = name;
            platform::SaveSetting(RegAppName, section, QStringLiteral("DrawName"), name);
        }
        TrapStep([] { GetINIDetails(); });
    }
    // Caption and recent entries are refreshed after the scope has closed.
    updateCaption();
    MakeRecntsMenus();
}

QMdiSubWindow* FrmMain::AddChildWindow(QWidget* widget)
{
    QMdiSubWindow* sub = mdi_->addSubWindow(widget);
    // The subwindow is deleted when closed; ShowWindow's QPointer slot then reads null and the
    // next show builds a new window.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(0, 0);
    // The menus' keys run the menus' commands: the child's own menu gives up any
    // of them (its Close keeps Ctrl+F4 and leaves Ctrl+W to Wheels and MNA's).
    if (QMenu* own = sub->systemMenu()) {
        QList<QKeySequence> frameKeys;
        // Collected from every frame entry, the menus' own actions included.
        for (const QAction* a : std::as_const(actions_))
            frameKeys << a->shortcuts();
        for (QAction* a : own->actions()) {
            QList<QKeySequence> keys = a->shortcuts();
            // The shortcut list is rewritten only when a key was removed; e.g. the Close action
            // keeps Ctrl+F4 and loses Ctrl+W, which belongs to Wheels and MNA's.
            if (keys.removeIf([&](const QKeySequence& k) { return frameKeys.contains(k); }) > 0)
                a->setShortcuts(keys);
        }
    }
    return sub;
}

QWidget* FrmMain::loadedWindow(FrameWindow kind) const { return windows_[size_t(kind)]; }

bool FrmMain::HasWindow(FrameWindow kind) const
{
    // The main window counts as built in even without a factory, because ShowWindow then creates a
    // MainWindow itself.
    return kind == FrameWindow::MainWindow || factories()[size_t(kind)] != nullptr;
}

void FrmMain::OpenInPlaceOfMainWindow(FrameWindow kind)
{
    // A window not built in yet: say so and leave the main window where it is.
    if (!HasWindow(kind)) {
        platform::MsgBox(QStringLiteral("The ") + QString::fromLatin1(kindName(kind)) +
                             QStringLiteral(" window is not available in this build."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Information);
        // The main window is shown again only when it is not loaded.
        if (!windows_[size_t(FrameWindow::MainWindow)])
            ShowWindow(FrameWindow::MainWindow);
        return;
    }
    UnloadWindow(FrameWindow::MainWindow);
    ShowWindow(kind);
}

QWidget* FrmMain::ShowWindow(FrameWindow kind)
{
    QPointer<QWidget>& slot = windows_[size_t(kind)];
    const bool child = isChildKind(kind);
    if (!slot) {
        QWidget* w = nullptr;
        // The factory may return null, and the placeholder then takes its place, so a window is
        // always there after this block.
        if (factories()[size_t(kind)])
            w = factories()[size_t(kind)]();
        else if (kind == FrameWindow::MainWindow)
            w = new MainWindow;
        if (!w)
            w = placeholder(kind);
        // Stored before the window is placed, so the slot is set even while AddChildWindow runs.
        slot = w;
        if (child) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            AddChildWindow(w);
        } else {
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    QWidget* w = slot;
    // For a child the subwindow frame is shown, moved and activated; the widget itself is shown
    // inside it.
    if (child) {
        QWidget* outer = w->parentWidget() ? w->parentWidget() : w;
        outer->show();
        w->show();
        // Wheels keeps its own position; every other child goes back to the top-left.
        if (kind != FrameWindow::Frm_Wheels)
            outer->move(0, 0);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(outer))
            mdi_->setActiveSubWindow(sub);
        outer->raise();
        if (kind != FrameWindow::MainWindow)   // the frame's placement is made for it
            growToShow(outer);
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void FrmMain::UnloadWindow(FrameWindow kind)
{
    // A copied QPointer, because close() may end with the window being deleted.
    QPointer<QWidget> w = windows_[size_t(kind)];
    if (!w)
        return;
    QWidget* outer = isChildKind(kind) && w->parentWidget() ? w->parentWidget() : w.data();
    outer->close();
    // The slot is cleared at once, so the next ShowWindow builds a fresh window even while the old
    // one's deletion is still pending.
    windows_[size_t(kind)] = nullptr;
}

void FrmMain::SetIxoFolderEntryVisible(bool visible)
{
    if (QAction* a = action(QStringLiteral("MnuIxoFOLDER")))
        a->setVisible(visible);
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    IXO_TRACE("frmMain", "MDIForm_Resize()");
    QMainWindow::resizeEvent(event);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // While guarded work runs, this close is ignored and retried once the work has ended.
    if (GuardedWorkRunning()) {
        // Closed while the draws load: the frame closes once the load has ended.
        event->ignore();
        // The frame is held through a QPointer and checked to be still visible, so a frame already
        // gone or already closed is left alone.
        RunWhenGuardedWorkEnds([frame = QPointer<FrmMain>(this)] {
            if (frame && frame->isVisible())
                frame->close();
        });
        return;
    }
    IXO_TRACE("frmMain", "MDIForm_Unload()");
    // A minimized frame stores nothing; a maximized one stores its normal geometry, so the next
    // start restores the unmaximized size.
    if (!isMinimized()) {
        // The client rectangle, as setGeometry takes it back: no creep between runs.
        StorePlacement(RegAppName, QStringLiteral("Main"), isMaximized() ? normalGeometry() : geometry());
    }
    // Child windows are closed before the frame accepts its own close.
    mdi_->closeAllSubWindows();
    CloseAll(this);
    event->accept();
    // Not WA_DeleteOnClose: a child may be in the middle of yielding work.
    DeleteWhenIdle(this);
}

QString CombinationsPluginPath()
{
    return DataFolderInfo::Root() + QStringLiteral("Plugins/combinations/combinations");
}

bool OpenEndpointAddress(const QString& address)
{
    if (address.trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("No web address is set. Set one in Settings > Options > Servers."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return false;
    }
    // An empty result from Run is taken as success; any other result gets the notice below.
    if (Run(address.trimmed()).isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("No web browser could open ") + address.trimmed(), platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
    return false;
}

bool OpenHelpFile(const QString& path)
{
    // A missing file is reported with the path it was looked for at, and nothing is started.
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(QStringLiteral("No help file is installed. It is looked for at:\r\n") +
                             QDir::toNativeSeparators(path),
                         platform::MsgButtons::Ok, platform::MsgIcon::Information);
        return false;
    }
    if (Run(path).isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("No program could open the help file ") + QDir::toNativeSeparators(path),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

bool StartCombinationsPlugin()
{
    const QString path = CombinationsPluginPath();
    const QFileInfo fi(path);
    // The file must both exist and be executable before an attempt is made.
    if (!fi.isFile() || !fi.isExecutable()) {
        platform::MsgBox(QStringLiteral("The combinations program is not installed. It is looked for at:\r\n") +
                             QDir::toNativeSeparators(path),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    // Started detached, with the plug-in's own folder as working directory; the result is whether
    // the start succeeded.
    return QProcess::startDetached(fi.absoluteFilePath(), {}, fi.absolutePath());
}

} // namespace ixo
