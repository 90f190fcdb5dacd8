// The main window offscreen: start-up on the default draw file, the draw
// information tab, navigation and filters on the real history, the toolbar.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QLabel>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "database/database.h"
#include "filters/draw_filter.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/report_commands.h"
#include "frame/startup.h"
#include "mainwindow/graph_area.h"
#include "charts/graph_options.h"
#include "chartkit/chartviewer.h"
#include "mainwindow/main_window.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

using namespace ixo;

// Declared inside Qt's namespace so googletest finds it by argument lookup and prints a failing
// QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Five passes let queued calls, and events those calls post in turn, run before the next
// assertion.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixed English (UK) locale keeps thousands separators such as "1,857,177" and the date
        // forms the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Each test on its own empty data folder and registry.
        test::FreshDataHome();
        // Removes every stored setting of the application, so settings saved by an earlier test
        // cannot reach this one.
        platform::DeleteSetting(RegAppName, QString());
        ResetCoreState();
        ResetRunFlags();
        ResetFrameState();
        ResetDatabaseState();
        ResetGraphOptions();
        ResetMainWindowState();
    }
    void TearDown() override
    {
        // Report windows stay open after a test, so they are deleted here together with the main
        // window.
        for (FrmWheel* w : OpenReportWindows())
            delete w;
        delete window;
        // Report procedures replaced by a test are put back, and the LOWESS panel procedure is
        // emptied, so no substitute reaches the next test.
        ResetReportProcedures();
        SetPanelReportProcedure(PanelReport::Lowess, {});
        QLocale::setDefault(QLocale::c());
    }

    // Start-up as the frame runs it, then the window on `drawFile` (a file of
    // tests/data copied into the Databases folder), or on the default file.
    MainWindow* Open(const QString& drawFile = QString())
    {
        if (!drawFile.isEmpty()) {
            // Fills DataPaths before the target path is built from Draws_WorkingPath.
            GetINIDetails();
            const QString target = DataPaths.Draws_WorkingPath + "Databases/" + QFileInfo(drawFile).fileName();
            QDir().mkpath(QFileInfo(target).path());
            EXPECT_TRUE(QFile::copy(drawFile, target));
            // Stores the bare file name as DrawFileName so start-up opens the copied file instead
            // of the default.
            platform::SaveSetting(RegAppName, kDataBaseSection, "DrawFileName", QFileInfo(drawFile).fileName());
        }
        DoSe();
        // With the flag set, the window loads the draws when shown; the start-up test sees it
        // cleared afterwards.
        DrawsReloadPending = true;
        window = new MainWindow();
        window->show();
        Settle();
        return window;
    }

    // Collects the texts of messages shown during a test and supplies scripted input answers.
    test::ScriptedMessages messages;
    MainWindow* window = nullptr;
};

QString BoxText(QTextEdit* box)
{
    return BoxPlainText(box->document());
}

} // namespace

TEST_F(MainWindowTest, StartUpOnTheDefaultDrawFile)
{
    MainWindow* w = Open();
    // The default draw file holds 89 draws.
    ASSERT_EQ(w->DrawRowCount(), 89);
    EXPECT_EQ(w->windowTitle(), "Ixo 6.0.8 Euro Millions : 5/50+Bonus : Draw Count 89");
    EXPECT_EQ(w->FirstDrawText(), "29 30 36 37 48 01 06 02/01/09 Fri");
    // Seven empty ball cells leave four blanks.
    EXPECT_EQ(w->LastDrawText(), "17 21 35 41 45    01 05 10/09/10 Fri");
    // The draw line box drops the leading zeros of the bonus numbers: "01 05" becomes "1 5".
    EXPECT_EQ(w->DrawLineText(), "17 21 35 41 45 1 5");
    EXPECT_EQ(w->DateText(), "10/09/10");
    EXPECT_EQ(w->RecNumText(), "89");
    EXPECT_EQ(w->SelectedRow(), 89);
    EXPECT_EQ(w->StartDrawText(), "1");
    EXPECT_EQ(w->EndDrawText(), "89");
    // For this 5-ball game only columns 6 to 12, the seven empty ball cells, are hidden; 1 to 5
    // and 13 to 16 show.
    for (int col = 1; col <= 16; ++col)
        EXPECT_EQ(w->IsColumnHidden(col), col >= 6 && col <= 12) << col;
    EXPECT_EQ(w->CurrentPage(), 0);
    EXPECT_FALSE(DrawsReloadPending);
    EXPECT_TRUE(MainWindowOpen);
    // Each tab is captioned with the page it shows.
    EXPECT_EQ(w->TabCaption(1), "Filters");
    EXPECT_EQ(w->TabCaption(2), "Draw Info");
    // The first start gives the smallest height.
    EXPECT_EQ(w->height(), qRound(9800 / 15.0));
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Dates", "Region"), "DD/MM/YY");
}

