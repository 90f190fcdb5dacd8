#include "manager_fixture.h"

#include <QFile>
#include <QElapsedTimer>
#include <QTextDocument>

#include "core/ini.h"
#include "common/kill_loop.h"
#include "common/tab_columns_probe.h"
#include "core/rich_text.h"
#include "database/database.h"
#include "manager/draw_settings.h"

namespace ixo::manager {
namespace {

using test::DrawFileBytes;

class DrawSettings : public test::ManagerFixture {
protected:
    QString file(const QString& name, const QStringList& header, const QStringList& draws = {"01 02 03 04 05 06 07 01/01/20 Wed"},
                 bool end = true)
    {
        writeDraw(name, DrawFileBytes(header, draws, end));
        return db + name;
    }
    QString cat() const { return DataPaths.DrawSettingsPath; }
};

TEST_F(DrawSettings, ReadingNormalisesInMemoryAndWritesNothing)
{
    struct Case { QStringList header; const char* balls; const char* date; const char* pick; bool corrected; };
    const Case cases[] = {
        {{"ID=510", "BB1=1", "BB2=1", "DateFormat=MM/DD/YYYY", "Pick=06", "Pool=49"}, "2", "MM/DD/YY", "6", true},
        {{"ID=510", "BB1=0", "BB2=1", "DateFormat=DD/MM/YYYY", "Pick=6", "Pool=49"}, "2", "DD/MM/YY", "6", true},
        {{"ID=510", "BB1=5", "BB2=0", "DateFormat=dd/mm/yyyy", "Pick=6.0", "Pool=49"}, "1", "dd/mm/yyyy", "6", false},
        {{"ID=510", "DateFormat=DD/MM/YY", "Pick=6", "Pool=49"}, "0", "DD/MM/YY", "6", true},   // no BB1, BB2
        {{"ID=510", "BB1=0", "BB2=0", "DateFormat=DD/MM/YY", "Pool=49"}, "0", "DD/MM/YY", "0", true},  // no Pick: bonus pool
    };
    const QByteArray catalogue = test::ReadBytes(cat());
    for (const Case& c : cases) {
        const QString path = file("t.ixodb", c.header);
        const QByteArray bytes = test::ReadBytes(path);
        const DrawSettingsForm f = ReadDrawSettings(path, cat());
        EXPECT_EQ(f.bonusBalls, c.balls) << c.header.join(' ').toStdString();
        EXPECT_EQ(f.dateFormat, c.date);
        EXPECT_EQ(f.pick, c.pick);
        EXPECT_EQ(!f.corrections.isEmpty(), c.corrected) << c.header.join(' ').toStdString();
        EXPECT_EQ(test::ReadBytes(path), bytes);
    }
    EXPECT_EQ(test::ReadBytes(cat()), catalogue);
}

// Total Draws counts what a load of the file reads: from the exact start marker
// to the first blank line or end marker, lines that are no draw left out; the
// last draw is shown as the file holds it, and what is left out is said.
TEST_F(DrawSettings, DrawLinesCountAsALoadReadsThem)
{
    struct Case { QByteArray text; int count; const char* last; int notLoaded; };
    const QByteArray pick2 = "[Game Information]\r\nPick=2\r\n";
    const Case cases[] = {
        {pick2 + "[Draw Start]\r\n01 02\r\n03 04\r\n[Draw End]\r\n", 2, "03 04", 0},
        {pick2 + "[Draw Start]\r\n01 02\r\n[draw end]\r\n05 06\r\n", 1, "01 02", 0},   // any case ends
        {pick2 + "[DRAW START]\r\n01 02\r\n", 0, "", 0},                                  // no exact start
        {pick2 + "[Draw Start]\r\n01 02\r\n\r\n05 06\r\n07 08\r\n", 1, "01 02", 2},         // a blank line ends
        {pick2 + "[Draw Start]\r\n  01 02 12/01/09 Mon\r\nxx yy\r\n03 04 99/99/99\r\n", 1, "01 02 12/01/09 Mon", 2},
        {"[Game Information]\r\n[Draw Start]\r\n01 02\r\n01 02 03 04 05\r\n", 1, "01 02 03 04 05", 1},  // Pick 5
        {"[Game Information]\r\nID=1\r\n01 02\r\n", 0, "", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::WriteBytes(db + "c.ixodb", c.text));
        const DrawLineCount n = CountDrawLines(db + "c.ixodb");
        EXPECT_TRUE(n.readable);
        EXPECT_EQ(n.count, c.count) << c.text.constData();
        EXPECT_EQ(n.lastLine, c.last) << c.text.constData();
        EXPECT_EQ(n.facts.notLoaded(), c.notLoaded) << c.text.constData();
        const DrawSettingsForm f = ReadDrawSettings(db + "c.ixodb", cat());
        EXPECT_EQ(f.totalDraws, QString::number(c.count));
        // A file of no exact start marker says so, naming a line that comes close.
        EXPECT_EQ(f.notLoaded.isEmpty(), c.notLoaded == 0 && n.facts.startFound) << c.text.constData();
        if (!n.facts.startFound)
            EXPECT_EQ(f.notLoaded.contains("line 3 comes close"), c.text.contains("[DRAW START]")) << f.notLoaded.toStdString();
    }
    EXPECT_FALSE(CountDrawLines(db + "missing.ixodb").readable);
}

// The active draw file after a load that kept lines above the pool out: the
// window counts what the load kept.
TEST_F(DrawSettings, TotalDrawsOfTheActiveFileIsWhatItsLoadKept)
{
    QStringList draws;
    for (int d = 1; d <= 5; ++d)
        draws << QStringLiteral("01 02 03 04 05 06 07 %1/01/09 Fri").arg(d, 2, 10, QLatin1Char('0'));
    draws << "01 02 03 04 90 06 07 06/01/09 Tue";
    writeDraw("act.ixodb", DrawFileBytes(test::GameHeader("900", "Test", "UK"), draws));
    platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "act.ixodb");
    GetINIDetails();
    test::ScriptedMessages shown(platform::MsgResult::No);  // not a pool of 90
    DrawFileChecked = true;
    ASSERT_TRUE(LoadDatabase(DataPaths.DataBasePath));
    ASSERT_EQ(DrawCount, 5);
    const DrawSettingsForm f = ReadDrawSettings(db + "act.ixodb", cat());
    EXPECT_EQ(f.totalDraws, "5");
    EXPECT_EQ(f.lastDraw, "01 02 03 04 05 06 07 05/01/09 Fri");
    EXPECT_EQ(f.notLoaded, "Line 19 holds a number above the pool of 50 and was not loaded.");
}

TEST_F(DrawSettings, BonusPoolRepairStaysInMemory)
{
    // Lotto 6/49 with bonus pool 43 and no separate pool: consistent.
    const QString path = file("510.ixodb", {"ID=510", "Name=Lotto", "Pick=6", "Pool=49", "BB1=1", "BB2=0", "DateFormat=DD/MM/YY"});
    DrawSettingsForm f = ReadDrawSettings(path, cat());
    ASSERT_TRUE(f.recordFound());
    EXPECT_EQ(f.bb1Pool, "43");
    EXPECT_FALSE(f.separatePool);
    EXPECT_TRUE(f.corrections.isEmpty());

    const QString rec = ReadIni(f.recordSection, f.recordKey, {}, cat());
    for (const auto& [pool, expectPool, expectSeparate] :
         {std::tuple{"10", "10", true}, std::tuple{"", "43", false}}) {
        QStringList fields = rec.split('*');
        fields[9] = pool;
        ASSERT_TRUE(WriteIni(f.recordSection, f.recordKey, fields.join('*'), cat()));
        const QByteArray before = test::ReadBytes(cat());
        f = ReadDrawSettings(path, cat());
        EXPECT_EQ(f.bb1Pool, expectPool);
        EXPECT_EQ(f.separatePool, expectSeparate);
        EXPECT_FALSE(f.corrections.isEmpty());
        EXPECT_EQ(test::ReadBytes(cat()), before);
    }
}

TEST_F(DrawSettings, InvalidInputIsRefusedAndNothingWritten)
{
    QStringList header = test::GameHeader("511", "Euro Millions", "United Kingdom");
    header.last() = "OfficialWebsite=https://www.national-lottery.co.uk/results/euromillions/draw-history";
    const QString path = file("511.ixodb", header);
    const DrawSettingsForm good = ReadDrawSettings(path, cat());
    ASSERT_TRUE(good.recordFound());
    EXPECT_EQ(ValidateDrawSettings(good), "");
    struct Case { std::function<void(DrawSettingsForm&)> change; const char* says; };
    const Case cases[] = {
        {[](DrawSettingsForm& f) { f.name = "Euro*Millions"; }, "Name"},
        {[](DrawSettingsForm& f) { f.odds = "24\r"; }, "Odds"},
        {[](DrawSettingsForm& f) { f.website = "http://a\nb"; }, "Website"},
        {[](DrawSettingsForm& f) { f.bb2Name = "Star*"; }, "BB2 Name"},
        {[](DrawSettingsForm& f) { f.pick = "0"; }, "Pick"},
        {[](DrawSettingsForm& f) { f.pick = "13"; }, "Pick"},
        {[](DrawSettingsForm& f) { f.pick = "five"; }, "Pick"},
        {[](DrawSettingsForm& f) { f.pool = "100"; }, "Pool"},
        {[](DrawSettingsForm& f) { f.pool = "4"; }, "Pool"},
        {[](DrawSettingsForm& f) { f.bb1Pool = "x"; }, "bonus ball pool"},
        {[](DrawSettingsForm& f) { f.dateFormat = "YY/MM/DD"; }, "Date Format"},
        {[](DrawSettingsForm& f) { f.name = ""; }, "Name may not be empty"},
        {[](DrawSettingsForm& f) { f.name = "   "; }, "Name may not be empty"},
        {[](DrawSettingsForm& f) { f.odds = "xyz"; }, "Odds of Prize must be a number"},
        {[](DrawSettingsForm& f) { f.odds = "1 in 24"; }, "Odds of Prize must be a number"},
        {[](DrawSettingsForm& f) { f.odds = "0"; }, "Odds of Prize must be a number"},
        {[](DrawSettingsForm& f) { f.odds = "24."; }, "Odds of Prize must be a number"},
        {[](DrawSettingsForm& f) { f.odds = QString(200, '9'); }, "too long"},
        // The record is too long by what the player typed: the fields that make it are named.
        {[](DrawSettingsForm& f) { f.name = QString(24, 'N'); f.regionName = QString(22, 'R'); },
         "The settings are too long to store: the game catalogue holds this game's record in at most 254 characters, "
         "and these settings make it 256, 2 too many. The record is made of the Name (24 characters), Region (22), "
         "Official Website (68), Odds of Prize (2), BB1 Name (10) and BB2 Name (10), with the Country, Pick, Pool, "
         "bonus ball pools and prize flags: shorten those texts by 2 characters in all."},
    };
    const auto before = snapshot();
    for (const Case& c : cases) {
        DrawSettingsForm f = good;
        c.change(f);
        const SaveOutcome out = SaveDrawSettings(f, cat());
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(out.message.contains(QLatin1String(c.says))) << out.message.toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    // Odds figures as the catalogue holds them, or none.
    for (const char* odds : {"24", " 35.1 ", "3.59", ""}) {
        DrawSettingsForm f = good;
        f.odds = odds;
        EXPECT_EQ(ValidateDrawSettings(f), "") << odds;
    }
}

TEST_F(DrawSettings, SaveWritesHeaderAndRecordAndReadsEveryFieldBack)
{
    const QString path = file("511.ixodb", test::GameHeader("511", "Euro Millions", "United Kingdom") << "Custom=7");
    DrawSettingsForm f = ReadDrawSettings(path, cat());
    ASSERT_TRUE(f.recordFound());
    const QString otherKey = f.recordKey == "D1" ? "D2" : "D1";
    const QString other = ReadIni(f.recordSection, otherKey, {}, cat());
    f.name = " Euro Max ";
    f.pick = "6";
    f.pool = "59";
    f.dateFormat = "MM/DD/YY";
    f.website = "https://example.org/em";
    f.countryCode = "EU";
    f.regionName = "Europe";
    f.bonusBalls = "1";
    f.bb1Name = "Star";
    f.bb1Pool = "12";
    f.bb2Name = "";
    f.bb2Pool = "";
    f.odds = "13";
    f.separatePool = true;
    f.prizeMB.fill(false);
    f.prizeMB[0] = true;     // field 19
    f.prizeBB2[12] = true;   // field 53
    f.prizeMB[9] = true;     // a hidden row keeps its flag
    const SaveOutcome out = SaveDrawSettings(f, cat());
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(out.message, "Save Completed");

    const QStringList rec = ReadIni(f.recordSection, f.recordKey, {}, cat()).split('*');
    ASSERT_EQ(rec.size(), 54);
    EXPECT_EQ(rec[4], "Euro Max");
    EXPECT_EQ(rec[19], "C");
    EXPECT_EQ(rec[18], ".");
    EXPECT_EQ(rec[53], "C");
    EXPECT_EQ(rec[40], "C");
    EXPECT_EQ(ReadIni(f.recordSection, otherKey, {}, cat()), other);
    const IniSnapshot head = IniSnapshot::Load(path);
    EXPECT_EQ(head.value("Game Information", "BB1"), "1");
    EXPECT_EQ(head.value("Game Information", "BB2"), "0");
    EXPECT_EQ(head.value("Game Information", "Custom"), "7");
    EXPECT_EQ(head.value("Game Information", "ID"), "511");
    EXPECT_TRUE(test::ReadBytes(path).contains("Name= Euro Max \r\n"));

    const DrawSettingsForm back = ReadDrawSettings(path, cat());
    for (const auto& [a, b] : {std::pair{back.pick, f.pick}, {back.pool, f.pool}, {back.dateFormat, f.dateFormat},
                              {back.website, f.website}, {back.countryCode, f.countryCode},
                              {back.regionName, f.regionName}, {back.bonusBalls, f.bonusBalls},
                              {back.bb1Name, f.bb1Name}, {back.bb1Pool, f.bb1Pool}, {back.odds, f.odds}})
        EXPECT_EQ(a, b);
    EXPECT_EQ(back.name, "Euro Max");   // the reader trims
    EXPECT_EQ(back.separatePool, true);
    EXPECT_EQ(back.prizeMB, f.prizeMB);
    EXPECT_EQ(back.prizeBB2, f.prizeBB2);
}

// A draw file saved with a UTF-8 mark shows its name as written, and a typed
// name is saved as UTF-8 behind the mark.
TEST_F(DrawSettings, AMarkedFileKeepsItsNameInUtf8)
{
    const QString name = QString::fromUtf8("Lotto Gr\u00F6\u00DFe"), typed = QString::fromUtf8("Stra\u00DFe");
    const QString path = db + "900.ixodb";
    writeDraw("900.ixodb", "\xEF\xBB\xBF" + DrawFileBytes(test::GameHeader("900", name, "Atlantis"), {"01 02 03 04 05 01/01/20"})
                                           .replace(name.toLatin1(), name.toUtf8()));
    DrawSettingsForm f = ReadDrawSettings(path, cat());
    EXPECT_EQ(f.name, name);
    f.name = typed;
    const SaveOutcome out = SaveDrawSettings(f, cat());
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    const QByteArray saved = test::ReadBytes(path);
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[Game Information]\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\r\nName=" + typed.toUtf8() + "\r\n")) << saved.toStdString();
    EXPECT_EQ(ReadDrawSettings(path, cat()).name, typed);
}

// A typed name is saved as typed, in the header and in the catalogue's record.
// A name Windows-1252 cannot hold, or whose Windows-1252 bytes would read as
// other letters, makes both Windows-1252 files UTF-8 behind a mark, every
// other letter carried over, the draws' too. A draw file is judged whole at
// any size: one in UTF-8 without a mark whose letters are all in its draw
// lines stays UTF-8.
TEST_F(DrawSettings, ANameOfAnyLettersIsSavedAsTypedInHeaderAndCatalogue)
{
    enum Form { Ansi, Utf8, Marked };
    auto bytesOf = [](const QString& text, Form form) {
        return form == Ansi ? text.toLatin1() : (form == Marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
    };
    auto fileText = [](const QString& name, const QString& note, const QString& draws) {
        return "[Game Information]\r\nID=510\r\nName=" + name + "\r\nNote=" + note +
               "\r\nPick=6\r\nPool=49\r\nBB1=1\r\nBB2=0\r\nDateFormat=DD/MM/YY\r\nRegion=United Kingdom\r\n[Draw Start]\r\n" +
               draws;
    };
    const QString oneDraw = "01 02 03 04 05 06 07 01/01/20 Wed\r\n";
    // Over the size above which a save reads only a file's head.
    QString manyDraws;
    for (int i = 0; i < 9000; ++i)
        manyDraws += "01 02 03 04 05 06 07 01/01/20 " + QString::fromUtf8(i % 7 == 3 ? "Sáb" : i % 7 == 0 ? "Mié" : "Wed") + "\r\n";
    const QString austria = QString::fromUtf8("Österreich"), lodz = QString::fromUtf8("Łódź Lotto Ελλάδα €");
    const struct {
        const char* what;
        Form form;
        QString note, draws, typed;
        Form saved;             // the draw file's form after the save
        bool catalogueMarked;   // the Windows-1252 catalogue goes behind a mark
    } cases[] = {
        {"a letter Windows-1252 cannot hold", Ansi, austria, oneDraw, lodz, Marked, true},
        {"Windows-1252 bytes that spell a UTF-8 letter", Ansi, austria, oneDraw, QString::fromUtf8("JOSÉ’S LOTTO"), Marked, true},
        {"Windows-1252 quotes that spell a UTF-8 letter", Ansi, austria, oneDraw, QString::fromUtf8("„Groß“"), Marked, true},
        {"a large UTF-8 file, letters in its draws only", Utf8, "Austria", manyDraws, QString::fromUtf8("Zoë Müller"), Utf8, false},
        {"a large Windows-1252 file, letters in its draws only", Ansi, "Austria", manyDraws, lodz, Marked, true},
    };
    const QByteArray catalogue = test::ReadBytes(cat());
    const QString path = db + "510.ixodb";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::WriteBytes(cat(), catalogue));
        writeDraw("510.ixodb", bytesOf(fileText("Lotto", c.note, c.draws), c.form));
        DrawSettingsForm f = ReadDrawSettings(path, cat());
        ASSERT_TRUE(f.recordFound());
        f.name = c.typed;
        const SaveOutcome out = SaveDrawSettings(f, cat());
        ASSERT_TRUE(out.ok && out.recordWritten) << out.message.toStdString();
        EXPECT_EQ(test::ReadBytes(path), bytesOf(fileText(c.typed, c.note, c.draws), c.saved));
        EXPECT_EQ(test::ReadBytes(cat()).startsWith("\xEF\xBB\xBF"), c.catalogueMarked);
        // Read again from the files, as after a restart.
        const DrawSettingsForm back = ReadDrawSettings(path, cat());
        EXPECT_EQ(back.name, c.typed);
        EXPECT_TRUE(ReadIni(back.recordSection, back.recordKey, {}, cat()).contains("*" + c.typed + "*"));
        EXPECT_EQ(ReadIni("Game Information", "Name", {}, path), c.typed);
        EXPECT_EQ(ReadIni("Game Information", "Note", {}, path), c.note);
    }
}

TEST_F(DrawSettings, NoRecordMeansHeaderOnlyAndAFailedWriteIsReported)
{
    const QString path = file("900.ixodb", test::GameHeader("900", "Nowhere", "Atlantis"));
    DrawSettingsForm f = ReadDrawSettings(path, cat());
    EXPECT_FALSE(f.recordFound());
    f.name = "Somewhere";
    const QByteArray catalogue = test::ReadBytes(cat());
    SaveOutcome out = SaveDrawSettings(f, cat());
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.recordWritten);
    EXPECT_EQ(test::ReadBytes(cat()), catalogue);
    EXPECT_EQ(ReadIni("Game Information", "Name", {}, path), "Somewhere");


