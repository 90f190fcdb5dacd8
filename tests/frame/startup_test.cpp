#include "common/kill_loop.h"
#include "common/test_support.h"
#include "core/access_rights.h"
#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "platform/part_files.h"
#include "core/run_flags.h"
#include "database/default_draw_file.h"
#include "database/draw_stats.h"
#include "frame/app_icon.h"
#include "kit/frame_state.h"
#include "frame/frm_dialogs.h"
#include "kit/frm_save.h"
#include "kit/frm_wheel.h"
#include "frame/frm_main.h"
#include "frame/frm_splash.h"
#include "frame/startup.h"
#include "kit/window_utils.h"
#include "core/main_window_state.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryFile>
#include <memory>
#include <gtest/gtest.h>

#include <QLabel>

namespace ixo {
namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // Each start on its own empty data folder and settings store, as on a new machine.
    void fresh()
    {
        test::FreshDataHome();
        platform::ResetSettingsStoreState();
        QFile::remove(platform::SettingsFilePath(QString::fromLatin1(kRegAppName)));
        ResetCoreState();
        ResetRunFlags();
        ResetAccessRights();
        ResetFrameState();
        ResetDatabaseState();
    }
    void TearDown() override
    {
        if (FrmMain* f = frmMain())
            f->close();
        settle();
    }
    test::ScriptedMessages msgs{platform::MsgResult::Ok};
};

TEST_F(StartupTest, FreshHomeEntersAtOnceWithTheFullFrame)
{
    ASSERT_TRUE(StartProgram());
    settle();
    EXPECT_EQ(frmSplash(), nullptr);   // entered at once, splash gone
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ErrorTrapping);
    EXPECT_FALSE(DebugMode);
    EXPECT_EQ(RegAppName, "Tremaxa Ixo 6_0_8");
    // Default game, its draw file written by DoSe, and the write tests' traces.
    EXPECT_EQ(f->windowTitle(), "Ixoran United Kingdom " + CurrentGame.DrawName);   // as after a load
    EXPECT_FALSE(CurrentGame.DrawName.isEmpty());
    EXPECT_TRUE(QFile::exists(DataPaths.DataBasePath));
    EXPECT_EQ(ReadIni("Header", "INI", "", DataPaths.IxoSettingsPath), "312");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "Write"), "72654");
    EXPECT_TRUE(DrawFileChecked);
    EXPECT_EQ(BinomialTable.value(CurrentGame.Pool, CurrentGame.Pick) > 0, true);
    // The main window is the frame's MDI child at the top left corner.
    ASSERT_FALSE(f->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(f->mdiArea()->subWindowList().first()->pos(), QPoint(0, 0));
    EXPECT_NE(f->loadedWindow(FrameWindow::MainWindow), nullptr);

    // Menus: shortcuts, numbered captions, hidden entries.
    struct Entry { const char* control; const char* shortcut; };
    const Entry shortcuts[] = {
        {"MnuDatabasewindow", "Ctrl+D"}, {"MnuLiveUpdate", "Ctrl+L"}, {"MnuMainWindow", "Ctrl+M"},
        {"MnuStatsWin", "Ctrl+S"},       {"MnuSortedWindow", "Ctrl+F"}, {"MnuWheels", "Ctrl+W"},
        {"MnuOptions", "Ctrl+F12"},      {"mnuContact", "F1"},          {"mnuHelpAbout", "Ctrl+F3"},
    };
    for (const Entry& e : shortcuts) {
        QAction* a = f->action(e.control);
        ASSERT_NE(a, nullptr) << e.control;
        EXPECT_EQ(a->shortcut().toString(), e.shortcut) << e.control;
    }
    EXPECT_EQ(f->action("MnuStatsWin")->text(), "Statistics Window");   // text 36
    EXPECT_EQ(f->action("mnuHelpAbout")->text(), "About");              // text 1
    EXPECT_FALSE(f->action("MnuCalculator")->isVisible());
    EXPECT_FALSE(f->action("MnuIxoFOLDER")->isVisible());
    for (const char* name : {"MNormalDistribution", "MnuResultsvsNormalDistribution", "MNumericalPlacementOdds",
                             "MPerBallAppearanceBall", "MPerBallAppearanceCount", "MnuHWC", "MAppearanceAverages",
                             "MnuAppearanceAveragesSplit", "MHigherorLower", "MnuLastOut", "MLexicographicalOrder",
                             "MovingHWC", "MNumberFrequency", "MNumbersDueToAppear"})
        EXPECT_NE(f->action(name), nullptr) << name;
    EXPECT_EQ(f->action("MNumbersDueToAppear")->text(), "Numbers Due to Appear");
    // Empty recents: one disabled "(none)" entry.
    EXPECT_TRUE(f->action("mnurecents0")->isVisible());
    EXPECT_FALSE(f->action("mnurecents0")->isEnabled());
    EXPECT_EQ(f->action("mnurecents0")->text(), "(none)");
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(f->action(QStringLiteral("mnurecents%1").arg(i))->isVisible());

    if (!qEnvironmentVariableIsEmpty("IXO_FRAME_SHOT")) {
        f->resize(1100, 760);
        settle();
        f->grab().save(qEnvironmentVariable("IXO_FRAME_SHOT"));
    }
}