TEST_F(MainWindowTest, DrawInformationTabReportsTheLastDraw)
{
    MainWindow* w = Open();
    // The Draw Info tab reports the last draw whatever row was selected before, and moves the
    // selection back to 89.
    w->SelectRow(3);
    w->Label2_Click(2);
    EXPECT_EQ(w->CurrentPage(), 2);
    EXPECT_EQ(w->SelectedRow(), 89);
    EXPECT_EQ(w->DrawIdText(), "89");
    const QString text = BoxText(w->DrawInfoBox());
    EXPECT_TRUE(text.contains("Draw Line: \t1,857,177 of 2,118,760")) << text.toStdString();
    EXPECT_TRUE(text.contains("Winning Numbers: \t17 21 35 41 45")) << text.toStdString();
    EXPECT_TRUE(text.contains("Overall odds   \t1 in 13.935820")) << text.toStdString();
}

TEST_F(MainWindowTest, ActivationKeepsShownOptionsAndClearsTheLargeGraphFlag)
{
    MainWindow* w = Open();
    // Values differing from the defaults, so the checks show Form_Activate keeping them.
    GraphOptions.HotLimit = 30;
    GraphOptions.LimitCold = 5;
    GraphOptions.ConfidenceBand = 0.5;
    GraphOptions.LargeGraphOpen = true;
    w->Label2_Click(2);
    // Activation returns to page 0 and clears LargeGraphOpen without touching the limits or the
    // band.
    w->Form_Activate();
    EXPECT_EQ(GraphOptions.HotLimit, 30);
    EXPECT_EQ(GraphOptions.LimitCold, 5);
    EXPECT_EQ(GraphOptions.ConfidenceBand, 0.5);
    EXPECT_FALSE(GraphOptions.LargeGraphOpen);
    EXPECT_EQ(w->CurrentPage(), 0);
    EXPECT_EQ(w->DrawRowCount(), 89);
}

TEST_F(MainWindowTest, EmptyListAnswersWithMessagesOnly)
{
    DoSe();
    // With no reload pending, showing the window loads nothing and the list stays empty.
    DrawsReloadPending = false;  // nothing to load
    window = new MainWindow();
    window->show();
    Settle();
    messages.texts.clear();
    // Five calls on the empty list give only three messages, so two of them return without a
    // message.
    window->FillFromListView();
    window->GotLastDraw();
    window->cmdFirst_Click();
    window->cmdNext_Click();
    window->ListView1_Click();
    EXPECT_EQ(window->DrawRowCount(), 0);
    EXPECT_FALSE(DrawsReloadPending);
    ASSERT_EQ(messages.texts.size(), 3);
    EXPECT_TRUE(messages.texts[0].startsWith("An error has occurred loading the draw results"));
    EXPECT_EQ(messages.texts[1], "No draws selected");
    // A click on the empty list: the fill's message, and no report of a draw that is not there.
    EXPECT_TRUE(messages.texts[2].startsWith("An error has occurred loading the draw results"));
    EXPECT_TRUE(BoxText(window->DrawInfoBox()).isEmpty());
}

TEST_F(MainWindowTest, RealHistoryNavigationAndDayFilter)
{
    // A shared multi-year history replaces the default file for this test.
    MainWindow* w = Open(test::SharedDataFile("euromillions_2004_2023.ixodb"));
    const int rows = w->DrawRowCount();
    ASSERT_GT(rows, 1500);
    EXPECT_EQ(w->LastDrawText(), "01 23 32 42 47    04 11 31/01/25 Fri");
    EXPECT_EQ(w->FirstDrawText(), "16 29 32 36 41 07 09 13/02/04 Fri");

    w->cmdFirst_Click();
    EXPECT_EQ(w->SelectedRow(), 1);
    EXPECT_EQ(w->DrawIdText(), "1");
    EXPECT_EQ(w->DrawLineText(), "16 29 32 36 41 7 9");
    EXPECT_EQ(w->FirstDrawText(), "16 29 32 36 41   ");  // the short line: cells 1 to 11

    messages.texts.clear();
    w->cmdPrev_Click();
    // Prev on the first row shows one message and moves nothing.
    EXPECT_EQ(messages.texts, QStringList({"This is the first record"}));
    for (int i = 0; i < 3; ++i)
        w->cmdNext_Click();
    EXPECT_EQ(w->SelectedRow(), 4);
    EXPECT_EQ(w->DrawIdText(), "4");
    EXPECT_EQ(w->DateText(), "05/03/04");
    w->cmdPrev_Click();
    EXPECT_EQ(w->SelectedRow(), 3);
    w->cmdLast_Click();
    // Next on the last row leaves the selection on the last row.
    w->cmdNext_Click();
    EXPECT_EQ(w->SelectedRow(), rows);
    EXPECT_EQ(w->DrawIdText(), QString::number(rows));
    EXPECT_EQ(w->DayText(), "Fri");

    // The newest Tuesday draw leaves the draws-back window as soon as Friday is chosen.
    const int newest = DrawsBackCount;
    ASSERT_GT(newest, 2);
    ASSERT_TRUE(DrawsBackData.DrawsBackBall[1][newest - 1].has_value());
    // Setting the combo text does not filter; ComboDayFilter_Click applies the choice.
    w->findChild<QComboBox*>("ComboDayFilter")->setCurrentText("Friday");
    w->ComboDayFilter_Click();
    EXPECT_FALSE(DrawsBackData.DrawsBackBall[1][newest - 1].has_value());
    EXPECT_TRUE(DrawsBackData.DrawsBackBall[1][newest].has_value());
    EXPECT_EQ(w->DrawRowCount(), rows);  // the list itself is not filtered
}

