// The settings store is written and synced once per operation that changed it,
// and not at all when nothing changed.
#include <QStandardPaths>
#include <QUuid>
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "platform/settings_store.h"

using namespace ixo::platform;

namespace {

QString FreshApp()
{
    return "IxoScope " + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

// Not through QSettings: another QSettings on the file would sync the scope's changes.
QString StoreFile(const QString& app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ixoran/" + app + ".conf";
}

// The value of [S] key as the file on disk holds it now ("" when absent);
// another QSettings in this process would share the unsynced changes.
QString OnDisk(const QString& app, const QString& key)
{
    bool inS = false;
    for (const QByteArray& raw : ixo::test::ReadBytes(StoreFile(app)).split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inS = line == "[S]";
        else if (inS && line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return QString();
}

} // namespace

TEST(SettingsScope, OutsideAScopeEveryChangeIsSyncedAndNoChangeWritesNothing)
{
    const QString app = FreshApp();
    ixo::test::FileReplacements writes(StoreFile(app));
    ASSERT_TRUE(SaveSetting(app, "S", "a", "1"));
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(OnDisk(app, "a"), "1");
    ASSERT_TRUE(SaveSetting(app, "S", "a", "1"));
    DeleteSetting(app, "S", "missing");
    EXPECT_EQ(GetSetting(app, "S", "a"), "1");
    EXPECT_EQ(writes.count(), 1);
    ASSERT_TRUE(SaveSetting(app, "S", "a", "2"));
    EXPECT_EQ(writes.count(), 2);
}

TEST(SettingsScope, NestedScopesSyncEachChangedStoreOnceAtTheOutermostEnd)
{
    const QString app = FreshApp();
    const QString other = FreshApp();
    ASSERT_TRUE(SaveSetting(app, "S", "keep", "k"));
    ixo::test::FileReplacements writes(StoreFile(app));
    ixo::test::FileReplacements otherWrites(StoreFile(other));
    {
        SettingsScope outer;
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(SaveSetting(app, "S", "n", QString::number(i)));
        {
            SettingsScope inner;
            ASSERT_TRUE(SaveSetting(app, "S", "m", "x"));
            ASSERT_TRUE(SaveSetting(other, "S", "o", "y"));
            DeleteSetting(app, "S", "keep");
        }
        // Read back inside the operation; nothing on disk yet.
        EXPECT_EQ(GetSetting(app, "S", "n"), "4");
        EXPECT_EQ(GetSetting(app, "S", "keep", "gone"), "gone");
        EXPECT_EQ(writes.count(), 0);
        EXPECT_EQ(otherWrites.count(), 0);
        EXPECT_EQ(OnDisk(app, "keep"), "k");
    }
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(otherWrites.count(), 1);
    EXPECT_EQ(OnDisk(app, "n"), "4");
    EXPECT_EQ(OnDisk(app, "m"), "x");
    EXPECT_EQ(OnDisk(app, "keep"), "");
    EXPECT_EQ(OnDisk(other, "o"), "y");

    // The same values again, reads and a flush: nothing is written.
    {
        SettingsScope again;
        ASSERT_TRUE(SaveSetting(app, "S", "n", "4"));
        EXPECT_EQ(GetSetting(app, "S", "m"), "x");
        EXPECT_TRUE(SettingsScope::flush());
    }
    EXPECT_EQ(writes.count(), 1);

    // flush() syncs what changed so far; the end then has nothing left to write.
    {
        SettingsScope flushed;
        ASSERT_TRUE(SaveSetting(app, "S", "n", "5"));
        EXPECT_TRUE(SettingsScope::flush());
        EXPECT_EQ(writes.count(), 2);
        EXPECT_EQ(OnDisk(app, "n"), "5");
    }
    EXPECT_EQ(writes.count(), 2);
}
