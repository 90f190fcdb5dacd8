// Windows used together: after a game switch every open window shows the new game.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "chartkit/chartviewer.h"
#include "charts/graph_options.h"
#include "common/test_support.h"
#include "core/core_state.h"
#include "core/default_catalogue.h"
#include "core/file_access.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "filters/sorted_window.h"
#include "frame/startup.h"
#include "mainwindow/main_window.h"
#include "core/main_window_state.h"
#include "manager/database_window.h"
#include "platform/settings_store.h"
#include "statistics/large_graph_window.h"
#include "statistics/statistic_window.h"
#include "wheels/frm_wheels.h"
#include "wheels/pool_boxes.h"
#include "wheels/wheel_state.h"

namespace ixo {
namespace {

// Both game files are copied into the Databases folder by SetUp. The 6/59 one is saved as the
// active draw file, so every test starts on it and switches to the 6/49 one or to files it writes
// itself.
const QString kGame59 = QStringLiteral("lotto_6of59.ixodb");
const QString kGame49 = QStringLiteral("lotto_6of49.ixodb");

// Each test starts from the same ground. Every global the frame reads is reset, a fresh data home
// gets both game files and a one-wheel Wheels6.ini, the 6/59 file is made the active draw file,
// and a reload is left pending so the first main window loads it.
class WindowsAgree : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixed English/UK locale keeps the number and date text compared in captions and
        // reports the same on every machine; TearDown puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        test::FreshDataHome();
        // Saved settings under the application name are cleared before the resets below, so state
        // rebuilt from settings starts empty in each test.
        platform::DeleteSetting(RegAppName, QString());
        ResetCoreState();
        ResetCurrentGameRecord();
        ResetRunFlags();
        ResetFrameState();
        ResetDatabaseState();
        ResetGraphOptions();
        ResetMainWindowState();
        ResetWheelState();
        // Fills DataPaths, whose working path the next line needs. The second call further down
        // reads the draw file name saved in between, which later checks expect to be the 6/59
        // file.
        GetINIDetails();
        const QString db = DataPaths.Draws_WorkingPath + "Databases/";
        QDir().mkpath(db);
        // A failed copy ends SetUp at once, so no test runs against a half-built data home.
        for (const QString& f : {kGame59, kGame49})
            ASSERT_TRUE(QFile::copy(test::TestDataFile("frame/" + f), db + f));
        // A full wheel of 6 from 7 numbers.
        ASSERT_TRUE(WriteTextLines(DataPaths.Draws_WorkingPath + "Settings/Wheels6.ini",
                                   {"[Wheels]", "wheelcount=1", "[1]", "S=7,7,6,3,7", "T=a", "1=1|2|3|4|5|6|7"}));
        platform::SaveSetting(RegAppName, kDataBaseSection, "DrawFileName", kGame59);
        GetINIDetails();
        DoSe();
        // With a reload pending, the main window reads the draw file on its first activation;
        // waitForLoad waits for this flag to clear again.
        DrawsReloadPending = true;
    }
    // Deleting a null pointer does nothing, so tests that never opened the large graph window tear
    // down the same way.
    void TearDown() override
    {
        delete LargeGraphWindow();
        QLocale::setDefault(QLocale::c());
    }

    // Runs the event loop until the frame's main window has loaded `rows` draws.
    MainWindow* waitForLoad(FrmMain& frame, int rows)
    {
        // Polls at most 200 passes of the event loop. A main window counts as loaded only when it
        // exists, has finished loading, shows exactly `rows` draws and no reload is pending.
        // Otherwise it returns nullptr, which every caller asserts on.
        for (int i = 0; i < 200; ++i) {
            QCoreApplication::processEvents();
            // Before the frame creates its main window this is null, and qobject_cast of null
            // stays null, so the check below covers it.
            auto* main = qobject_cast<MainWindow*>(frame.loadedWindow(FrameWindow::MainWindow));
            if (main && !main->Loading() && main->DrawRowCount() == rows && !DrawsReloadPending)
                return main;
        }
        return nullptr;
    }

