// Temporaries left by killed writes, and the sweep that removes only those.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <memory>

#include "common/kill_loop.h"
#include "common/test_support.h"
#include "core/whole_files.h"
#include "platform/part_files.h"

using namespace ixo;

namespace {

QStringList parts(const QString& folder)
{
    return QDir(folder).entryList({"*.part"}, QDir::Files | QDir::Hidden);
}

// A temporary whose writer is gone, as a kill leaves it.
QString abandoned(const QString& target, bool hidden)
{
    std::unique_ptr<QTemporaryFile> t = CreatePartFile(target, hidden);
    if (!t)
        return {};
    t->setAutoRemove(false);
    return QFileInfo(t->fileName()).fileName();
}

TEST(PartFiles, KilledNewFileWritesLeaveTemporariesTheDrawsFolderSweepRemoves)
{
    const QString folder = test::MakeTempDir("draws");
    const QByteArray body(1 << 20, 'd');
    int round0 = 0;
    test::KillAtRandomDuringSaves(
        12, [&](int round) { WriteNewFile(folder + QStringLiteral("/Lotto_%1_%2.ixodbc").arg(round0).arg(round), body); },
        [&](int) {
            ++round0;
            return !parts(folder).isEmpty();
        });
    const QStringList killed = parts(folder);
    ASSERT_FALSE(killed.isEmpty()) << "no kill landed inside a write";
    const QStringList complete = QDir(folder).entryList({"*.ixodbc"}, QDir::Files);

    // Beside them: what is not a stale temporary stays.
    const QStringList others = {"7.ixodb.part", "7.ixodb.abcde.part", "notes.txt.abcdef.part", "7.ixodb.abcdef.parts",
                                "7.ixodb.ixo-abcde.part", "7.ixodb.ixo-abcdef.parts"};
    for (const QString& n : others)
        ASSERT_TRUE(test::WriteBytes(folder + '/' + n, "mine"));
    const std::unique_ptr<QTemporaryFile> live = CreatePartFile(folder + "/8.ixodb", false);
    ASSERT_TRUE(live);
    const QStringList stale = {abandoned(folder + "/7.ixodb", false), abandoned(folder + "/Lotto_9.ixodbc", true)};

    EXPECT_EQ(RemoveStalePartFilesBelow(folder), killed.size() + stale.size());
    const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : killed + stale)
        EXPECT_FALSE(after.contains(n)) << n.toStdString();
    for (const QString& n : complete + others + QStringList{QFileInfo(live->fileName()).fileName()})
        EXPECT_TRUE(after.contains(n)) << n.toStdString();
    for (const QString& n : complete)
        EXPECT_EQ(QFileInfo(folder + '/' + n).size(), body.size()) << n.toStdString();
}

} // namespace
