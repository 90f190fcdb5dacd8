/*
 * Exercises the main frame's command layer: window factories that build MDI children, the menu
 * tree and its numbered captions, and report entries. It also covers help, website and folder
 * entries, key routing while a child is active, and commands held back while guarded work runs.
 * Factories and report procedures are swapped per test through SetWindowFactory and
 * SetReportProcedure, then put back at the end. Opening URLs and showing messages go through
 * platform hooks replaced for the test, so each command's outcome can be read as the URLs asked
 * for and the message texts shown.
 */
#include "common/test_support.h"
#include "core/event_yield.h"
#include "core/rich_text.h"
#include "frame/frm_main.h"
#include "kit/frm_wheel.h"
#include "kit/report_commands.h"
#include "core/core_state.h"
#include "core/file_access.h"
#include "platform/shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTextDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace ixo {
namespace {

TEST(FrameCommands, ChildWindowsAreLoadedOnceAndPlacedTopLeft)
{
    int made = 0;
    // Counts how many times the frame asks for the window, to prove a second trigger reuses it.
    SetWindowFactory(FrameWindow::StatisticWindow, [&] {
        ++made;
        return new QLabel("statistics");
    });
    FrmMain frame;
    frame.show();
    frame.action("MnuStatsWin")->trigger();
    QWidget* w = frame.loadedWindow(FrameWindow::StatisticWindow);
    ASSERT_NE(w, nullptr);
    // The frame wraps the child in a QMdiSubWindow, whose position is the one the frame places.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    sub->move(40, 30);
    frame.action("MnuStatsWin")->trigger();   // already open: moved back, not made again
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), sub);
    frame.UnloadWindow(FrameWindow::StatisticWindow);
    // Deferred deletions are flushed so the unloaded window is gone before loadedWindow is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.loadedWindow(FrameWindow::StatisticWindow), nullptr);
    // An empty factory clears the custom one, both for later tests and for the placeholder case
    // below.
    SetWindowFactory(FrameWindow::StatisticWindow, {});
    // A window without a factory shows a placeholder, not nothing.
    frame.action("MnuStatsWin")->trigger();
    EXPECT_NE(frame.loadedWindow(FrameWindow::StatisticWindow), nullptr);
}

// Walks the visible menu tree: "path" or "path [shortcut]", "-" for separators.
void walkMenu(const QList<QAction*>& actions, const QString& prefix, QStringList& out)
{
    // Hidden actions and captionless non-separators are skipped. Each kept entry adds one line,
    // and a submenu's entries follow their parent, prefixed with its path and '>'. For example:
    // Draws>Databaase>Database Window [Ctrl+D].
    for (QAction* a : actions) {
        if (!a->isVisible() || (!a->isSeparator() && a->text().isEmpty()))
            continue;
        const QString path = prefix + (a->isSeparator() ? QStringLiteral("-") : a->text());
        out << (a->shortcut().isEmpty() ? path : path + " [" + a->shortcut().toString() + "]");
        if (a->menu())
            walkMenu(a->menu()->actions(), path + ">", out);
    }
}

