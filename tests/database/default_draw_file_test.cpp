// The once-per-run check of the active draw file and the default draw file writer.
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "database_fixture.h"

namespace ixo::test {
namespace {

class DefaultDrawFileTest : public DatabaseTest {
protected:
    // Makes "511.ixodb" the active draw file name and writes bytes there (nothing when null).
    QString activate(const QByteArray& bytes)
    {
        const QString path = DatabasesFolder() + "511.ixodb";
        if (!bytes.isNull())
            WriteBytes(path, bytes);
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
        RefreshGameState();
        messages.requests.clear();
        return path;
    }
    int rebuildMessages() const
    {
        return int(messages.texts().filter("Ixo had to rebuild the default draw Euromillions").size());
    }
};

TEST_F(DefaultDrawFileTest, AHeaderOnlyOrMissingFileIsReplacedWithTheMessage)
{
    const struct {
        const char* name;
        QByteArray content;  // null: no file
        QString told;
    } cases[] = {
        {"missing", QByteArray(), DefaultDrawFileRebuiltText("511.ixodb")},
        {"header only, as a header read leaves it", CrLf({"[Game Information]", "BB1=1", "BB2=1", "Pool=55", "Pick=5"}),
         DefaultDrawFileRebuiltText("511.ixodb", true)},
        {"empty file", QByteArray(""), DefaultDrawFileRebuiltText("511.ixodb", true)},
    };
    for (const auto& c : cases) {
        QFile::remove(DatabasesFolder() + "511.ixodb");
        const QString path = activate(c.content);
        DrawFileChecked = false;
        CheckDatabaseFileExsists(path);
        EXPECT_TRUE(DrawFileChecked) << c.name;
        EXPECT_TRUE(ReadBytes(path).contains("17 21 35 41 45 01 05 10/09/10 Fri\r\n")) << c.name;
        EXPECT_EQ(messages.texts(), QStringList{c.told}) << c.name;
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb") << c.name;
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawName"), "Euro Millions") << c.name;
        EXPECT_EQ(CurrentGame.Pool, 50) << c.name;
        EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY") << c.name;
    }
}

// The active draw file of another game is missing: the default draws are written
// under their own name (or a default file of the user is taken as it is), never
// under the missing file's name, and the message names the missing file.
TEST_F(DefaultDrawFileTest, AMissingDrawFileOfAnotherNameIsReplacedByTheDefaultFile)
{
    const QByteArray mine = CrLf({"[Game Information]", "ID=511", "Pick=5", "Pool=50", "[Draw Start]",
                                  "01 02 03 04 05 06 07 02/01/09 Fri"});
    const struct {
        const char* name;
        QByteArray defaultFile;  // null: none
        QString told;
    } cases[] = {
        {"no default file", QByteArray(), DefaultDrawFileRebuiltText("649.ixodb")},
        {"a default file of the user", mine, DefaultDrawFileTakenText("649.ixodb")},
    };
    const QString own = DatabasesFolder() + "511.ixodb";
    const QString missing = DatabasesFolder() + "649.ixodb";
    for (const auto& c : cases) {
        QFile::remove(own);
        QFile::remove(missing);
        if (!c.defaultFile.isNull())
            WriteBytes(own, c.defaultFile);
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "649.ixodb");
        RefreshGameState();
        messages.requests.clear();
        DrawFileChecked = false;
        CheckDatabaseFileExsists(DataPaths.DataBasePath);
        EXPECT_FALSE(QFile::exists(missing)) << c.name;
        EXPECT_TRUE(c.defaultFile.isNull() ? ReadBytes(own).contains("17 21 35 41 45 01 05 10/09/10 Fri\r\n")
                                           : ReadBytes(own).endsWith("01 02 03 04 05 06 07 02/01/09 Fri\r\n"))
            << c.name;
        EXPECT_EQ(messages.texts(), QStringList{c.told}) << c.name;
        EXPECT_TRUE(c.told.contains("649.ixodb")) << c.name;
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb") << c.name;
        EXPECT_EQ(DataPaths.DataBasePath, own) << c.name;
        QStringList games511;  // one file of game 511
        for (const QString& f : QDir(DatabasesFolder()).entryList(QDir::Files))
            if (ReadBytes(DatabasesFolder() + f).contains("ID=511\r\n"))
                games511 << f;
        EXPECT_EQ(games511, QStringList{"511.ixodb"}) << c.name;
    }
}

TEST_F(DefaultDrawFileTest, AFileWithADrawSectionIsNeverOverwritten)
{
    // The empty "marker": a blank line and then draws, no "[Draw Start]" at all.
    for (const char* marker : {"[Draw Start]", "[draw start]", ""}) {
        const QByteArray mine = CrLf({"[Game Information]", "Pick=6", "Pool=49", marker, "01 02 03 04 05 06"});
        const QString path = activate(mine);
        DrawFileChecked = false;
        CheckDatabaseFileExsists(path);
        EXPECT_FALSE(MakeDatabaseFile()) << marker;
        const QByteArray now = ReadBytes(path);  // the refresh may add missing header keys
        EXPECT_TRUE(now.contains("Pick=6\r\n")) << marker;
        // Without a marker the whole file is the header's section, so added keys may follow the draw.
        EXPECT_TRUE(*marker ? now.endsWith("01 02 03 04 05 06\r\n") : now.contains("\r\n01 02 03 04 05 06\r\n"))
            << marker;
        EXPECT_FALSE(now.contains("Euro Millions")) << marker;
        EXPECT_EQ(rebuildMessages(), 0) << marker;
    }
}

TEST_F(DefaultDrawFileTest, TheCheckActsOncePerRun)
{
    const QString path = activate(CrLf({"[Game Information]", "[Draw Start]"}));
    CheckDatabaseFileExsists(path);
    QFile::remove(path);
    CheckDatabaseFileExsists(path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(rebuildMessages(), 0);
}

TEST_F(DefaultDrawFileTest, AnExistingGivenPathCountsAsADrawFile)
{
    const QString other = DatabasesFolder() + "other.ixodb";
    WriteBytes(other, CrLf({"[Game Information]", "[Draw Start]", "01 02 03 04 05"}));
    const QString path = activate(QByteArray());
    CheckDatabaseFileExsists(other);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(DrawFileChecked);
}

TEST_F(DefaultDrawFileTest, ANamedPipeIsNeitherReadNorReplaced)
{
    const QString path = activate(QByteArray());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    DrawFileChecked = false;
    CheckDatabaseFileExsists(path);  // opening it for reading would wait for a writer
    EXPECT_TRUE(DrawFileChecked);
    EXPECT_FALSE(QFileInfo(path).isFile());
    EXPECT_EQ(rebuildMessages(), 0);
    QFile::remove(path);
}

TEST_F(DefaultDrawFileTest, AFailedWriteShowsNoRebuildMessage)
{
    activate(QByteArray());
    DataPaths.DataBasePath = DatabasesFolder() + "no/such/folder/511.ixodb";
    EXPECT_FALSE(MakeDatabaseFile());
    EXPECT_EQ(rebuildMessages(), 0);
    EXPECT_FALSE(QFile::exists(DatabasesFolder() + "no/such/folder/511.ixodb"));
}

// At start, a file whose header gives no Pick is never read as another game:
// the default draw file takes its place, or, when the file holds the default's
// own name, nothing is loaded. The file stays as it was.
TEST_F(DefaultDrawFileTest, AHeaderWithoutAPickGivesWayToTheDefaultAtStart)
{
    const QByteArray bytes = CrLf({"[Game Information]", "Pick=five", "Pool=50", "[Draw Start]",
                                   "01 02 03 04 05 06 07 02/01/09 Fri"});
    for (const QString name : {"mine.ixodb", "511.ixodb"}) {
        SCOPED_TRACE(name.toStdString());
        ResetDatabaseState();
        QFile::remove(DatabasesFolder() + "511.ixodb");
        const QString path = DatabasesFolder() + name;
        ASSERT_TRUE(WriteBytes(path, bytes));
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", name);
        RefreshGameState();
        messages.requests.clear();
        LoadDatabase(DataPaths.DataBasePath);
        const QString why = HeaderKeyText(path, "Pick", "five");
        if (name == "mine.ixodb") {
            EXPECT_EQ(messages.texts(), QStringList{why + "\r\n" + DefaultDrawFileRebuiltText(QString())});
            EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "511.ixodb");
            EXPECT_EQ(DrawCount, 89);
            EXPECT_EQ(CurrentGame.Pool, 50);
        } else {
            EXPECT_EQ(messages.texts(), QStringList{why});
            EXPECT_EQ(DataPaths.DataBasePath, path);
            EXPECT_EQ(DrawCount, 0);
            EXPECT_TRUE(LoadToldWhyNoDraws());
        }
        EXPECT_EQ(CurrentGame.Pick, 5);
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

// A draw file saved with lone CR line ends (an old Mac editor) and every
// header key is read at start, never taken for a file of no draws: its draws
// load, its name is read and not a byte of it changes. Zero bytes after the
// last draw (what a crash may leave) are no part of its first line.
TEST_F(DefaultDrawFileTest, ALoneCrDrawFileIsLoadedAtStartAsItIs)
{
    QByteArray history = ReadBytes(TestDataFile("euromillions_2004_2023.ixodb"));
    ASSERT_FALSE(history.isEmpty());
    history.replace("[Draw Start]", "BB1Pool=0\r\nBB2Pool=0\r\n[Draw Start]");
    history.replace("\r\n", "\r");
    const QByteArray mine("[Game Information]\rID=701\rRegion=Spain\rName=Mine\rPick=6\rPool=49\rBB1=0\r"
                          "BB2=0\rBB1Pool=0\rBB2Pool=0\rDateFormat=DD/MM/YY\r[Draw Start]\r");
    QByteArray twenty = mine;
    for (int i = 1; i <= 20; ++i)
        twenty += "01 02 03 04 05 06 " + QByteArray::number(i).rightJustified(2, '0') + "/01/09 Fri\r";
    twenty += QByteArray(64, '\0');
    const struct {
        const char* name;
        QByteArray bytes;
        int draws;
        const char* drawName;
        QStringList told;
    } cases[] = {
        {"511.ixodb", history, 1812, "Euro Millions", {}},
        {"701.ixodb", mine + "01 02 03 04 05 06 02/01/09 Fri\r07 08 09 10 11 12 09/01/09 Fri\r", 2, "Mine", {}},
        {"702.ixodb", twenty, 20, "Mine", {"Line 33 of the draw file is not a draw and was skipped."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDatabaseState();
        QFile::remove(DatabasesFolder() + "511.ixodb");
        const QString path = DatabasesFolder() + c.name;
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", c.name);
        RefreshGameState();
        messages.requests.clear();
        LoadDatabase(DataPaths.DataBasePath);
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_EQ(DataPaths.DataBasePath, path);
        EXPECT_EQ(DrawCount, c.draws);
        EXPECT_EQ(CurrentGame.DrawName, c.drawName);
        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_EQ(QFile::exists(DatabasesFolder() + "511.ixodb"), QString(c.name) == "511.ixodb");
    }
}

} // namespace
} // namespace ixo::test