TEST_F(StartupTest, ClosingTheFrameBeforeTheMainWindowActivatesIsSafe)
{
    ASSERT_TRUE(StartProgram());
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    f->close();
    settle();
    EXPECT_EQ(frmMain(), nullptr);
}

TEST_F(StartupTest, TheFrameTakesInputBeforeTheMainWindowIsBuiltAndItsCommandsWait)
{
    // At start-up and at a draw file switch the event loop turns before the
    // main window is built; a command chosen in between runs once it is.
    auto commandWaits = [](FrmMain* f, FrameWindow command, const char* entry, const char* when) {
        EXPECT_EQ(f->loadedWindow(FrameWindow::MainWindow), nullptr) << when;
        EXPECT_TRUE(GuardedWorkRunning()) << when;
        f->action(entry)->trigger();
        EXPECT_EQ(f->loadedWindow(command), nullptr) << when;
        settle();
        EXPECT_FALSE(GuardedWorkRunning()) << when;
        EXPECT_NE(f->loadedWindow(FrameWindow::MainWindow), nullptr) << when;
        EXPECT_NE(f->loadedWindow(command), nullptr) << when;
        EXPECT_TRUE(f->isEnabled()) << when;
    };
    ASSERT_TRUE(StartProgram());
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    commandWaits(f, FrameWindow::StatisticWindow, "MnuStatsWin", "start-up");

    const QString db = DataFolderInfo::Root() + "Databases/";
    ASSERT_TRUE(QFile::copy(DataPaths.DataBasePath, db + "other.ixodb"));
    f->LoadDrawFile("other.ixodb");
    commandWaits(f, FrameWindow::SortedWindow, "MnuSortedWindow", "switch");
    EXPECT_EQ(DataPaths.DrawFileName, "other.ixodb");
}

TEST_F(StartupTest, PlacementIsStoredAndAppliedInTwips)
{
    platform::SaveSetting(RegAppName, "Settings", "MainLeft", "1500");
    platform::SaveSetting(RegAppName, "Settings", "MainTop", "750");
    platform::SaveSetting(RegAppName, "Settings", "MainWidth", "9750");
    platform::SaveSetting(RegAppName, "Settings", "MainHeight", "7500");
    ASSERT_TRUE(StartProgram());
    settle();
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->geometry(), QRect(100, 50, 650, 500));
    f->setGeometry(30, 40, 690, 480);
    f->close();
    settle();
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "MainLeft"), "450");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "MainHeight"), "7200");
    EXPECT_EQ(frmMain(), nullptr);

    // Three more runs: the placement comes back exactly each time.
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(StartProgram());
        settle();
        ASSERT_NE(frmMain(), nullptr);
        EXPECT_EQ(frmMain()->geometry(), QRect(30, 40, 690, 480)) << run;
        frmMain()->close();
        settle();
    }
}

