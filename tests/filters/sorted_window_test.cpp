// The draw filter window: its load, selectors and buttons, opened from the frame.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include "core/date_choice.h"
#include "filter_fixture.h"
#include "filters/sorted_window.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "kit/frm_wheel.h"

namespace ixo::test {
namespace {

class SortedWindowTest : public FilterTest {};

// Row count and column-0 text of a list view's model.
int Rows(const QListView* v) { return v->model()->rowCount(); }
QString Text(const QListView* v, int row) { return v->model()->index(row, 0).data().toString(); }

QStringList Items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

TEST_F(SortedWindowTest, LoadFillsSelectorsListsAndReport)
{
    InstallDefaultDrawFile();
    SortedWindow w;
    // The test calls the load and then the activation itself; opened from the frame, they run
    // queued.
    w.Form_Load();
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Sorted Draws Euro Millions");
    for (int i = 0; i < kNumberSelectors; ++i) {
        EXPECT_EQ(w.CmbBF(i)->count(), 51) << i;  // "All", then 1..50: no "0"
        EXPECT_EQ(w.CmbBF(i)->itemText(1), "1");
        EXPECT_EQ(w.CmbBF(i)->currentText(), "All");
        EXPECT_TRUE(w.CmbBF(i)->isEnabled());
    }
    // The year selector lists All and then the two-digit years of the file's draws.
    EXPECT_EQ(Items(w.Combo4()), QStringList({"All", "09", "10"}));
    EXPECT_EQ(w.Combo2()->currentText(), "All");
    EXPECT_EQ(w.Combo8()->currentText(), "All Days");
    // All 89 draws of the default file are listed, with dates in the file's DD/MM/YY form.
    EXPECT_EQ(Rows(w.List5()), 89);
    EXPECT_EQ(Text(w.List5(), 0), "29 30 36 37 48 01 06 02/01/09 Fri");
    EXPECT_TRUE(w.List5()->uniformItemSizes());
    EXPECT_TRUE(w.TxtResultsBox()->toPlainText().contains("Draws in Filter: \t89\n"));
    // The box shows the report with plain line feeds, without the CR of the report text.
    EXPECT_FALSE(w.TxtResultsBox()->toPlainText().contains('\r'));

    // The list shows dates in the order the user chose, from the next activation on.
    SaveDateFormatChoice("MM/DD/YY");
    w.Form_Activate();
    EXPECT_EQ(Text(w.List5(), 0), "29 30 36 37 48 01 06 01/02/09 Fri");
    // An empty choice goes back to the file's own date order.
    SaveDateFormatChoice(QString());
    w.Form_Activate();
    EXPECT_EQ(Text(w.List5(), 0), "29 30 36 37 48 01 06 02/01/09 Fri");

    // Number selectors: the one-line box follows the count of chosen numbers.
    EXPECT_FALSE(w.ChkLine()->isEnabled());
    w.CmbBF(0)->setCurrentText("7");
    // One chosen number is not enough; the box needs two.
    EXPECT_FALSE(w.ChkLine()->isEnabled());
    w.CmbBF(2)->setCurrentText("12");
    EXPECT_TRUE(w.ChkLine()->isEnabled());
    w.ChkLine()->setChecked(true);
    // Dropping back to one number disables the box and clears its tick.
    w.CmbBF(2)->setCurrentText("All");
    EXPECT_FALSE(w.ChkLine()->isEnabled());
    EXPECT_FALSE(w.ChkLine()->isChecked());

    // A report choice waits for the next run; the run uses the selectors' texts.
    const QString before = w.TxtResultsBox()->toPlainText();
    w.CmbReport()->setCurrentText("Draw Sums Report");
    EXPECT_EQ(w.ReportKind(), FilterReportKind::DrawSums);
    EXPECT_EQ(w.TxtResultsBox()->toPlainText(), before);
    w.GenerateiT_Click();
    // Ball 7 alone, now that the 12 is cleared, keeps 11 of the 89 draws.
    EXPECT_EQ(Rows(w.List5()), 11);
    EXPECT_TRUE(w.TxtResultsBox()->toPlainText().contains("Draw Sums Report"));
    // Clicking row 3 of the groups list selects row 3 of the draw list.
    w.LSTGroups_Click(3);
    EXPECT_EQ(w.List5()->currentIndex().row(), 3);

    // View Report: a report window named after its report, holding the same text.
    QPointer<FrmWheel> report = w.Cmd_Show_Report_Click();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->windowTitle(), "Draw Sums Report");
    EXPECT_EQ(report->box()->toPlainText(), w.TxtResultsBox()->toPlainText());
    report->close();
    // Flushes the deferred delete, so the closed report window is destroyed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Generate with a box that holds none of the game: a message naming the box, and
// the shared tables, the list, the report and the other windows left as they were.
TEST_F(SortedWindowTest, GenerateRefusesABoxHoldingNoneOfTheGame)
{
    InstallDefaultDrawFile();
    SortedWindow w;
    w.Form_Load();
    w.Form_Activate();
    w.CmbBF(0)->setCurrentText("7");
    w.GenerateiT_Click();
    // A valid run comes first, so the checks below can compare against its 11 draws, tables and
    // report.
    ASSERT_EQ(DrawCount, 11);
    const QString report = w.TxtResultsBox()->toPlainText();
    const DrawStatsRecord counted = DrawStats;
    // Each box gets a text outside the game: non-numbers, 0, 51 in a pool of 50, day 32, month 13
    // or an unknown weekday. The message must name the box as shown.
    const struct {
        QComboBox* box;
        QString text;
        QString name;
    } cases[] = {
        {w.CmbBF(1), "abc", "Filter Numbers 2"}, {w.CmbBF(0), "0", "Filter Numbers 1"},
        {w.CmbBF(2), "51", "Filter Numbers 3"},  {w.Combo2(), "32", "DD"},
        {w.Combo3(), "13", "MM"},                {w.Combo4(), "abc", "YY"},
        {w.Combo8(), "Funday", "Filter Days"},
    };
    for (const auto& c : cases) {
        const QString kept = c.box->currentText();
        c.box->setCurrentText(c.text);
        messages.texts.clear();
        // A refused run may send no change notice.
        const int sent = ChangeNotice::Instance().SentCount();
        w.GenerateiT_Click();
        ASSERT_EQ(messages.texts.size(), 1) << c.name.toStdString();
        EXPECT_TRUE(messages.texts[0].startsWith("The " + c.name + " box holds \"" + c.text + "\""))
            << messages.texts[0].toStdString();
        EXPECT_EQ(DrawCount, 11) << c.name.toStdString();
        EXPECT_EQ(DrawStats.AppearanceCounts, counted.AppearanceCounts) << c.name.toStdString();
        EXPECT_EQ(DrawStats.FilterText, "Ball 7");
        EXPECT_EQ(Rows(w.List5()), 11);
        EXPECT_EQ(w.TxtResultsBox()->toPlainText(), report);
        EXPECT_EQ(ChangeNotice::Instance().SentCount(), sent);
        // Restored, so each run has only one bad box.
        c.box->setCurrentText(kept);
    }
}

TEST_F(SortedWindowTest, SelectorsFollowPickAndSavedDrawsBecomeACustomFile)
{
    QStringList lines = Header(3, 9, 0, 0);
    lines << "01 02 03 04/01/10 Mon" << "01 04 05 11/01/10 Mon";
    InstallDrawFile("three.ixodb", CrLfBytes(lines));
    SortedWindow w;
    w.Form_Load();
    w.Form_Activate();
    // Pick 3 from 9 gives All and 1 to 9 in each selector, and only the first three selectors are
    // enabled.
    EXPECT_EQ(w.CmbBF(0)->count(), 10);
    EXPECT_TRUE(w.CmbBF(2)->isEnabled());
    EXPECT_FALSE(w.CmbBF(3)->isEnabled());
    EXPECT_FALSE(w.CmbBF(4)->isEnabled());

    // Only the second draw holds 5.
    w.CmbBF(0)->setCurrentText("5");
    w.GenerateiT_Click();
    ASSERT_EQ(Rows(w.List5()), 1);
    const QString name = w.Picture_Save_Database_Click();
    // Saved files take the game ID from the header, 900, then _1 for this first save and the
    // .ixodbc extension.
    EXPECT_EQ(name, "900_1.ixodbc");
    ASSERT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(messages.texts.last().contains("900_1.ixodbc"));
    // The custom file ends with the draw marker and the kept draw in CR LF form.
    EXPECT_TRUE(ReadBytes(DatabasesDir() + name).endsWith("[Draw Start]\r\n01 04 05 11/01/10 Mon\r\n"));

    // Nothing to save: a message and no file.
    w.CmbBF(0)->setCurrentText("9");
    w.GenerateiT_Click();
    // No draw holds 9, so there is nothing to save.
    EXPECT_EQ(Rows(w.List5()), 0);
    EXPECT_EQ(w.Picture_Save_Database_Click(), "");
    EXPECT_FALSE(QFile::exists(DatabasesDir() + "900_2.ixodbc"));

    // The draw file gone: a message, and the last filter's draws stay.
    w.CmbBF(0)->setCurrentText("5");
    w.GenerateiT_Click();
    ASSERT_EQ(Rows(w.List5()), 1);
    // The active draw file is deleted after a good run.
    ASSERT_TRUE(QFile::remove(DatabasesDir() + "three.ixodb"));
    const qsizetype shown = messages.texts.size();
    w.GenerateiT_Click();
    ASSERT_EQ(messages.texts.size(), shown + 1);
    EXPECT_TRUE(messages.texts.last().startsWith("The active draw file could not be read"));
    EXPECT_EQ(Rows(w.List5()), 1);
    EXPECT_EQ(DrawCount, 1);
}

TEST_F(SortedWindowTest, FrameCommandOpensTheWindowAndASavedFileCanBeMadeActive)
{
    ResetFrameState();
    InstallDefaultDrawFile();
    auto* frame = new FrmMain;
    frame->show();
    // The menu command opens the window inside the frame's MDI area.
    frame->action("MnuSortedWindow")->trigger();
    auto* w = qobject_cast<SortedWindow*>(frame->loadedWindow(FrameWindow::SortedWindow));
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();  // the queued load and activation
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The sub-window sits at the top left and has no maximise button.
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Rows(w->List5()), 89);