TEST_F(MainWindowTest, ListKeysClicksAndDoubleClicksDriveTheCurrentDraw)
{
    MainWindow* w = Open();
    auto* list = w->findChild<QAbstractItemView*>("ListView1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(w->CellText(1, 1), "29");
    EXPECT_EQ(w->CellText(89, 15), "10/09/10");
    // A row beyond the list gives empty text instead of failing.
    EXPECT_EQ(w->CellText(90, 1), "");
    w->Label2_Click(2);
    Settle();
    ASSERT_EQ(w->SelectedRow(), 89);

    // Up moves the selection; its release refills the current draw.
    list->setFocus();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &up);
    // The key press moves the selection at once, but RecNum still shows 89 until the key is
    // released.
    EXPECT_EQ(w->SelectedRow(), 88);
    EXPECT_EQ(w->RecNumText(), "89");
    QKeyEvent upReleased(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &upReleased);
    EXPECT_EQ(w->RecNumText(), "88");

    // A click on a row reports that draw; a double-click starts the direct edit.
    auto mouse = [&](QEvent::Type type, int row) {
        // Rows are 1-based and model rows 0-based, hence row - 1. scrollTo makes sure the cell's
        // rectangle lies inside the viewport.
        const QModelIndex index = list->model()->index(row - 1, 2);
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        // A release carries NoButton as the button state, since the button is no longer held.
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, 3);
    mouse(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(w->SelectedRow(), 3);
    EXPECT_EQ(w->RecNumText(), "3");
    EXPECT_EQ(w->DrawIdText(), "3");
    EXPECT_EQ(w->DateText(), w->CellText(3, 15));
    EXPECT_TRUE(BoxText(w->DrawInfoBox()).contains(QRegularExpression("Draw Number:\\s*3\\s"))) << BoxText(w->DrawInfoBox()).toStdString();

    QString edited;
    // SetDrawFileEditor returns the previous editor, which is restored after the double-click. The
    // substitute only records the path.
    auto old = SetDrawFileEditor([&](const QString& path) {
        edited = path;
        return true;
    });
    mouse(QEvent::MouseButtonDblClick, 3);
    SetDrawFileEditor(old);
    // The double-click hands the editor the draw file path.
    EXPECT_EQ(edited, DataPaths.DataBasePath);
}

TEST_F(MainWindowTest, ReloadAskedForDuringALoadRunsOnceAfterIt)
{
    MainWindow* w = Open();
    auto* progress = w->findChild<QProgressBar*>("LoadProgress");
    ASSERT_NE(progress, nullptr);
    // The progress bar shows only while a load runs.
    EXPECT_FALSE(progress->isVisible());

    // Once the loader has read the file, its last draw goes and a reload is asked for.
    bool asked = false;
    bool reentered = false;
    QList<int> progressSeen;
    // Requeues itself until a load is running and progress is at least 40. It can only run while
    // Form_Activate is still loading, so the load must process events as it goes.
    std::function<void()> midLoad = [&] {
        if (!w->Loading() || progress->value() < 40) {
            QMetaObject::invokeMethod(w, midLoad, Qt::QueuedConnection);
            return;
        }
        progressSeen << progress->value();
        QFile file(DataPaths.DataBasePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Searching back from size - 3 skips the final CRLF and finds the one before it;
        // truncating after that drops the last draw line.
        const qsizetype cut = bytes.lastIndexOf("\r\n", bytes.size() - 3);
        ASSERT_GT(cut, 0);
        bytes.truncate(cut + 2);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        DrawsReloadPending = true;
        w->Form_Activate();  // ignored while the load runs
        // A nested Form_Activate that starts a load would consume the pending flag; reentered
        // records whether that happened.
        reentered = !DrawsReloadPending;
        asked = true;
    };
    QMetaObject::invokeMethod(w, midLoad, Qt::QueuedConnection);
    DrawsReloadPending = true;
    w->Form_Activate();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(reentered);
    // The running load had already read the file, so it still holds 89 draws.
    EXPECT_EQ(w->DrawRowCount(), 89);  // this load read the file before the change
    EXPECT_TRUE(progressSeen.size() == 1 && progressSeen[0] < 100);
    EXPECT_FALSE(progress->isVisible());
    // The flag set mid-load survives the load, and the next event passes run one reload, leaving
    // 88 draws.
    EXPECT_TRUE(DrawsReloadPending);
    Settle();
    EXPECT_FALSE(DrawsReloadPending);
    EXPECT_EQ(w->DrawRowCount(), 88);
    EXPECT_EQ(w->RecNumText(), "88");
    EXPECT_FALSE(w->Loading());
}

namespace {

// A click at the middle of a widget, as the mouse gives it.
void Click(QWidget* target)
{
    // The widget's centre, used for both press and release, so the pair counts as a click.
    const QPointF at = target->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

// During a load, clicks on other windows are handled at once; the loading
// window takes none (no second load, no command on half-built tables), and a
// close of it breaks nothing.
TEST_F(MainWindowTest, InputDuringALoadReachesOtherWindowsOnly)
{
    MainWindow* w = Open();
    // Becomes null once the window is deleted, which shows that a close during a load deletes it.
    QPointer<MainWindow> alive(w);
    auto* progress = w->findChild<QProgressBar*>("LoadProgress");
    auto* tab = w->findChild<QAbstractButton*>("Label2_2");
    ASSERT_TRUE(progress && tab);
    ASSERT_EQ(w->CurrentPage(), 0);
    QPushButton other("other");
    other.show();
    int otherClicksDuringLoad = 0;
    // Counts clicks on the other button only while the main window is loading.
    QObject::connect(&other, &QPushButton::clicked, [&] { otherClicksDuringLoad += w->Loading() ? 1 : 0; });

    // Reloads the window; once the load is past reading, the user clicks (and
    // closes the window, when asked).
    auto reloadWithClicks = [&](bool closeMidLoad) {
        otherClicksDuringLoad = 0;
        bool queued = false;
        std::function<void()> midLoad = [&] {
            if (!w->Loading() || progress->value() < 40) {
                QMetaObject::invokeMethod(w, midLoad, Qt::QueuedConnection);
                return;
            }
            Click(tab);
            Click(&other);
            if (closeMidLoad)
                w->close();
            queued = true;
        };
        QMetaObject::invokeMethod(w, midLoad, Qt::QueuedConnection);
        DrawsReloadPending = true;
        w->Form_Activate();
        EXPECT_TRUE(queued);
        // The other window's click was handled during the load, while the tab click was not taken.
        EXPECT_EQ(otherClicksDuringLoad, 1);
        EXPECT_FALSE(w->Loading());
        EXPECT_EQ(w->DrawRowCount(), 89);
        EXPECT_EQ(w->CurrentPage(), 0);  // the tab click was not taken
    };

    reloadWithClicks(false);
    Settle();
    EXPECT_FALSE(DrawsReloadPending);
    // Once the load has ended, the same tab click changes the page.
    Click(tab);  // after the load the window takes clicks again
    Settle();
    EXPECT_EQ(w->CurrentPage(), 2);

    w->Label2_Click(0);
    reloadWithClicks(true);
    // Cleared so TearDown does not delete the window a second time.
    window = nullptr;  // closed: deletes itself once idle
    Settle();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(MainWindowOpen);
    EXPECT_TRUE(DrawsReloadPending);  // a closed window does not load again
}

// A load draws its chart once: the graph selection at its end draws it.
TEST_F(MainWindowTest, ALoadDrawsTheChartOnce)
{
    MainWindow* w = Open();
    auto* viewer = w->findChild<chartkit::ChartViewer*>();
    ASSERT_NE(viewer, nullptr);
    int pictures = 0;
    // Counts chart changes that carry a picture; a load should give exactly one.
    QObject::connect(viewer, &chartkit::ChartViewer::chartChanged, [&] { pictures += viewer->picture().isNull() ? 0 : 1; });
    DrawsReloadPending = true;
    w->Form_Activate();
    Settle();
    EXPECT_EQ(pictures, 1);
    EXPECT_FALSE(viewer->picture().isNull());
}

TEST_F(MainWindowTest, RangeBoxesListEveryDrawNumber)
{
    MainWindow* w = Open();
    auto* start = w->findChild<QComboBox*>("CmbStart");
    auto* end = w->findChild<QComboBox*>("CmbEnd");
    ASSERT_TRUE(start && end);
    for (QComboBox* box : {start, end}) {
        ASSERT_EQ(box->count(), 89);
        EXPECT_EQ(box->itemText(0), "1");
        EXPECT_EQ(box->itemText(88), "89");
    }
    // The end box starts on its last entry, draw 89.
    EXPECT_EQ(end->currentIndex(), 88);
    // Choosing entry 40 of the start list as a user would.
    start->setCurrentIndex(39);
    // setCurrentIndex does not emit activated, so the signal is emitted here as a user's choice
    // would.
    emit start->activated(39);
    EXPECT_EQ(w->StartDrawText(), "40");
    EXPECT_EQ(w->DrawIdText(), "0");  // the end is the last entry
    EXPECT_EQ(w->EndDrawText(), "89");
    // Setting the end text moves the combo to the matching entry: "12" is index 11.
    w->SetEndDrawText("12");
    EXPECT_EQ(end->currentIndex(), 11);
    messages.texts.clear();
    emit end->activated(11);
    EXPECT_EQ(messages.texts.size(), 1);  // start above end
    // After the refusal the end box returns to the last draw.
    EXPECT_EQ(w->EndDrawText(), "89");
}

TEST_F(MainWindowTest, RangeChoicesAndScanRepair)
{
    MainWindow* w = Open();
    w->SetStartDrawText("35");
    w->SetEndDrawText("30");
    messages.texts.clear();
    // A start of 35 above an end of 30 gives one message and puts the end back to 89.
    w->CmbStart_Click();
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(w->EndDrawText(), "89");
    w->SetStartDrawText("5");
    w->CmbStart_Click();
    EXPECT_EQ(w->DrawIdText(), "0");

    // Scan refuses texts that are no draw numbers, naming the box, and puts back
    // the range it took last (here the load's); nothing else changes.
    const struct {
        QString start, end, box;
    } refused[] = {{"x", "", "Start Draw"}, {"5", "", "End Draw"},   {"0", "89", "Start Draw"},
                   {"5", "90", "End Draw"}, {"5.5", "89", "Start Draw"}, {"50", "40", "Start Draw"}};
    // Each case breaks one rule: start "x" is not a number, an empty end, start 0 below the first
    // draw, end 90 beyond the last, start "5.5" not whole, and start 50 above end 40, which names
    // the Start Draw box.
    for (const auto& c : refused) {
        w->SetStartDrawText(c.start);
        w->SetEndDrawText(c.end);
        messages.texts.clear();
        w->cmdscan_Click();
        ASSERT_EQ(messages.texts.size(), 1) << c.start.toStdString() << "|" << c.end.toStdString();
        EXPECT_TRUE(messages.texts[0].startsWith("The " + c.box + " box")) << messages.texts[0].toStdString();
        EXPECT_EQ(w->StartDrawText(), "1");
        EXPECT_EQ(w->EndDrawText(), "89");
        EXPECT_EQ(w->DrawIdText(), "0");  // Scan did not run
    }
    w->SetStartDrawText("5");
    w->SetEndDrawText("40");
    messages.texts.clear();
    w->cmdscan_Click();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(w->StartDrawText(), "5");
    EXPECT_EQ(w->EndDrawText(), "40");
    // A valid Scan leaves the selection on the last row, and the navigator shows draw 89.
    EXPECT_EQ(w->SelectedRow(), 89);
    EXPECT_EQ(w->DrawIdText(), "89");  // the navigator names the draw Scan made current
}

// The range that Scan took comes back after a restart while it names draws of the file.
TEST_F(MainWindowTest, TheChosenRangeSurvivesARestart)
{
    MainWindow* w = Open();
    w->SetStartDrawText("3");
    w->SetEndDrawText("40");
    w->cmdscan_Click();
    // Deleting the window and resetting graph options acts as a restart; the range can only come
    // back from stored settings.
    delete window;
    window = nullptr;
    ResetGraphOptions();
    w = Open();
    EXPECT_EQ(w->StartDrawText(), "3");
    EXPECT_EQ(w->EndDrawText(), "40");
    w->SetReportName("Number Frequency");
    w->MakeReports();
    // Number Frequency counts every draw, and its header names the chosen range as not used.
    EXPECT_TRUE(BoxText(w->ReportsBox()).contains(
        "Range draw 1 to draw 89 (all draws counted, not the chosen range 3 to 40)"))
        << BoxText(w->ReportsBox()).left(200).toStdString();
}

// A range of every draw is not kept as a range: a draw added to the file since
// shows at the next start, and the header names no chosen range.
TEST_F(MainWindowTest, ARangeOfEveryDrawFollowsTheFileAsItGrows)
{
    MainWindow* w = Open();
    w->cmdscan_Click();   // 1 to 89, every draw
    delete window;
    window = nullptr;
    ResetGraphOptions();
    QByteArray bytes = test::ReadBytes(DataPaths.DataBasePath);
    const QByteArray last = "17 21 35 41 45 01 05 10/09/10 Fri\r\n";
    const qsizetype at = bytes.indexOf(last);
    ASSERT_GE(at, 0);
    // Adds a new draw right after the last line of the file, so the file holds 90 draws.
    bytes.insert(at + last.size(), "03 08 19 27 44 02 09 17/09/10 Fri\r\n");
    ASSERT_TRUE(test::WriteBytes(DataPaths.DataBasePath, bytes));
    w = Open();
    EXPECT_EQ(w->StartDrawText(), "1");
    // Since 1 to 89 covered every draw, no range was kept, and the end follows the file to 90.
    EXPECT_EQ(w->EndDrawText(), "90");
    w->SetReportName("Number Frequency");
    w->MakeReports();
    const QString report = BoxText(w->ReportsBox());
    EXPECT_TRUE(report.contains("Range draw 1 to draw 90")) << report.left(200).toStdString();
    EXPECT_FALSE(report.contains("not the chosen range")) << report.left(200).toStdString();
}

TEST_F(MainWindowTest, CheckForWinsAndViewReportCaptions)
{
    MainWindow* w = Open();
    w->SetReportName("Number Frequency");
    w->MakeReports();
    EXPECT_EQ(ReportTitle, "Number Frequency");

    // Commas and dashes in the typed numbers become spaces: "1, 29-30 6 6" is checked, and saved
    // as "1 29 30 6 6".
    messages.setInputAnswer("1, 29-30 6 6");
    w->Labscanwinners_Click();
    QList<FrmWheel*> windows = OpenReportWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), "Check for Wins");
    const QString report = BoxPlainText(windows[0]->box());
    EXPECT_TRUE(report.contains("5/50 combinations scan results from 89 draws")) << report.toStdString();
    EXPECT_TRUE(report.contains("Numbers checked 1 29 30 6 6"));
    EXPECT_TRUE(report.contains("\t29 30 36 37 48 01 06 02/01/09 Fri"));
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "LastSearchMain"), "1 29 30 6 6");
    EXPECT_GE(WinCheckBonus1, 1);

    // Show Report opens a second window, titled with the current report name.
    w->Cmd_Show_Report_Click();
    windows = OpenReportWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1]->windowTitle(), "Number Frequency");

    // Too little typed: a message, no window.
    messages.setInputAnswer("7");
    messages.texts.clear();
    w->Labscanwinners_Click();
    // A single number is too little, so no window opens and a message names the shortage.
    EXPECT_EQ(OpenReportWindows().size(), 2);
    EXPECT_TRUE(messages.texts.contains(
        "Sorry you did not supply not enough information to check for wins with"));
}

