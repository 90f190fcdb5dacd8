// Draw files as other editors save them: with a byte order mark, as UTF-16,
// without a header or an exact start marker, with a header no game can have.
#include <QFile>

#include "core/ini.h"
#include "database_fixture.h"

namespace ixo::test {
namespace {

const QByteArray kMark("\xEF\xBB\xBF");

// The default draw file with every header key, as a start leaves it.
QStringList FullDefaultLines()
{
    QStringList lines = DefaultDrawFileLines();
    lines.insert(10, "BB1Pool=0");
    lines.insert(11, "BB2Pool=0");
    return lines;
}

QStringList SixOf49Draws(int count)
{
    QStringList draws;
    for (int i = 0; i < count; ++i)
        draws << QStringLiteral("%1 11 22 33 44 49 %2/01/09").arg(1 + i % 9, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'));
    return draws;
}

class DrawFileForms : public DatabaseTest {
protected:
    // A start with the file as the active draw file: the once-per-run check, the refresh and the load.
    QString start(const QString& name, const QByteArray& bytes)
    {
        const QString path = DatabasesFolder() + name;
        EXPECT_TRUE(WriteBytes(path, bytes));
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", name);
        DrawFileChecked = false;
        RefreshGameState();
        messages.requests.clear();
        LoadDatabase(DataPaths.DataBasePath);
        return path;
    }
    // A good load of a 6/49 game of 40 draws, then a Load Draw of name: the
    // file made active as the frame's switch does, and loaded.
    bool loadDrawAfterAGoodLoad(const QString& name, const QByteArray& bytes)
    {
        InstallActiveDrawFile("good.ixodb", DrawFileBytes(GameHeader(6, 49, 1, 0), SixOf49Draws(40)));
        LoadActive();
        EXPECT_EQ(DrawCount, 40);
        EXPECT_TRUE(WriteBytes(DatabasesFolder() + name, bytes));
        InstallActiveDrawFile(name, bytes);
        messages.requests.clear();
        return LoadDatabase(DataPaths.DataBasePath);
    }
};

// A file saved with a UTF-8 mark reads as its own game. A start leaves it byte
// for byte when its header holds every key; the keys it lacks go into its
// header, behind the mark, as into the same file without one.
TEST_F(DrawFileForms, AMarkedDrawFileLoadsAsItsOwnGame)
{
    const QByteArray full = CrLf(FullDefaultLines());
    const QString marked = start("marked.ixodb", kMark + full);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(DrawCount, 89);
    EXPECT_EQ(CurrentGame.Pick, 5);
    EXPECT_EQ(CurrentGame.Pool, 50);
    EXPECT_EQ(CurrentGame.BB1, 1);
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");
    EXPECT_EQ(ReadBytes(marked), kMark + full);

    const QByteArray lacking = CrLf(DefaultDrawFileLines());
    const QString plain = start("plain.ixodb", lacking);
    const QString markedLacking = start("marked-lacking.ixodb", kMark + lacking);
    EXPECT_EQ(DrawCount, 89);
    EXPECT_NE(ReadBytes(plain), lacking);
    EXPECT_EQ(ReadBytes(markedLacking), kMark + ReadBytes(plain));
}

// A file with a UTF-8 mark is UTF-8, however many marks it starts with (as a
// tool that adds a mark to a marked file leaves it): it loads as its own game,
// its name reads as written, and a start adds the keys it lacks behind its marks.
TEST_F(DrawFileForms, AMarkedFileLoadsAsUtf8BehindAnyNumberOfMarks)
{
    const QString name = QString::fromUtf8("Lotto Gr\u00F6\u00DFe");
    auto named = [&](const QStringList& lines) { return CrLf(lines).replace("Name=Euro Millions", "Name=" + name.toUtf8()); };
    const QByteArray full = named(FullDefaultLines());
    const QByteArray lacking = named(DefaultDrawFileLines());
    const QString plain = start("plain.ixodb", lacking);
    for (const QByteArray& marks : {kMark, kMark + kMark}) {
        SCOPED_TRACE(marks.size() / 3);
        ResetDatabaseState();
        const QString path = start("marked.ixodb", marks + full);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(DrawCount, 89);
        EXPECT_EQ(CurrentGame.Pick, 5);
        EXPECT_EQ(CurrentGame.Pool, 50);
        EXPECT_EQ(CurrentGame.DrawName, name);
        EXPECT_EQ(ReadBytes(path), marks + full);

        const QString markedLacking = start("marked-lacking.ixodb", marks + lacking);
        EXPECT_EQ(DrawCount, 89);
        EXPECT_EQ(CurrentGame.DrawName, name);
        EXPECT_EQ(ReadBytes(markedLacking), marks + ReadBytes(plain));
    }
}

// A file that is no text is never written into and the player is told: at
// start the default draw file takes its place; at a Load Draw the game and the
// file loaded before stay. A header whose Pick or Pool no game can have, and a
// file with no exact start marker (no draws can be read), are refused the same way.
TEST_F(DrawFileForms, AFileThatCannotBeUsedIsToldAndLeftAsItWas)
{
    const QByteArray full = CrLf(FullDefaultLines());
    const QByteArray nulInHeader = CrLf({"[Game Information]", "ID=900", "Pick=6", "Pool=49"}).replace("ID=900", QByteArray("ID=9\0" "00", 7)) +
                                   CrLf(QStringList{"[Draw Start]"} + SixOf49Draws(5));
    const QByteArray pick6C = DrawFileBytes({"ID=900", "Pick=6C", "Pool=49"}, SixOf49Draws(30));
    const QByteArray poolWord = DrawFileBytes({"ID=900", "Pick=6", "Pool=forty"}, SixOf49Draws(30));
    const QByteArray pool5 = DrawFileBytes({"ID=900", "Pick=6", "Pool=5"}, SixOf49Draws(30));
    const QByteArray tabMarker =
        CrLf(QStringList{"[Game Information]"} + GameHeader(6, 49, 1, 0) + QStringList{"[Draw Start]\t"} + SixOf49Draws(30));
    const struct {
        const char* what;
        QByteArray bytes;
        std::function<QString(const QString&)> why;
    } cases[] = {
        {"UTF-16", Utf16Bytes(full), [](const QString& p) { return NotTextDrawFileText(p, TextForm::Utf16); }},
        {"UTF-16 without a mark", Utf16Bytes(full, false), [](const QString& p) { return NotTextDrawFileText(p, TextForm::NulBytes); }},
        {"NUL byte in the header", nulInHeader, [](const QString& p) { return NotTextDrawFileText(p, TextForm::NulBytes); }},
        {"Pick=6C", pick6C, [](const QString& p) { return HeaderKeyText(p, "Pick", "6C"); }},
        {"Pool=forty", poolWord, [](const QString& p) { return HeaderKeyText(p, "Pool", "forty"); }},
        {"Pool below Pick", pool5, [](const QString& p) { return HeaderKeyText(p, "Pool", "5"); }},
        {"[Draw Start] and a tab", tabMarker, [](const QString& p) { return NoDrawStartText(p, ReadDrawFileHead(p)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDatabaseState();
        QFile::remove(DatabasesFolder() + "511.ixodb");
        const QString path = start("odd.ixodb", c.bytes);
        EXPECT_EQ(messages.texts(), QStringList{c.why(path) + "\r\n" + DefaultDrawFileRebuiltText(QString())});
        EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "511.ixodb");
        EXPECT_EQ(DrawCount, 89);
        EXPECT_EQ(ReadBytes(path), c.bytes);

        ResetDatabaseState();
        EXPECT_FALSE(loadDrawAfterAGoodLoad("odd.ixodb", c.bytes));
        EXPECT_EQ(messages.texts(), QStringList{c.why(path) + "\r\nThe draws loaded before are kept."});
        EXPECT_EQ(DrawCount, 40);
        EXPECT_EQ(CurrentGame.Pick, 6);
        EXPECT_EQ(CurrentGame.Pool, 49);
        EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "good.ixodb");
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "good.ixodb");
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

// A start with a 6C header and no draws reads the default file that took its place.
TEST_F(DrawFileForms, AFileThatGaveWayIsNotReadInTheLoad)
{
    const QByteArray bytes = DrawFileBytes({"ID=900", "Pick=6C", "Pool=49"}, {});
    const QString path = start("empty6c.ixodb", bytes);
    EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "511.ixodb");
    EXPECT_EQ(LoadedDrawsPath(), DataPaths.DataBasePath);
    EXPECT_EQ(DrawCount, 89);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// No exact "[Draw Start]": a Load Draw is refused, naming the file and a line
// that comes close, and the draws loaded before stay.
TEST_F(DrawFileForms, AMissingStartMarkerIsNamed)
{
    const QStringList header = GameHeader(6, 49, 1, 0);
    const QString correct = "Correct that line to read exactly [Draw Start] in a text editor and load the file again.";
    const struct {
        const char* what;
        QString marker;
        QString told;  // after "...so no draws can be read from it.\r\n"
    } cases[] = {
        {"a tab after it", "[Draw Start]\t", "Line 11 reads [Draw Start] followed by a tab.\r\n" + correct},
        {"blanks and tabs around it", "\t[Draw Start] \t ",
         "Line 11 reads [Draw Start] preceded by a tab and followed by blanks and tabs.\r\n" + correct},
        {"a no-break space after it", QString("[Draw Start]") + QChar(0xA0),
         "Line 11 reads [Draw Start] followed by invisible characters.\r\n" + correct},
        // An unmarked file is read as ANSI: its UTF-8 no-break space is two characters.
        {"a UTF-8 no-break space after it", QString("[Draw Start]") + QChar(0xC2) + QChar(0xA0),
         "Line 11 reads [Draw Start] followed by invisible characters.\r\n" + correct},
        {"lower case", "[draw start]", "Line 11 reads [draw start].\r\n" + correct},
        {"none", "Draws:", "Add the line [Draw Start] before the first draw in a text editor and load the file again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDatabaseState();
        const QByteArray bytes = CrLf(QStringList{"[Game Information]"} + header + QStringList{c.marker} + SixOf49Draws(5));
        EXPECT_FALSE(loadDrawAfterAGoodLoad("nostart.ixodb", bytes));
        const QString path = DatabasesFolder() + "nostart.ixodb";
        EXPECT_EQ(messages.texts(), QStringList{"The draw file " + path +
                                                " cannot be used: no line of it reads exactly [Draw Start], so no "
                                                "draws can be read from it.\r\n" +
                                                c.told + "\r\nThe draws loaded before are kept."});
        EXPECT_EQ(DrawCount, 40);
        EXPECT_EQ(DataPaths.DataBasePath, DatabasesFolder() + "good.ixodb");
        EXPECT_EQ(ReadBytes(path), bytes);
    }
}

// A file whose draws come without a header: nothing is written into it (no
// header after its draws, no header repair), and the player is told.
TEST_F(DrawFileForms, AFileWithoutAHeaderGetsNoKeyAndIsTold)
{
    // 60 is above the pool of 55 the draws are read with: the pool question would write.
    QStringList draws = SixOf49Draws(5);
    draws << "01 02 03 04 60 06/02/09";
    const QByteArray bytes = CrLf(QStringList{"[Draw Start]"} + draws);
    const QString path = start("headless.ixodb", bytes);
    EXPECT_EQ(messages.texts(), QStringList{HeaderMissingText(path, 5, 55)});
    EXPECT_EQ(DrawCount, 6);
    EXPECT_FALSE(LoadToldWhyNoDraws());
    LoadActive();
    EXPECT_EQ(ReadBytes(path), bytes);
}

// A start line in quotes, as a spreadsheet exports it: the load reads the draws
// after it, but the INI engine takes no section from it, so the header would run
// past the draws. A start writes none of the keys the header lacks, and the pool
// question, whose Yes would write, is not asked.
TEST_F(DrawFileForms, AQuotedStartLineLoadsAndGetsNoKey)
{
    QStringList draws = SixOf49Draws(5);
    draws << "01 02 03 04 05 60 06/02/09";
    const QByteArray bytes =
        CrLf(QStringList{"[Game Information]", "ID=900", "Name=Quoted", "Pick=6", "Pool=49", "\"[Draw Start]\""} + draws);
    const QString path = start("quoted.ixodb", bytes);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(DrawCount, 6);
    EXPECT_EQ(CurrentGame.DrawName, "Quoted");
    LoadActive();
    EXPECT_EQ(ReadBytes(path), bytes);
}

} // namespace
} // namespace ixo::test