TEST(FramePlacement, FitOnScreenKeepsTheWholeWindowOnTheScreen)
{
    const QRect screen(0, 0, 1000, 700);
    const QMargins deco(2, 20, 2, 2);  // a title bar and thin borders
    struct Case { QRect in; QRect out; };
    const Case cases[] = {
        {{100, 100, 600, 400}, {100, 100, 600, 400}},   // inside: unchanged
        {{100, -40, 600, 400}, {100, 20, 600, 400}},    // crept above the top: title bar back on screen
        {{-300, 100, 600, 400}, {2, 100, 600, 400}},
        {{700, 500, 600, 400}, {398, 298, 600, 400}},   // off the bottom right corner
        {{50, 50, 1200, 900}, {2, 20, 996, 678}},       // larger than the screen: shrunk
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitOnScreen(c.in, deco, screen), c.out) << c.in.x() << "," << c.in.y();
}

TEST(FramePlacement, FrameSizeMakesRoomForTheScrollBarItCannotAvoid)
{
    const QSize child(875, 681), chrome(0, 19);   // main window in its sub-window; the menu bar
    struct Case { QSize room; QSize out; };
    const Case cases[] = {
        {{1200, 900}, {875, 700}},   // fits: exactly child + chrome
        {{796, 796}, {796, 714}},    // too narrow: the horizontal scroll bar's 14 px go below
        {{1200, 650}, {889, 650}},   // too low: the vertical scroll bar's 14 px go beside
        {{880, 690}, {880, 690}},    // too low, and then too narrow by the scroll bar: both capped
        {{796, 705}, {796, 705}},    // too narrow, and the scroll bar makes it too low
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameSizeForChild(child, chrome, 14, c.room), c.out) << c.room.width() << "x" << c.room.height();
}

TEST_F(StartupTest, FirstStartInAnEmptyHomeIsSilentAndFitsTheMainWindow)
{
    test::FreshDataHome();
    platform::DeleteSetting(QString::fromLatin1(kRegAppName), QString());
    msgs.texts.clear();
    ASSERT_TRUE(StartProgram());
    settle();
    EXPECT_EQ(msgs.texts, QStringList());   // nothing was lost: no rebuild notices
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    QWidget* main = f->loadedWindow(FrameWindow::MainWindow);
    ASSERT_NE(main, nullptr);
    QWidget* sub = main->parentWidget();
    ASSERT_NE(sub, nullptr);
    // As large as the main window needs, within the screen: on each side either
    // the MDI viewport holds the main window exactly (no scroll bar, nothing cut)
    // or the frame is as large as the screen allows.
    const QRect avail = f->screen()->availableGeometry();
    const QSize decoration = f->frameGeometry().size() - f->size();
    const QSize room = avail.size() - decoration;
    const QSize viewport = f->mdiArea()->viewport()->size();
    EXPECT_TRUE(f->width() == room.width() || viewport.width() == sub->width())
        << f->width() << " " << viewport.width() << " " << sub->width();
    EXPECT_TRUE(f->height() == room.height() || viewport.height() == sub->height())
        << f->height() << " " << viewport.height() << " " << sub->height();
    EXPECT_EQ(f->mdiArea()->horizontalScrollBar()->isVisible(), f->width() == room.width());
    EXPECT_EQ(f->mdiArea()->verticalScrollBar()->isVisible(), f->height() == room.height());
    EXPECT_GT(f->height(), 600);
    EXPECT_TRUE(avail.contains(f->frameGeometry()));
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    const QRect first = f->geometry();
    f->close();
    settle();
    ASSERT_TRUE(StartProgram());
    settle();
    ASSERT_NE(frmMain(), nullptr);
    EXPECT_EQ(frmMain()->geometry(), first);
}