TEST_F(MainWindowTest, WebsiteOpensOnlyWebAddresses)
{
    MainWindow* w = Open();
    QList<QUrl> opened;
    auto old = platform::SetUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    struct Cases {
        QString address;
        bool opens;
    };
    // Only http(s) and www addresses open. A file address, a script address and a bare word each
    // give one message instead.
    const Cases cases[] = {
        {"https://example.org/results", true},
        {"www.example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"x", false},
    };
    for (const Cases& c : cases) {
        WriteIni("Game Information", "OfficialWebsite", c.address, DataPaths.DataBasePath);
        opened.clear();
        messages.texts.clear();
        w->Picture4_Click();
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.address.toStdString();
        EXPECT_EQ(messages.texts.size(), c.opens ? 0 : 1) << c.address.toStdString();
        // Guarded by isEmpty so a failed count does not index an empty list. A www address reaches
        // the opener with an http scheme.
        if (c.opens && !opened.isEmpty())
            EXPECT_TRUE(opened[0].scheme().startsWith("http"));
    }
    // A web address that nothing opens is named in a notice.
    platform::SetUrlOpener([](const QUrl&) { return false; });
    WriteIni("Game Information", "OfficialWebsite", "https://example.org/results", DataPaths.DataBasePath);
    messages.texts.clear();
    w->Picture4_Click();
    // When the opener returns false, the notice names the address it tried.
    EXPECT_EQ(messages.texts, QStringList{"No web browser could open https://example.org/results"});
    platform::SetUrlOpener(old);
}

TEST_F(MainWindowTest, DirectEditStartsTheEditorOnTheDrawFile)
{
    MainWindow* w = Open();
    QString edited;
    auto old = SetDrawFileEditor([&](const QString& path) {
        edited = path;
        return true;
    });
    // The Direct Edit picture hands the editor the same draw file path as a double-click on the
    // list.
    w->Picture6_Click();
    EXPECT_EQ(edited, DataPaths.DataBasePath);
    SetDrawFileEditor(old);
}

TEST_F(MainWindowTest, CloseSavesTheHeightAndAsksForAReload)
{
    platform::SaveSetting(kRegAppName, "Settings", "MainWindowHeight", "20000");
    MainWindow* w = Open();
    // A stored 20000 is above the largest height, so the window opens at qRound(15400 / 15.0) =
    // 1027.
    EXPECT_EQ(w->height(), qRound(15400 / 15.0));
    w->close();
    window = nullptr;  // deletes itself
    Settle();
    // The close stores the height times 15: 1027 × 15 = 15405, not the 15400 it was limited to.
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "MainWindowHeight"), QString::number(qRound(15400 / 15.0) * 15));
    // Closing sets the reload flag, so the next window opened loads the draws again.
    EXPECT_TRUE(DrawsReloadPending);
    EXPECT_FALSE(MainWindowOpen);
}