    // A catalogue that cannot be written: the failure is reported, not "Save Completed".
    const QString lotto = file("510.ixodb", {"ID=510", "Name=Lotto", "Pick=6", "Pool=49", "BB1=1", "BB2=0",
                                             "DateFormat=DD/MM/YY"});
    f = ReadDrawSettings(lotto, cat());
    ASSERT_TRUE(f.recordFound());
    out = SaveDrawSettings(f, root + "Settings");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains("could not be written")) << out.message.toStdString();
    EXPECT_EQ(test::ReadBytes(cat()), catalogue);
}

// A catalogue that is no text may hold the game's record: the status line and a
// save give that cause, not a missing record, and the catalogue is never written.
TEST_F(DrawSettings, ACatalogueThatIsNotTextIsTheCauseAndStaysAsItIs)
{
    const QByteArray text = test::ReadBytes(cat());
    const QString path = file("511.ixodb", test::GameHeader("511", "Euro Millions", "United Kingdom"));
    ASSERT_TRUE(ReadDrawSettings(path, cat()).recordFound());
    const struct {
        const char* name;
        QByteArray bytes;
        const char* form;
    } cases[] = {
        {"UTF-16", test::Utf16Bytes(text), "it is saved as UTF-16"},
        {"UTF-32", test::Utf32Bytes(text), "it is saved as UTF-32"},
        {"NUL bytes", test::Utf16Bytes(text, false), "it holds NUL bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::WriteBytes(cat(), c.bytes));
        DrawSettingsForm f = ReadDrawSettings(path, cat());
        EXPECT_FALSE(f.recordFound());
        const QString notText = "The game catalogue " + cat() + " is not saved as plain text (" + c.form + ")";
        EXPECT_EQ(DrawSettingsNote(f), notText + ", so its record for draw ID 511 cannot be read: a save stores the "
                                                 "draw file's header only. Open the catalogue in a text editor and "
                                                 "save it as ANSI or UTF-8.");
        f.name = QString("Euro Millions ") + c.name;
        const SaveOutcome out = SaveDrawSettings(f, cat());
        EXPECT_TRUE(out.ok);
        EXPECT_FALSE(out.recordWritten);
        EXPECT_TRUE(out.catalogueNotText);
        EXPECT_TRUE(out.message.startsWith("The draw file was saved, but the game catalogue could not be written.\r\n" +
                                           notText + ", so Ixo cannot read it and leaves it as it is."))
            << out.message.toStdString();
        EXPECT_FALSE(out.message.contains("Save Completed")) << out.message.toStdString();
        EXPECT_EQ(ReadIni("Game Information", "Name", {}, path), f.name);
        EXPECT_TRUE(test::ReadBytes(cat()) == c.bytes);
        EXPECT_FALSE(QFile::exists(cat() + ".pending"));
    }
    // A catalogue that reads as text and lacks the record says so.
    ASSERT_TRUE(test::WriteBytes(cat(), text));
    const DrawSettingsForm none = ReadDrawSettings(file("900.ixodb", test::GameHeader("900", "Nowhere", "Atlantis")), cat());
    EXPECT_EQ(DrawSettingsNote(none), "The game catalogue has no record for draw ID 900: a save stores the draw file's "
                                      "header only.");
    EXPECT_FALSE(SaveDrawSettings(none, cat()).catalogueNotText);
}

// A game the catalogue has no record of: the panel shows the header's own
// values, and a save writes what the player changed, nothing else.
TEST_F(DrawSettings, WithoutARecordThePanelShowsTheHeaderAndASaveKeepsIt)
{
    const QStringList germany = {"ID=703", "Name=Lotto", "Region=Germany", "Pick=6", "Pool=49",
                                 "BB1=1", "BB2=0", "BB1Pool=10", "BB2Pool=0", "DateFormat=DD/MM/YY"};
    QStringList pick6C = germany;
    pick6C[0] = "ID=900";
    pick6C[2] = "Region=United Kingdom";
    pick6C[3] = "Pick=6C";
    const struct {
        const char* what;
        QStringList header;
        std::function<void(DrawSettingsForm&)> change;
        QStringList saved;  // the header after the save
    } cases[] = {
        {"name only", germany, [](DrawSettingsForm& f) { f.name = "Lotto 6 aus 49"; },
         QStringList(germany).replaceInStrings("Name=Lotto", "Name=Lotto 6 aus 49")},
        {"Pick=6C repaired", pick6C, [](DrawSettingsForm&) {},
         QStringList(pick6C).replaceInStrings("Pick=6C", "Pick=6")},
        {"region cleared, bonus pool changed", germany,
         [](DrawSettingsForm& f) { f.regionName.clear(); f.bb1Pool = "12"; },
         QStringList(germany).replaceInStrings("Region=Germany", "Region=").replaceInStrings("BB1Pool=10", "BB1Pool=12")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = file("odd.ixodb", c.header);
        DrawSettingsForm f = ReadDrawSettings(path, cat());
        ASSERT_FALSE(f.recordFound());
        EXPECT_EQ(f.regionName, c.header[2].mid(7));
        EXPECT_EQ(f.bb1Pool, "10");
        EXPECT_EQ(f.bb2Pool, "");
        c.change(f);
        const SaveOutcome out = SaveDrawSettings(f, cat());
        ASSERT_TRUE(out.ok) << out.message.toStdString();
        EXPECT_EQ(QString::fromLatin1(test::ReadBytes(path)),
                  QString::fromLatin1(DrawFileBytes(c.saved, {"01 02 03 04 05 06 07 01/01/20 Wed"})));
    }
}

// A header value longer than a read gives, which the player left alone, stays
// whole, to its last letter, when another key is saved.
TEST_F(DrawSettings, AValueLongerThanAReadIsKeptWholeWhenAnotherKeyIsSaved)
{
    const QByteArray name = QByteArray(299, 'N') + "\xF0\x9F\x8E\xB0";   // 300 letters, the last an emoji
    const QByteArray before = "[Game Information]\r\nID=900\r\nName=" + name +
                              "\r\nRegion=Atlantis\r\nPick=5\r\nPool=50\r\nBB1=0\r\nBB2=0\r\nDateFormat=DD/MM/YY\r\n"
                              "[Draw Start]\r\n01 02 03 04 05 01/01/20\r\n";
    writeDraw("900.ixodb", before);
    DrawSettingsForm f = ReadDrawSettings(db + "900.ixodb", cat());
    ASSERT_FALSE(f.recordFound());
    EXPECT_EQ(f.name, QString(254, 'N'));
    f.pick = "6";
    const SaveOutcome out = SaveDrawSettings(f, cat());
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(test::ReadBytes(db + "900.ixodb"), QByteArray(before).replace("Pick=5", "Pick=6"));
}

// A file a load refuses says why in the form. A save writes only into a header
// that is there in a text file, which repairs a key no game can have, and that
// ends before the draws: a start line in quotes is no section line to the INI
// engine, so the header of such a file would run past its draws.
TEST_F(DrawSettings, AFileALoadRefusesSaysWhyAndASaveWritesOnlyIntoItsHeader)
{
    const QByteArray plain = DrawFileBytes({"ID=900", "Name=Lotto", "Pick=6", "Pool=49", "BB1=0", "BB2=0"},
                                           {"01 02 03 04 05 06 01/01/20"});
    const QByteArray utf16 = test::Utf16Bytes(plain);
    QByteArray pick6C = plain;
    pick6C.replace("Pick=6", "Pick=6C");
    QByteArray quoted = plain;   // loads; the save would add DateFormat after the draws
    quoted.replace("[Draw Start]", "\"[Draw Start]\"");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;    // in the form's note
        const char* saved;  // in the save's message
        bool repaired;
    } cases[] = {
        {"UTF-16", utf16, "is not saved as plain text (it is saved as UTF-16)", "is not saved as plain text", false},
        {"no header", "[Draw Start]\r\n01 02 03 04 05 01/01/20\r\n", "no [Game Information] header",
         "has no [Game Information] header before its [Draw Start] line", false},
        {"Pick=6C", pick6C, "Its header's Pick=6C is no number a game can have", "Save Completed", true},
        {"quoted start line", quoted,
         "Line 8 of this draw file reads \"[Draw Start]\" rather than [Draw Start] alone, so a save cannot write its "
         "settings: they would follow its draws.",
         "The settings could not be saved: line 8 of the draw file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDraw("odd.ixodb", c.bytes);
        DrawSettingsForm f = ReadDrawSettings(db + "odd.ixodb", cat());
        EXPECT_TRUE(DrawSettingsNote(f).contains(c.why)) << DrawSettingsNote(f).toStdString();
        f.name = "Lotto";
        f.pick = "6";
        f.pool = "49";
        f.bonusBalls = "0";
        f.dateFormat = "DD/MM/YY";
        const SaveOutcome out = SaveDrawSettings(f, cat());
        EXPECT_EQ(out.ok, c.repaired);
        EXPECT_TRUE(out.message.contains(c.saved)) << out.message.toStdString();
        if (c.repaired) {
            EXPECT_EQ(ReadIni("Game Information", "Pick", {}, db + "odd.ixodb"), "6");
            EXPECT_TRUE(ReadDrawSettings(db + "odd.ixodb", cat()).unusable.isEmpty());
        } else {
            EXPECT_EQ(test::ReadBytes(db + "odd.ixodb"), c.bytes);
        }
    }
}

// A file without a header shows the game a load reads from it (its file name,
// 5 numbers from 55, no bonus ball), not the blanks of a header it lacks, and
// borrows nothing from the catalogue record of the default ID.
TEST_F(DrawSettings, AFileWithoutAHeaderShowsTheGameALoadReads)
{
    writeDraw("plain.ixodb", "[Draw Start]\r\n01 02 03 04 05 01/01/20 Wed\r\n");
    const DrawSettingsForm f = ReadDrawSettings(db + "plain.ixodb", cat());
    EXPECT_EQ(f.name, "plain.ixodb");
    EXPECT_EQ(f.pick, "5");
    EXPECT_EQ(f.pool, "55");
    EXPECT_EQ(f.bonusBalls, "0");
    EXPECT_EQ(f.drawId, "511");
    EXPECT_FALSE(f.recordFound());
    EXPECT_EQ(f.regionName, "");
    EXPECT_EQ(f.bb1Name, "");
    EXPECT_EQ(f.totalDraws, "1");
    QTextDocument doc;
    WriteDrawSummary(f, &doc);
    EXPECT_TRUE(BoxPlainText(&doc).contains("5/55")) << BoxPlainText(&doc).toStdString();
}

TEST_F(DrawSettings, SummaryListsTheValuesAndThePrizesInOrder)
{
    DrawSettingsForm f;
    f.name = "Lotto";
    f.pick = "6";
    f.pool = "49";
    f.countryCode = "UK";
    f.regionName = "United Kingdom";
    f.website = QString(51, 'w');
    f.bb1Name = "   ";
    f.bb2Name = "0";
    f.bb2Pool = "9";
    for (int h : {5, 4, 3})
        f.prizeMB[size_t(h)] = true;
    for (int h = 0; h <= 5; ++h)
        f.prizeBB1[size_t(h)] = true;
    f.prizeMB[9] = true;   // eight hits or more are not listed
    QTextDocument doc;
    WriteDrawSummary(f, &doc);
    WriteDrawSummary(f, &doc);   // a second call replaces the first
    const QString text = BoxPlainText(&doc);
    EXPECT_EQ(text.count("Draw Name"), 1);
    EXPECT_TRUE(text.contains("Draw Pick \t\t6/49"));
    EXPECT_TRUE(text.contains("Region \t\tUK United Kingdom"));
    EXPECT_TRUE(text.contains(QString(50, 'w') + ".....\r\n"));
    EXPECT_FALSE(text.contains("BB1 Name"));
    EXPECT_TRUE(text.contains("BB2 Pool \t\t9"));
    // Values stand in one column whether their label is followed by one tab or two.
    EXPECT_EQ(test::ColumnsMisalign(doc, [](const QString& t) { return t.contains('\t'); }, true), "");
    const qsizetype start = text.indexOf("Last Update");
    QStringList prizes = text.mid(start).split("\r\n", Qt::SkipEmptyParts).mid(1);
    for (QString& p : prizes)
        p = p.trimmed();
    EXPECT_EQ(prizes, QStringList({"5 + 1", "5", "4 + 1", "4", "3 + 1", "3", "2 + 1", "1 + 1", "0 + 1"}));
    EXPECT_EQ(PrizePictures().count(), 24);
    EXPECT_EQ(PrizePictures().picture(1).size(), QSize(167, 17));
}

// The header keys a save writes, and the catalogue record, as one text each.
QString SavedHeader(const QString& path)
{
    const IniSnapshot head = IniSnapshot::Load(path);
    QStringList v;
    for (const char* key : {"BB1", "BB2", "Pool", "Pick", "Region", "OfficialWebsite", "DateFormat", "Name"})
        v << head.value("Game Information", QLatin1String(key));
    return v.join('|');
}

TEST_F(DrawSettings, KilledSavesLeaveTheOldOrTheNewSettingsNeverAMix)
{
    const QString path = file("510.ixodb", {"ID=510", "Name=Lotto", "Region=United Kingdom", "Pick=6", "Pool=49",
                                            "BB1=1", "BB2=0", "DateFormat=DD/MM/YY", "OfficialWebsite=https://a.org"});
    const DrawSettingsForm start = ReadDrawSettings(path, cat());
    ASSERT_TRUE(start.recordFound());
    DrawSettingsForm a = start, b = start;
    a.name = "Alpha";
    a.pick = "5";
    a.pool = "39";
    a.bonusBalls = "0";
    a.website = "https://alpha.org";
    b.name = "Beta";
    b.pick = "7";
    b.pool = "59";
    b.bonusBalls = "2";
    b.dateFormat = "MM/DD/YY";
    b.regionName = "Betaland";
    // The three states a save may leave: the start saved once, a, b.
    QStringList headers, records;
    QElapsedTimer timer;
    timer.start();
    for (const DrawSettingsForm* f : std::initializer_list<const DrawSettingsForm*>{&a, &b, &start}) {
        ASSERT_TRUE(SaveDrawSettings(*f, cat()).ok);
        headers << SavedHeader(path);
        records << ReadIni(start.recordSection, start.recordKey, {}, cat());
    }
    const QString header0 = headers.last();
    // Kills land anywhere in the first few saves, however long a save takes here.
    const int maxDelayUs = int(std::clamp<qint64>(timer.nsecsElapsed() / 1000, 20000, 500000));

    QString last = header0;
    const int changed = test::KillAtRandomDuringSaves(
        30, [&](int round) { SaveDrawSettings(round % 2 ? b : a, cat()); },
        [&](int kill) {
            // What the next start finds: the draw file and its record from one and the same save.
            EXPECT_TRUE(FinishDrawSettingsSave(cat()));
            const QString header = SavedHeader(path);
            const QString record = ReadIni(start.recordSection, start.recordKey, {}, cat());
            const qsizetype i = headers.indexOf(header);
            if (i < 0 || records[i] != record) {
                ADD_FAILURE() << "kill " << kill << ": " << header.toStdString() << "\n" << record.toStdString();
                return false;
            }
            const bool moved = header != last;
            last = header;
            return moved;
        },
        maxDelayUs);
    EXPECT_GT(changed, 0);   // the children did save
}

TEST_F(DrawSettings, ASaveCutShortIsFinishedOnlyOverTheSameDrawFileAndGame)
{
    const QStringList head = {"ID=510", "Name=Lotto", "Region=United Kingdom", "Pick=6", "Pool=49", "BB1=1", "BB2=0",
                              "DateFormat=DD/MM/YY", "OfficialWebsite=https://a.org"};
    const QString pending = cat() + ".pending";
    struct Case { const char* what; bool removeDrawFile; bool otherGame; bool finished; };
    const Case cases[] = {
        {"as it was left", false, false, true},
        {"draw file gone", true, false, false},
        {"catalogue holds another game there", false, true, false},
    };
    const QByteArray original = test::ReadBytes(cat());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::WriteBytes(cat(), original));
        const QString path = file("510.ixodb", head);
        DrawSettingsForm f = ReadDrawSettings(path, cat());
        ASSERT_TRUE(f.recordFound());
        f.name = "Alpha";
        f.bb1Pool = "12";
        // Killed while the save is under way, until one is left unfinished.
        for (int i = 0; i < 50 && !QFile::exists(pending); ++i)
            test::KillWhen([&] { for (;;) SaveDrawSettings(f, cat()); }, [&] { return QFile::exists(pending); });
        ASSERT_TRUE(QFile::exists(pending));
        if (c.removeDrawFile)
            ASSERT_TRUE(QFile::remove(path));
        if (c.otherGame)
            ASSERT_TRUE(WriteIni(f.recordSection, f.recordKey, "999*XX*Elsewhere", cat()));
        const QByteArray catalogue = test::ReadBytes(cat());
        EXPECT_TRUE(FinishDrawSettingsSave(cat()));
        EXPECT_FALSE(QFile::exists(pending));
        if (c.finished) {
            const DrawSettingsForm back = ReadDrawSettings(path, cat());
            EXPECT_EQ(back.name, "Alpha");
            EXPECT_EQ(back.bb1Pool, "12");
        } else {
            EXPECT_EQ(test::ReadBytes(cat()), catalogue);
            EXPECT_EQ(QFile::exists(path), !c.removeDrawFile);
        }
    }
}

