// Saves on a full and on a read-only file system: every writer reports the
// failure, leaves the old file byte-identical and leaves no temporary file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "common/test_support.h"
#include "core/core_state.h"
#include "core/default_catalogue.h"
#include "core/file_access.h"
#include "core/ini.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::SmallFileSystem;
using ixo::test::WriteBytes;

namespace {

// The content every existing target starts with; after a refused save the target must still read
// back as exactly these bytes.
const QByteArray kOld = "[Settings]\r\nTheme=Blue\r\nLanguage=English\r\nRegion=DD/MM/YY\r\n";

// One save path under test, reduced to a name, whether its target is set up beforehand and a call
// on the target path, so both tests apply the same checks to every writer.
struct Writer {
    const char* name;
    bool targetExists;  // false: the writer would create a new file
    std::function<bool(const QString& path)> write;  // returns what the writer reports
};

// Built once on first call and shared by both tests; a writer that reports failure shows as false,
// and the default write-back of ReadIni counts as done only when the returned value differs from
// the default.
const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers = {
        {"WriteIni new key", true, [](const QString& p) { return WriteIni("Settings", "Added", "1", p); }},
        {"WriteIni changed value", true, [](const QString& p) { return WriteIni("Settings", "Theme", "Red", p); }},
        {"WriteIni new file", false, [](const QString& p) { return WriteIni("Settings", "Theme", "Red", p); }},
        {"DeleteIniKey", true, [](const QString& p) { return DeleteIniKey("Settings", "Theme", p); }},
        {"ReadIni default write-back", true,
         [](const QString& p) { return ReadIni("Settings", "Missing", "7", p) != "7"; }},
        {"WriteWholeFile", true, [](const QString& p) { return WriteWholeFile(p, QByteArray(100, 'a')); }},
        {"WriteWholeFile new file", false, [](const QString& p) { return WriteWholeFile(p, "short"); }},
        {"WriteTextLines", true, [](const QString& p) { return WriteTextLines(p, {"a", "b"}); }},
        {"catalogue", true, [](const QString& p) {
             // MakeDrawSettingsFile takes its target from the global DataPaths, so the path is
             // swapped in for the call and put back afterwards, keeping every later use of
             // DataPaths on its usual path.
             const QString old = DataPaths.DrawSettingsPath;
             DataPaths.DrawSettingsPath = p;
             const bool ok = MakeDrawSettingsFile();
             DataPaths.DrawSettingsPath = old;
             return ok;
         }},
    };
    return writers;
}

// Runs each writer after spoil has made writes impossible and checks that it reports false, that
// the target exists exactly when it existed before, that an existing target keeps kOld and that no
// other entry is left in the folder.
void CheckRefused(SmallFileSystem& fs, const std::function<bool(SmallFileSystem&)>& spoil)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // Each writer starts afresh: the last target and the filler of the last spoil are removed,
        // so free space is back before the target is written.
        const QString target = fs.path() + "/target.ini";
        QFile::remove(target);
        QFile::remove(fs.path() + "/filler");
        if (w.targetExists) {
            ASSERT_TRUE(WriteBytes(target, kOld));
        }
        // Listed before spoiling, so the filler spoil adds is the only difference allowed; a
        // leftover temporary file or a created target fails the comparison.
        const QStringList before = fs.entries();
        ASSERT_TRUE(spoil(fs));
        EXPECT_FALSE(w.write(target));
        EXPECT_EQ(QFileInfo::exists(target), w.targetExists);
        if (w.targetExists) {
            EXPECT_EQ(ReadBytes(target), kOld);
        }
        QStringList after = fs.entries();
        after.removeAll("filler");
        EXPECT_EQ(after, before);
    }
}

} // namespace

TEST(FullDisk, EveryWriterFailsAndLeavesTheOldFile)
{
    SmallFileSystem fs(128);
    if (!fs.mounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    // fill() takes up the free space, so every writer meets a full disk.
    CheckRefused(fs, [](SmallFileSystem& f) { return f.fill(); });
    // With room again the same writers succeed.
    QFile::remove(fs.path() + "/filler");
    // With the filler gone a write must succeed again, showing the refusals came from the lack of
    // room.
    const QString target = fs.path() + "/target.ini";
    ASSERT_TRUE(WriteBytes(target, kOld));
    EXPECT_TRUE(WriteIni("Settings", "Theme", "Red", target));
    EXPECT_EQ(ReadIni("Settings", "Theme", "", target), "Red");
}

TEST(FullDisk, ReadOnlyFolderRefusesEveryWriter)
{
    // This file system is only a check that mounting works here; each writer gets its own one
    // below.
    SmallFileSystem fs(128);
    if (!fs.mounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // A fresh file system for each writer, so an entry left by an earlier writer can neither
        // hide nor cause a failure.
        SmallFileSystem ro(64);
        const QString target = ro.path() + "/target.ini";
        if (w.targetExists) {
            ASSERT_TRUE(WriteBytes(target, kOld));
        }
        // The target is written first, so the read-only state applies to both the existing file
        // and the folder.
        ASSERT_TRUE(ro.makeReadOnly());
        EXPECT_FALSE(w.write(target));
        EXPECT_EQ(QFileInfo::exists(target), w.targetExists);
        if (w.targetExists) {
            EXPECT_EQ(ReadBytes(target), kOld);
        }
        // Only the target the test wrote may be present; a temporary file, or a target a refused
        // writer created, would show here.
        EXPECT_EQ(ro.entries(), w.targetExists ? QStringList{"target.ini"} : QStringList{});
    }
}
