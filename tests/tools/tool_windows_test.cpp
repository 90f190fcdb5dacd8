/*
 * Drives each tool window the way a user would and checks what it shows: the lexicographic
 * converter, the combination finder, the odds calculator, the syndicate manager and the main
 * frame's Tools menu. Tests that change the global CurrentGame wrap it in a GameGuard, so later
 * tests see the game as it was. test::ScriptedMessages collects the texts of message boxes shown
 * while it lives. Signals such as textEdited and activated are emitted by hand, because in Qt
 * setEditText and setCurrentIndex never emit these user-only signals, and the windows only react
 * to them.
 */
#include "common/test_support.h"
#include "core/core_state.h"
#include "core/rich_text.h"
#include "frame/frm_main.h"
#include "tools/calculator_window.h"
#include "tools/finder_window.h"
#include "tools/lex_window.h"
#include "tools/syndicate_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// Saves a picture of the window when IXO_SHOT_DIR names a folder (to look at it).
void Shot(QWidget& w, const char* name)
{
    const QString dir = qEnvironmentVariable("IXO_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + "/" + name + ".png");
}

// Copies the global CurrentGame when built and writes it back when destroyed. A test can then set
// Pick or Pool freely without changing the game seen by the next test.
struct GameGuard {
    CurrentGameRecordType saved = CurrentGame;
    ~GameGuard() { CurrentGame = saved; }
};

TEST(ToolWindows, ConverterOpensOnTheLoadedGameAndConverts)
{
    GameGuard guard;
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 55;
    FrmLexicographical w;
    w.show();
    // Pick and Pool come from the CurrentGame set just above, so the window opens on a 5-of-55
    // game.
    EXPECT_EQ(w.pickBox()->currentText(), "5");
    EXPECT_EQ(w.poolBox()->currentText(), "55");
    // 3,478,761 is C(55,5), the number of 5-number combinations of 55. Indices run from 1 up to
    // that count.
    EXPECT_EQ(w.rangeLabel()->text(), "Possible Lex Range = 1 to 3,478,761");
    EXPECT_TRUE(BoxPlainText(w.helpBox()->document()).contains("Lottery Lexicographical Numbers"));

    w.pickBox()->setCurrentIndex(w.pickBox()->findText("7"));
    w.poolBox()->setCurrentIndex(w.poolBox()->findText("35"));
    // DoCombos recomputes the range for 7 of 35: C(35,7) = 6,724,520.
    w.DoCombos();
    EXPECT_EQ(w.rangeLabel()->text(), "Possible Lex Range = 1 to 6,724,520");
    w.numbersBox()->setPlainText("1 2 3 4 5 6 7\n29 30 31 32 33 34 35\n");
    w.ConvertCombinations();
    const QString out = BoxPlainText(w.outputBox()->document());
    // 29 to 35 is the highest 7-number set of pool 35. It is the last combination, so its index
    // equals the top of the range.
    EXPECT_TRUE(out.contains("Lex Index = 6724520  \tNumbers = 29 30 31 32 33 34 35"));
    w.indexBox()->setPlainText("Lex = 2");
    w.ConvertIndices();
    // ConvertIndices reads "Lex = 2" as index 2 and leaves only the bare number in the box.
    EXPECT_EQ(w.indexBox()->toPlainText(), "2");
    Shot(w, "converter");

    // A typed game outside 1 <= Pick <= Pool <= 100 is refused before any table is built.
    test::ScriptedMessages msgs;
    // The numbers are typed rather than picked from the lists, and Pick 8 above Pool 7 breaks Pick
    // <= Pool.
    w.pickBox()->setEditText("8");
    w.poolBox()->setEditText("7");
    w.ConvertCombinations();
    EXPECT_EQ(msgs.texts, QStringList{"Please choose a Pick of at least 1 and a Pool from the Pick up to 100"});
}

TEST(ToolWindows, FinderListsTheGameAndCopiesAList)
{
    GameGuard guard;
    CurrentGame.Pick = 5;
    FormCombinationFinder w;
    w.show();
    // With Pick 5 the box starts with 01 to 05. The list counts are those of k-number combinations
    // of five numbers: C(5,2) = 10, C(5,3) = 10, C(5,4) = 5, C(5,5) = 1, and none for 6 or 7.
    EXPECT_EQ(w.numbersBox()->text(), "01 02 03 04 05");
    const int sizes[] = {10, 10, 5, 1, 0, 0};
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(w.list(k)->count(), sizes[k - 2]) << k;
    // Six numbers, one of them the unpadded 7, give exactly one 6-number combination.
    w.numbersBox()->setText("05 11 23 42 60 7");
    w.Generate();
    EXPECT_EQ(w.list(6)->count(), 1);
    Shot(w, "finder");
    w.numbersBox()->setText("05 11 23 42");
    w.Generate();
    // With four numbers, list 4 holds one line, and it is copied with a CRLF ending.
    w.CopyList(4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "05 11 23 42\r\n");
    // List 7 is empty, so copying it leaves the clipboard empty rather than keeping the previous
    // text.
    w.CopyList(7);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST(ToolWindows, FinderOpensQuietlyForAThreeNumberGameAndSaysWhatIsWrongWhenAsked)
{
    GameGuard guard;
    CurrentGame.Pick = 3;
    test::ScriptedMessages msgs;
    FormCombinationFinder w;
    w.show();
    EXPECT_EQ(w.numbersBox()->text(), "01 02 03");
    // A Pick of 3 is below the finder's 4-number minimum. Opening must show no message box, only
    // the summary hint, and the complaint comes only when Generate is pressed.
    EXPECT_TRUE(msgs.texts.isEmpty());
    EXPECT_TRUE(BoxPlainText(w.summaryBox()->document()).contains("Type 4 to 7 different numbers"));
    Shot(w, "finder_three");
    w.Generate();
    EXPECT_EQ(msgs.texts, QStringList{"Please choose between 4 and 7 numbers"});
}

TEST(ToolWindows, CalculatorFollowsItsChoicesAndKeepsTheRounding)
{
    FrmCalculator w;
    w.show();
    EXPECT_TRUE(w.roundBox()->isChecked());
    // A fresh window starts with rounding on and the 6-of-49 table. 13,983,816 is C(49,6).
    EXPECT_TRUE(BoxPlainText(w.outputBox()->document()).contains("Match 6 of 6 From 49 : 13,983,816"));
    EXPECT_FALSE(w.bb1Box()->isVisible());

    w.poolBox()->setEditText("5");
    // Emitted by hand so the window rebuilds for a pool of 5. The pick list then holds five
    // entries with 4 chosen.
    w.poolBox()->lineEdit()->textEdited("5");
    EXPECT_EQ(w.pickBox()->count(), 5);
    EXPECT_EQ(w.pickBox()->currentText(), "4");
    EXPECT_TRUE(BoxPlainText(w.outputBox()->document()).contains("Match 0 of 4 From 5 : n/a"));
    // Typing something that is no pool: no table beside it, and the box says why.
    w.poolBox()->setEditText("");
    w.poolBox()->lineEdit()->textEdited("");
    EXPECT_EQ(BoxPlainText(w.outputBox()->document()).trimmed(),
              "This entry cannot be used: The pool must be a whole number from 3 to 170.");

    w.poolBox()->setEditText("50");
    w.poolBox()->lineEdit()->textEdited("50");
    w.pickBox()->setEditText("5");
    w.countBox()->setCurrentIndex(2);
    // Count index 2 makes both extra boxes visible, preset to 45 and 44.
    w.countBox()->activated(2);
    EXPECT_EQ(w.bb1Box()->currentText(), "45");
    EXPECT_EQ(w.bb2Box()->currentText(), "44");
    EXPECT_TRUE(w.bb2Box()->isVisible());
    w.separatePool2()->click();
    EXPECT_TRUE(w.separatePool1()->isChecked());
    w.bb1Box()->setEditText("12");
    w.bb2Box()->setEditText("11");
    w.bb1Box()->activated(0);
    // The expected figure equals C(50,5) = 2,118,760 times 12 × 11 = 132, which is 279,676,320.
    EXPECT_TRUE(BoxPlainText(w.outputBox()->document()).contains("Match 5 of 50 = 279,676,320 to 1"));
    w.separatePool1()->click();
    EXPECT_FALSE(w.separatePool2()->isChecked());
    Shot(w, "calculator");

    w.roundBox()->click();
    // With rounding off, the same C(50,5) figure is shown with ten decimal places.
    EXPECT_TRUE(BoxPlainText(w.outputBox()->document()).contains("2,118,760.0000000000"));
    w.close();
    FrmCalculator again;
    // The rounding choice outlives the window, so a new calculator starts unchecked. It is checked
    // and closed again so that later runs start with rounding on, as the first check of this test
    // expects.
    EXPECT_FALSE(again.roundBox()->isChecked());
    again.roundBox()->setChecked(true);
    again.close();
}

TEST(ToolWindows, SyndicateManagerAddsEditsAndDeletesMembers)
{
    const QString path = test::MakeTempDir("syndicate") + "/Settings/Syndicates/Members.ini";
    FrmSyndicate w(nullptr, path);
    w.show();
    EXPECT_EQ(w.currentTab(), FrmSyndicate::Status);
    // Each run uses a fresh temp folder, so the store starts empty.
    EXPECT_FALSE(QFile::exists(path));   // opening reads no file
    w.ShowMembersReport();
    EXPECT_TRUE(BoxPlainText(w.reportBox()->document()).contains("Use the Add Members button"));

    // Every message box gets the reply Yes and its text is recorded. Adding valid members must
    // show none.
    test::ScriptedMessages msgs(platform::MsgResult::Yes);
    for (const char* name : {"Ann", "Bob", "Cid"}) {
        w.OpenMemberForm(MemberFormMode::Add);
        w.field(MemberField::Name)->setText(name);
        w.field(MemberField::Email)->setText(QString(name).toLower() + "@example.org");
        w.field(MemberField::Phone)->setText("0123");
        w.SaveMemberForm();
        EXPECT_FALSE(w.memberForm()->isVisible());
    }
    EXPECT_TRUE(msgs.texts.isEmpty());
    EXPECT_EQ(BoxPlainText(w.reportBox()->document()).count("Name: \t"), 3);

    // Edit: choose Bob, rename him; the loaded member is stored, not a namesake.
    w.OpenMemberForm(MemberFormMode::Edit);
    ASSERT_EQ(w.membersList()->count(), 3);
    // Members are listed in the order they were added, so row 1 is Bob, stored as member 2 because
    // member numbers start at 1.
    w.ChooseListedMember(1);
    EXPECT_EQ(w.field(MemberField::Name)->text(), "Bob");
    w.field(MemberField::Name)->setText("Robert");
    w.SaveMemberForm();
    EXPECT_EQ(w.store().Member(2).name, "Robert");
    Shot(w, "syndicate_edit");

    // Delete mode needs no form fields, only the chosen member.
    w.OpenMemberForm(MemberFormMode::Delete);
    // The name field is cleared to show that Delete uses only the list selection. Row 0 is Ann,
    // whose removal is confirmed by the Yes reply and then reported.
    w.field(MemberField::Name)->clear();
    w.membersList()->setCurrentRow(0);
    w.SaveMemberForm();
    EXPECT_EQ(msgs.texts, (QStringList{"Are you sure you wish to remove the member 1: Ann", "User has been deleted"}));
    // Deletion renumbers the remaining members, so Robert and Cid become 1 and 2.
    EXPECT_EQ(w.store().LoadMembersList(), (QStringList{"1: Robert", "2: Cid"}));
    w.memberForm()->hide();
    Shot(w, "syndicate_members");
}

TEST(ToolWindows, SyndicateFormsStayWholeInsideTheirPanelsWhenDragged)
{
    FrmSyndicate w(nullptr, test::MakeTempDir("syndicate_drag") + "/Members.ini");
    w.show();
    // Both forms must be on screen: the member form is opened, then the Managment tab is chosen
    // and the syndicate form is shown.
    w.OpenMemberForm(MemberFormMode::Add);
    w.ChooseTab(FrmSyndicate::Managment);
    w.syndicateForm()->show();
    struct Case { QFrame* form; QWidget* title; };
    for (const Case& c : {Case{w.memberForm(), w.memberFormTitle()}, Case{w.syndicateForm(), w.syndicateFormTitle()}}) {
        // The bound is the parent's rect in its own coordinates, which matches the form's geometry
        // because a child's geometry is relative to its parent.
        const QRect panel = c.form->parentWidget()->rect();
        // The offsets are far larger than any screen and point in three directions, so the form
        // stays inside only if the drag is limited.
        for (const QPoint by : {QPoint(5000, 5000), QPoint(-5000, -5000), QPoint(5000, -5000)}) {
            const QPointF at(10, 10);
            const QPointF globalAt = c.title->mapToGlobal(at);
            // Each offset starts with a fresh press at (10,10) on the title, followed by a move
            // with the left button still held. No release is sent.
            QMouseEvent press(QEvent::MouseButtonPress, at, globalAt, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c.title, &press);
            QMouseEvent move(QEvent::MouseMove, at + by, globalAt + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c.title, &move);
            EXPECT_TRUE(panel.contains(c.form->geometry()))
                << c.form->parentWidget()->objectName().toStdString() << " dragged by " << by.x() << "," << by.y()
                << ": form at " << c.form->x() << "," << c.form->y() << " in a panel of " << panel.width() << "x"
                << panel.height();
        }
    }
}

TEST(ToolWindows, ToolsMenuOpensEachToolOnce)
{
    FrmMain frame;
    struct Entry { const char* control; FrameWindow kind; const char* window; };
    const Entry entries[] = {
        {"MnuCombinationFinder", FrameWindow::Form_Combination_Finder, "Form_Combination_Finder"},
        {"MnuCalculator", FrameWindow::FrmCalculator, "FrmCalculator"},
        {"Mnulexicographical", FrameWindow::FrmLexicographical, "FrmLexicographical"},
        {"MnuSyndicateManager", FrameWindow::FrmSyndicate, "FrmSyndicate"},
    };
    // Triggering an action a second time must return the same loaded window rather than make a new
    // one. Each window is unloaded before the next entry.
    for (const auto& [control, kind, window] : entries) {
        frame.action(control)->trigger();
        QWidget* w = frame.loadedWindow(kind);
        ASSERT_NE(w, nullptr) << control;
        EXPECT_EQ(w->objectName(), window);
        frame.action(control)->trigger();
        EXPECT_EQ(frame.loadedWindow(kind), w) << control;
        frame.UnloadWindow(kind);
    }
    // Runs pending deleteLater deletions, so the last check sees the frame after the unloaded
    // windows are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.action("MnuSyndicateManager")->text(), "Ixo Syndicate Manager");
}

} // namespace
} // namespace ixo