TEST_F(DrawSettings, ACatalogueThatCouldNotBeWrittenIsWrittenAtTheNextStart)
{
    const QString lotto = file("510.ixodb", {"ID=510", "Name=Lotto", "Pick=6", "Pool=49", "BB1=1", "BB2=0",
                                             "DateFormat=DD/MM/YY"});
    const QString euro = file("511.ixodb", test::GameHeader("511", "Euro Millions", "United Kingdom"));
    DrawSettingsForm first = ReadDrawSettings(lotto, cat());
    DrawSettingsForm second = ReadDrawSettings(euro, cat());
    ASSERT_TRUE(first.recordFound());
    ASSERT_TRUE(second.recordFound());
    first.name = "Alpha Game Renamed 6/49";
    second.name = "Beta Game Renamed";
    const QByteArray catalogue = test::ReadBytes(cat());
    ASSERT_GT(catalogue.size(), 16 * 1024);
    // Room for the draw files and the journal, not for the catalogue.
    auto saveWithoutRoom = [&](const DrawSettingsForm& f) {
        return test::RunWithFileSizeLimit(16 * 1024, [&] {
            const SaveOutcome out = SaveDrawSettings(f, cat());
            return (out.ok ? 1 : 0) | (out.message.contains("the game catalogue could not be written") ? 2 : 0);
        });
    };
    EXPECT_EQ(saveWithoutRoom(first), 2);
    EXPECT_EQ(ReadIni("Game Information", "Name", {}, lotto), first.name);
    EXPECT_TRUE(test::ReadBytes(cat()) == catalogue);
    auto recordNames = [&](const DrawSettingsForm& f, const QString& name) {
        return ReadIni(f.recordSection, f.recordKey, {}, cat()).split('*').contains(name);
    };

    // A later save still without room is refused and keeps what is pending;
    // one with room finishes it first.
    EXPECT_EQ(saveWithoutRoom(second), 2);
    EXPECT_NE(ReadIni("Game Information", "Name", {}, euro), second.name);
    EXPECT_TRUE(SaveDrawSettings(second, cat()).ok);
    EXPECT_TRUE(recordNames(second, second.name));
    EXPECT_TRUE(recordNames(first, first.name));

    // Cut short again, then the next start: the header and the record agree.
    first.name = "Alpha Again";
    EXPECT_EQ(saveWithoutRoom(first), 2);
    EXPECT_TRUE(FinishDrawSettingsSave(cat()));
    EXPECT_TRUE(recordNames(first, first.name));
    EXPECT_EQ(ReadIni("Game Information", "Name", {}, lotto), first.name);
    EXPECT_FALSE(QFile::exists(cat() + ".pending"));
}

