#include <gtest/gtest.h>

#include "common/test_support.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

using namespace ixo::platform;

TEST(Messages, ScriptedHandlerAnswersAndRecords)
{
    ixo::test::ScriptedMessages msgs(MsgResult::Yes);
    EXPECT_EQ(MsgBox("Delete it?", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
    msgs.setInputAnswer("42");
    bool ok = false;
    EXPECT_EQ(InputBox("How many?", QString(), "1", &ok), "42");
    EXPECT_TRUE(ok);
    msgs.setInputAnswer(QString(), false);
    EXPECT_EQ(InputBox("How many?", QString(), "1", &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(msgs.texts, QStringList({"Delete it?", "How many?", "How many?"}));
}

TEST(SettingsStore, RoundTripsTextAndDeletes)
{
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName", "none"), "none");
    ASSERT_TRUE(SaveSetting("IxoTest", "DataBase", "DrawFileName", "Euro Millions.ixodb"));
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName"), "Euro Millions.ixodb");
    EXPECT_EQ(GetAllSettingKeys("IxoTest", "DataBase"), QStringList({"DrawFileName"}));
    DeleteSetting("IxoTest", "DataBase");
    EXPECT_EQ(GetSetting("IxoTest", "DataBase", "DrawFileName", "gone"), "gone");
}