TEST_F(MainWindowTest, DrawInformationIsNotReenteredWhileWritten)
{
    MainWindow* w = Open();
    w->SelectRow(10);
    // A second click arrives while the first report is being written.
    QMetaObject::invokeMethod(w, [w] { w->ListView1_Click(); }, Qt::QueuedConnection);
    w->ListView1_Click();
    Settle();
    const QString text = BoxText(w->DrawInfoBox());
    EXPECT_EQ(text.count("Draw Name:"), 1) << text.toStdString();
    EXPECT_EQ(text.count("Overall odds"), 1);
}

TEST_F(MainWindowTest, DateOrderComesFromTheDrawFile)
{
    DoSe();
    // The date format is written into the draw file, which the window reads when it loads.
    WriteIni("Game Information", "DateFormat", "MM/DD/YYYY", DataPaths.DataBasePath);
    DrawsReloadPending = true;
    window = new MainWindow();
    window->show();
    Settle();
    // A four-digit year form is kept as its two-digit counterpart "MM/DD/YY", in the game and in
    // the Dates setting.
    EXPECT_EQ(CurrentGame.DateFormat, "MM/DD/YY");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Dates", "Region"), "MM/DD/YY");
    // The paste box reads dates month first now: 10/09/10 is 9 October 2010.
    window->SetDrawLineText("10/09/10 05 12 20 33 41");
    // On mouse-up the pasted line is parsed: the date sets the day text, and the box keeps only
    // the first number "05".
    window->TxtBall01_MouseUp();
    EXPECT_EQ(window->DayText(), "Saturday");
    EXPECT_EQ(window->DrawLineText(), "05");
}

