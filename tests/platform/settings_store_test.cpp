// The settings store on a full disk keeps its old file and tells the user
// once; what it writes reads back as written.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "platform/settings_store.h"

using namespace ixo::platform;

namespace {

QString FreshApp()
{
    return "IxoStore " + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

QString StoreFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ixoran";
}

QString StoreFile(const QString& app)
{
    return StoreFolder() + "/" + app + ".conf";
}

TEST(SettingsStore, AWriteThatFailsKeepsTheOldFileAndTellsTheUserOnce)
{
    const QString app = FreshApp();
    ASSERT_TRUE(SaveSetting(app, "DataBase", "DrawFileName", "EuroMillions.ixodb"));
    ASSERT_TRUE(SaveSetting(app, "Recents", "1", "EuroMillions.ixodb"));
    ASSERT_TRUE(SaveSetting(app, "Settings", "LastSearchMain", QString(1000, 'x')));
    const QByteArray before = ixo::test::ReadBytes(StoreFile(app));
    const QStringList folderBefore = QDir(StoreFolder()).entryList(QDir::Files | QDir::Hidden);

    // No file may grow past the store's present size, as on a disk with a few bytes free.
    const int code = ixo::test::RunWithFileSizeLimit(before.size(), [&] {
        ixo::test::ScriptedMessages msgs;
        const bool single = SaveSetting(app, "DataBase", "DrawFileName", "A much longer draw file name.ixodb");
        bool scoped = false;
        {
            SettingsScope several;
            for (int k = 1; k <= 6; ++k)
                SaveSetting(app, "Recents", QString::number(k), QString("Recent draw file %1.ixodb").arg(k));
            scoped = SettingsScope::flush();
        }
        const bool named = !msgs.texts.isEmpty() && msgs.texts.first().contains(StoreFile(app));
        return (single ? 1 : 0) | (scoped ? 2 : 0) | (named ? 4 : 0) | int(msgs.texts.size()) << 3;
    });
    EXPECT_EQ(code & 1, 0) << "the single save reported success";
    EXPECT_EQ(code & 2, 0) << "the scope's save reported success";
    EXPECT_EQ(code & 4, 4) << "the message does not name the settings file";
    EXPECT_EQ(code >> 3, 1) << "messages shown";
    EXPECT_TRUE(ixo::test::ReadBytes(StoreFile(app)) == before) << "the store file changed";
    EXPECT_EQ(QDir(StoreFolder()).entryList(QDir::Files | QDir::Hidden), folderBefore);
    EXPECT_EQ(GetSetting(app, "DataBase", "DrawFileName"), "EuroMillions.ixodb");
}

TEST(SettingsStore, EveryValueReadsBackAsWritten)
{
    struct Case {
        const char* section;
        const char* key;
        QString value;
    };
    const std::vector<Case> cases = {
        {"Plain", "Name", "Euro Millions"},
        {"Plain", "Empty", ""},
        {"Plain", "List", "a,b;c=d"},
        {"Plain", "Spaces", "  padded  "},
        {"Plain", "Quotes", "say \"hi\" \\ back\\slash"},
        {"Plain", "At", "@Variant(not a variant)"},
        {"Plain", "Controls", QString("tab\there\nline\r") + QChar(1) + "a" + QChar(0x7F)},
        {"Plain", "Accents", QString::fromUtf8("Zürich € 𝄞 ñ")},
        {"Two Words", "Key With Space%", "x"},
        {"General", "Top", "general section"},
        {"Deep", "a/b", "nested"},
    };
    const QString app = FreshApp();
    {
        SettingsScope once;
        for (const Case& c : cases)
            ASSERT_TRUE(SaveSetting(app, c.section, c.key, c.value));
    }
    // Read by a reader that has never seen the file.
    const QString copy = ixo::test::MakeTempDir("store") + "/copy.conf";
    ASSERT_TRUE(QFile::copy(StoreFile(app), copy));
    QSettings fresh(copy, QSettings::IniFormat);
    for (const Case& c : cases) {
        const QString name = QString(c.section) + "/" + c.key;
        EXPECT_EQ(fresh.value(name).toString(), c.value) << name.toStdString();
        EXPECT_EQ(GetSetting(app, c.section, c.key, "absent"), c.value) << name.toStdString();
    }
    EXPECT_EQ(fresh.allKeys().size(), qsizetype(cases.size()));

    // Changes of the same size one after another are read back at once.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(SaveSetting(app, "Plain", "Name", QString::number(i)));
        EXPECT_EQ(GetSetting(app, "Plain", "Name"), QString::number(i));
    }
    DeleteSetting(app, "Deep");
    EXPECT_EQ(GetSetting(app, "Deep", "a/b", "gone"), "gone");
    EXPECT_EQ(GetAllSettingKeys(app, "Plain").size(), 8);
}

} // namespace