TEST_F(DrawSettings, AFullDiskKeepsBothFilesAsTheyWere)
{
    test::SmallFileSystem fs(256);
    if (!fs.mounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    const QString path = fs.path() + "/510.ixodb";
    const QString catalogue = fs.path() + "/DrawSettings.ini";
    ASSERT_TRUE(test::WriteBytes(path, DrawFileBytes({"ID=510", "Name=Lotto", "Pick=6", "Pool=49", "BB1=1", "BB2=0",
                                               "DateFormat=DD/MM/YY"}, {"01 02 03 04 05 06 07 01/01/20 Wed"})));
    ASSERT_TRUE(test::WriteBytes(catalogue, test::ReadBytes(cat())));
    DrawSettingsForm f = ReadDrawSettings(path, catalogue);
    ASSERT_TRUE(f.recordFound());
    f.name = "Lotto Plus";
    f.pick = "5";
    f.pool = "59";
    f.bonusBalls = "2";
    const QByteArray drawBefore = test::ReadBytes(path), catBefore = test::ReadBytes(catalogue);
    const QStringList entries = fs.entries();
    ASSERT_TRUE(fs.fill());
    const SaveOutcome out = SaveDrawSettings(f, catalogue);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains("could not be saved")) << out.message.toStdString();
    EXPECT_EQ(test::ReadBytes(path), drawBefore);
    EXPECT_EQ(test::ReadBytes(catalogue), catBefore);
    QStringList after = fs.entries();
    after.removeAll("filler");
    EXPECT_EQ(after, entries);
}

} // namespace
} // namespace ixo::manager