    // Only when IXO_SCREENSHOT_DIR is set: saves a picture of the window filtered to year 10, then
    // puts the year back to All.
    if (const char* dir = getenv("IXO_SCREENSHOT_DIR")) {
        w->Combo4()->setCurrentText("10");
        w->GenerateiT_Click();
        sub->grab().save(QString::fromLocal8Bit(dir) + "/sorted_window.png");
        w->Combo4()->setCurrentText("All");
    }

    // February draws only, 8 of the 89.
    w->Combo3()->setCurrentText("02");
    w->GenerateiT_Click();
    ASSERT_EQ(Rows(w->List5()), 8);
    // Yes answers the question that follows the save, so the new file is made active.
    messages.answer = platform::MsgResult::Yes;
    const QString name = w->Picture_Save_Database_Click();
    ASSERT_EQ(name, "511_1.ixodbc");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();  // the switch's turns; the main window loads the new file
    // The saved file is now the active draw file and the first recent one, with the game name and
    // region of its header and only its 8 draws.
    EXPECT_EQ(DataPaths.DrawFileName, name);
    EXPECT_EQ(Recents[0], name);
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(CurrentGame.Region, "United Kingdom");
    EXPECT_EQ(DrawCount, 8);
    delete frame;
}

} // namespace
} // namespace ixo::test