// A folder named like the active draw file: the start loads the default draw
// file in its place, says so, and writes no setting from an empty load.
TEST_F(StartupTest, AnActiveDrawFileThatIsAFolderGivesWayToTheDefault)
{
    ASSERT_TRUE(StartProgram());
    settle();
    frmMain()->close();
    settle();
    const QString folder = DataFolderInfo::Root() + "Databases/Voda6.ixodb";
    ASSERT_TRUE(QDir().mkpath(folder));
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "Voda6.ixodb");
    platform::SaveSetting(RegAppName, "DataBase", "DrawName", "Voda6");
    const QByteArray settings = test::ReadBytes(DataPaths.IxoSettingsPath);
    ResetDatabaseState();  // a new run
    msgs.texts.clear();
    ASSERT_TRUE(StartProgram());
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 50 && DrawStats.DrawCount == 0; ++i)
        settle();
    ASSERT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
    EXPECT_TRUE(msgs.texts[0].startsWith("The active draw file " + folder + " is a folder")) << msgs.texts[0].toStdString();
    EXPECT_TRUE(msgs.texts[0].endsWith("The active draw file is now the default draw 511.ixodb."));
    EXPECT_EQ(DataPaths.DrawFileName, "511.ixodb");
    EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb");
    EXPECT_EQ(DrawStats.DrawCount, 89);
    EXPECT_EQ(f->windowTitle(), "Ixoran United Kingdom Euro Millions");
    f->close();
    settle();
    EXPECT_EQ(test::ReadBytes(DataPaths.IxoSettingsPath), settings);  // the default's settings, as they were
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(StartupTest, ChildWindowsOpenWholeTheFrameGrowingWithinTheScreen)
{
    // A frame stored smaller than the windows it will hold.
    platform::SaveSetting(RegAppName, "Settings", "MainLeft", "1500");
    platform::SaveSetting(RegAppName, "Settings", "MainTop", "750");
    platform::SaveSetting(RegAppName, "Settings", "MainWidth", "7500");
    platform::SaveSetting(RegAppName, "Settings", "MainHeight", "6000");
    ASSERT_TRUE(StartProgram());
    settle();
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    const QRect avail = f->screen()->availableGeometry();
    for (FrameWindow kind : {FrameWindow::StatisticWindow, FrameWindow::Frm_Wheels}) {
        const QSize before = f->size();
        QWidget* w = f->ShowWindow(kind);
        ASSERT_NE(w, nullptr);
        settle();
        const QWidget* sub = w->parentWidget();
        const QSize room = avail.size() - (f->frameGeometry().size() - f->size());
        const QSize viewport = f->mdiArea()->viewport()->size();
        // On each side the child shows whole, or the frame is as large as the screen allows.
        EXPECT_TRUE(f->width() == room.width() || sub->geometry().right() < viewport.width())
            << int(kind) << ": " << f->width() << " " << viewport.width() << " " << sub->geometry().right();
        EXPECT_TRUE(f->height() == room.height() || sub->geometry().bottom() < viewport.height())
            << int(kind) << ": " << f->height() << " " << viewport.height() << " " << sub->geometry().bottom();
        EXPECT_TRUE(f->width() >= before.width() && f->height() >= before.height());   // it never shrinks
        EXPECT_TRUE(avail.contains(f->frameGeometry()));
    }
}

TEST_F(StartupTest, SplashShownWhenChosenAndDebugGesture)
{
    platform::SaveSetting(RegAppName, "Settings", "SplashScreen", "False");
    ASSERT_TRUE(StartProgram());
    FrmSplash* s = frmSplash();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(frmMain(), nullptr);
    EXPECT_EQ(s->versionText(), "Version 6.0.8 - Build id 01");
    const QLabel* banner = s->findChild<QLabel*>("Picture2");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->pixmap().isNull());  // drawn when shown
    for (int i = 0; i < 10; ++i)
        s->Picture2_DblClick();
    EXPECT_FALSE(DebugMode);
    s->Picture2_DblClick();
    EXPECT_TRUE(DebugMode);
    EXPECT_FALSE(ErrorTrapping);
    const QByteArray log = test::ReadBytes(DataPaths.Draws_WorkingPath + "LogFile.txt");
    EXPECT_TRUE(log.contains("DrawFileName:\t\t\t\t" + DataPaths.DrawFileName.toUtf8()));
    s->CmdEnter_Click();
    settle();
    ASSERT_NE(frmMain(), nullptr);
    // In the debug mode the calculator entry stays, and the second DoSe traces.
    EXPECT_TRUE(frmMain()->action("MnuCalculator")->isVisible());
    EXPECT_TRUE(test::ReadBytes(DataPaths.Draws_WorkingPath + "LogFile.txt").contains("Modtect:\t\t\t\tDoSe()"));
    DebugMode = false;
    ErrorTrapping = true;
}

