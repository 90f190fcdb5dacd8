/*
 * Drives the wheels window Frm_Wheels, its number boxes, the step-by-step guide and the frame's
 * menu command through public slots and synthetic Qt events, and checks what the player sees.
 * WheelsWindow sets up a 6/49 game with fixed draw statistics and a pick-6 file holding a full
 * 6-from-7 wheel and a wheel with pool 80. WheelsFollowTheBoxes rewrites that file with two
 * variants and adds a pick-5 file. test::ScriptedMessages collects message texts and scripts input
 * answers. Most tests follow the window's order: Load, choose a wheel with List2_Click, fill the
 * boxes, then Generate before win checks or reports.
 */
#include <QPointer>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <QAction>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <bit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "core/rich_text.h"
#include "database/draw_stats.h"
#include "kit/change_notice.h"
#include "frame/frm_main.h"
#include "kit/frm_wheel.h"
#include "platform/settings_store.h"
#include "wheel_fixture.h"
#include "wheels/frm_step_by_step.h"
#include "wheels/frm_wheels.h"

namespace ixo {
namespace {

const QString kFullWheel = "[003 Win]   007 Tickets: 007 number wheel that covers 007 ways to win.";

class WheelsWindow : public test::WheelFiles {
protected:
    void SetUp() override
    {
        WheelFiles::SetUp();
        // Database state is reset after the base SetUp, so the game and statistics set below start
        // from a known state.
        ResetDatabaseState();
        CurrentGame.Pick = 6;
        CurrentGame.Pool = 49;
        CurrentGame.DrawID = "510";
        CurrentGame.DrawName = "Lotto";
        DrawStats.DrawCount = 30;
        // Gives every number some statistics for the hot, warm and cold sets to rank. Number 7,
        // for example, has 7 % 6 = 1 appearance and was last seen (7 × 7) % 30 = 19 draws ago.
        for (int n = 1; n <= 49; ++n) {
            DrawStats.AppearanceCounts[0][size_t(n)] = n % 6;
            DrawStats.DrawsSinceLastSeen[0][size_t(n)] = (n * 7) % 30;
        }
        // A full wheel of 6 from 7, and a wheel the boxes cannot hold.
        writeWheelFile(6, {"[Wheels]", "wheelcount=2", "[1]", "S=7,7,6,3,7", "T=a", "1=" + test::FullWheelRanks(7),
                           "[2]", "S=1,1,6,3,80", "T=a", "1=1"});
        // Deletes any stored check-for-wins entry, so the prompt's first answer starts from no
        // stored value.
        platform::DeleteSetting(RegAppName, "Settings", "LastSearch");
    }
    void TearDown() override
    {
        // Report and guide windows are top-level widgets and outlive the test's window. They are
        // closed, and deferred deletions are flushed, before the shared state is reset.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmWheel*>(w) || qobject_cast<FrmStepByStep*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetDatabaseState();
        WheelFiles::TearDown();
    }
    // setText sends no key or focus events, so the check each box makes on entry does not run for
    // these numbers.
    void typeNumbers(Frm_Wheels& w, const QStringList& numbers)
    {
        for (int i = 0; i < numbers.size(); ++i)
            w.numberBox(i)->setText(numbers[i]);
    }
};

TEST_F(WheelsWindow, ChooseFillGenerateAndSeeTheCoverage)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    // Load picks the wheel file of the game's pick and writes the wheel settings file if it is
    // missing.
    w.Load();
    EXPECT_EQ(DataPaths.WheelsPath, root + "Settings/Wheels6.ini");
    EXPECT_EQ(w.cmbWheelPick()->currentText(), "6");
    EXPECT_EQ(w.labelInfo()->text(), "ixo");
    ASSERT_EQ(w.list2()->count(), 1);   // the 80-number wheel exceeds the game's pool
    // The number-set list stays disabled until a wheel is chosen.
    EXPECT_FALSE(w.list1()->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(DataPaths.WheelSettingsPath));

    w.List2_Click(0);
    EXPECT_EQ(CurrentWheel.Wheel_ID, 1);
    EXPECT_EQ(CurrentWheel.Wheel_Pool, 7);
    EXPECT_EQ(w.list3()->count(), 1);
    EXPECT_EQ(w.windowTitle(), "Wheels - 6-49");
    EXPECT_TRUE(w.list1()->isEnabled());
    // The wheel's pool of 7 shows boxes 0 to 6 and hides the rest.
    EXPECT_FALSE(w.numberBox(6)->isHidden());
    EXPECT_TRUE(w.numberBox(7)->isHidden());
    // The first hot, warm and cold set filled the wheel's seven boxes.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(w.numberBox(i)->text().isEmpty()) << i;
    EXPECT_TRUE(messages.texts.isEmpty()) << qPrintable(messages.texts.join('\n'));