    // The frame on screen with its main window loaded (40 draws), or nullptr.
    MainWindow* openMainWindow(FrmMain& frame)
    {
        frame.resize(1200, 900);
        frame.show();
        frame.ShowWindow(FrameWindow::MainWindow);
        // Both copied game files hold 40 draws, the count the waits after a switch between them
        // also use.
        return waitForLoad(frame, 40);
    }

    // Records every message text the code under test shows and gives the scripted answer to any
    // question. The tests join the texts into failure output and clear them before each step they
    // check.
    test::ScriptedMessages messages;
};

// A picture for looking at when IXO_SHOT_DIR names a folder.
void Shot(QWidget* w, const QString& name)
{
    // Pictures are only written when the variable names a folder and the widget exists; otherwise
    // the call does nothing, so normal runs leave no files.
    const QString dir = qEnvironmentVariable("IXO_SHOT_DIR");
    if (!dir.isEmpty() && w)
        w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

// Bars of the statistics window's all-numbers chart.
int AllNumberBars(const StatisticWindow& w)
{
    // Counts every image-map spot whose title starts with "[BarAll]", over all chart viewers; the
    // bool adds 0 or 1. A loaded 6/59 game gives 59, one bar per number of the pool.
    int bars = 0;
    for (const chartkit::ChartViewer* v : w.ChartViewer1)
        for (const chartkit::HotSpot& s : v->imageMap().spots)
            bars += s.title().startsWith("[BarAll]");
    return bars;
}

QStringList BoxNumbers(const Frm_Wheels& w, int count)
{
    // Reads the first `count` number boxes of the wheel in order, empty boxes included, so callers
    // can check each one.
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << w.numberBox(i)->text();
    return out;
}

TEST_F(WindowsAgree, EveryOpenWindowShowsTheNewGameAfterASwitch)
{
    FrmMain frame;
    frame.resize(1200, 900);
    frame.show();
    frame.ShowWindow(FrameWindow::MainWindow);
    // On failure the shown messages are printed joined by "|", which usually tells why the load
    // did not finish.
    ASSERT_NE(waitForLoad(frame, 40), nullptr) << messages.texts.join("|").toStdString();
    // The first load of the session is announced as a plain load, not a switch.
    EXPECT_EQ(ChangeNotice::Instance().LastChange(), DrawsChange::Load);

    // ShowWindow hands back the child widget; a cast to the wrong type gives null, which the
    // assert below catches for all four windows.
    auto* stats = qobject_cast<StatisticWindow*>(frame.ShowWindow(FrameWindow::StatisticWindow));
    auto* wheels = qobject_cast<Frm_Wheels*>(frame.ShowWindow(FrameWindow::Frm_Wheels));
    auto* sorted = qobject_cast<SortedWindow*>(frame.ShowWindow(FrameWindow::SortedWindow));
    auto* files = qobject_cast<manager::DataBaseWindow*>(frame.ShowWindow(FrameWindow::DataBaseWindow));
    ASSERT_TRUE(stats && wheels && sorted && files);
    // Lets the newly shown windows handle their pending events before their contents are read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(sorted->LastReload().isEmpty());
    // The first sorted line of the 6/59 game, kept to prove the list is rebuilt from the new game
    // after the switch.
    const QString oldFirstLine = sorted->LastReload().ListLine(0);
    ShowLargeGraph(LargeGraphHost{});
    ASSERT_NE(LargeGraphWindow(), nullptr);
    EXPECT_EQ(LargeGraphWindow()->windowTitle(), "United Kingdom Lotto Fifty Nine");

    // Numbers of the 6/59 game above 49 in the wheel's boxes and its tickets.
    wheels->Load();
    // Picks the only wheel in Wheels6.ini, 6 from 7 numbers, whose seven boxes are filled below.
    wheels->List2_Click(0);
    // Six numbers above 49 and one inside it, so after the switch to 6/49 the boxes show whether
    // out-of-pool numbers are dropped.
    const QStringList typed = {"50", "51", "52", "53", "54", "55", "07"};
    for (int i = 0; i < typed.size(); ++i)
        wheels->numberBox(i)->setText(typed[i]);
    wheels->GenerateiT_Click();
    ASSERT_GT(wheels->lstWheel()->topLevelItemCount(), 0);
    EXPECT_EQ(AllNumberBars(*stats), 59);
    Shot(&frame, "windows_before_switch");
    Shot(LargeGraphWindow(), "large_graph");

    // Snapshot of the notices sent so far; the switch must add exactly one.
    const int sent = ChangeNotice::Instance().SentCount();
    frame.LoadDrawFile(kGame49);
    ASSERT_NE(waitForLoad(frame, 40), nullptr);
    EXPECT_EQ(CurrentGame.Pool, 49);
    // One notice for the whole switch.
    EXPECT_EQ(ChangeNotice::Instance().SentCount(), sent + 1);
    EXPECT_EQ(ChangeNotice::Instance().LastChange(), DrawsChange::GameSwitch);

    // The statistics chart is redrawn for the new pool without being reopened: 49 bars.
    EXPECT_EQ(AllNumberBars(*stats), 49);
    // The copy of the old game's chart went with the old main window.
    QCoreApplication::processEvents();
    EXPECT_EQ(LargeGraphWindow(), nullptr);
    EXPECT_EQ(files->SelectedFileName(), kGame49);
    EXPECT_TRUE(files->windowTitle().endsWith(kGame49)) << files->windowTitle().toStdString();

    EXPECT_EQ(wheels->windowTitle(), "Wheels - 6-49");
    // Each box is empty or within 1..49, so 50 to 55 were cleared; an empty text also passes,
    // since toInt is not reached for it.
    for (const QString& t : BoxNumbers(*wheels, 7))
        EXPECT_TRUE(t.isEmpty() || (t.toInt() >= 1 && t.toInt() <= 49)) << t.toStdString();
    // The wheel's tickets from the old game are gone and the message box asks for Generate again.
    EXPECT_EQ(wheels->lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(BoxPlainText(wheels->rtb1()).contains("press Generate")) << BoxPlainText(wheels->rtb1()).toStdString();

    // The filter window drops the old game's draws and offers the new game's numbers.
    EXPECT_TRUE(sorted->LastReload().isEmpty());
    EXPECT_EQ(sorted->List5()->model()->rowCount(), 0);
    EXPECT_TRUE(sorted->TxtResultsBox()->toPlainText().contains("Press Generate"));
    // 50 entries: "All" first, then one per number of the 49 pool.
    EXPECT_EQ(sorted->CmbBF(0)->count(), 50);   // "All" and 1..49
    EXPECT_TRUE(sorted->windowTitle().endsWith(CurrentGame.DrawName)) << sorted->windowTitle().toStdString();
    // Regenerating with the new game gives its 40 draws, and its first line must differ from the
    // old game's.
    sorted->GenerateiT_Click();
    ASSERT_EQ(sorted->LastReload().size(), 40);
    EXPECT_NE(sorted->LastReload().ListLine(0), oldFirstLine);
    Shot(&frame, "windows_after_switch");

    // A file added meanwhile is listed when the Database window comes to the front.
    const int listed = files->list()->count();
    ASSERT_TRUE(QFile::copy(test::TestDataFile("frame/" + kGame49),
                            DataPaths.Draws_WorkingPath + "Databases/another.ixodb"));
    auto* sub = qobject_cast<QMdiSubWindow*>(files->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Another window is made active first, so bringing the Database window forward afterwards is a
    // real activation, which must re-read the folder.
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(stats->parentWidget()));
    // The 6/59 file is selected between the two activations; after the new listing it must still
    // be the selected one.
    ASSERT_TRUE(files->SelectFile(kGame59));   // the user's choice survives the new listing
    frame.mdiArea()->setActiveSubWindow(sub);
    EXPECT_EQ(files->list()->count(), listed + 1);
    EXPECT_EQ(files->SelectedFileName(), kGame59);
}

// A draw filter's counts are shared: every header names the filtered draws and
// says a filter is in force, until the next full load takes the mark away.
TEST_F(WindowsAgree, EveryHeaderNamesTheFilteredDrawsUntilTheNextFullLoad)
{
    FrmMain frame;
    // openMainWindow shows the frame, opens the main window and waits for the 40 draws, as the
    // first test does by hand.
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* stats = qobject_cast<StatisticWindow*>(frame.ShowWindow(FrameWindow::StatisticWindow));
    auto* sorted = qobject_cast<SortedWindow*>(frame.ShowWindow(FrameWindow::SortedWindow));
    ASSERT_TRUE(stats && sorted);
    QCoreApplication::processEvents();
    ASSERT_EQ(sorted->LastReload().size(), 40);
    EXPECT_EQ(stats->windowTitle(), "Ixo Statistics");

    // Restricts the first ball filter to the number 7, so only draws holding 7 stay in the shared
    // count.
    sorted->CmbBF(0)->setCurrentText("7");
    sorted->GenerateiT_Click();
    QCoreApplication::processEvents();
    // DrawCount is the shared count every window reads; it must now be strictly between 0 and 40,
    // or the filter did nothing or removed all draws.
    const int kept = DrawCount;
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 40);
    const QString n = QString::number(kept);
    // The exact mark every header must carry. For example with 6 draws kept it reads "Draw filter
    // in force: 6 of 40 draws, Ball 7".
    const QString note = "Draw filter in force: " + n + " of 40 draws, Ball 7";
    // Builds the named report in the main window and returns its plain text, so each check sees
    // freshly built text, not an old report.
    auto report = [&](const QString& name) {
        main->SetReportName(name);
        main->MakeReports();
        return BoxPlainText(main->ReportsBox()->document());
    };
    // Checks all four places the filter must show: the main caption after its draw count, the
    // statistics title, and the range and period lines of the frequency and due reports. `when`
    // labels each failure.
    auto checkFiltered = [&](const char* when) {
        EXPECT_TRUE(main->windowTitle().endsWith(" : Draw Count " + n + " : " + note)) << when << main->windowTitle().toStdString();
        EXPECT_EQ(stats->windowTitle(), "Ixo Statistics : " + note) << when;
        const QString frequency = report("Number Frequency");
        EXPECT_TRUE(frequency.contains("Range draw 1 to draw " + n + " (" + note + ")")) << when << frequency.left(200).toStdString();
        EXPECT_TRUE(frequency.contains(" times in " + n + " draws.")) << when;
        const QString due = report("Numbers Due to Appear");
        EXPECT_TRUE(due.contains("calculated from draw 1 to draw " + n + " (" + note + ")")) << when << due.left(200).toStdString();
        EXPECT_TRUE(due.contains("calculations from a " + n + " draw period")) << when << due.left(300).toStdString();
    };
    checkFiltered("after the filter");
    Shot(main->parentWidget(), "filter_in_force_main");
    Shot(stats->parentWidget(), "filter_in_force_statistics");
    // Moving through the main window's draws keeps the counted draws.
    main->cmdFirst_Click();
    main->cmdNext_Click();
    main->cmdLast_Click();
    main->Scan();
    EXPECT_EQ(DrawCount, kept);
    checkFiltered("after moving through the draws");

    // The next full load: all 40 draws, no mark anywhere.
    DrawsReloadPending = true;
    main->Form_Activate();
    ASSERT_EQ(waitForLoad(frame, 40), main);
    EXPECT_EQ(DrawCount, 40);
    EXPECT_TRUE(main->windowTitle().endsWith(" : Draw Count 40")) << main->windowTitle().toStdString();
    EXPECT_EQ(stats->windowTitle(), "Ixo Statistics");
    const QString frequency = report("Number Frequency");
    EXPECT_TRUE(frequency.contains("Range draw 1 to draw 40")) << frequency.left(200).toStdString();
    // Once all draws are loaded again, neither report may mention a filter anywhere.
    EXPECT_FALSE(frequency.contains("filter"));
    EXPECT_FALSE(report("Numbers Due to Appear").contains("filter"));
}

// A Load Draw of a file that cannot be used changes nothing the player sees:
// every window, the frame's caption, the active file and Recent Draws stay
// those of the game loaded before, and the file is left byte for byte.
TEST_F(WindowsAgree, ALoadDrawThatIsRefusedKeepsTheGameInEveryWindow)
{
    FrmMain frame;
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* stats = qobject_cast<StatisticWindow*>(frame.ShowWindow(FrameWindow::StatisticWindow));
    ASSERT_NE(stats, nullptr);
    QCoreApplication::processEvents();
    const QString caption = main->windowTitle();
    const QString frameCaption = frame.windowTitle();
    ASSERT_EQ(AllNumberBars(*stats), 59);

    // Three unusable variants are built from the 6/49 file: UTF-16 text, a Pick value that is not
    // a plain count, and a tab after the draw marker.
    const QByteArray game49 = test::ReadBytes(test::TestDataFile("frame/" + kGame49));
    const QByteArray utf16 = test::Utf16Bytes(game49);
    QByteArray pick6C = game49;
    pick6C.replace("Pick=6", "Pick=6C");
    QByteArray tabMarker = game49;
    tabMarker.replace("[Draw Start]", "[Draw Start]\t");
    // Six recent slots with the two real games in the first two; saving and rebuilding the menus
    // gives a known state to compare after each refusal.
    Recents = {kGame59, kGame49, "", "", "", ""};
    SaveRecents();
    frame.MakeRecntsMenus();
    // Each case pairs a file name and its bytes with the text the refusal message must contain.
    const struct {
        const char* name;
        QByteArray bytes;
        QString why;  // the first line of the message
    } cases[] = {
        {"utf16.ixodb", utf16, "is not saved as plain text (it is saved as UTF-16)"},
        {"pick6c.ixodb", pick6C, "Pick=6C is not a count of numbers drawn"},
        {"tab.ixodb", tabMarker, "no line of it reads exactly [Draw Start]"},
    };
    // For each file: write it, load it, and expect exactly one message naming its full path and
    // reason. No change notice may be sent, and captions, active file, saved setting, pool, chart,
    // file bytes and recent slots must all stay those of 6/59.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = DataPaths.Draws_WorkingPath + "Databases/" + c.name;
        ASSERT_TRUE(test::WriteBytes(path, c.bytes));
        messages.texts.clear();
        const int sent = ChangeNotice::Instance().SentCount();
        frame.LoadDrawFile(c.name);
        // The old game's 40 draws are still shown after the refusal, so waiting for 40 rows proves
        // the frame stayed usable.
        main = waitForLoad(frame, 40);
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(messages.texts.size(), 1) << messages.texts.join("|").toStdString();
        EXPECT_TRUE(messages.texts[0].contains(path)) << messages.texts[0].toStdString();
        EXPECT_TRUE(messages.texts[0].contains(c.why)) << messages.texts[0].toStdString();
        EXPECT_TRUE(messages.texts[0].endsWith("The draws loaded before are kept."));
        EXPECT_EQ(ChangeNotice::Instance().SentCount(), sent);  // nothing changed
        EXPECT_EQ(main->windowTitle(), caption);
        EXPECT_EQ(frame.windowTitle(), frameCaption);
        EXPECT_EQ(DataPaths.DrawFileName, kGame59);
        EXPECT_EQ(platform::GetSetting(RegAppName, kDataBaseSection, "DrawFileName"), kGame59);
        EXPECT_EQ(CurrentGame.Pool, 59);
        EXPECT_EQ(AllNumberBars(*stats), 59);
        EXPECT_EQ(test::ReadBytes(path), c.bytes);
        EXPECT_EQ(Recents, (RecentSlots{kGame59, kGame49, "", "", "", ""}));
        EXPECT_EQ(platform::GetSetting(RegAppName, "Recents", "1"), kGame59);
        EXPECT_EQ(frame.action("mnurecents0")->data().toString(), kGame59);
        // The third recent slot stays empty and hidden, so no refused file was added to Recent
        // Draws.
        EXPECT_FALSE(frame.action("mnurecents2")->isVisible());
    }
    // Chosen from Recent Draws, such a file is named at once, with no question.
    Recents = {kGame59, "pick6c.ixodb", "", "", "", ""};
    frame.MakeRecntsMenus();
    messages.texts.clear();
    frame.ChooseRecent(1);
    // Exactly one message, built by the same refusal text function from the full path, and no
    // question before it.
    EXPECT_EQ(messages.texts, QStringList{DrawFileRefusalText(DataPaths.Draws_WorkingPath + "Databases/pick6c.ixodb")});
    EXPECT_EQ(DataPaths.DrawFileName, kGame59);
}