TEST_F(StartupTest, DoSeActsOncePerRun)
{
    DoSe();
    EXPECT_TRUE(DrawFileChecked);
    QFile::remove(DataPaths.DataBasePath);
    DoSe();   // the check does not run again
    EXPECT_FALSE(QFile::exists(DataPaths.DataBasePath));
    EXPECT_TRUE(FoldersGranted);
}

TEST_F(StartupTest, DoSeRemovesTheDrawFileTemporariesAKilledRunLeft)
{
    DoSe();
    const QString folder = DataFolderInfo::Root() + "Databases/";
    std::unique_ptr<QTemporaryFile> killed = CreatePartFile(folder + "511.ixodb", false);
    ASSERT_TRUE(killed);
    killed->setAutoRemove(false);
    const QString stale = killed->fileName();
    killed.reset();   // its writer is gone
    ASSERT_TRUE(test::WriteBytes(folder + "notes.abcdef.part", "mine"));
    DoSe();
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(folder + "notes.abcdef.part"));
}

// Every file below the data folder, with its path from there.
QStringList FilesBelow(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(root.size());
    names.sort();
    return names;
}

TEST_F(StartupTest, DoSeRemovesEveryTemporaryAKilledRunLeftInEveryDataFolder)
{
    DoSe();
    const QString root = DataFolderInfo::Root();
    ASSERT_TRUE(QDir().mkpath(root + "Settings/Syndicates"));
    // Whole-file saves killed midway, in folders at every depth.
    const QStringList saved = {"Settings/Syndicates/Members.ini", "Settings/DrawSettings.ini", "Databases/Mine.ixodbc"};
    const QByteArray body(8 << 20, 'm');
    QMap<QString, qint64> oldSize;   // -1: none
    for (const QString& file : saved) {
        SCOPED_TRACE(file.toStdString());
        oldSize[file] = QFileInfo::exists(root + file) ? QFileInfo(root + file).size() : -1;
        const QStringList before = FilesBelow(root);
        ASSERT_TRUE(test::KillWhen([&] { for (;;) WriteWholeFile(root + file, body); },
                                   [&] { return FilesBelow(root).size() > before.size() + (before.contains(file) ? 0 : 1); }));
    }
    // Downloads killed in the folders of the wheel files and the help files.
    for (const QString& target : QStringList{"Settings/Wheels5.ini", "Help/Manual.pdf"}) {
        std::unique_ptr<QTemporaryFile> killed = CreatePartFile(root + target, false);
        ASSERT_TRUE(killed);
        killed->setAutoRemove(false);
    }
    // And a save of the settings store killed midway.
    QString storeLeft;
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(platform::SettingsFilePath(RegAppName)).absolutePath()));
        std::unique_ptr<QTemporaryFile> killed = CreatePartFile(platform::SettingsFilePath(RegAppName), true);
        ASSERT_TRUE(killed);
        killed->setAutoRemove(false);
        storeLeft = killed->fileName();
    }
    const QStringList left = FilesBelow(root);
    // What stays: files that only look alike, a temporary whose writer still
    // runs, a link and a folder in the temporaries' form.
    ASSERT_TRUE(test::WriteBytes(root + "Settings/notes.ixo-abcdef.parts", "mine"));
    ASSERT_TRUE(test::WriteBytes(root + "Help/Manual.pdf.abcdef.part", "mine"));
    const std::unique_ptr<QTemporaryFile> live = CreatePartFile(root + "Settings/Syndicates/Members.ini", true);
    ASSERT_TRUE(live);
    ASSERT_TRUE(QFile::link(root + "Help/Manual.pdf.abcdef.part", root + "Help/Guide.pdf.ixo-abcdef.part"));
    ASSERT_TRUE(QDir().mkpath(root + "Settings/Old.ini.ixo-abcdef.part"));

    DoSe();
    const QStringList after = FilesBelow(root);
    QStringList temporaries;
    for (const QString& f : left)
        if (f.endsWith(".part"))
            temporaries << f;
    EXPECT_GE(temporaries.size(), saved.size() + 2) << left.join(' ').toStdString();
    for (const QString& f : temporaries)
        EXPECT_FALSE(after.contains(f)) << f.toStdString();
    for (const QString& f : saved) {   // the old file or the whole new one
        const qint64 size = QFileInfo::exists(root + f) ? QFileInfo(root + f).size() : -1;
        EXPECT_TRUE(size == oldSize[f] || size == body.size()) << f.toStdString() << " " << size;
    }
    for (const QString& f : QStringList{"Settings/notes.ixo-abcdef.parts", "Help/Manual.pdf.abcdef.part", "Help/Guide.pdf.ixo-abcdef.part",
                             live->fileName().mid(root.size())})
        EXPECT_TRUE(after.contains(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo(root + "Settings/Old.ini.ixo-abcdef.part").isDir());
    EXPECT_FALSE(QFile::exists(storeLeft));
}