    typeNumbers(w, {"3", "9", "14", "22", "31", "40", "47"});
    w.GenerateiT_Click();
    ASSERT_EQ(w.lstWheel()->topLevelItemCount(), 7);
    // Each ticket line holds two-digit numbers, each followed by a space.
    EXPECT_EQ(w.ticketLines().first(), "03 09 14 22 31 40 ");
    // The entries match C(7,3), C(7,4), C(7,5) and C(7,6), and the ways to win, 98, is their sum:
    // 35 + 35 + 21 + 7.
    EXPECT_EQ(CurrentWheel.WheelCovered, (std::array<int64_t, 5>{35, 35, 21, 7, 0}));
    EXPECT_EQ(CurrentWheel.WheelWaysToWin, 98);
    const QString panel = BoxPlainText(w.rtb1());
    EXPECT_TRUE(panel.contains("6 Ball Hits = 7 of 7 possible from 7 tickets: ")) << qPrintable(panel);
    EXPECT_TRUE(BoxPlainText(w.rtb2()).contains("Wheel vs all possible combos in 7 numbers"));
    EXPECT_EQ(WheelNumbers.size(), 7);

    // Sorting the boxes high to low, then generating again.
    w.DoWheelCommand(4);
    // Command 4 sorts the boxes high to low, so 47 comes first and 3 last.
    EXPECT_EQ(w.numberBox(0)->text(), "47");
    EXPECT_EQ(w.numberBox(6)->text(), "3");
    w.GenerateiT_Click();
    EXPECT_EQ(w.lstWheel()->topLevelItem(0)->text(0), "47 ");
    // After command 6, the top ticket starts with 03.
    w.DoWheelCommand(6);
    EXPECT_EQ(w.lstWheel()->topLevelItem(0)->text(0), "03 ");
}

TEST_F(WheelsWindow, EmptyBoxesAndRepeatsAreReported)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    w.List2_Click(0);
    messages.texts.clear();
    // A number in two boxes: refused naming both, no ticket and no coverage made of it.
    typeNumbers(w, {"3", "9", "", "22", "9", "40", "47"});
    // Cleared here so the check below proves the refused Generate put nothing in WheelNumbers,
    // rather than keeping what the wheel choice left.
    WheelNumbers.clear();
    w.GenerateiT_Click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("boxes 2 and 5 (9)")) << qPrintable(messages.texts[0]);
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(w.ticketLines().isEmpty());
    EXPECT_EQ(CurrentWheel.WheelWaysToWin, 0);
    EXPECT_TRUE(WheelNumbers.isEmpty());
    EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("boxes 2 and 5 (9)"));
    EXPECT_EQ(w.numberBox(4)->text(), "9");   // the boxes stay for the player to change

    // The repeat changed, the empty box stays: tickets, with the short-ticket warning.
    messages.texts.clear();
    // With the repeat gone, one box is still empty. Generate still makes all 7 tickets but warns
    // that the pool is short.
    w.numberBox(4)->setText("31");
    w.GenerateiT_Click();
    EXPECT_EQ(messages.texts, QStringList({"There are not enough numbers in the selected pool to populate the full wheel"}));
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 7);
}

TEST_F(WheelsWindow, AVariantCountTheFileCannotHoldIsRefusedAtOnce)
{
    // One variant line against a stated count of 2000000000. The wheel is still listed and is
    // refused only when chosen.
    writeWheelFile(6, {"[Wheels]", "wheelcount=1", "[1]", "S=7,7,6,3,7", "T=a", "C=2000000000",
                       "1=" + test::FullWheelRanks(7)});
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    // Listing does not check the variant count, so the wheel appears.
    ASSERT_EQ(w.list2()->count(), 1);
    w.List2_Click(0);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], "This wheel states 2000000000 variants but its file holds 1, so it cannot be used.");
    EXPECT_EQ(w.list3()->count(), 0);
    EXPECT_EQ(CurrentWheel.Wheel_ID, 0);
    w.GenerateiT_Click();
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
}

