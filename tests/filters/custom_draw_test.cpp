// Custom draw files: the file written from a filter, its numbering, the list of
// custom files, and loading it back as the active draw file.
#include <QFile>
#include <QFileInfo>

#include "filter_fixture.h"
#include "common/kill_loop.h"
#include "filters/custom_draw_writer.h"
#include "filters/sorted_window.h"
#include "manager/draw_files.h"

namespace ixo::test {
namespace {

class CustomDrawTest : public FilterTest {};

QStringList FileLines(const FilteredReload& r)
{
    return FilteredFileLines(DataPaths.DataBasePath, r).value_or(QStringList());
}

TEST_F(CustomDrawTest, SavedFilterReloadsAsTheActiveDrawFileWithTheSameTables)
{
    const QString active = InstallDefaultDrawFile();
    DrawFilterSettings filter;
    filter.year = "10";
    const FilteredReload r = LoadDatabasex(active, filter);
    ASSERT_EQ(r.size(), 37);
    const DrawStatsRecord filtered = DrawStats;

    const CustomDrawHeader header = ActiveGameCustomHeader(active, r.dateFormat);
    const CustomDrawSave saved = SaveCustomDrawFile(DatabasesDir(), CustomDrawStem(header.id), header, FileLines(r));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.fileName, "511_1.ixodbc");
    EXPECT_EQ(saved.number, 1);
    // The draw file window lists it among the custom draws by its name and number.
    const auto listed = manager::ListDrawFiles(manager::DatabasesFolder(), manager::DrawFileKind::Custom);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].fileName, "511_1.ixodbc");
    EXPECT_EQ(listed[0].label(), "United Kingdom Euro Millions 1");

    const QByteArray bytes = ReadBytes(saved.path);
    const QStringList expectedHead = {
        "[Game Information]", "ID=511", "Name=Euro Millions", "Region=United Kingdom", "Pick=5", "Pool=50", "BB1=1",
        "BB1Pool=0", "BB2=1", "BB2Pool=0", "DateFormat=DD/MM/YY",
        "OfficialWebsite=https://www.national-lottery.co.uk/results/euromillions/draw-history", "Custom=1",
        "[Draw Start]", "09 22 24 27 36 05 07 01/01/10 Fri"};
    EXPECT_TRUE(bytes.startsWith(CrLfBytes(expectedHead))) << bytes.left(400).toStdString();
    EXPECT_TRUE(bytes.endsWith("17 21 35 41 45 01 05 10/09/10 Fri\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 14 + 37);
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    // Opened as the active draw file, the full loader sees what the filter showed.
    InstallDrawFile(saved.fileName, bytes);
    const DrawStatsRecord loaded = FullLoadStats();
    EXPECT_EQ(loaded.DrawCount, 37);
    for (int s = 0; s < kBallSelections; ++s) {
        EXPECT_EQ(loaded.AppearanceCounts[s], filtered.AppearanceCounts[s]) << "selection " << s;
        EXPECT_EQ(loaded.DrawsSinceLastSeen[s], filtered.DrawsSinceLastSeen[s]) << "selection " << s;
    }
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(CurrentGame.Region, "United Kingdom");
    // Saved again from the custom file, name and region stay apart.
    const CustomDrawHeader again = ActiveGameCustomHeader(DataPaths.DataBasePath, "DD/MM/YY");
    const QStringList againLines = CustomDrawFileLines(again, 2, {});
    EXPECT_EQ(againLines.mid(2, 2), QStringList({"Name=Euro Millions", "Region=United Kingdom"}))
        << againLines.join("|").toStdString();
}

TEST_F(CustomDrawTest, ACustomFileLoadsAsAGameOfItsRegion)
{
    // A US game's custom file reads as a US game, dates month first.
    CurrentGame.DrawID = "120";
    CurrentGame.DrawName = "Powerball";
    CurrentGame.Region = "USA";
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 69;
    CurrentGame.BB1 = 1;
    CurrentGame.BB1Pool = 26;
    CurrentGame.BB2 = 0;
    const CustomDrawHeader h = ActiveGameCustomHeader(QString(), "MM/DD/YY");
    const CustomDrawSave saved =
        SaveCustomDrawFile(DatabasesDir(), CustomDrawStem(h.id), h, {"01 02 03 04 05 06 01/31/24 Wed"});
    ASSERT_TRUE(saved.ok);
    InstallDrawFile(saved.fileName, ReadBytes(saved.path));
    EXPECT_EQ(CurrentGame.Region, "USA");
    EXPECT_EQ(CurrentGame.DrawName, "Powerball");
    EXPECT_EQ(CurrentGame.DateFormat, "MM/DD/YY");
    EXPECT_EQ(CurrentGame.BB1, 1);
    EXPECT_EQ(CurrentGame.BB2, 0);
    const auto listed = manager::ListDrawFiles(manager::DatabasesFolder(), manager::DrawFileKind::Custom);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].label(), "USA Powerball 1");

    // An older custom file without a Region key: its name keeps the region, no second one is added.
    ASSERT_TRUE(WriteBytes(saved.path, "[Game Information]\r\nID=120\r\nName=USA Powerball\r\nCustom=1\r\n"
                                       "[Draw Start]\r\n"));
    CurrentGame.Region = "UK";
    const CustomDrawHeader older = ActiveGameCustomHeader(saved.path, "MM/DD/YY");
    EXPECT_EQ(older.region, "");
}