TEST(FrameCommands, MenuTreeHoldsEveryEntryInOrderWithItsShortcut)
{
    FrmMain frame;
    QStringList designed;
    // Before DoLang the captions are the designed ones; the list fixes their order, separators and
    // shortcuts.
    walkMenu(frame.menuBar()->actions(), {}, designed);
    const QStringList expected = {
        "Draws", "Draws>Databaase", "Draws>Databaase>Database Window [Ctrl+D]", "Draws>Databaase>-",
        "Draws>Databaase>Open Ixo Database Folder", "Draws>-", "Draws>Recent Draws", "Draws>-",
        "Draws>Live Update [Ctrl+L]",
        "Windows", "Windows>Main Window [Ctrl+M]", "Windows>Statistic Window [Ctrl+S]",
        "Windows>Draw Filters Window [Ctrl+F]", "Windows>Wheels and MNA's [Ctrl+W]",
        "Reports", "Reports>Global Reports", "Reports>Global Reports>Normal Distribution",
        "Reports>Global Reports>Normal Distribution>Normal Distribution Standard",
        "Reports>Global Reports>Normal Distribution>Normal Distribution Inverted",
        "Reports>Global Reports>Numerical Placement Odds", "Reports>Global Reports>Per Ball Appearance",
        "Reports>Global Reports>Per Ball Appearance>Per Ball Appearance - By Ball Number",
        "Reports>Global Reports>Per Ball Appearance>Per Ball Appearance - By Ball Count",
        "Reports>Global Reports>True Hot Warm Cold", "Reports>Moving Reports",
        "Reports>Moving Reports>Appearance Averages", "Reports>Moving Reports>Draws Past Since Last Appearance",
        "Reports>Moving Reports>Higher or Lower", "Reports>Moving Reports>Last Ball Out",
        "Reports>Moving Reports>Lexicographical Order", "Reports>Moving Reports>Moving Hot Warm and Cold",
        "Reports>Moving Reports>Number Frequency", "Reports>Moving Reports>Numbers Due to Appear",
        "Tools", "Tools>Zive Redavarezov Iravuvari", "Tools>Combination Finder", "Tools>Lottery Calculator",
        "Tools>Lexicographical Order", "Tools>Ixo Syndicate Manager",
        "Settings", "Settings>Options [Ctrl+F12]",
        "&Help", "&Help>&Contact Us [F1]", "&Help>&Help On...", "&Help>&Help On...>Main Window",
        "&Help>&Help On...>Wheels", "&Help>&Help On...>-", "&Help>&Help On...>Get Adobe Reader", "&Help>-",
        "&Help>Visit Website", "&Help>-", "&Help>&About  [Ctrl+F3]",
    };
    EXPECT_EQ(designed, expected);

    // The numbered texts replace the designed captions; the Reports menu keeps its own.
    test::ScriptedMessages msgs{platform::MsgResult::Ok};
    frame.DoLang();
    struct Numbered { const char* control; const char* text; };
    const Numbered numbered[] = {
        {"MnuTDraws", "Draws"},           {"MnuDatabasewindow", "Database Window"}, {"MnuLiveUpdate", "Live Update"},
        {"mnuWindow", "Windows"},         {"MnuMainWindow", "Main Window"},         {"MnuStatsWin", "Statistics Window"},
        {"MnuSortedWindow", "Draw Filters Window"}, {"MnuSets", "Settings"},        {"MnuOptions", "Options"},
        {"MnuCalculator", "Lottery Calculator"},    {"MnuPlug1", "Zive Redavarezov Iravuvari"},
        {"MnuPlugins", "Tools"},          {"mnuContact", "Contact Us"},             {"mnuHelpon", "Help On"},
        {"MnHelpuMainWindow", "Main Window"}, {"MnuHelpWheels", "Wheels and MNA's"},
        {"MnuAdobeReader", "Get Adobe Reader"}, {"mnusitr", "Visit Website"},      {"mnuHelpAbout", "About"},
        {"MnuReports", "Reports"},        {"MNumbersDueToAppear", "Numbers Due to Appear"},
    };
    // Each named action must exist and carry its numbered text; the statistics entry changes from
    // Statistic Window to Statistics Window.
    for (const Numbered& n : numbered) {
        QAction* a = frame.action(n.control);
        ASSERT_NE(a, nullptr) << n.control;
        EXPECT_EQ(a->text(), n.text) << n.control;
    }
}

TEST(FrameCommands, ReportEntryRunsItsCommand)
{
    // The report procedure is replaced so the test knows the exact text the window must show.
    SetReportProcedure(ReportCommand::TrueHotWarmCold, [](QTextDocument* box) {
        AddText(box, GetTextLength(box), "0", -1, 300, "True Hot Warm Cold Report For All Numbers\r\n", 10);
    });
    FrmMain frame;
    frame.action("MnuHWC")->trigger();
    // Triggering the entry opens one report window, whose title comes from the frame rather than
    // from the procedure's text.
    ASSERT_EQ(OpenReportWindows().size(), 1);
    FrmWheel* w = OpenReportWindows().first();
    EXPECT_EQ(w->windowTitle(), "True Hot Warm and Cold");
    EXPECT_EQ(BoxPlainText(w->box()), "True Hot Warm Cold Report For All Numbers\r\n");
    w->close();
    // Puts the program's own report procedures back for later tests.
    ResetReportProcedures();
}

TEST(FrameCommands, HelpWebsiteAndFolderSayWhatIsMissing)
{
    // A fresh data folder and reset state, so the paths set below are the only help and draw paths
    // in play.
    test::FreshDataHome();
    ResetCoreState();
    const QString root = DataFolderInfo::Root();
    DataPaths.MainWindow_HLP = root + "Help/MainWindow.pdf";   // not installed
    DataPaths.Wheels_HLP = root + "Help/Wheels.pdf";
    ASSERT_TRUE(QDir().mkpath(root + "Help"));
    ASSERT_TRUE(test::WriteBytes(DataPaths.Wheels_HLP, "%PDF-1.4\n"));
    DataPaths.Draws_WorkingPath = root;
    const QString databases = root + "Databases";
    ASSERT_TRUE(QDir().mkpath(databases));
    bool opens = false;
    QList<QUrl> asked;
    // Records every URL asked for and answers with the current case's opens flag.
    auto old = platform::SetUrlOpener([&](const QUrl& u) {
        asked << u;
        return opens;
    });
    // Each case sets the website address and the opener's answer, triggers one entry and expects
    // the joined messages. A missing help file or address gets its own message before any URL is
    // tried.
    const struct {
        const char* entry;
        QString website;
        bool opens;
        QString message;   // "" when the target opens without a word
    } cases[] = {
        {"MnHelpuMainWindow", "", true, "No help file is installed. It is looked for at:\r\n" + DataPaths.MainWindow_HLP},
        {"MnuHelpWheels", "", false, "No program could open the help file " + DataPaths.Wheels_HLP},
        {"MnuHelpWheels", "", true, ""},
        {"mnusitr", "", true, "No web address is set. Set one in Settings > Options > Servers."},
        {"mnusitr", "https://example.org/", false, "No web browser could open https://example.org/"},
        {"mnusitr", "https://example.org/", true, ""},
        {"MnuAdobeReader", "", false, "No web browser could open https://get.adobe.com/reader/"},
        {"MnuAdobeReader", "", true, ""},
        {"MnuIxoFOLDER", "", false, "No program could open the folder " + QDir::toNativeSeparators(databases)},
        {"MnuIxoFOLDER", "", true, ""},
    };
    FrmMain frame;
    for (const auto& c : cases) {
        // A fresh catcher per case, so each expected message is checked alone.
        test::ScriptedMessages messages;
        EndpointTable[EndpointTableRecord::WebsiteAddress] = c.website;
        opens = c.opens;
        frame.action(c.entry)->trigger();
        EXPECT_EQ(messages.texts.join("|"), c.message) << c.entry;
    }
    // Of the ten cases, two stop before the opener, leaving 8 URLs asked for.
    EXPECT_EQ(asked.size(), 8);   // the missing help file and the missing address open nothing
    // Restores the earlier opener and the core state this test changed.
    platform::SetUrlOpener(old);
    ResetCoreState();
}