TEST_F(WheelsWindow, AVariantOfMoreTicketsThanTheWheelStatesIsRefusedAtOnce)
{
    // The S line states 4 tickets, but variant 1 holds the seven ranks of the full wheel.
    writeWheelFile(6, {"[Wheels]", "wheelcount=1", "[1]", "S=4,7,6,3,7", "T=a", "1=" + test::FullWheelRanks(7)});
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    ASSERT_EQ(w.list2()->count(), 1);
    // The boxes are filled before the choice, so the refusal comes from the wheel and not from
    // missing numbers.
    typeNumbers(w, {"1", "2", "3", "4", "5", "6", "7"});
    w.List2_Click(0);
    EXPECT_EQ(messages.texts,
              QStringList{"The wheel \"[003 Win]   004 Tickets: 007 number wheel that covers 007 ways to win.\" "
                          "(section [1] of the wheel file " + wheelFile(6) + ") states 4 tickets, but its variant "
                          "001 holds more, so it cannot be used. Choose another wheel, or replace the wheel file "
                          "with a corrected one."});
    EXPECT_EQ(w.list3()->count(), 0);
    EXPECT_EQ(CurrentWheel.Wheel_ID, 0);
    w.GenerateiT_Click();
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(w.ticketLines().isEmpty());
}

// Both cases state as many variants as there are lines with the one key "1". The smaller file is
// listed and refused when chosen. The larger one is refused whole, with a notice and an empty
// list.
TEST_F(WheelsWindow, AWheelFileOfOneRepeatedKeyIsRefusedWithAMessage)
{
    // A wheel stating as many variants as its file has lines of the one key "1".
    struct Case {
        const char* what;
        int lines;
        QString notice;   // the list's notice: the whole file is refused
        QString message;  // the choice of the wheel is refused
    };
    const Case cases[] = {
        {"200,000 lines", 200000, "", "This wheel states 200000 variants but its file holds 1, so it cannot be used."},
        {"2,000,000 lines", 2000000, WheelFileTooLargeText(wheelFile(6)), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Written in its own scope so the QFile closes and flushes before the window reads it.
            // Each line "1=1|2|3|4|5|6|7" plus CRLF is 17 bytes, so 2,000,000 lines make about 34
            // MB.
            QFile f(wheelFile(6));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("[Wheels]\r\nwheelcount=1\r\n[1]\r\nS=7,7,6,3,7\r\nT=a\r\nC=%1\r\n")
                        .arg(c.lines)
                        .toLatin1());
            const QByteArray block = ("1=" + test::FullWheelRanks(7).toLatin1() + "\r\n").repeated(10000);
            // Writes in blocks of 10,000 lines; both line counts are whole multiples of that.
            for (int i = 0; i < c.lines / 10000; ++i)
                ASSERT_EQ(f.write(block), block.size());
        }
        test::ScriptedMessages messages;
        QElapsedTimer clock;
        clock.start();
        Frm_Wheels w;
        w.Load();
        // The times are printed for reading only and are not asserted.
        const qint64 open = clock.restart();
        EXPECT_EQ(w.findChild<QLabel*>("ListNotice")->text(), c.notice);
        ASSERT_EQ(w.list2()->count(), c.notice.isEmpty() ? 1 : 0);
        // The wheel is chosen only when it was listed.
        if (w.list2()->count() > 0)
            w.List2_Click(0);
        const qint64 choose = clock.elapsed();
        EXPECT_EQ(messages.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(w.list3()->count(), 0);
        EXPECT_EQ(CurrentWheel.Wheel_ID, 0);
        std::printf("[ figures  ] wheel file of %s: open %lld ms, choose %lld ms\n", c.what,
                    static_cast<long long>(open), static_cast<long long>(choose));
    }
}

TEST_F(WheelsWindow, CheckForWinsWritesItsReportAndRemembersTheEntry)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    w.List2_Click(0);
    typeNumbers(w, {"3", "9", "14", "22", "31", "40", "47"});
    w.GenerateiT_Click();
    // The scripted answer mixes dashes and spaces; the stored entry comes back as two-digit
    // numbers split by spaces.
    messages.setInputAnswer("Draw: 03-09-14 22 31 40");
    w.DoWheelCommand(3);
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "LastSearch"), "03 09 14 22 31 40");
    const QList<FrmWheel*> reports = OpenReportWindows();
    ASSERT_FALSE(reports.isEmpty());
    const QString text = BoxPlainText(reports.last()->box());
    EXPECT_TRUE(text.contains("Ixo Lottery Wheels Check for Wins Lotto")) << qPrintable(text);
    // The draw holds six of the seven box numbers, all but 47. Of the seven 6-from-7 tickets, the
    // one without 47 hits all 6, and each of the other six misses one drawn number and hits 5.
    EXPECT_TRUE(text.contains("Line 07 = "));
    EXPECT_TRUE(text.contains("Lines with 06 hits = \t01"));
    EXPECT_TRUE(text.contains("Lines with 05 hits = \t06"));

    // The wheel report in ball style holds every ticket.
    FrmWheel* report = w.ShowWheelReport(true);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->LstSorted.size(), 7);
    EXPECT_EQ(report->windowTitle(), "Ball Report");
}