TEST_F(MainWindowTest, DrawLineBoxTakesDigitsOnly)
{
    MainWindow* w = Open();
    auto* box = w->findChild<QLineEdit*>("TxtBall01");
    ASSERT_NE(box, nullptr);
    box->clear();
    // The event carries the text "a", which the box refuses; digits are appended.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(box, &letter);
    EXPECT_EQ(box->text(), "");
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QCoreApplication::sendEvent(box, &digit);
    EXPECT_EQ(box->text(), "7");
    QCoreApplication::sendEvent(box, &digit);
    EXPECT_EQ(box->text(), "77");
}

TEST_F(MainWindowTest, PanelWritesTheGlobalAndMovingReports)
{
    MainWindow* w = Open();
    // Cleared first so the two reports below are the only text in the box.
    ClearBox(w->ReportsBox()->document());
    w->SetReportName("Numerical Placement Odds");
    w->MakeReports();
    w->SetReportName("Higher or Lower");
    w->MakeReports();
    const QString text = BoxText(w->ReportsBox());
    EXPECT_TRUE(text.contains("Ball Placement Probability of 2,118,760 possible combinations")) << text.toStdString();
    // The moving report covers 88 draws, one fewer than the 89 in the file.
    EXPECT_TRUE(text.contains("Higher Or Lower Report For The Past 88 Draws")) << text.toStdString();
    // ReportBusy is clear again once the reports are written.
    EXPECT_FALSE(ReportBusy);
}