TEST_F(StartupTest, UnwritableSettingsEndTheProgramWithAMessage)
{
    // A folder where the settings file should be makes the INI write test fail.
    DoSe();
    const QString ini = DataPaths.IxoSettingsPath;
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkpath(ini));
    EXPECT_EQ(CanIxoWriteToINIs(), 0);
    EXPECT_EQ(CanIxoWriteToRegistry(), -1);
    msgs.texts.clear();
    EXPECT_FALSE(StartProgram());
    settle();
    EXPECT_EQ(frmMain(), nullptr);
    ASSERT_FALSE(msgs.texts.isEmpty());
    EXPECT_TRUE(msgs.texts.last().contains(QDir::toNativeSeparators(QFileInfo(ini).absolutePath())))
        << msgs.texts.last().toStdString();
}

TEST_F(StartupTest, ASettingsFileSavedAsUtf16IsNamedAndKept)
{
    GetINIDetails();
    const QString ini = DataPaths.IxoSettingsPath;
    const QByteArray utf16 = test::Utf16Bytes("[Header]\r\nINI=312\r\n");
    ASSERT_TRUE(test::WriteBytes(ini, utf16));
    msgs.texts.clear();
    EXPECT_FALSE(StartProgram());
    settle();
    EXPECT_EQ(frmMain(), nullptr);
    ASSERT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
    for (const QString& part : {QDir::toNativeSeparators(ini), QString("it is saved as UTF-16"),
                                QString("save it as ANSI or UTF-8"), QString("remove it")})
        EXPECT_TRUE(msgs.texts[0].contains(part)) << msgs.texts[0].toStdString();
    EXPECT_FALSE(msgs.texts[0].contains("right to write"));
    EXPECT_TRUE(test::ReadBytes(ini) == utf16);
}

TEST_F(StartupTest, ALanguageFileThatIsNotTextIsNamedOrMadeAgain)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;   // the message that names it; null: made again
    };
    const Case cases[] = {
        {"UTF-16", test::Utf16Bytes("[Lang]\r\n8=Database Window\r\n"), "it is saved as UTF-16"},
        {"zero-filled", QByteArray(4096, '\0'), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        GetINIDetails();
        const QString lang = DataPaths.EnglishLanguagePath;
        ASSERT_TRUE(test::WriteBytes(lang, c.bytes));
        msgs.texts.clear();
        ASSERT_TRUE(StartProgram());
        settle();
        ASSERT_NE(frmMain(), nullptr);
        EXPECT_FALSE(msgs.texts.join("|").contains("curupt")) << msgs.texts.join("|").toStdString();
        if (c.told) {
            ASSERT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
            EXPECT_TRUE(msgs.texts[0].contains(QDir::toNativeSeparators(lang))) << msgs.texts[0].toStdString();
            EXPECT_TRUE(msgs.texts[0].contains(c.told)) << msgs.texts[0].toStdString();
            frmMain()->close();
            settle();
            EXPECT_TRUE(test::ReadBytes(lang) == c.bytes);
        } else {
            EXPECT_TRUE(test::ReadBytes(lang).startsWith("++++++++++++++++++++++++Please do not edit this file"));
            EXPECT_EQ(frmMain()->action("MnuStatsWin")->text(), "Statistics Window");
            frmMain()->close();
            settle();
        }
    }
}