TEST_F(WheelsWindow, AGameWithoutWheelsLeavesNoWheelFile)
{
    test::ScriptedMessages messages;
    // A path left by a pick-6 game must be cleared when the new game has no wheels.
    DataPaths.WheelsPath = root + "Settings/Wheels6.ini";   // left by an earlier game
    CurrentGame.Pick = 10;
    CurrentGame.Pool = 80;
    Frm_Wheels w;
    w.Load();
    EXPECT_EQ(messages.texts, QStringList({"Ixo currently does not have any wheels for a 80/10 draw"}));
    EXPECT_TRUE(DataPaths.WheelsPath.isEmpty());
    EXPECT_EQ(w.list2()->count(), 0);
}

TEST_F(WheelsWindow, GuideStartsAtTheIntroductionEveryTimeItOpens)
{
    FrmStepByStep* g = FrmStepByStep::ShowShared();
    // While the guide is open, a second call returns the same window.
    EXPECT_EQ(FrmStepByStep::ShowShared(), g);   // a second click: the same window
    EXPECT_FALSE(g->backArrow()->isEnabled());
    // Eleven Forward steps from page 0 reach page 11, where the forward arrow is disabled.
    for (int i = 0; i < 11; ++i)
        g->Forward();
    EXPECT_EQ(g->page(), 11);
    EXPECT_FALSE(g->forwardArrow()->isEnabled());
    g->close();
    // Opened again before the closed guide is deleted: a live new guide.
    QPointer<FrmStepByStep> again = FrmStepByStep::ShowShared();
    EXPECT_NE(again, g);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->page(), 0);
    EXPECT_TRUE(BoxPlainText(again->rtb3()->document()).startsWith("Welcome to Ixo wheeling wizard."));
    again->Forward();
    EXPECT_EQ(again->page(), 1);
}