TEST_F(MainWindowTest, ANewReportShowsFromItsTitle)
{
    MainWindow* w = Open();
    QTextEdit* box = w->ReportsBox();
    box->show();
    QScrollBar* bar = box->verticalScrollBar();
    // After the load the view is at the top and the cursor at position 0.
    EXPECT_EQ(bar->value(), 0) << "after the load";
    EXPECT_EQ(box->textCursor().position(), 0);
    // A report added below another starts the view at its own first line.
    ClearBox(box->document());
    w->SetReportName("Numerical Placement Odds");
    w->MakeReports();
    ASSERT_GT(bar->maximum(), 0);   // longer than the box
    EXPECT_EQ(bar->value(), 0);
    // characterCount() - 1 is the position just past the first report, where the second one
    // starts.
    const int second = box->document()->characterCount() - 1;
    w->SetReportName("Higher or Lower");
    w->MakeReports();
    // The cursor sits at the second report's start, and the view is scrolled so that line is
    // within one line height of the top.
    EXPECT_EQ(box->textCursor().position(), second);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LE(box->cursorRect().top(), box->fontMetrics().height());
}

TEST_F(MainWindowTest, PanelReportsRunIntoTheReportsBox)
{
    MainWindow* w = Open();
    // The substitutes write marker lines, so the checks show which procedure each report name
    // reached.
    SetReportProcedure(ReportCommand::MovingHotWarmCold, [](QTextDocument* box) {
        AddText(box, GetTextLength(box), QStringLiteral("0"), 0, 0, QStringLiteral("HWC report"), 0);
    });
    SetPanelReportProcedure(PanelReport::Lowess, [](MainWindow& mw) {
        AddText(mw.ReportsBox()->document(), 0, QStringLiteral("0"), 0, 0, QStringLiteral("LOWESS report"), 0);
    });
    ClearBox(w->ReportsBox()->document());
    w->SetReportName("Hot Warm Cold");
    w->MakeReports();
    // A name with spaces around it still reaches the LOWESS panel procedure, and ReportTitle keeps
    // the spaces.
    w->SetReportName(" Lowess Predictions ");
    w->MakeReports();
    const QString text = BoxText(w->ReportsBox());
    EXPECT_TRUE(text.contains("HWC report")) << text.toStdString();
    EXPECT_TRUE(text.contains("LOWESS report")) << text.toStdString();
    ASSERT_NE(w->Graph(), nullptr);
    // The hot/warm/cold report shows the limits frame in the graph area.
    EXPECT_TRUE(w->Graph()->FrameSetHotWarmColdLimits->isVisibleTo(w->Graph()));
    EXPECT_EQ(ReportTitle, " Lowess Predictions ");
    EXPECT_FALSE(ReportBusy);
}