// The catalogue is optional: one that is no text is named once, the start goes
// on, and it is neither made again nor written.
TEST_F(StartupTest, AGameCatalogueThatIsNotTextIsNamedOnceAndKept)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* form;
    } cases[] = {
        {"UTF-16", test::Utf16Bytes("[DrawSettings]\r\nRegions=0\r\n"), "(it is saved as UTF-16)"},
        {"UTF-32", test::Utf32Bytes("[DrawSettings]\r\nRegions=0\r\n"), "(it is saved as UTF-32)"},
        {"zero-filled", QByteArray(4096, '\0'), "(it holds NUL bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        GetINIDetails();
        const QString catalogue = DataPaths.DrawSettingsPath;
        ASSERT_TRUE(test::WriteBytes(catalogue, c.bytes));
        msgs.texts.clear();
        ASSERT_TRUE(StartProgram());
        settle();
        ASSERT_NE(frmMain(), nullptr);
        ASSERT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
        EXPECT_TRUE(msgs.texts[0].startsWith("The game catalogue " + QDir::toNativeSeparators(catalogue) +
                                             " is not saved as plain text " + c.form))
            << msgs.texts[0].toStdString();
        EXPECT_TRUE(msgs.texts[0].contains("save it as ANSI or UTF-8")) << msgs.texts[0].toStdString();
        frmMain()->close();
        settle();
        EXPECT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
        EXPECT_TRUE(test::ReadBytes(catalogue) == c.bytes);
    }
}

TEST_F(StartupTest, AHandEditOfTheUserStoreLosesNoKey)
{
    const QString store = platform::SettingsFilePath(QString::fromLatin1(kRegAppName));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    ASSERT_TRUE(test::WriteBytes(store, "[DataBase]\nDrawName=Euro \"Millions\n"
                                        "[Lang]\nCurrent=English\n"
                                        "[Settings]\nMainWidth=12000\nSplashScreen=True\n"));
    ASSERT_TRUE(StartProgram());
    settle();
    ASSERT_NE(frmMain(), nullptr);
    frmMain()->close();
    settle();
    const QSettings after(store, QSettings::IniFormat);
    const QStringList keys = after.allKeys();
    EXPECT_TRUE(keys.contains("Settings/MainWidth")) << keys.join(" ").toStdString();
    EXPECT_TRUE(keys.contains("Lang/Current")) << keys.join(" ").toStdString();
    EXPECT_EQ(after.value("Lang/Current").toString(), "English");
    EXPECT_FALSE(after.value("DataBase/DrawName").toString().contains("MainWidth"));
}

TEST_F(StartupTest, AZeroFilledUserStoreIsNamedAndNotWrittenThatRun)
{
    const QString store = platform::SettingsFilePath(QString::fromLatin1(kRegAppName));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    const QByteArray zeros(4096, '\0');
    ASSERT_TRUE(test::WriteBytes(store, zeros));
    msgs.texts.clear();
    ASSERT_TRUE(StartProgram());
    settle();
    ASSERT_NE(frmMain(), nullptr);
    // A choice made later in the run, as in Options.
    platform::SaveSetting(RegAppName, "Settings", "SplashScreen", "False");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "SplashScreen"), "False");
    frmMain()->close();
    settle();
    ASSERT_EQ(msgs.texts.size(), 1) << msgs.texts.join("|").toStdString();
    EXPECT_TRUE(msgs.texts[0].contains(QDir::toNativeSeparators(store))) << msgs.texts[0].toStdString();
    EXPECT_TRUE(msgs.texts[0].contains("it holds NUL bytes")) << msgs.texts[0].toStdString();
    EXPECT_TRUE(test::ReadBytes(store) == zeros) << "the store was written";
}