// A file without a header, loaded after a game with one, is its own game in
// every window: read as 5 numbers from 55 by the load and by the draw filter,
// named by its file name, with no region of the game before.
TEST_F(WindowsAgree, AFileWithoutAHeaderIsItsOwnGameInEveryWindow)
{
    FrmMain frame;
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* stats = qobject_cast<StatisticWindow*>(frame.ShowWindow(FrameWindow::StatisticWindow));
    auto* sorted = qobject_cast<SortedWindow*>(frame.ShowWindow(FrameWindow::SortedWindow));
    ASSERT_TRUE(stats && sorted);
    QCoreApplication::processEvents();
    ASSERT_EQ(AllNumberBars(*stats), 59);

    // A file of only the draw marker and 12 draws. For i = 1 the line is "01 11 21 31 41
    // 01/03/20": five numbers, the highest being 52 at i = 12, then a date.
    QStringList lines{"[Draw Start]"};
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6/03/20").arg(i, 2, 10, QChar('0')).arg(i + 10).arg(i + 20)
                     .arg(i + 30).arg(i + 40).arg(i, 2, 10, QChar('0'));
    // CRLF line ends and Latin-1 bytes, kept to compare byte for byte after loading.
    const QByteArray bytes = (lines.join("\r\n") + "\r\n").toLatin1();
    const QString name = "headless.ixodb";
    ASSERT_TRUE(test::WriteBytes(DataPaths.Draws_WorkingPath + "Databases/" + name, bytes));
    frame.LoadDrawFile(name);
    main = waitForLoad(frame, 12);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    // With every filter left open, generating keeps all 12 draws, which shows the filter reads the
    // file as the same game as the load.
    sorted->GenerateiT_Click();   // every filter open
    QCoreApplication::processEvents();

    EXPECT_EQ(sorted->LastReload().size(), 12);
    EXPECT_EQ(DrawCount, 12);
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.Pool, 55);
    const QString caption = main->windowTitle();
    EXPECT_TRUE(caption.endsWith(" " + name + " : 5/55 : Draw Count 12")) << caption.toStdString();
    // The frame's caption shows only the file name, with no region left from the 6/59 game.
    EXPECT_EQ(frame.windowTitle(), "Ixoran " + name);
    EXPECT_TRUE(sorted->windowTitle().endsWith(name)) << sorted->windowTitle().toStdString();
    EXPECT_EQ(AllNumberBars(*stats), 55);
    // 56 entries: "All" and one per number of the 55 pool.
    EXPECT_EQ(sorted->CmbBF(0)->count(), 56);   // "All" and 1..55
    // The next window opened reads the same game.
    main->Form_Activate();
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_EQ(test::ReadBytes(DataPaths.Draws_WorkingPath + "Databases/" + name), bytes);
    Shot(&frame, "headless_file");
}