// A draw filter that keeps no draw: the reports panel shows the chart area's
// notice, also in place of a report chosen then, not an empty page.
TEST_F(MainWindowTest, AFilterThatKeptNoDrawIsNamedInTheReportsPanel)
{
    MainWindow* w = Open();
    DrawFilterSettings saturday;
    saturday.weekday = "Saturday";
    saturday.year = "10";
    // A filter that keeps none of this file's draws, as the notice below states.
    ASSERT_TRUE(LoadDatabasex(DataPaths.DataBasePath, saturday).fileRead);
    // Tells the window the draws were reloaded through a filter, so it shows the chart area's
    // notice.
    ChangeNotice::Instance().Send(DrawsChange::FilteredReload);
    Settle();
    const QString notice = "The draw filter kept none of the 89 draws (Saturday, year 10).";
    ASSERT_EQ(w->Graph()->ChartNoticeLabel->text(), notice);
    EXPECT_TRUE(w->ReportsBox()->isVisibleTo(w));
    // The reports box shows the notice with CRLF, and a report chosen afterwards adds the notice
    // again instead of an empty page.
    EXPECT_EQ(BoxText(w->ReportsBox()), notice + "\r\n");
    w->SetReportName("Higher or Lower");
    w->MakeReports();
    EXPECT_EQ(BoxText(w->ReportsBox()), notice + "\r\n" + notice + "\r\n");
}

TEST_F(MainWindowTest, UntitledMessagesCarryTheApplicationTitle)
{
    MainWindow* w = Open();
    WriteIni("Game Information", "OfficialWebsite", "x", DataPaths.DataBasePath);
    QStringList titles;
    auto old = platform::SetMessageHandler([&](const platform::MessageRequest& r) {
        platform::MessageReply reply;
        // The input is answered with "7" so the wins check stops at its too-short message; every
        // other message records its title.
        if (r.kind == platform::MessageRequest::Kind::Input)
            reply.text = "7";  // too short to check
        else
            titles << r.title;
        return reply;
    });
    w->Picture4_Click();
    w->Labscanwinners_Click();
    platform::SetMessageHandler(old);
    // The refused website "x" and the too-short input each show an untitled message, which takes
    // the application title.
    EXPECT_EQ(titles, QStringList({platform::ApplicationTitle(), platform::ApplicationTitle()}));
}
