// Trace lines of the draw database while the debug mode is on.
#include <QFile>

#include "database_fixture.h"

namespace ixo::test {
namespace {

class DatabaseTraceTest : public DatabaseTest {};

TEST_F(DatabaseTraceTest, TracedProceduresWriteTheirLineFirst)
{
    InstallActiveDrawFile("t.ixodb", DrawFileBytes(GameHeader(5, 50, 1, 1), {"01 02 03 04 05 06 07 02/01/09 Fri"}));
    const QString log = DataPaths.Draws_WorkingPath + "LogFile.txt";
    // The log is removed first so it holds only the lines of this run.
    QFile::remove(log);
    DebugMode = true;
    const QString path = DataPaths.DataBasePath;
    CheckDatabaseFileExsists(path);
    // LoadDatabase also traces the clearing of the draws and a second file check, and both appear
    // in the expected list.
    LoadDatabase(DataPaths.DataBasePath);
    // This call is traced under the name PopulateDrawsBack, with a space after the weekday.
    LoadDatabaseFiltered(3, 99999, "Fri");
    // This call also traces DoNormDist with 15 and 240, the smallest and largest sums of five
    // numbers from 50.
    DoDistrubution();
    DoData(50);
    MakeAllBallFiltersFalse();
    // Calls made after this line write no trace.
    DebugMode = false;
    BuildBallPositionStats();  // never traced
    PercentText(1, 1);

    const QString text = QString::fromLatin1(ReadBytes(log));
    const QStringList expected = {
        "ModDatabases:\t\t\t\tCheckDatabaseFileExsists(" + path + ")",
        "ModDatabases:\t\t\t\tLoadDatabase(ListView1, " + path + ", List7)",
        "ModDatabases:\t\t\t\tDrawsClearAll()",
        "ModDatabases:\t\t\t\tCheckDatabaseFileExsists(" + path + ")",
        "ModDatabases:\t\t\t\tPopulateDrawsBack(3, 99999, Fri )",
        "ModDatabases:\t\t\t\tDoDistrubution()",
        "ModDatabases:\t\t\t\tDoNormDist(15, 240, 0, 0)",
        "ModDatabases:\t\t\t\tDoData(50)",
        "MainWindow:\t\t\t\tMakeAllBallFiltersFalse()",
    };
    // Lines of other modules (the core's refresh) may come between ours.
    QStringList ours;
    // The log's lines end in CR LF.
    for (const QString& l : text.split("\r\n", Qt::SkipEmptyParts))
        if (l.startsWith("ModDatabases:") || l.startsWith("MainWindow:"))
            ours << l;
    EXPECT_EQ(ours, expected);
}

} // namespace
} // namespace ixo::test