// Create New Database from results writes the custom file in its source's form
// (UTF-8 behind one mark where its text needs it: a letter Windows-1252 cannot
// hold, or Windows-1252 bytes that would read as other letters), its draw lines
// carried over letter for letter; the loader reads its name and region back as written.
TEST_F(CustomDrawTest, ACustomFileKeepsTheLettersOfItsSource)
{
    enum Form { Ansi, Utf8, Marked, Both };  // Both: the header in UTF-8, the draw lines in Windows-1252
    auto bytesOf = [](const QString& text, Form form) -> QByteArray {
        if (form == Ansi)
            return text.toLatin1();
        return (form == Marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    };
    const QString lodz = QString::fromUtf8("Łódź"), citta = QString::fromUtf8("Città");
    const QString strasse = QString::fromUtf8("Straße"), zurich = QString::fromUtf8("Zürich");
    const struct {
        const char* what;
        Form source;
        QString name, region;
        QString tail;        // after the date of the last draw line
        QString playerName;  // the game's name set before the save ("": the file's)
        Form custom;
    } cases[] = {
        {"marked", Marked, lodz + QString::fromUtf8(" Lotto €"), "Polska", lodz, {}, Marked},
        {"UTF-8 without a mark", Utf8, QString::fromUtf8("Großbritannien ") + citta, QString::fromUtf8("Österreich"),
         citta, {}, Utf8},
        {"Windows-1252", Ansi, strasse, zurich, strasse, {}, Ansi},
        {"Windows-1252, a name it cannot hold", Ansi, "Lotto", zurich, "Thu", "Lotto " + lodz, Marked},
        // "É’" and "ß“" in Windows-1252 are C9 92 and DF 93, which read as UTF-8 letters.
        {"both forms, a name whose Windows-1252 bytes spell another", Both, QString::fromUtf8("JOSÉ’S"), zurich,
         QString::fromUtf8("Sáb"), {}, Marked},
        {"Windows-1252, a typed name whose bytes spell another", Ansi, "Lotto", zurich, strasse,
         QString::fromUtf8("„Groß“"), Marked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.playerName.isEmpty() ? c.name : c.playerName;
        const QString draws = "01 02 03 04 05 06 02/01/20 Thu\r\n10 20 30 40 45 49 09/01/20 " + c.tail + "\r\n";
        auto head = [](const QString& n, const QString& r, const QString& custom) -> QString {
            return "[Game Information]\r\nID=703\r\nName=" + n + "\r\nRegion=" + r +
                   "\r\nPick=6\r\nPool=49\r\nBB1=0\r\nBB1Pool=0\r\nBB2=0\r\nBB2Pool=0\r\nDateFormat=DD/MM/YY\r\n"
                   "OfficialWebsite=https://example.org/results\r\n" + custom + "[Draw Start]\r\n";
        };
        InstallDrawFile("703.ixodb", c.source == Both ? bytesOf(head(c.name, c.region, {}), Utf8) + bytesOf(draws, Ansi)
                                                      : bytesOf(head(c.name, c.region, {}) + draws, c.source));
        QString saved;
        {
            SortedWindow w;
            w.Form_Load();
            w.Form_Activate();
            ASSERT_EQ(w.LastReload().size(), 2) << messages.texts.join("|").toStdString();
            if (!c.playerName.isEmpty())
                CurrentGame.DrawName = c.playerName;
            saved = w.Picture_Save_Database_Click();
        }
        ASSERT_EQ(saved, "703_1.ixodbc") << messages.texts.join("|").toStdString();
        const QString path = DatabasesDir() + saved;
        const QByteArray bytes = ReadBytes(path);
        EXPECT_EQ(bytes.toStdString(), bytesOf(head(name, c.region, "Custom=1\r\n") + draws, c.custom).toStdString());
        // The draw lines in the custom file's form.
        EXPECT_TRUE(bytes.endsWith(bytesOf(draws, c.custom == Marked ? Utf8 : c.custom)));

        // Loaded as the active draw file: the name as written, nothing written into it.
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", saved);
        RefreshGameState();
        EXPECT_EQ(FullLoadStats().DrawCount, 2);
        EXPECT_EQ(CurrentGame.DrawName, name);
        EXPECT_EQ(CurrentGame.Region, c.region);
        const auto listed = manager::ListDrawFiles(manager::DatabasesFolder(), manager::DrawFileKind::Custom);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].label(), c.region + " " + name + " 1");
        EXPECT_EQ(ReadBytes(path), bytes);
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(CustomDrawTest, NumbersRunOnAndNoFileIsReplaced)
{
    const QString folder = MakeTempDir("custom");
    CustomDrawHeader h;
    h.id = "511";
    h.name = "Game";
    const QByteArray foreign = "someone else's file\r\n";
    ASSERT_TRUE(WriteBytes(folder + "/511_2.ixodbc", foreign));
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        const CustomDrawSave s = SaveCustomDrawFile(folder, "511", h, {"01 02 03 04 05 01 02 01/01/10 Fri"});
        ASSERT_TRUE(s.ok);
        made << s.fileName;
        EXPECT_TRUE(ReadBytes(s.path).contains(QByteArray("Custom=") + QByteArray::number(s.number) + "\r\n"));
    }
    EXPECT_EQ(made, QStringList({"511_1.ixodbc", "511_3.ixodbc", "511_4.ixodbc"}));
    EXPECT_EQ(ReadBytes(folder + "/511_2.ixodbc"), foreign);
    EXPECT_EQ(NextCustomDrawNumber(folder, "511"), 5);

    // Nothing is written for an unsafe stem or a missing folder, and nothing is left behind.
    EXPECT_FALSE(SaveCustomDrawFile(folder, "../x", h, {}).ok);
    EXPECT_FALSE(SaveCustomDrawFile(folder + "/none", "511", h, {}).ok);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_EQ(CustomDrawStem("511"), "511");
    EXPECT_EQ(CustomDrawStem("../5"), "Custom");
}

TEST_F(CustomDrawTest, KillsDuringSavesLeaveOnlyWholeFiles)
{
    const QString folder = MakeTempDir("customkill");
    CustomDrawHeader h;
    h.id = "511";
    h.name = "Game";
    QStringList draws;
    for (int i = 0; i < 2000; ++i)
        draws << QStringLiteral("01 02 03 04 05 01 02 %1/01/10 Fri").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(SaveCustomDrawFile(folder, "511", h, draws).ok);
    const int killed = KillDuringSaves(30, 60000, 200, [&] { SaveCustomDrawFile(folder, "511", h, draws); });
    EXPECT_GT(killed, 0);
    const QStringList files = QDir(folder).entryList({"*.ixodbc"}, QDir::Files);
    for (const QString& f : files) {
        const int n = f.mid(4, f.size() - 4 - 7).toInt();
        QByteArray whole;
        for (const QString& line : CustomDrawFileLines(h, n, draws))
            whole += line.toLatin1() + "\r\n";
        EXPECT_EQ(ReadBytes(folder + "/" + f), whole) << f.toStdString();
    }
}

} // namespace
} // namespace ixo::test