TEST_F(WheelsWindow, FrameCommandOpensTheWindow)
{
    test::ScriptedMessages messages;
    // Registers the wheels window with the frame before the menu action can open it.
    InstallWheelsWindow();
    FrmMain frame;
    frame.action("MnuWheels")->trigger();
    EXPECT_NE(qobject_cast<Frm_Wheels*>(frame.loadedWindow(FrameWindow::Frm_Wheels)), nullptr);
    // The window is unloaded, and deferred deletions are flushed, before the frame goes out of
    // scope.
    frame.UnloadWindow(FrameWindow::Frm_Wheels);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace ixo

namespace ixo {
namespace {

void Key(QWidget* w, int key, const QString& text = QString())
{
    // Only a key press is sent, straight to the widget; no release follows.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

TEST(NumberBoxes, TakeDigitsOnlyAndPadOnLeaving)
{
    QWidget host;
    auto* box = new NumberBoxEdit(&host);
    auto* next = new QLineEdit(&host);
    host.show();
    box->setFocus();
    // The slash and the letter are ignored and only the digit is taken; the tooltip follows the
    // box's text.
    Key(box, Qt::Key_Slash, "/");
    Key(box, Qt::Key_A, "a");
    Key(box, Qt::Key_5, "5");
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(box->toolTip(), "Ball Number 5");
    // Leaving the box pads a single digit to two.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->text(), "05");
    // A box keeps at most two characters, even from setText.
    box->setText("123");
    EXPECT_EQ(box->text(), "12");
    (void)next;

    // A drop takes the digits among the 5th and 6th characters.
    EXPECT_EQ(DroppedBoxText("Ball12 and more"), "12");
    // "Ball/3" gives "/3" at those places, and only the digit is kept. "1234" has no fifth
    // character, so it gives an empty text.
    EXPECT_EQ(DroppedBoxText("Ball/3"), "3");
    EXPECT_EQ(DroppedBoxText("1234"), "");
}

} // namespace
} // namespace ixo

namespace ixo {
namespace {

// The box numbers of the wheel, and the tickets shown, each as sorted numbers.
QList<int> BoxNumbers(Frm_Wheels& w)
{
    QList<int> out;
    // Reads the first Wheel_Pool boxes; an empty box reads as 0 through QString::toInt.
    for (int i = 0; i < CurrentWheel.Wheel_Pool; ++i)
        out << w.numberBox(i)->text().toInt();
    return out;
}

QList<QList<int>> ShownTickets(Frm_Wheels& w)
{
    QList<QList<int>> out;
    // Sorting each ticket and then the list of tickets makes the comparison independent of the
    // order the window shows them in.
    for (const QStringList& row : w.ticketRows()) {
        QList<int> t;
        for (const QString& cell : row)
            t << cell.toInt();
        std::sort(t.begin(), t.end());
        out << t;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A full wheel of `pick` from the boxes: every pick-subset of the box numbers.
QList<QList<int>> FullWheelOf(const QList<int>& boxes, int pick)
{
    QList<QList<int>> out;
    const int n = int(boxes.size());
    // Every bit mask of n bits with exactly pick bits set chooses one ticket. For 7 boxes and pick
    // 6 that gives 7 of the 128 masks. The shift needs n below 32.
    for (unsigned m = 0; m < (1u << n); ++m) {
        if (std::popcount(m) != pick)
            continue;
        QList<int> t;
        for (int i = 0; i < n; ++i)
            if (m & (1u << i))
                t << boxes[i];
        std::sort(t.begin(), t.end());
        out << t;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What the window shows: the full wheel of the boxes, or no ticket and a word
// in the panel asking for Generate. Never tickets of other numbers.
void ExpectTicketsOfTheBoxes(Frm_Wheels& w, int pick, bool expectTickets, const char* step)
{
    SCOPED_TRACE(step);
    if (expectTickets) {
        EXPECT_EQ(ShownTickets(w), FullWheelOf(BoxNumbers(w), pick));
        // Also checks that the stored ticket lines and the rows shown agree in number.
        EXPECT_EQ(w.ticketLines().size(), w.lstWheel()->topLevelItemCount());
        EXPECT_GT(CurrentWheel.WheelWaysToWin, 0);
    } else {
        EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
        EXPECT_TRUE(w.ticketLines().isEmpty());
        EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("Press Generate")) << qPrintable(BoxPlainText(w.rtb1()));
    }
}

void TypeInto(NumberBoxEdit* box, const QString& digits)
{
    // The old text is selected and deleted first, so the typed digits replace it.
    box->setFocus();
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &del);
    for (QChar c : digits) {
        // The key codes Qt::Key_0 to Qt::Key_9 are consecutive, so each digit maps to its key.
        // Only digit characters may be passed in.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    // Focus leaves by Tab, as the player would, so the box's check on leaving runs.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

class WheelsFollowTheBoxes : public WheelsWindow {
protected:
    void SetUp() override
    {
        WheelsWindow::SetUp();
        // The full wheel of 6 from 7 as variant 1, three of its tickets as variant 2.
        writeWheelFile(6, {"[Wheels]", "wheelcount=1", "[1]", "S=7,7,6,3,7", "T=a", "C=2",
                           "1=" + test::FullWheelRanks(7), "2=1|2|3"});
        // The full wheel of 5 from 7.
        writeWheelFile(5, {"[Wheels]", "wheelcount=1", "[1]", "S=21,21,5,3,7", "T=a", "1=" + test::FullWheelRanks(21)});
    }
};

TEST_F(WheelsFollowTheBoxes, EveryStepThatChangesTheBoxesShowsTheirTickets)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.show();
    w.Load();
    ASSERT_EQ(w.list2()->count(), 1);

    // Choosing the wheel: the set fills the boxes first, the tickets are theirs.
    w.List2_Click(0);
    ExpectTicketsOfTheBoxes(w, 6, true, "wheel choice");
    EXPECT_FALSE(BoxPlainText(w.rtb1()).contains("Ways to win = 0 of"));

    // Another set of the same category, then another category.
    w.list1()->setCurrentRow(1);
    ExpectTicketsOfTheBoxes(w, 6, true, "second number set");
    w.cmbFilters()->setCurrentText("Custom Filters");
    w.CmbFilters_Click();   // "1 to textbox count"
    EXPECT_EQ(BoxNumbers(w), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    ExpectTicketsOfTheBoxes(w, 6, true, "category choice");

    // Sorting the boxes high to low makes the tickets again.
    w.DoWheelCommand(4);
    EXPECT_EQ(w.numberBox(0)->text(), "7");
    // After the high-to-low sort, box 0 holds 7 and the top ticket starts with "07 ".
    EXPECT_EQ(w.lstWheel()->topLevelItem(0)->text(0), "07 ");
    ExpectTicketsOfTheBoxes(w, 6, true, "box sort");

    // A typed number clears the tickets until Generate.
    TypeInto(w.numberBox(2), "33");
    ExpectTicketsOfTheBoxes(w, 6, false, "box edit");
    w.GenerateiT_Click();
    ExpectTicketsOfTheBoxes(w, 6, true, "generate after the edit");

    // Padding a digit on leaving the box keeps the number: the tickets stay.
    w.numberBox(0)->setText("8");
    w.GenerateiT_Click();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.numberBox(0), &out);
    EXPECT_EQ(w.numberBox(0)->text(), "08");
    ExpectTicketsOfTheBoxes(w, 6, true, "same number typed again");

    // A set that blanks the boxes leaves no tickets and asks for numbers.
    w.list1()->setCurrentRow(2);   // "Blank"
    ExpectTicketsOfTheBoxes(w, 6, false, "blank set");
    EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("7 of the wheel's boxes are blank"));
    EXPECT_FALSE(BoxPlainText(w.rtb1()).contains("Double click"));

    // The second variant: three tickets, all of them of the boxes.
    w.list1()->setCurrentRow(0);   // "1 to textbox count"
    // Row 0 first refills the boxes with 1 to 7. Index 1 of the variant list then chooses variant
    // 002.
    w.List3_Click(1);
    ASSERT_EQ(w.lstWheel()->topLevelItemCount(), 3);
    for (const QList<int>& t : ShownTickets(w))
        EXPECT_TRUE(FullWheelOf(BoxNumbers(w), 6).contains(t));

    // A type choice overwrites the boxes and refills the list: no wheel, no tickets.
    w.CmbType_Click(kTypeReduced);
    EXPECT_EQ(w.numberBox(0)->text(), "1");
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("No wheel is chosen"));
    EXPECT_FALSE(w.list1()->isEnabled());
    w.GenerateiT_Click();
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("No wheel is chosen"));
    EXPECT_TRUE(messages.texts.isEmpty()) << qPrintable(messages.texts.join('\n'));
}

TEST_F(WheelsFollowTheBoxes, ColumnClicksSortTheTicketsOfTheBoxes)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    w.List2_Click(0);
    // Boxes 10 to 16 make seven tickets, each leaving out one box number.
    for (int i = 0; i < 7; ++i)
        w.numberBox(i)->setText(QString::number(10 + i));
    w.GenerateiT_Click();
    const QList<QList<int>> tickets = ShownTickets(w);
    // Each click on a column reverses the order; the tickets stay those of the boxes.
    const struct { int column; const char* first; const char* last; } clicks[] = {
        {1, "12 ", "11 "}, {1, "11 ", "12 "}, {0, "11 ", "10 "}};
    for (const auto& c : clicks) {
        w.LstWheel_ColumnClick(c.column);
        EXPECT_EQ(w.lstWheel()->topLevelItem(0)->text(c.column), c.first) << c.column;
        EXPECT_EQ(w.lstWheel()->topLevelItem(6)->text(c.column), c.last) << c.column;
        EXPECT_EQ(ShownTickets(w), tickets);
    }
    EXPECT_EQ(w.lstWheel()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(WheelsFollowTheBoxes, AReopenedWindowAppliesItsFirstSet)
{
    test::ScriptedMessages messages;
    QList<int> first;
    {
        // The first window is destroyed at the end of this scope, before the second one is opened.
        Frm_Wheels w;
        w.Load();
        w.List2_Click(0);
        first = BoxNumbers(w);
        ExpectTicketsOfTheBoxes(w, 6, true, "first window");
    }
    Frm_Wheels again;
    again.Load();
    again.List2_Click(0);
    EXPECT_EQ(BoxNumbers(again), first);
    ExpectTicketsOfTheBoxes(again, 6, true, "reopened window");
    EXPECT_FALSE(BoxPlainText(again.rtb1()).contains("Double click"));
}

TEST_F(WheelsFollowTheBoxes, NumbersOutsideTheGameAreRefusedByBox)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    // Shown, since this test moves focus into the boxes.
    w.show();
    w.Load();
    w.List2_Click(0);
    ASSERT_EQ(w.lstWheel()->topLevelItemCount(), 7);

    // Typed or dropped: refused where it is entered, naming the box; "00" is no number either.
    const struct { const char* typed; const char* dropped; const char* message; } entries[] = {
        {"75", nullptr, "Box 3: 75 is not a number of this game (1 to 49), so the box was emptied."},
        {"00", nullptr, "Box 3: 00 is not a number of this game (1 to 49), so the box was emptied."},
        {nullptr, "Ball52 of the draw", "Box 3: 52 is not a number of this game (1 to 49), so the box was emptied."},
    };
    for (const auto& e : entries) {
        messages.texts.clear();
        if (e.typed) {
            TypeInto(w.numberBox(2), e.typed);
        } else {
            QMimeData data;
            data.setText(e.dropped);
            // The enter event goes first, as in a real drag, then the drop.
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.numberBox(2), &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.numberBox(2), &drop);
        }
        EXPECT_EQ(messages.texts, QStringList({e.message}));
        EXPECT_EQ(w.numberBox(2)->text(), "");
    }

    // Left by an earlier game and then generated: refused at Generate.
    for (int i = 0; i < 7; ++i)
        w.numberBox(i)->setText(QString::number(i + 1));
    w.numberBox(0)->setText("50");
    w.numberBox(4)->setText("55");
    messages.texts.clear();
    w.GenerateiT_Click();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains("box 1 (50), box 5 (55)")) << qPrintable(messages.texts[0]);
    EXPECT_EQ(w.lstWheel()->topLevelItemCount(), 0);
    EXPECT_TRUE(BoxPlainText(w.rtb1()).contains("box 1 (50)"));
}

TEST_F(WheelsFollowTheBoxes, GuaranteeAndPickChoicesKeepTheWheelFileOfThePick)
{
    test::ScriptedMessages messages;
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 50;
    Frm_Wheels w;
    w.Load();
    ASSERT_EQ(w.list2()->count(), 1);
    // Moving the guarantee to 4 and back to 3 must keep pick 5 and its file.
    for (const char* guarantee : {"3", "4", "3"}) {
        w.cboMatch()->setCurrentText(guarantee);
        w.CboMatch_Click(guarantee);
    }
    EXPECT_EQ(w.cmbWheelPick()->currentText(), "5");
    EXPECT_EQ(DataPaths.WheelsPath, root + "Settings/Wheels5.ini");
    ASSERT_EQ(w.list2()->count(), 1);
    w.List2_Click(0);
    ExpectTicketsOfTheBoxes(w, 5, true, "pick 5 wheel");

    // Another pick: its own file, a word where no file is installed.
    w.CmbWheelPick_Click("6");
    EXPECT_EQ(w.list2()->count(), 1);
    EXPECT_TRUE(w.listNotice()->isHidden());
    // No file exists for pick 7. The notice names the path and live update, and the file is not
    // created.
    w.CmbWheelPick_Click("7");
    EXPECT_EQ(w.list2()->count(), 0);
    EXPECT_FALSE(w.listNotice()->isHidden());
    EXPECT_TRUE(w.listNotice()->text().contains("Settings/Wheels7.ini"));
    EXPECT_TRUE(w.listNotice()->text().contains("live update"));
    EXPECT_FALSE(QFileInfo::exists(root + "Settings/Wheels7.ini"));
    EXPECT_TRUE(messages.texts.isEmpty()) << qPrintable(messages.texts.join('\n'));
}

TEST_F(WheelsFollowTheBoxes, WithoutAWheelFileNothingIsGeneratedOrPrinted)
{
    // No file for the pick chosen, and a game no wheel file serves.
    const struct { int pick, pool; const char* wheelPick; QString notice; } cases[] = {
        {6, 49, "7", MissingWheelFileNotice(7)},
        {10, 80, nullptr, NoWheelsMessage(80, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        test::ScriptedMessages messages;
        CurrentGame.Pick = c.pick;
        CurrentGame.Pool = c.pool;
        Frm_Wheels w;
        w.Load();
        if (c.wheelPick) {
            // The edit text is set first, so the combo shows the pick that the click handler is
            // given.
            w.cmbWheelPick()->setEditText(c.wheelPick);
            w.CmbWheelPick_Click(c.wheelPick);
        }
        ASSERT_EQ(w.list2()->count(), 0);
        const qsizetype reports = OpenReportWindows().size();

        messages.texts.clear();
        w.GenerateiT_Click();
        EXPECT_EQ(messages.texts, QStringList{c.notice});
        const QString panel = BoxPlainText(w.rtb1());
        EXPECT_TRUE(panel.contains(c.notice)) << qPrintable(panel);
        EXPECT_FALSE(panel.contains("Choose a wheel from the list")) << qPrintable(panel);
        EXPECT_FALSE(panel.contains("Press Generate")) << qPrintable(panel);
        // Choosing the current type again must keep the notice in the panel.
        w.CmbType_Click(w.cmbType()->currentText());
        EXPECT_TRUE(BoxPlainText(w.rtb1()).contains(c.notice));

        // Neither report style opens a window without a wheel file; each returns null and shows
        // the notice.
        for (bool balls : {false, true}) {
            messages.texts.clear();
            EXPECT_EQ(w.ShowWheelReport(balls), nullptr);
            EXPECT_EQ(messages.texts, QStringList{c.notice});
        }
        EXPECT_EQ(OpenReportWindows().size(), reports);
    }
}

TEST_F(WheelsFollowTheBoxes, AGameOfAnotherPickListsItsOwnWheels)
{
    test::ScriptedMessages messages;
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 50;
    Frm_Wheels w;
    w.Load();
    w.List2_Click(0);
    ExpectTicketsOfTheBoxes(w, 5, true, "pick 5 wheel");

    // A switch to a 6-number game: its wheels, no ticket of the pick 5 wheel.
    CurrentGame.Pick = 6;
    CurrentGame.Pool = 49;
    // A game switch reloads the pick, the wheel file and the list, leaves no row chosen and drops
    // the pick-5 tickets.
    ChangeNotice::Instance().Send(DrawsChange::GameSwitch);
    EXPECT_EQ(w.cmbWheelPick()->currentText(), "6");
    EXPECT_EQ(DataPaths.WheelsPath, root + "Settings/Wheels6.ini");
    EXPECT_EQ(w.list2()->count(), 1);
    EXPECT_EQ(w.list2()->currentRow(), -1);
    EXPECT_TRUE(ShownTickets(w).isEmpty());
    w.List2_Click(0);
    ExpectTicketsOfTheBoxes(w, 6, true, "pick 6 wheel after the switch");

    // A game no wheel file serves: an empty list with its word.
    CurrentGame.Pick = 10;
    CurrentGame.Pool = 80;
    ChangeNotice::Instance().Send(DrawsChange::GameSwitch);
    EXPECT_EQ(w.list2()->count(), 0);
    EXPECT_TRUE(ShownTickets(w).isEmpty());
    EXPECT_FALSE(w.listNotice()->isHidden());
    EXPECT_TRUE(messages.texts.isEmpty()) << qPrintable(messages.texts.join('\n'));
}

TEST_F(WheelsFollowTheBoxes, CheckWinsNeedsTicketsAndAsksForThePick)
{
    test::ScriptedMessages messages;
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 50;
    Frm_Wheels w;
    w.Load();
    const int reportsBefore = int(OpenReportWindows().size());
    // With no tickets, the check gives its message and opens no report.
    w.DoWheelCommand(3);
    EXPECT_EQ(messages.texts, QStringList({"There are no tickets to check. Choose a wheel, fill the number boxes and "
                                           "press Generate."}));
    EXPECT_EQ(int(OpenReportWindows().size()), reportsBefore);

    // The wheel choice fills the boxes and makes tickets, so the prompt is reached.
    w.List2_Click(0);
    // The prompt's count and its first answer agree, with or without a stored entry.
    const struct { const char* stored; const char* offered; } cases[] = {
        {nullptr, "1 2 3 4 5"}, {"3 9 14 22 31 40", "3 9 14 22 31"}, {"4 8", "4 8"}};
    for (const auto& c : cases) {
        if (c.stored)
            platform::SaveSetting(RegAppName, "Settings", "LastSearch", c.stored);
        // Recorded requests are cleared each round, so exactly one prompt is counted per command.
        messages.requests.clear();
        messages.setInputAnswer(QString(), false);
        w.DoWheelCommand(3);
        ASSERT_EQ(messages.requests.size(), 1);
        EXPECT_TRUE(messages.requests[0].text.contains("Do not exceed 5 different numbers"));
        EXPECT_EQ(messages.requests[0].defaultText, c.offered);
    }
}

TEST_F(WheelsFollowTheBoxes, ButtonHintsStayWhileThePointerMovesOverThem)
{
    Frm_Wheels w;
    w.show();
    for (const char* name : {"Guide", "Picture6(0)", "Picture6(4)", "GenerateiT"}) {
        auto* button = w.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        // Entering a button puts its hint in the info line; a move over the same button must leave
        // the hint unchanged.
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(button, &enter);
        const QString hint = w.labelInfo()->text();
        EXPECT_FALSE(hint.isEmpty()) << name;
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        // Compared as std::string so a failure prints both texts.
        EXPECT_EQ(w.labelInfo()->text().toStdString(), hint.toStdString()) << name;
    }
    // Over the window's own background the line empties.
    QMouseEvent move(QEvent::MouseMove, QPointF(w.width() - 1, w.height() - 1), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    EXPECT_EQ(w.labelInfo()->text(), "");
}

} // namespace
} // namespace ixo
