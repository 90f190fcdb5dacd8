// Temporaries left by killed writes, the sweep that removes only those, and the
// rights of the files the writers put in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "common/kill_loop.h"
#include "common/test_support.h"
#include "core/file_access.h"
#include "core/whole_files.h"
#include "platform/part_files.h"

using namespace ixo;

namespace {

QStringList parts(const QString& folder)
{
    // QDir::Hidden is needed because CreatePartFile can be asked to make a hidden temporary, which
    // a plain listing would miss.
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

int FileMode(const QString& path)
{
    struct stat st {};
    // Keeps the permission, set-id and sticky bits (mask 07777), or gives -1 when stat fails.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A temporary whose writer is gone, as a kill leaves it.
QString abandoned(const QString& target, bool hidden)
{
    std::unique_ptr<QTemporaryFile> t = CreatePartFile(target, hidden);
    if (!t)
        return {};
    // Turning off auto-removal leaves the file behind when the QTemporaryFile is destroyed, as a
    // kill would. Only the bare name is returned, so it can be matched against a directory
    // listing.
    t->setAutoRemove(false);
    return QFileInfo(t->fileName()).fileName();
}

TEST(PartFiles, KilledNewFileWritesLeaveTemporariesTheDrawsFolderSweepRemoves)
{
    const QString folder = test::MakeTempDir("draws");
    const QByteArray body(1 << 20, 'd');
    int round0 = 0;
    // Twelve 1 MiB writes are interrupted at random. The second callback advances round0 so file
    // names stay distinct, and it reports whether a .part file is already present.
    test::KillAtRandomDuringSaves(
        12, [&](int round) { WriteNewFile(folder + QStringLiteral("/Lotto_%1_%2.ixodbc").arg(round0).arg(round), body); },
        [&](int) {
            ++round0;
            return !parts(folder).isEmpty();
        });
    const QStringList killed = parts(folder);
    ASSERT_FALSE(killed.isEmpty()) << "no kill landed inside a write";
    // Files that were completed must keep their full size after the sweep; this is checked at the
    // end of the test.
    const QStringList complete = QDir(folder).entryList({"*.ixodbc"}, QDir::Files);

    // Beside them: what is not a stale temporary stays.
    const QStringList others = {"7.ixodb.part", "7.ixodb.abcde.part", "notes.txt.abcdef.part", "7.ixodb.abcdef.parts",
                                "7.ixodb.ixo-abcde.part", "7.ixodb.ixo-abcdef.parts"};
    // Each name differs from a stale temporary in its suffix length, its ending or its form, so
    // the sweep must keep every one of them.
    for (const QString& n : others)
        ASSERT_TRUE(test::WriteBytes(folder + '/' + n, "mine"));
    // A temporary still held open must survive the sweep, while both abandoned ones, one of them
    // hidden, must be removed.
    const std::unique_ptr<QTemporaryFile> live = CreatePartFile(folder + "/8.ixodb", false);
    ASSERT_TRUE(live);
    const QStringList stale = {abandoned(folder + "/7.ixodb", false), abandoned(folder + "/Lotto_9.ixodbc", true)};

    // The returned count must equal only the killed and abandoned temporaries.
    EXPECT_EQ(RemoveStalePartFilesBelow(folder), killed.size() + stale.size());
    const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : killed + stale)
        EXPECT_FALSE(after.contains(n)) << n.toStdString();
    for (const QString& n : complete + others + QStringList{QFileInfo(live->fileName()).fileName()})
        EXPECT_TRUE(after.contains(n)) << n.toStdString();
    for (const QString& n : complete)
        EXPECT_EQ(QFileInfo(folder + '/' + n).size(), body.size()) << n.toStdString();
}

TEST(PartFiles, EveryWriterGivesANewFileTheOwnersDefaultRights)
{
    const QString folder = test::MakeTempDir("rights");
    // What open(2) gives a new file here: the rights of every other file in the folder.
    QFile plain(folder + "/plain.ixodb");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The mode a plain new QFile gets here is taken as the default, so the expectation follows the
    // current umask instead of a fixed number.
    const int defaults = FileMode(plain.fileName());
    ASSERT_EQ(defaults & 0600, 0600);

    struct Writer {
        const char* name;
        std::function<bool(const QString&)> write;
        int mode;
    };
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // WriteWholeFile and WriteNewFile must end with that default mode, even though they write
    // through a temporary. Passing owner-only rights must give exactly 0600.
    const Writer writers[] = {
        {"WriteWholeFile", [](const QString& p) { return WriteWholeFile(p, "draws"); }, defaults},
        {"WriteNewFile (custom draw files)", [](const QString& p) { return WriteNewFile(p, "draws"); }, defaults},
        {"a private store", [&](const QString& p) { return WriteWholeFile(p, "secret", ownerOnly); }, 0600},
    };
    int n = 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        const QString path = folder + QStringLiteral("/new_%1.ixodbc").arg(++n);
        ASSERT_TRUE(w.write(path));
        EXPECT_EQ(FileMode(path), w.mode) << std::oct << FileMode(path) << " for " << w.mode;
    }
}

} // namespace