// The menus' keys pressed in the frame while a child window is active run the
// menus' commands: the child's own menu takes none of them (Ctrl+W was its Close).
TEST(FrameCommands, MenuKeysRunTheirCommandsWithAChildWindowActive)
{
    // Simple labels are enough as windows for checking where keys go.
    SetWindowFactory(FrameWindow::StatisticWindow, [] { return new QLabel("statistics"); });
    SetWindowFactory(FrameWindow::Frm_Wheels, [] { return new QLabel("wheels"); });
    FrmMain frame;
    frame.show();
    frame.activateWindow();
    QCoreApplication::processEvents();
    frame.action("MnuStatsWin")->trigger();
    QPointer<QWidget> statistics = frame.loadedWindow(FrameWindow::StatisticWindow);
    ASSERT_TRUE(statistics);
    // The statistics child must be active so the keys below go to it first.
    ASSERT_EQ(frame.mdiArea()->activeSubWindow(), statistics->parentWidget());

    // Ctrl+W reaches the frame's Wheels entry: the wheels window opens and the statistics child
    // stays.
    QTest::keyClick(statistics, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(statistics);   // not closed
    EXPECT_NE(frame.loadedWindow(FrameWindow::Frm_Wheels), nullptr);

    // Every key of the menus reaches its own entry (the commands are not run).
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(statistics->parentWidget()));
    QStringList want, ran;
    for (const QString& name : frame.actionNames()) {
        QAction* a = frame.action(name);
        if (a->shortcut().isEmpty())
            continue;
        want << name;
        // Disconnecting drops the real command, so the recorder only logs which entry a key
        // reached.
        a->disconnect();
        QObject::connect(a, &QAction::triggered, [&ran, name] { ran << name; });
    }
    for (const QString& name : want) {
        // The first key combination of each shortcut is sent to the child.
        const QKeyCombination key = frame.action(name)->shortcut()[0];
        QTest::keyClick(statistics, key.key(), key.keyboardModifiers());
    }
    // Equal lists mean each key reached its own entry, once and in order.
    EXPECT_EQ(ran, want) << ran.join(", ").toStdString();
    EXPECT_TRUE(statistics);
    SetWindowFactory(FrameWindow::StatisticWindow, {});
    SetWindowFactory(FrameWindow::Frm_Wheels, {});
}

// While the draws load, menu commands and a close of the frame wait for the
// load's end, then run in the order they were asked for.
TEST(FrameCommands, CommandsAndCloseWaitForTheRunningLoad)
{
    QStringList made;
    SetWindowFactory(FrameWindow::StatisticWindow, [&] {
        made << "statistics";
        return new QLabel("statistics");
    });
    auto* frame = new FrmMain;
    QPointer<FrmMain> alive(frame);
    frame->show();
    {
        // While load exists, the trigger and the close below are held back, not run.
        GuardedWork load;
        frame->action("MnuStatsWin")->trigger();
        frame->close();
        EXPECT_TRUE(made.isEmpty());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->loadedWindow(FrameWindow::StatisticWindow), nullptr);
    }
    // Leaving the scope ended the guarded work; this event turn runs the held command, then the
    // close, in the order asked.
    QCoreApplication::processEvents();
    EXPECT_EQ(made, QStringList{"statistics"});
    ASSERT_TRUE(alive);
    EXPECT_FALSE(frame->isVisible());
    QCoreApplication::processEvents();
    // The closed frame deletes itself through deferred deletion, so flushing it leaves alive null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);  // closed frames delete themselves once idle
    // Clears the custom factory for later tests.
    SetWindowFactory(FrameWindow::StatisticWindow, {});
}

} // namespace
} // namespace ixo
