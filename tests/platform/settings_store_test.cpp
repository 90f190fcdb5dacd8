// The settings store on a full disk keeps its old file and tells the user
// once; what it writes reads back as written; a hand edit loses no key; a
// store that cannot be read whole is named and never written.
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

// An app name with 8 random hex digits, so each test writes a store file of its own and never sees
// values from an earlier run.
QString FreshApp()
{
    return "IxoStore " + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

QString StoreFolder()
{
    // The folder under the user's generic config location that holds every app's store file.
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
    // Snapshots the file and the folder listing, hidden files included, so a leftover temporary
    // file would show up afterwards.
    const QByteArray before = ixo::test::ReadBytes(StoreFile(app));
    const QStringList folderBefore = QDir(StoreFolder()).entryList(QDir::Files | QDir::Hidden);

    // No file may grow past the store's present size, as on a disk with a few bytes free.
    const int code = ixo::test::RunWithFileSizeLimit(before.size(), [&] {
        // Records messages instead of showing them, so the number shown can be counted.
        ixo::test::ScriptedMessages msgs;
        // The new name is longer than the old one, so the rewritten store would grow past the
        // limit.
        const bool single = SaveSetting(app, "DataBase", "DrawFileName", "A much longer draw file name.ixodb");
        bool scoped = false;
        {
            SettingsScope several;
            // Six longer recent entries under one scope must fail together at flush.
            for (int k = 1; k <= 6; ++k)
                SaveSetting(app, "Recents", QString::number(k), QString("Recent draw file %1.ixodb").arg(k));
            scoped = SettingsScope::flush();
        }
        const bool named = !msgs.texts.isEmpty() && msgs.texts.first().contains(StoreFile(app));
        // Packs the three outcomes into bits 0 to 2 and the message count from bit 3 up. Both
        // saves failing, with one message that names the file, gives 4 | 1<<3 = 12.
        return (single ? 1 : 0) | (scoped ? 2 : 0) | (named ? 4 : 0) | int(msgs.texts.size()) << 3;
    });
    EXPECT_EQ(code & 1, 0) << "the single save reported success";
    EXPECT_EQ(code & 2, 0) << "the scope's save reported success";
    EXPECT_EQ(code & 4, 4) << "the message does not name the settings file";
    EXPECT_EQ(code >> 3, 1) << "messages shown";
    // The old store must survive byte for byte, and no temporary file may be left beside it.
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
    // The cases cover separators, padding, quotes and backslashes, a value that looks like a
    // serialized variant, control characters, non-ASCII text including a character outside the
    // 16-bit range, spaces and '%' in names, the General section and a slash inside a key.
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
        // A single scope writes all the cases at once.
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
    // No extra key appears, so no value was split into several.
    EXPECT_EQ(fresh.allKeys().size(), qsizetype(cases.size()));

    // Changes of the same size one after another are read back at once.
    for (int i = 0; i < 10; ++i) {
        // Each value is one digit, so the file keeps the same size between writes.
        ASSERT_TRUE(SaveSetting(app, "Plain", "Name", QString::number(i)));
        EXPECT_EQ(GetSetting(app, "Plain", "Name"), QString::number(i));
    }
    DeleteSetting(app, "Deep");
    EXPECT_EQ(GetSetting(app, "Deep", "a/b", "gone"), "gone");
    // Plain still holds its eight keys, Name through Accents.
    EXPECT_EQ(GetAllSettingKeys(app, "Plain").size(), 8);
}

TEST(SettingsStore, AnEntryEndsAtItsLineEnd)
{
    // A quote left open and a path ending in a backslash, as hand edits leave them.
    const QString app = FreshApp();
    ASSERT_TRUE(QDir().mkpath(StoreFolder()));
    ASSERT_TRUE(ixo::test::WriteBytes(StoreFile(app), "[DataBase]\nDrawName=Euro \"Millions\n"
                                                      "LastSaveFolder=C:\\\\Users\\\n"
                                                      "[Lang]\r\nCurrent=English\r\n"
                                                      "[Settings]\nMainWidth=12000\n"));
    // The stray quote is dropped, and the value ends at the line end.
    EXPECT_EQ(GetSetting(app, "DataBase", "DrawName"), "Euro Millions");
    // The doubled backslash reads as one, and the lone final backslash is dropped instead of
    // joining the next line.
    EXPECT_EQ(GetSetting(app, "DataBase", "LastSaveFolder"), "C:\\Users");
    EXPECT_EQ(GetSetting(app, "Lang", "Current"), "English");
    EXPECT_EQ(GetSetting(app, "Settings", "MainWidth"), "12000");

    // Written back, each is a key of its own for any reader.
    ASSERT_TRUE(SaveSetting(app, "Settings", "SplashScreen", "True"));
    QSettings fresh(StoreFile(app), QSettings::IniFormat);
    // Exactly these five keys: nothing was merged across a line end.
    EXPECT_EQ(fresh.allKeys(), QStringList({"DataBase/DrawName", "DataBase/LastSaveFolder", "Lang/Current",
                                            "Settings/MainWidth", "Settings/SplashScreen"}));
    EXPECT_EQ(fresh.value("Settings/MainWidth").toString(), "12000");
    EXPECT_EQ(fresh.value("DataBase/DrawName").toString(), "Euro Millions");
}

TEST(SettingsStore, AStoreThatCannotBeReadWholeIsNamedAndNeverWrittenThatRun)
{
    // The fixed seed gives the same 4096 pseudo-random bytes on every run.
    QByteArray random(4096, '\0');
    quint32 seed = 12345;
    for (char& c : random) {
        seed = seed * 1103515245u + 12345u;
        // Keeps bits 16 to 23 of the state as the byte.
        c = char(seed >> 16);
    }
    const char* saveAsUtf8 = "Open it in a text editor and save it as UTF-8, or remove it so that Ixoran makes a new one.";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* why;
        const char* advice;              // what the message ends with
        const char* splash = "absent";   // SplashScreen as read
    };
    // Each case names its own reason. For a bad line, only the first one is named, and the lines
    // above it still read, so SplashScreen reads True.
    const std::vector<Case> cases = {
        {"zero-filled", QByteArray(4096, '\0'), "it holds NUL bytes", saveAsUtf8},
        {"random bytes", random, "it holds NUL bytes", saveAsUtf8},
        {"UTF-16", ixo::test::Utf16Bytes("[Settings]\r\nSplashScreen=True\r\n"), "it is saved as UTF-16", saveAsUtf8},
        {"UTF-32", ixo::test::Utf32Bytes("[Settings]\r\nSplashScreen=True\r\n"), "it is saved as UTF-32", saveAsUtf8},
        {"Windows-1252", "[DataBase]\nDrawName=Z\xFCrich\n", "it is not saved as UTF-8", saveAsUtf8},
        // Saving it again as UTF-8 would not mend the line.
        {"no setting", "[Settings]\nSplashScreen=True\nthis line is no setting\n", "line 3 is not a setting",
         "Open it in a text editor and mend or remove line 3, or remove it so that Ixoran makes a new one.", "True"},
        {"no setting, then another", "[Settings]\r\n\r\nSplashScreen=True\r\n[Lang\r\nnone either\r\n",
         "line 4 is not a setting",
         "Open it in a text editor and mend or remove line 4, or remove it so that Ixoran makes a new one.", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString app = FreshApp();
        ASSERT_TRUE(QDir().mkpath(StoreFolder()));
        ASSERT_TRUE(ixo::test::WriteBytes(StoreFile(app), c.bytes));
        ixo::test::ScriptedMessages msgs;
        // The store is judged unreadable before any write is tried.
        EXPECT_FALSE(SettingsReadable(app));
        EXPECT_EQ(GetSetting(app, "Settings", "SplashScreen", "absent"), c.splash);
        // A plain save, a scoped flush and a section delete must all leave the file alone.
        EXPECT_FALSE(SaveSetting(app, "Settings", "Write", "72654"));
        {
            SettingsScope scope;
            SaveSetting(app, "Recents", "1", "EuroMillions.ixodb");
            EXPECT_FALSE(SettingsScope::flush());
        }
        DeleteSetting(app, "Recents");
        EXPECT_TRUE(ixo::test::ReadBytes(StoreFile(app)) == c.bytes) << "the store was written";
        // All the failed attempts above together yield a single message.
        ASSERT_EQ(msgs.texts.size(), 1);
        EXPECT_TRUE(msgs.texts[0].contains(StoreFile(app))) << msgs.texts[0].toStdString();
        EXPECT_TRUE(msgs.texts[0].contains(c.why)) << msgs.texts[0].toStdString();
        EXPECT_TRUE(msgs.texts[0].contains("remove it")) << msgs.texts[0].toStdString();
        // The message ends with the reason, the notice that no setting is saved until the next
        // start, and then the advice for that case.
        EXPECT_TRUE(msgs.texts[0].endsWith(QString(" cannot be read (") + c.why +
                                           "), so Ixoran leaves it as it is and saves no setting until its next "
                                           "start.\r\n" + c.advice))
            << msgs.texts[0].toStdString();

        // The run keeps its settings in memory; mended meanwhile, the file is
        // still left alone until the next start.
        EXPECT_EQ(GetSetting(app, "Settings", "Write"), "72654");
        // A valid store written mid-run changes nothing: the save still fails, the value lives in
        // memory, and no second message appears.
        ASSERT_TRUE(ixo::test::WriteBytes(StoreFile(app), "[Settings]\nSplashScreen=False\n"));
        EXPECT_FALSE(SaveSetting(app, "Settings", "SplashScreen", "Maybe"));
        EXPECT_EQ(GetSetting(app, "Settings", "SplashScreen"), "Maybe");
        EXPECT_EQ(ixo::test::ReadBytes(StoreFile(app)), QByteArray("[Settings]\nSplashScreen=False\n"));
        EXPECT_EQ(msgs.texts.size(), 1);
    }
    // Clears the unreadable state this run has kept, so later tests in the process can save again.
    ResetSettingsStoreState();
}

// A folder where the store should be: no text editor mends it.
TEST(SettingsStore, AFolderInPlaceOfTheStoreIsNamedAndLeftAlone)
{
    const QString app = FreshApp();
    // Creates a folder at the path of the store file.
    ASSERT_TRUE(QDir().mkpath(StoreFile(app)));
    ixo::test::ScriptedMessages msgs;
    EXPECT_FALSE(SettingsReadable(app));
    EXPECT_FALSE(SaveSetting(app, "Settings", "Write", "72654"));
    // The folder is neither removed nor replaced.
    EXPECT_TRUE(QFileInfo(StoreFile(app)).isDir());
    ASSERT_EQ(msgs.texts.size(), 1);
    EXPECT_TRUE(msgs.texts[0].endsWith(" cannot be read (it is a folder), so Ixoran leaves it as it is and saves no "
                                       "setting until its next start.\r\n"
                                       "Move or remove that folder so that Ixoran makes a new store."))
        << msgs.texts[0].toStdString();
    // Removes the folder, then clears the run's unreadable state for later tests.
    QDir(StoreFile(app)).removeRecursively();
    ResetSettingsStoreState();
}

} // namespace
