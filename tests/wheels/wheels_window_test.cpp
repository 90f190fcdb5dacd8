#include <QPointer>
#include <QAction>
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
#include "frame/frm_main.h"
#include "frame/frm_wheel.h"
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
        ResetDatabaseState();
        CurrentGame.Pick = 6;
        CurrentGame.Pool = 49;
        CurrentGame.DrawID = "510";
        CurrentGame.DrawName = "Lotto";
        DrawStats.DrawCount = 30;
        for (int n = 1; n <= 49; ++n) {
            DrawStats.AppearanceCounts[0][size_t(n)] = n % 6;
            DrawStats.DrawsSinceLastSeen[0][size_t(n)] = (n * 7) % 30;
        }
        // A full wheel of 6 from 7, and a wheel the boxes cannot hold.
        writeWheelFile(6, {"[Wheels]", "wheelcount=2", "[1]", "S=7,7,6,3,7", "T=a", "1=" + test::FullWheelRanks(7),
                           "[2]", "S=1,1,6,3,80", "T=a", "1=1"});
        platform::DeleteSetting(RegAppName, "Settings", "LastSearch");
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmWheel*>(w) || qobject_cast<FrmStepByStep*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetDatabaseState();
        WheelFiles::TearDown();
    }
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
    w.Load();
    EXPECT_EQ(DataPaths.WheelsPath, root + "Settings/Wheels6.ini");
    EXPECT_EQ(w.cmbWheelPick()->currentText(), "6");
    EXPECT_EQ(w.labelInfo()->text(), "ixo");
    ASSERT_EQ(w.list2()->count(), 1);   // the 80-number wheel exceeds the game's pool
    EXPECT_FALSE(w.list1()->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(DataPaths.WheelSettingsPath));

    w.List2_Click(0);
    EXPECT_EQ(CurrentWheel.Wheel_ID, 1);
    EXPECT_EQ(CurrentWheel.Wheel_Pool, 7);
    EXPECT_EQ(w.list3()->count(), 1);
    EXPECT_EQ(w.windowTitle(), "Wheels - 6-49");
    EXPECT_TRUE(w.list1()->isEnabled());
    EXPECT_FALSE(w.numberBox(6)->isHidden());
    EXPECT_TRUE(w.numberBox(7)->isHidden());
    // The first hot, warm and cold set filled the wheel's seven boxes.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(w.numberBox(i)->text().isEmpty()) << i;
    EXPECT_TRUE(messages.texts.isEmpty()) << qPrintable(messages.texts.join('\n'));

    typeNumbers(w, {"3", "9", "14", "22", "31", "40", "47"});
    w.GenerateiT_Click();
    ASSERT_EQ(w.lstWheel()->topLevelItemCount(), 7);
    EXPECT_EQ(w.ticketLines().first(), "03 09 14 22 31 40 ");
    EXPECT_EQ(CurrentWheel.WheelCovered, (std::array<int64_t, 5>{35, 35, 21, 7, 0}));
    EXPECT_EQ(CurrentWheel.WheelWaysToWin, 98);
    const QString panel = BoxPlainText(w.rtb1());
    EXPECT_TRUE(panel.contains("6 Ball Hits = 7 of 7 possible from 7 tickets: ")) << qPrintable(panel);
    EXPECT_TRUE(BoxPlainText(w.rtb2()).contains("Wheel vs all possible combos in 7 numbers"));
    EXPECT_EQ(WheelNumbers.size(), 7);

    // Sorting the boxes high to low, then generating again.
    w.DoWheelCommand(4);
    EXPECT_EQ(w.numberBox(0)->text(), "47");
    EXPECT_EQ(w.numberBox(6)->text(), "3");
    w.GenerateiT_Click();
    EXPECT_EQ(w.lstWheel()->topLevelItem(0)->text(0), "47 ");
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
    typeNumbers(w, {"3", "9", "", "22", "9", "40", "47"});
    w.GenerateiT_Click();
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[0], "There are not enough numbers in the selected pool to populate the full wheel");
    EXPECT_TRUE(messages.texts[1].endsWith(": 09"));
}

TEST_F(WheelsWindow, CheckForWinsWritesItsReportAndRemembersTheEntry)
{
    test::ScriptedMessages messages;
    Frm_Wheels w;
    w.Load();
    w.List2_Click(0);
    typeNumbers(w, {"3", "9", "14", "22", "31", "40", "47"});
    w.GenerateiT_Click();
    messages.setInputAnswer("Draw: 03-09-14 22 31 40");
    w.DoWheelCommand(3);
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "LastSearch"), "03 09 14 22 31 40");
    const QList<FrmWheel*> reports = OpenReportWindows();
    ASSERT_FALSE(reports.isEmpty());
    const QString text = BoxPlainText(reports.last()->box());
    EXPECT_TRUE(text.contains("Ixo Lottery Wheels Check for Wins Lotto")) << qPrintable(text);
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
    EXPECT_EQ(FrmStepByStep::ShowShared(), g);   // a second click: the same window
    EXPECT_FALSE(g->backArrow()->isEnabled());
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
    InstallWheelsWindow();
    FrmMain frame;
    frame.action("MnuWheels")->trigger();
    EXPECT_NE(qobject_cast<Frm_Wheels*>(frame.loadedWindow(FrameWindow::Frm_Wheels)), nullptr);
    frame.UnloadWindow(FrameWindow::Frm_Wheels);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace ixo

namespace ixo {
namespace {

void Key(QWidget* w, int key, const QString& text = QString())
{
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
    Key(box, Qt::Key_Slash, "/");
    Key(box, Qt::Key_A, "a");
    Key(box, Qt::Key_5, "5");
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(box->toolTip(), "Ball Number 5");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(box->text(), "05");
    box->setText("123");
    EXPECT_EQ(box->text(), "12");
    (void)next;

    // A drop takes the digits among the 5th and 6th characters.
    EXPECT_EQ(DroppedBoxText("Ball12 and more"), "12");
    EXPECT_EQ(DroppedBoxText("Ball/3"), "3");
    EXPECT_EQ(DroppedBoxText("1234"), "");
}

} // namespace
} // namespace ixo
