/*
 * Tests the recent-files list. It checks how ReorderRecents places a chosen name among the six
 * slots, and how PopulateRecents and SaveRecents move the global Recents through the "Recents"
 * settings section. It also checks that saving writes the settings file only when something
 * changed, and how RecentCaption finds a caption for a listed database file. The tests share the
 * global Recents and the settings store, so each one that uses them starts from ResetFrameState.
 */
#include "core/core_state.h"
#include "common/test_support.h"
#include "core/ini.h"
#include "kit/frame_state.h"
#include "kit/window_utils.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// Fills the slots from index 0 in the order given; the slots past the last name stay as default
// empty strings.
RecentSlots slots6(std::initializer_list<const char*> names)
{
    RecentSlots s;
    int i = 0;
    for (const char* n : names)
        s[i++] = QString::fromLatin1(n);
    return s;
}

TEST(Recents, ReorderFollowsTheListRules)
{
    // Each case lists the slots before, the name chosen and the slots expected after. The "A", "",
    // "C" case shows that an empty slot is closed up rather than kept in its place.
    struct Case { RecentSlots before; const char* chosen; RecentSlots after; };
    const Case cases[] = {
        // A name already listed moves to the front and nothing is lost.
        {slots6({"A", "B", "C", "D", "E", "F"}), "D", slots6({"D", "A", "B", "C", "E", "F"})},
        {slots6({"A", "B", "C", "D", "E", "F"}), "A", slots6({"A", "B", "C", "D", "E", "F"})},
        {slots6({"A", "B", "C", "D", "E", "F"}), "F", slots6({"F", "A", "B", "C", "D", "E"})},
        // A new name pushes the oldest out.
        {slots6({"A", "B", "C", "D", "E", "F"}), "G", slots6({"G", "A", "B", "C", "D", "E"})},
        {slots6({"A", "", "C"}), "D", slots6({"D", "A", "C"})},
        {slots6({"A", "B", "C"}), "C", slots6({"C", "A", "B"})},
        {slots6({}), "X", slots6({"X"})},
        // Case counts: a.ixodb and A.ixodb are different files.
        {slots6({"a.ixodb", "b"}), "A.ixodb", slots6({"A.ixodb", "a.ixodb", "b"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReorderRecents(c.before, QString::fromLatin1(c.chosen)), c.after) << c.chosen;
}

TEST(Recents, PopulateAndSaveUseTheRecentsSection)
{
    ResetFrameState();
    // Deleting the section first makes the read start from an empty store, whatever an earlier run
    // saved.
    platform::DeleteSetting(RegAppName, "Recents");
    PopulateRecents();
    EXPECT_EQ(Recents, RecentSlots{});   // empty store: six empty slots
    Recents = slots6({"511.ixodb", "custom.ixodbc"});
    SaveRecents();
    // Slot keys count from 1: Recents[1], "custom.ixodbc", is stored under key "2".
    EXPECT_EQ(platform::GetSetting(RegAppName, "Recents", "2"), "custom.ixodbc");
    Recents = {};
    PopulateRecents();
    EXPECT_EQ(Recents[0], "511.ixodb");
    EXPECT_EQ(Recents[5], "");
}

TEST(Recents, SaveAndPlacementWriteTheStoreOnce)
{
    ResetFrameState();
    const QString store = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ixoran/" +
                          RegAppName + ".conf";
    // Counts each replacement of the settings file, so the checks below can tell a real write from
    // a skipped one.
    test::FileReplacements writes(store);
    Recents = slots6({"a.ixodb", "b.ixodb", "c.ixodb", "d.ixodb", "e.ixodb", "f.ixodb"});
    SaveRecents();
    EXPECT_EQ(writes.count(), 1);
    SaveRecents();  // nothing changed
    EXPECT_EQ(writes.count(), 1);
    // A placement goes to the same file, so it makes the second write.
    StorePlacement(RegAppName, "Bench", QRect(10, 20, 300, 200));
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(StoredPlacement(RegAppName, "Bench"), QRect(10, 20, 300, 200));
}

TEST(Recents, CaptionComesFromTheFileHeaderOrItsNameAndRefusesPaths)
{
    const QString dbDir = DataFolderInfo::Root() + "Databases";
    ASSERT_TRUE(QDir().mkpath(dbDir));
    // The header value has spaces round it, and the caption is expected back trimmed.
    WriteIni("Game Information", "Name", "  Euro Millions ", dbDir + "/511.ixodb");
    WriteIni("Game Information", "Region", "UK", dbDir + "/noname.ixodb");
    QString path;
    EXPECT_EQ(RecentCaption("511.ixodb", &path), "Euro Millions");
    EXPECT_EQ(path, dbDir + "/511.ixodb");
    EXPECT_EQ(RecentCaption("noname.ixodb"), "");
    // A file without a header is named by its file name, as a load names it.
    QFile plain(dbDir + "/plain.ixodb");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("[Draw Start]\r\n01 02 03 04 05 01/01/20 Wed\r\n");
    plain.close();
    EXPECT_EQ(RecentCaption("plain.ixodb"), "plain.ixodb");
    EXPECT_EQ(RecentCaption("gone.ixodb"), "");
    // A name with a path part is refused even though it leads to an existing file.
    EXPECT_EQ(RecentCaption("../Databases/511.ixodb"), "");
}

} // namespace
} // namespace ixo
