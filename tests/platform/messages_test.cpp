/*
 * Checks the message, input-box and settings helpers of the platform layer. ScriptedMessages
 * answers MsgBox and InputBox without showing a dialog and records each prompt text in call order.
 * The dialog builders NewInputDialog and NewMessageBox are inspected as widgets for their width,
 * prefilled text and default button. A settings round trip saves, lists, reads and deletes one
 * section.
 */
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "common/test_support.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

using namespace ixo::platform;

TEST(Messages, ScriptedHandlerAnswersAndRecords)
{
    // msgs answers every MsgBox with Yes and records each prompt.
    ixo::test::ScriptedMessages msgs(MsgResult::Yes);
    EXPECT_EQ(MsgBox("Delete it?", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
    msgs.setInputAnswer("42");
    bool ok = false;
    EXPECT_EQ(InputBox("How many?", QString(), "1", &ok), "42");
    EXPECT_TRUE(ok);
    // A cancelled input gives empty text and sets ok to false.
    msgs.setInputAnswer(QString(), false);
    EXPECT_EQ(InputBox("How many?", QString(), "1", &ok), "");
    EXPECT_FALSE(ok);
    // Prompts are recorded in call order, repeats included.
    EXPECT_EQ(msgs.texts, QStringList({"Delete it?", "How many?", "How many?"}));
}

TEST(SettingsStore, RoundTripsTextAndDeletes)
{
    // Expects no value left over from an earlier run; the fourth argument is the default returned
    // when the key is absent.
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName", "none"), "none");
    ASSERT_TRUE(SaveSetting("IxoTest", "DataBase", "DrawFileName", "Euro Millions.ixodb"));
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName"), "Euro Millions.ixodb");
    EXPECT_EQ(GetAllSettingKeys("IxoTest", "DataBase"), QStringList({"DrawFileName"}));
    // Passing only a section removes the whole section.
    DeleteSetting("IxoTest", "DataBase");
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName", "gone"), "gone");
}

TEST(Messages, InputBoxIsWideEnoughForItsTitlePromptAndDefault)
{
    const QString title = "Check for  winning numbers";
    std::unique_ptr<QDialog> d(NewInputDialog("Please enter up to 7 numbers", title, "01 02 03 04 05 06 07"));
    const QFontMetrics fm(d->font());
    // The minimum width must exceed the title's text width by more than 96 pixels, as well as the
    // prompt's width.
    EXPECT_GT(d->minimumWidth(), fm.horizontalAdvance(title) + 96);
    EXPECT_GT(d->minimumWidth(), fm.horizontalAdvance("Please enter up to 7 numbers"));
    d->show();
    // Once shown, the dialog is never narrower than its minimum width.
    EXPECT_GE(d->width(), d->minimumWidth());
    EXPECT_EQ(static_cast<QInputDialog*>(d.get())->textValue(), "01 02 03 04 05 06 07");
}

TEST(Messages, BoxHasTheAskedDefaultButton)
{
    // Button1 to Button3 count from the first button of the set, so Button2 of AbortRetryIgnore is
    // Retry.
    struct Case { MsgButtons buttons; MsgDefault def; QMessageBox::StandardButton expected; };
    const Case cases[] = {
        {MsgButtons::Ok, MsgDefault::Button1, QMessageBox::Ok},
        {MsgButtons::OkCancel, MsgDefault::Button1, QMessageBox::Ok},
        {MsgButtons::OkCancel, MsgDefault::Button2, QMessageBox::Cancel},
        {MsgButtons::YesNoCancel, MsgDefault::Button3, QMessageBox::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgDefault::Button2, QMessageBox::Retry},
        {MsgButtons::YesNo, MsgDefault::Button3, QMessageBox::Yes},   // no third button: the first
    };
    for (const Case& c : cases) {
        MessageRequest r;
        r.text = "Go on?";
        r.buttons = c.buttons;
        r.defaultButton = c.def;
        std::unique_ptr<QMessageBox> box(NewMessageBox(r));
        // The expected button must exist before it can be compared as the default.
        ASSERT_NE(box->button(c.expected), nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(c.expected)) << int(c.buttons) << "/" << int(c.def);
    }
}