TEST_F(StartupTest, RecentChoiceSwitchesTheDrawFile)
{
    ASSERT_TRUE(StartProgram());
    settle();
    FrmMain* f = frmMain();
    ASSERT_NE(f, nullptr);
    const QString db = DataFolderInfo::Root() + "Databases/";
    QFile::copy(DataPaths.DataBasePath, db + "other.ixodbc");
    WriteIni("Game Information", "Name", "Custom Game", db + "other.ixodbc");
    Recents = {DataPaths.DrawFileName, "other.ixodbc", "", "", "", ""};
    f->MakeRecntsMenus();
    EXPECT_EQ(f->action("mnurecents1")->text(), "Custom Game  (other.ixodbc)");
    EXPECT_TRUE(f->action("mnurecents0")->isEnabled());
    EXPECT_TRUE(f->action("mnurecents1")->isVisible());
    EXPECT_FALSE(f->action("mnurecents2")->isVisible());

    msgs.setAnswer(platform::MsgResult::No);
    f->ChooseRecent(1);
    EXPECT_EQ(Recents[0], DataPaths.DrawFileName);
    msgs.setAnswer(platform::MsgResult::Yes);
    msgs.texts.clear();
    f->ChooseRecent(1);
    settle();
    ASSERT_FALSE(msgs.texts.isEmpty());
    EXPECT_EQ(msgs.texts.first(), "This will change Ixo's database file to Custom Game, are you sure?.");
    EXPECT_EQ(Recents[0], "other.ixodbc");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Recents", "1"), "other.ixodbc");
    EXPECT_EQ(DataPaths.DrawFileName, "other.ixodbc");
    EXPECT_EQ(f->windowTitle(), "Ixoran United Kingdom Custom Game");
    EXPECT_NE(f->loadedWindow(FrameWindow::MainWindow), nullptr);
}

QImage IconImage(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage OurIcon(int size)
{
    return QImage(QStringLiteral(":/ixoran/icons/ixoran-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, IsTheLotteryBallsAtEverySize)
{
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : ApplicationIconSizes()) {
        const QImage ours = OurIcon(size);
        ASSERT_EQ(ours.size(), QSize(size, size)) << size;
        EXPECT_EQ(IconImage(icon, size), ours) << size;
    }
    // Drawn for the program: transparent corners around a blue, a yellow and a red ball.
    const QImage big = OurIcon(256);
    EXPECT_EQ(qAlpha(big.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(big.pixel(255, 0)), 0);
    int blue = 0, yellow = 0, red = 0;
    for (int y = 0; y < 256; y += 2)
        for (int x = 0; x < 256; x += 2) {
            const QColor c = big.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            blue += c.blue() > 150 && c.red() < 80;
            yellow += c.red() > 180 && c.green() > 140 && c.blue() < 60;
            red += c.red() > 160 && c.green() < 70 && c.blue() < 70;
        }
    EXPECT_GT(blue, 500);
    EXPECT_GT(yellow, 500);
    EXPECT_GT(red, 500);
}

TEST_F(StartupTest, EveryWindowCarriesTheProgramsIcon)
{
    InstallApplicationIcon();
    EXPECT_EQ(IconImage(QApplication::windowIcon(), 32), OurIcon(32));
    ASSERT_TRUE(StartProgram());
    settle();
    ASSERT_NE(frmMain(), nullptr);
    FrmWheel* report = OpenReportWindow("Numbers Due To Appear");
    report->SaveFile();
    ShowOptionsDialog(frmMain());
    platform::MessageRequest ask;
    ask.text = "Go on?";
    std::unique_ptr<QMessageBox> box(platform::NewMessageBox(ask));
    std::unique_ptr<QDialog> input(platform::NewInputDialog("How many?", "Ixo", "1"));
    const QList<QWidget*> windows = {frmMain(), report, SaveDialog(), OptionsDialog(), box.get(), input.get()};
    for (QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isWindow()) << w->metaObject()->className();
        EXPECT_EQ(IconImage(w->windowIcon(), 32), OurIcon(32)) << w->metaObject()->className();
    }
    SaveDialog()->close();
    OptionsDialog()->close();
    report->close();
}

} // namespace
} // namespace ixo