// A draw file and a catalogue record saved as UTF-8 without a mark show their
// letters in every window, and the load writes nothing into either.
TEST_F(WindowsAgree, LettersOfAFileInUtf8WithoutAMarkShowInEveryWindow)
{
    // Names with letters outside ASCII, for checking that UTF-8 text without a byte order mark is
    // read as UTF-8.
    const QString name = QString::fromUtf8("Großbritannien Città"), region = QString::fromUtf8("Österreich");
    const QString bonus = QString::fromUtf8("Glückszahl");
    QStringList catalogue = DefaultCatalogueLines();
    // Finds the catalogue line whose value starts with 703*; the test's draw file uses ID 703.
    const qsizetype record = catalogue.indexOf(QRegularExpression("^D\\d+=703\\*.*"));
    ASSERT_GE(record, 0);
    // The record names the bonus ball; the region shown is the header's.
    catalogue[record] = catalogue[record].section(u'=', 0, 0) + "=703*AT*AT**Lotto*Y*6*49*" + bonus +
                        "*43***.*C*C*C*C*.*.*.*.*.*C*.*.*.*.*.*.*.*.*.*.*.*.*.*54*.*0";
    // toUtf8 writes no byte order mark; CRLF line ends as in the other files.
    const QByteArray catalogueBytes = (catalogue.join("\r\n") + "\r\n").toUtf8();
    ASSERT_TRUE(test::WriteBytes(DataPaths.DrawSettingsPath, catalogueBytes));

    QStringList lines{"[Game Information]", "ID=703", "Name=" + name, "Region=" + region, "Pick=6", "Pool=49",
                      "BB1=1", "BB1Pool=0", "BB2=0", "BB2Pool=0", "DateFormat=DD/MM/YY",
                      "OfficialWebsite=https://example.org/results", "[Draw Start]"};
    // Twelve draws of seven numbers and a date. For i = 1 the line is "01 11 21 31 36 38 06
    // 01/03/20": six main numbers, then the bonus ball.
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8/03/20").arg(i, 2, 10, QChar('0')).arg(i + 10).arg(i + 20)
                     .arg(i + 30).arg(i + 35).arg(i + 37).arg(i + 5, 2, 10, QChar('0')).arg(i, 2, 10, QChar('0'));
    const QByteArray bytes = (lines.join("\r\n") + "\r\n").toUtf8();
    const QString path = DataPaths.Draws_WorkingPath + "Databases/703.ixodb";
    ASSERT_TRUE(test::WriteBytes(path, bytes));

    // The frame is opened after both files are written, so it starts on 6/59 and the 703 file
    // arrives as a switch.
    FrmMain frame;
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* sorted = qobject_cast<SortedWindow*>(frame.ShowWindow(FrameWindow::SortedWindow));
    auto* files = qobject_cast<manager::DataBaseWindow*>(frame.ShowWindow(FrameWindow::DataBaseWindow));
    ASSERT_TRUE(sorted && files);
    QCoreApplication::processEvents();
    frame.LoadDrawFile("703.ixodb");
    main = waitForLoad(frame, 12);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    main->Label2_Click(2);   // the draw information of the last draw

    // The full game name the frame and draw information show is the header's region followed by
    // its name.
    const QString game = region + " " + name;
    EXPECT_EQ(frame.windowTitle().toStdString(), ("Ixoran " + game).toStdString());
    EXPECT_TRUE(main->windowTitle().contains(" " + name + " : 6/49+Bonus : Draw Count 12"))
        << main->windowTitle().toStdString();
    const QString info = main->DrawInfoBox()->toPlainText();
    // Matches "Draw Name:" followed by any spacing, the escaped game name and a line end, so the
    // name must stand whole on its line.
    EXPECT_TRUE(info.contains(QRegularExpression("Draw Name:\\s*" + QRegularExpression::escape(game) + "\\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains("5 of 6 + " + bonus)) << info.toStdString();
    EXPECT_EQ(sorted->windowTitle().toStdString(), ("Sorted Draws " + name).toStdString());
    EXPECT_EQ(files->SelectedFileName(), "703.ixodb");
    EXPECT_EQ(files->LoadedForm().name.toStdString(), name.toStdString());
    EXPECT_EQ(files->LoadedForm().regionName.toStdString(), region.toStdString());
    EXPECT_EQ(files->LoadedForm().bb1Name.toStdString(), bonus.toStdString());
    const QString summary = files->summary()->toPlainText();
    // Each value must appear after whitespace and end its line in the summary; the region is shown
    // after its code from the catalogue record.
    for (const QString& shown : {name, "AT " + region, bonus})
        EXPECT_TRUE(summary.contains(QRegularExpression("\\s" + QRegularExpression::escape(shown) + "\\n")))
            << shown.toStdString() << " in " << summary.toStdString();
    // The recent menu entry shows the game name, two spaces, then the file name in brackets.
    EXPECT_EQ(frame.action("mnurecents0")->text().toStdString(), (name + "  (703.ixodb)").toStdString());
    // Both files must be byte for byte as written, so loading rewrote neither of them.
    EXPECT_EQ(test::ReadBytes(path), bytes);
    EXPECT_EQ(test::ReadBytes(DataPaths.DrawSettingsPath), catalogueBytes);
    Shot(&frame, "utf8_letters");
}

// Yes to the pool question holds at once: the caption and the charts show the
// ball that passed the old pool, after one question.
TEST_F(WindowsAgree, AConfirmedPoolShowsInEveryWindowAtOnce)
{
    FrmMain frame;
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* stats = qobject_cast<StatisticWindow*>(frame.ShowWindow(FrameWindow::StatisticWindow));
    ASSERT_NE(stats, nullptr);
    QByteArray with50 = test::ReadBytes(test::TestDataFile("frame/" + kGame49));
    // Only the last number of one draw is raised from 49 to 50, so the file breaks the 6/49
    // header's pool by one ball.
    with50.replace("03 09 17 44 48 49 04/01/20", "03 09 17 44 48 50 04/01/20");
    const QString path = DataPaths.Draws_WorkingPath + "Databases/with50.ixodb";
    ASSERT_TRUE(test::WriteBytes(path, with50));
    messages.texts.clear();
    // The answer must be set before the load, since the pool question is asked during it.
    messages.setAnswer(platform::MsgResult::Yes);
    frame.LoadDrawFile("with50.ixodb");
    main = waitForLoad(frame, 40);
    ASSERT_NE(main, nullptr);
    // The question must have been asked exactly once during the whole load.
    EXPECT_EQ(messages.texts.filter("Does this draw have a pool of 50 numbers?").size(), 1)
        << messages.texts.join("|").toStdString();
    EXPECT_EQ(CurrentGame.Pool, 50);
    EXPECT_TRUE(main->windowTitle().contains("6/50")) << main->windowTitle().toStdString();
    EXPECT_EQ(AllNumberBars(*stats), 50);
    // Yes is written back into the file's header as a pool of 50.
    EXPECT_EQ(ReadIni("Game Information", "Pool", QString(), path), "50");
    Shot(&frame, "confirmed_pool");
}

// Coming back to the program keeps the page the player chose; another child
// window coming forward and going again shows the main window afresh.
TEST_F(WindowsAgree, TheMainWindowKeepsItsPageWhenTheFrameRegainsTheFocus)
{
    FrmMain frame;
    MainWindow* main = openMainWindow(frame);
    ASSERT_NE(main, nullptr) << messages.texts.join("|").toStdString();
    auto* sub = qobject_cast<QMdiSubWindow*>(main->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Moves the main window off its first page, so a reset to page 0 can be seen.
    main->Label2_Click(2);

    QMdiArea* area = frame.mdiArea();
    // Emitting the area's activation signal directly stands for the frame losing and regaining
    // focus; the page must survive this.
    emit area->subWindowActivated(nullptr);  // the frame loses the desktop's focus
    emit area->subWindowActivated(sub);      // and gets it back
    QCoreApplication::processEvents();
    EXPECT_EQ(main->CurrentPage(), 2);

    ASSERT_NE(frame.ShowWindow(FrameWindow::StatisticWindow), nullptr);
    QCoreApplication::processEvents();
    // Another child window came forward in between, so activating the main window again shows it
    // afresh on page 0.
    area->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->CurrentPage(), 0);
}

TEST(PoolBoxes, NumbersOutsideThePoolAreDropped)
{
    struct Case {
        QString text;
        bool kept;
    };
    // Eight boxes against a pool of 49. "07", "49" and "1" are in range and kept, and the empty
    // box is kept as empty. "50", "0", "-3" and "x" are cleared: 4 drops.
    const Case cases[] = {{"07", true}, {"49", true}, {"1", true}, {"50", false}, {"0", false},
                          {"-3", false}, {"x", false}, {"", true}};
    // Brace initialisation starts every box with empty text before the cases are copied in.
    NumberBoxes boxes{};
    for (size_t i = 0; i < std::size(cases); ++i)
        boxes[i].text = cases[i].text;
    const NumberBoxes before = boxes;
    EXPECT_EQ(DropNumbersOutsidePool(boxes, 49), 4);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(boxes[i].text, cases[i].kept ? cases[i].text : QString()) << cases[i].text.toStdString();
    // Over all 8 boxes the cleared ones differ from before; over the first 3, all kept, nothing
    // differs.
    EXPECT_TRUE(BoxNumbersDiffer(before, boxes, 8));
    EXPECT_FALSE(BoxNumbersDiffer(before, boxes, 3));
}

} // namespace
} // namespace ixo
