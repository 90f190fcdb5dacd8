/*
 * Checks the live-update logic: which program versions and data files make the update list, when a
 * server draw file counts as newer, how transfer sizes, rates and time left are worded, and how
 * the progress window shows them. The list tests run in the fixture's clean data folder, writing
 * the updates list and local files as ini entries before each build. The draw, text and progress
 * checks call the functions and window directly with fixed inputs.
 */
#include "manager_fixture.h"

#include "core/ini.h"
#include "manager/live_update.h"
#include "manager/live_update_window.h"

#include <QLabel>
#include <QProgressBar>

namespace ixo::manager {
namespace {

class LiveUpdateList : public test::ManagerFixture {};

TEST_F(LiveUpdateList, VersionsCompareAsNumbersAndTheProgramAsThreeParts)
{
    // Empty or non-numeric parts and an overflowing major must never be listed; revision 100 ranks
    // above 9 because the parts compare as numbers, not as text.
    struct Case { const char* major; const char* minor; const char* revis; bool listed; };
    const Case cases[] = {
        {"5", "10", "0", false}, {"6", "0", "9", true},  {"6", "0", "100", true}, {"6", "0", "8", false},
        {"6", "1", "0", true},   {"1", "0", "", false},  {"7", "x", "0", false},  {"", "", "", false},
        {"6", "0", "10", true},  {"99999999999", "0", "0", false},
    };
    for (const Case& c : cases) {
        const auto v = ParseProgramVersion(c.major, c.minor, c.revis);
        // A version that fails to parse counts as not listed.
        EXPECT_EQ(v && OwnProgramVersion() < *v, c.listed) << c.major << "." << c.minor << "." << c.revis;
    }

    // Local wheel 9 against 10 is listed; 1.9 against 1.10 (read as 1.1) is not; HelpFiles.ini is missing.
    const QString up = UpdatesListPath();
    QFile::remove(up);   // the default list lists wheels of its own
    WriteIni("Wheels3", "Version", "10", up);
    // The empty Title and WhatsNew leave the wheel line ending in blank fields, as the expected
    // text shows.
    WriteIni("Wheels3", "Title", "", up);
    WriteIni("Wheels3", "WhatsNew", "", up);
    WriteIni("Version", "V", "9", WheelFilePath(3));
    WriteIni("Wheels4", "Version", "1.10", up);
    WriteIni("Version", "V", "1.9", WheelFilePath(4));
    // The draw settings carry the same version here and locally, so they yield no line.
    WriteIni("DrawSettings", "Version", "3", up);
    WriteIni("DrawSettings", "Version", "3", DataPaths.DrawSettingsPath);
    WriteIni("HelpFile_1", "Version", "2", up);
    WriteIni("HelpFile_1", "Name", "Main window guide", up);
    // A help file with an empty version yields no line.
    WriteIni("HelpFile_2", "Version", "", up);
    WriteIni("App", "VersionMajor", "6", up);
    WriteIni("App", "VersionMinor", "0", up);
    WriteIni("App", "VersionRevis", "9", up);
    WriteIni("App", "WhatsNew", "Faster charts", up);
    QStringList texts;
    // The game name given here is the one named in the draw update line.
    for (const UpdateItem& item : BuildUpdateList("Euro Millions"))
        texts << item.text;
    EXPECT_EQ(texts, QStringList({"Draw Update available: Euro Millions", "Pick 3 Wheel File Update available:  ",
                                  "New Master Help File available: Main window guide",
                                  "Ixo Program Update available: Faster charts"}));
    // Once the local help list holds the same version, the help line drops out, leaving 3 of the
    // 4.
    WriteIni("HelpFile_1", "Version", "2", HelpFilesPath());
    EXPECT_EQ(BuildUpdateList("E").size(), 3u);
}

TEST(DrawNewer, TheServerFileMustEndWithADrawTheLocalFileLacks)
{
    // Two draws end the local file; only a differing last draw line on the server counts as newer.
    const QString local = "[Game Information]\r\nID=1\r\n[Draw Start]\r\n01 02 03 01/01/20 Wed\r\n04 05 06 08/01/20 Wed\r\n[Draw End]\r\n";
    struct Case { QString server; QString current; bool newer; };
    const Case cases[] = {
        {local, local, false},
        {QString(local).replace("[Draw End]", "07 08 09 15/01/20 Wed\r\n[Draw End]"), local, true},
        {QString(local).replace("08/01/20 Wed", "08/01/20 WED"), local, true},    // letter case counts
        {QString(local).replace("[Draw End]", "ab\r\n [Draw End]"), local, false},  // two characters are no draw
        {local, QString(local).replace("[Draw Start]", "[Draws]"), true},          // no draw section
        {QString(local).replace("[Draw Start]", "[DRAW START]"), local, false},
        {"[Game Information]\r\n", local, false},                                   // no draw at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServerDrawIsNewer(c.server, c.current), c.newer) << c.server.toStdString();
    // A capital "[DRAW END]" does not close the section.
    EXPECT_EQ(LastDrawLine("[Draw Start]\r\n01 02\r\n[DRAW END]\r\n"), "[DRAW END]");
}

TEST(TransferTexts, SizesRatesAndTimeLeft)
{
    // Sizes divide by 1000: 4096 bytes show as 4.1 and 52100 as 52.1.
    EXPECT_EQ(TransferSizeText(4096, 52100), "4.1Kb / 52.1 Kb");
    EXPECT_EQ(TransferSizeText(52100, 52100), "52.1Kb / 52.1 Kb");
    EXPECT_EQ(TransferPercent(52100, 52100), 100);
    EXPECT_EQ(TransferPercent(10, 0), 0);   // a size of 0 divides nothing
    EXPECT_EQ(TransferSizeText(10, 0), "0.0Kb / 0.0 Kb");
    // The rate divides by 1024: 20480 bytes a second shows as 20.0.
    EXPECT_EQ(TransferRateText(20480), "Average : 20.0 / Kbps");
    // 102400 bytes at 20480 a second take 5 seconds.
    EXPECT_EQ(TimeLeftText(102400, 20480), "Time remaining : 0 minutes 5 secondes");
    EXPECT_EQ(TransferRateText(0), "");
    EXPECT_EQ(TimeLeftText(100, 0), "");
}

// The window's display takes the size first and the bytes second, and a report
// of no bytes leaves the last figures standing.
TEST_F(LiveUpdateList, ProgressBarShowsTheBytesReceivedOfTheFileSize)
{
    FrmLiveUpdate w;
    auto* bar = w.findChild<QProgressBar*>("Percent");
    auto* size = w.findChild<QLabel*>("Lbl_FileSize");
    ASSERT_TRUE(bar && size);
    w.ProgressBar(52100, 4096);
    // 4096 of 52100 bytes is about 7.9 percent, shown as 8.
    EXPECT_EQ(bar->value(), 8);
    EXPECT_EQ(size->text(), "4.1Kb / 52.1 Kb");
    w.ProgressBar(52100, 0);
    EXPECT_EQ(bar->value(), 8);
    EXPECT_EQ(size->text(), "4.1Kb / 52.1 Kb");
    w.ProgressBar(52100, 52100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(size->text(), "52.1Kb / 52.1 Kb");
}

} // namespace
} // namespace ixo::manager
