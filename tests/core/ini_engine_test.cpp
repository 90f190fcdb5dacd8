// The INI engine: private-profile rules, write placement, refusals, 1252 text.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/file_access.h"
#include "core/ini.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::WriteBytes;

namespace {

// Each call makes its own temporary folder, so cases never share a file; with create false only
// the path is returned, for tests of a missing file.
QString TempIni(const QByteArray& content, bool create = true)
{
    const QString path = ixo::test::MakeTempDir("ini") + "/t.ini";
    if (create)
        WriteBytes(path, content);
    return path;
}

// One read expectation: the bytes put in the file, the names asked for and the value ReadIni must
// give for them.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

} // namespace

TEST(IniRead, FollowsPrivateProfileRules)
{
    // Private-profile reading: names match regardless of case, blanks around a value are trimmed,
    // one matching pair of quotes is removed, and only the first section and first key of a name
    // count. In "first section wins", j=3 sits under a second header [s] that matches S, yet the
    // result is empty.
    const ReadCase cases[] = {
        {"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"names ignore case", "[Game Information]\r\nPOOL=49\r\n", "game information", "pool", "49"},
        {"blanks around value trimmed", "[S]\r\nk =  a b  \r\n", "S", "k", "a b"},
        {"double quotes stripped", "[S]\r\nk=\" x \"\r\n", "S", "k", " x "},
        {"single quotes stripped", "[S]\r\nk='x'\r\n", "S", "k", "x"},
        {"unmatched quotes kept", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
        {"first section wins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "j", ""},
        {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        {"key before any header", "k=1\r\n[S]\r\nj=2\r\n", "S", "k", ""},
        {"key of another section", "[A]\r\nk=1\r\n[S]\r\n", "S", "k", ""},
        {"LF-only file", "[S]\nk=v\n", "S", "k", "v"},
        {"value after first =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        {"no trailing line end", "[S]\r\nk=v", "S", "k", "v"},
        {"blanks around the header", "  [ S ]\t\r\nk=v\r\n", "S", "k", "v"},
        {"CR-only file", "[S]\rk=v\r", "S", "k", "v"},
        {"1252 names ignore case", "[Caf\xE9]\r\nk=v\r\n", "CAF\u00C9", "K", "v"},
    };
    for (const ReadCase& c : cases) {
        const QString path = TempIni(c.file);
        EXPECT_EQ(ReadIni(c.section, c.key, QString(), path), c.expected) << c.name;
        // Every read here passes an empty default, and with an empty default nothing is written
        // back, so the file must keep its bytes.
        EXPECT_EQ(ReadBytes(path), c.file) << c.name << ": a read with an empty default must not write";
    }
}

TEST(IniRead, CapsAt254ButParserDoesNot)
{
    const QString value(300, 'x');
    const QString path = TempIni("[W]\r\nk=" + value.toLatin1() + "\r\n");
    // Of the 300 characters only the first 254 come back from ReadIni.
    EXPECT_EQ(ReadIni("W", "k", "", path), value.left(254));
    EXPECT_EQ(ReadIniParsed("W", "k", "", path), value);
    EXPECT_EQ(GetIniValue("W", "k", "d", path), value);
}

// Integer section and key names are matched as their decimal text, and an integer write appends
// 4=four after the last key of [51].
TEST(IniRead, NumberNamesStandForTheirDigits)
{
    const QString path = TempIni("[51]\r\n3=three\r\n");
    EXPECT_EQ(ReadIni(51, 3, "", path), "three");
    EXPECT_EQ(ReadIni("51", 3, "", path), "three");
    WriteIni(51, 4, "four", path);
    EXPECT_EQ(ReadBytes(path), QByteArray("[51]\r\n3=three\r\n4=four\r\n"));
}

TEST(IniRead, DefaultIsWrittenBackOnlyWhenValueIsBlank)
{
    // before is the file's content when exists is true; after is the content expected once ReadIni
    // has run, an empty after meaning no file at all.
    struct Case {
        const char* name;
        QByteArray before;
        bool exists;
        const char* def;
        QString result;
        QByteArray after;
    } cases[] = {
        {"missing file gets section and key", "", false, "1", "1", "[S]\r\nk=1\r\n"},
        {"missing section appended", "[A]\r\nx=1\r\n", true, "1", "1", "[A]\r\nx=1\r\n[S]\r\nk=1\r\n"},
        {"three blanks replaced", "[S]\r\nk=   \r\n", true, "0", "0", "[S]\r\nk=0\r\n"},
        {"blank value, empty default", "[S]\r\nk=   \r\n", true, "", "", "[S]\r\nk=   \r\n"},
        {"present value kept", "[S]\r\nk=7\r\n", true, "0", "7", "[S]\r\nk=7\r\n"},
        {"missing file, empty default", "", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const QString path = TempIni(c.before, c.exists);
        EXPECT_EQ(ReadIni("S", "k", c.def, path), c.result) << c.name;
        // A file must exist afterwards when it existed or the read created one; a missing file
        // with default 1 gains [S]\r\nk=1\r\n, while with an empty default nothing is created.
        EXPECT_EQ(QFile::exists(path), c.exists || c.after.size() > 0) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

TEST(IniRead, DefaultReturnedWhenWriteBackFails)
{
    const QString folder = ixo::test::MakeTempDir("ini");
    // The write-back cannot be made here, yet the read still gives the default.
    EXPECT_EQ(ReadIni("S", "k", "5", folder), "5");                      // the path is a folder
    EXPECT_EQ(ReadIni("S", "k", "5", folder + "/no/such/x.ini"), "5");   // no such folder
    // A failed write-back does not create the missing folders.
    EXPECT_FALSE(QFile::exists(folder + "/no/such/x.ini"));
}

TEST(IniWrite, PlacesValuesInPlace)
{
    // A comment line, a blank line between the sections and two sections, so each case shows where
    // a change lands: a new key goes after the last key of its section and before the blank line,
    // a new section goes at the end.
    const QByteArray base = "; note\r\n[A]\r\na1=1\r\n\r\n[B]\r\nb1=1\r\n";
    struct Case {
        const char* name;
        std::function<bool(const QString&)> op;
        QByteArray after;
    } cases[] = {
        {"replace in place", [](const QString& p) { return WriteIni("a", "A1", "x", p); },
         "; note\r\n[A]\r\na1=x\r\n\r\n[B]\r\nb1=1\r\n"},
        {"new key after the section's last key", [](const QString& p) { return WriteIni("A", "a2", "2", p); },
         "; note\r\n[A]\r\na1=1\r\na2=2\r\n\r\n[B]\r\nb1=1\r\n"},
        {"new section at the end", [](const QString& p) { return WriteIni("C", "c1", "3", p); },
         "; note\r\n[A]\r\na1=1\r\n\r\n[B]\r\nb1=1\r\n[C]\r\nc1=3\r\n"},
        {"null value removes the key", [](const QString& p) { return WriteIni("A", "a1", QString(), p); },
         "; note\r\n[A]\r\n\r\n[B]\r\nb1=1\r\n"},
        {"empty value keeps the key", [](const QString& p) { return WriteIni("B", "b1", QString(""), p); },
         "; note\r\n[A]\r\na1=1\r\n\r\n[B]\r\nb1=\r\n"},
        {"removing a missing key changes nothing", [](const QString& p) { return DeleteIniKey("Z", "z", p); },
         base},
    };
    // Every operation reports success and gives exactly the expected bytes; a null value removes
    // the key while an empty value writes k=.
    for (const Case& c : cases) {
        const QString path = TempIni(base);
        EXPECT_TRUE(c.op(path)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

// Removing from a file that is not there counts as success and leaves no file behind.
TEST(IniWrite, RemovingFromMissingFileCreatesNothing)
{
    const QString path = TempIni("", false);
    EXPECT_TRUE(DeleteIniKey("S", "k", path));
    EXPECT_FALSE(QFile::exists(path));
}

// Values holding line breaks, and names that are empty or hold brackets, '=' or line breaks, would
// change the file's structure if written as they are: the first case would add a section [Evil].
// Each is refused and the file keeps its bytes.
TEST(IniWrite, RefusesLineBreaksAndBracketsInNames)
{
    const QByteArray base = "[S]\r\nk=1\r\n";
    struct Case {
        const char* section;
        const char* key;
        QString value;
    } cases[] = {
        {"S", "k", "a\r\n[Evil]\r\nx=1"}, {"S", "k", "a\nb"}, {"S", "k", "a\rb"},
        {"S]", "k", "v"},                 {"[S", "k", "v"},   {"S", "k=x", "v"},
        {"S", "[k]", "v"},                {"S\r\nT", "k", "v"}, {"S", "", "v"},
        {"", "k", "v"},
    };
    for (const Case& c : cases) {
        const QString path = TempIni(base);
        EXPECT_FALSE(WriteIni(c.section, c.key, c.value, path)) << c.section << "|" << c.key;
        EXPECT_EQ(ReadBytes(path), base) << c.section << "|" << c.key;
    }
}

// A folder path, or a path under a missing folder, is refused, and the folder stays a folder.
TEST(IniWrite, FailedWriteLeavesFileAsItWas)
{
    const QString dir = ixo::test::MakeTempDir("ini");
    EXPECT_FALSE(WriteIni("S", "k", "v", dir));  // a folder cannot be replaced
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_FALSE(WriteIni("S", "k", "v", dir + "/missing/x.ini"));
}

TEST(IniWrite, EngineOutputMatchesIndependentBytes)
{
    // A sequence of writes, then the whole file compared byte for byte.
    const QString path = TempIni("", false);
    WriteIni("Game Information", "Name", QString::fromUtf8("Euro Millions \u20AC"), path);
    WriteIni("Game Information", "ID", "511", path);
    WriteIni("Draws", "1", QString::fromUtf8("caf\u00E9"), path);
    // Other spellings of an existing section and key update ID where it stands rather than adding
    // a section, so ID ends as 512 in its first place.
    WriteIni("game information", "id", "512", path);
    WriteIni("Game Information", "Pool", "50", path);
    // Each character outside ASCII is stored as its single Windows-1252 byte, and reading back
    // decodes those bytes to the strings written.
    const QByteArray expected = "[Game Information]\r\n"
                                "Name=Euro Millions \x80\r\n"
                                "ID=512\r\n"
                                "Pool=50\r\n"
                                "[Draws]\r\n"
                                "1=caf\xE9\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(ReadIni("Game Information", "Name", "", path), QString::fromUtf8("Euro Millions \u20AC"));
    EXPECT_EQ(ReadIni("Draws", "1", "", path), QString::fromUtf8("caf\u00E9"));
}

TEST(IniRead, SeesChangesMadeBehindItsBack)
{
    const QString path = TempIni("[S]\r\nk=aaaa\r\n");
    EXPECT_EQ(ReadIni("S", "k", "", path), "aaaa");
    WriteBytes(path, "[S]\r\nk=bbbb\r\n");  // same size, same inode
    // The rewrite keeps the size, yet the read gives the new value, so an earlier result is never
    // served for a changed file.
    EXPECT_EQ(ReadIni("S", "k", "", path), "bbbb");
    QFile::remove(path);
    // Once the file is removed the empty default comes back.
    EXPECT_EQ(ReadIni("S", "k", "", path), "");
}

TEST(IniRead, SeesEditsThatKeepTheOldModificationTime)
{
    // A copy or restore that keeps the file's time (cp -p, rsync -t) rewrites it
    // in place with the same size and the same modification time.
    const QString path = TempIni("[S]\r\nk=aaaa\r\nj=1\r\n");
    // An hour in the past, so both versions of the file carry the same modification time.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // setFileTime needs an open file; the lambda puts the old time back after each rewrite.
    auto setOldTime = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    };
    setOldTime();
    EXPECT_EQ(ReadIni("S", "k", "", path), "aaaa");
    // IniSnapshot::Load must see the file just as ReadIni does, here and after the edit.
    EXPECT_EQ(IniSnapshot::Load(path).value("S", "k"), "aaaa");

    WriteBytes(path, "[S]\r\nk=bbbb\r\nj=1\r\n");
    setOldTime();
    EXPECT_EQ(ReadIni("S", "k", "", path), "bbbb");
    EXPECT_EQ(IniSnapshot::Load(path).value("S", "k"), "bbbb");
    // A write builds on the file as it is now, so the edit is not lost.
    WriteIni("S", "j", "2", path);
    // j changes while k keeps the value of the edit made behind the engine's back.
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=bbbb\r\nj=2\r\n"));
}

TEST(IniParser, MatchesOnlyExactKeyLines)
{
    // For the parser a key line must begin with the key and have '=' right after it: " k=" and "k
    // =" are passed over, "K=" matches regardless of case, and its value comes back untrimmed,
    // with ';' and the backslash as plain text.
    const QByteArray file = "k=before\r\n"
                            "[S]\r\n"
                            " k=leading blank\r\n"
                            "k =blank before equals\r\n"
                            "K=  raw ; not a comment \\n\r\n"
                            "[S]\r\n"
                            "j=second section\r\n";
    const QString path = TempIni(file);
    EXPECT_EQ(GetIniValue("s", "k", "d", path), "  raw ; not a comment \\n");
    EXPECT_EQ(GetIniValue("S", "j", "d", path), "d");   // only the first [S] is read
    EXPECT_EQ(GetIniValue("T", "k", "d", path), "d");
    // Names holding '=' or a bracket never match and give the default.
    for (const char* bad : {"a=b", "[a", "a]"}) {
        EXPECT_EQ(GetIniValue(bad, "k", "d", path), "d") << bad;
        EXPECT_EQ(GetIniValue("S", bad, "d", path), "d") << bad;
    }
    // A missing file gives the default.
    EXPECT_EQ(GetIniValue("S", "k", "d", path + ".missing"), "d");
}

// The file has six lines but the table has seven: a blank entry is added before [T], while [S]
// already follows a blank line and gets no extra one. Entries are numbered from 1.
TEST(IniParser, LineTableHasBlankEntryBeforeEachHeader)
{
    const QString path = TempIni("a=1\r\n\r\n[S]\r\n  \r\nb=2\r\n[T]\r\n");
    LoadIniFile(path);
    ASSERT_EQ(LineCount(), 7);
    const QStringList expected{"a=1", "", "[S]", "  ", "b=2", "", "[T]"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(LineEntry(i), expected[i - 1]) << i;
    int entry = 0;
    EXPECT_TRUE(FindLine(entry, "[s]", false));
    // The lower-case "[s]" finds the [S] entry, and entry is set to its number, 3.
    EXPECT_EQ(entry, 3);
    EXPECT_FALSE(FindLine(entry, "zz", true));
}

// The parser does not match "k =x", so the default is returned and written, and the writer takes
// "k " as k and replaces that line with k=7.
TEST(IniParser, ReadParsedWritesDefaultWhenNotFound)
{
    const QString path = TempIni("[W]\r\nk =x\r\n");
    EXPECT_EQ(ReadIniParsed("W", "k", "7", path), "7");
    EXPECT_EQ(ReadBytes(path), QByteArray("[W]\r\nk=7\r\n"));  // the writer matches "k " as k
    // With an empty default nothing is written, so the file stays as it was.
    EXPECT_EQ(ReadIniParsed("W", "missing", "", path), "");
    EXPECT_EQ(ReadBytes(path), QByteArray("[W]\r\nk=7\r\n"));
}

TEST(FileAccess, FileExistsAndBaseNames)
{
    const QString dir = ixo::test::MakeTempDir("fa");
    WriteBytes(dir + "/empty", "");
    // An empty file exists; a folder, a missing name and an empty path do not count as files.
    EXPECT_TRUE(FileExists(dir + "/empty"));
    EXPECT_FALSE(FileExists(dir));
    EXPECT_FALSE(FileExists(dir + "/none"));
    EXPECT_FALSE(FileExists(""));

    for (const char* ok : {"511.ixodb", "lang_English.ini", "Euro Millions.ixodb", "a.b"})
        EXPECT_TRUE(IsSafeBaseName(ok)) << ok;
    // Empty or blank names, any slash or backslash, "." and "..", ".." inside a name and control
    // characters are refused.
    for (const char* bad : {"", " ", "../x.ixodb", "..", ".", "a/b", "a\\b", "/etc/passwd", "x..y", "lang_\rx.ini", "a\tb"})
        EXPECT_FALSE(IsSafeBaseName(bad)) << bad;
}

TEST(FileAccess, Windows1252RoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // All 256 byte values survive decoding and encoding again.
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all)), all);
    EXPECT_EQ(DecodeAnsi("\x80\x99\xE9"), QString::fromUtf8("\u20AC\u2122\u00E9"));
    // A character with no 1252 byte is encoded as '?'.
    EXPECT_EQ(EncodeAnsi(QString::fromUtf8("\u4E2D")), QByteArray("?"));
}

namespace {

// Gives 0 when stat fails; the tests compare inodes to tell whether a write put a new file in
// place.
ino_t InodeOf(const QString& path)
{
    struct stat sb {};
    return ::stat(QFile::encodeName(path).constData(), &sb) == 0 ? sb.st_ino : 0;
}

} // namespace

TEST(IniWrite, WritesOnlyWhenALineChanges)
{
    const QString path = TempIni("[S]\r\nk=1\r\nq = \"x\"\r\n");
    // Writing the stored value again and removing keys that are not there must leave the same
    // inode, so the file was not replaced.
    const ino_t before = InodeOf(path);
    EXPECT_TRUE(WriteIni("S", "k", "1", path));        // stored as it would be written
    EXPECT_TRUE(DeleteIniKey("S", "missing", path));
    EXPECT_TRUE(DeleteIniKey("Other", "k", path));
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_TRUE(WriteIni("S", "q", "x", path));        // same value, other spelling: rewritten
    EXPECT_NE(InodeOf(path), before);
    // q = "x" becomes q=x, because the stored spelling differs from what would be written.
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=1\r\nq=x\r\n"));
}

TEST(IniBatch, OneReplacementWithTheSequentialResult)
{
    const QByteArray start = "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n";
    struct Op { const char* section; const char* key; QString value; };
    // A replace, a new key, a new section, a removal named in other case, an empty value and a
    // second write to x, so the batch must apply them in order to match the one-at-a-time result.
    const std::vector<Op> ops{{"A", "x", "10"}, {"B", "z", "3"}, {"C", "n", "new"}, {"b", "Y", QString()},
                              {"A", "w", ""}, {"A", "x", "11"}};
    // The reference file gets the same operations one WriteIni at a time.
    const QString one = TempIni(start);
    for (const Op& o : ops)
        WriteIni(o.section, o.key, o.value, one);

    const QString batched = TempIni(start);
    const ino_t before = InodeOf(batched);
    IniBatch b(batched);
    for (const Op& o : ops)
        b.write(o.section, o.key, o.value);
    EXPECT_EQ(ReadBytes(batched), start);  // nothing before commit
    EXPECT_TRUE(b.commit());
    EXPECT_EQ(ReadBytes(batched), ReadBytes(one));
    // The commit put a new file in place, holding the sequential result.
    EXPECT_NE(InodeOf(batched), before);

    // Again with the same values: nothing is replaced.
    const ino_t after = InodeOf(batched);
    IniBatch again(batched);
    for (const Op& o : ops)
        again.write(o.section, o.key, o.value);
    EXPECT_TRUE(again.commit());
    // Writing the values already stored replaces nothing.
    EXPECT_EQ(InodeOf(batched), after);

    // A refused write fails the batch; the valid ones are still made.
    IniBatch bad(batched);
    // The write to x is made while the key holding '=' and the value with a line break are
    // refused, and the commit reports false.
    bad.write("A", "x", "12");
    bad.write("A", "k=v", "1");
    bad.write("A", "v", "a\nb");
    EXPECT_FALSE(bad.commit());
    EXPECT_EQ(ReadIni("A", "x", "", batched), "12");
    // v was never stored, so the empty default comes back.
    EXPECT_EQ(ReadIni("A", "v", "", batched), "");

    // Removes only, on a missing file: nothing is created.
    const QString missing = TempIni("", false);
    // A batch of removals only, on a missing file, commits true and creates nothing.
    IniBatch rm(missing);
    rm.remove("A", "x");
    EXPECT_TRUE(rm.commit());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(IniCache, UnchangedFileIsReadOnceAndAReplacementIsSeen)
{
    // Trust every unchanged stamp, however recent, to see the cache serve.
    SetIniCacheRacyWindow(-10'000'000'000LL);
    const QString path = TempIni("[S]\r\nk=aaaa\r\n");
    // Sets access and modification times to one fixed stamp, so two files of equal size also agree
    // on their times.
    auto setTime = [&](const QString& p) {
        const timespec t[2] = {{1'600'000'000, 123456789}, {1'600'000'000, 123456789}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), t, 0), 0);
    };
    setTime(path);
    // Four lookups and a comparison on an unchanged file must read its content once.
    const quint64 r0 = IniFileReadCount();
    EXPECT_EQ(ReadIni("S", "k", "", path), "aaaa");
    EXPECT_EQ(ReadIni("S", "k", "", path), "aaaa");
    EXPECT_EQ(IniSnapshot::Load(path).value("S", "k"), "aaaa");
    EXPECT_EQ(GetIniValue("S", "k", "", path), "aaaa");
    EXPECT_TRUE(IniSnapshot::Load(path).sameContent(IniSnapshot::Load(path)));
    EXPECT_EQ(IniFileReadCount(), r0 + 1);

    // Same size, same times, put in place by rename (another inode).
    const QString other = path + ".new";
    WriteBytes(other, "[S]\r\nk=bbbb\r\n");
    setTime(other);
    // rename puts a file of the same size and times but another inode in place, and the next read
    // must give its value.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(ReadIni("S", "k", "", path), "bbbb");
    // A write through the engine is seen too.
    WriteIni("S", "k", "cccc", path);
    // After the engine's own write the times are set back to the stamp, yet the new value is read.
    setTime(path);
    EXPECT_EQ(ReadIni("S", "k", "", path), "cccc");
    // Puts a positive window back, so later tests do not run with every stamp trusted.
    SetIniCacheRacyWindow(2'000'000'000LL);
}

TEST(IniRead, LargeFileIsReadOnlyAsFarAsTheKeysSection)
{
    // A large draw file: the header, then the draws, then a section at the end.
    QByteArray file = "[Game Information]\r\nID=901\r\nName = \"Big 6/49\"\r\n[Draw Start]\r\n";
    // Draw lines fill about 6 MB before the tail section, far more than the header the lookups
    // need.
    while (file.size() < 6 * 1024 * 1024)
        file += "01 02 03 04 05 06 07 01/01/30 Sat\r\n";
    file += "[Tail]\r\nk=end\r\n";
    const QString path = TempIni(file);

    // Ten rounds of three header lookups plus a section load must together read fewer bytes than
    // the file holds.
    const quint64 before = IniBytesReadCount();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ReadIni("Game Information", "ID", "", path), "901");
        EXPECT_EQ(ReadIni("game information", "name", "", path), "Big 6/49");
        EXPECT_EQ(ReadIni("Game Information", "Pool", "", path), "");  // missing: ends at [Draw Start]
    }
    // A lower-case section name still opens the snapshot and gives the header's keys in file
    // order.
    const IniSnapshot head = IniSnapshot::LoadSection(path, "game information");
    EXPECT_TRUE(head.isOpen());
    EXPECT_EQ(head.value("Game Information", "Name"), "Big 6/49");
    EXPECT_EQ(head.keyNames("Game Information"), QStringList({"ID", "Name"}));
    EXPECT_LT(IniBytesReadCount() - before, quint64(file.size()));  // 31 reads, less than the file once
    EXPECT_EQ(IniSnapshot::LoadSection(path, "Tail").value("Tail", "k"), "end");
    // A missing file gives a snapshot that is not open.
    EXPECT_FALSE(IniSnapshot::LoadSection(path + ".gone", "Tail").isOpen());
    // Beyond the start: read to where the answer is, the same as a small file gives.
    EXPECT_EQ(ReadIni("Tail", "k", "", path), "end");
    EXPECT_EQ(ReadIni("Nowhere", "k", "", path), "");
    // None of these reads wrote to the file.
    EXPECT_EQ(ReadBytes(path), file);

    // A line that runs across the end of the first read is read whole.
    QByteArray straddle = "[A]\r\n";
    // The key line sits after about 64 KB of padding with more after it, and must still come back
    // whole, 100 v's.
    while (straddle.size() < 64 * 1024 - 10)
        straddle += "pad=xxxxxxxxxxxxxxxxxxxx\r\n";
    straddle += "key=" + QByteArray(100, 'v') + "\r\n";
    while (straddle.size() < 5 * 1024 * 1024)
        straddle += "pad=yyyyyyyyyyyyyyyyyyyy\r\n";
    const QString second = TempIni(straddle);
    EXPECT_EQ(ReadIni("A", "key", "", second), QString(100, 'v'));
}

TEST(IniRead, SeveralKeysReadOnceWithDefaultsWrittenAsOneReplacement)
{
    const QString path = TempIni("[Other]\r\nx=1\r\n[S]\r\nb=  \r\nc=kept\r\n");
    // Each pair is a key and its default; d has an empty default and is never written.
    const QList<std::pair<QString, QString>> keys{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", ""}};
    ixo::test::FileReplacements writes(path);
    EXPECT_EQ(ReadIniKeys("S", keys, path), QStringList({"A", "B", "kept", ""}));
    EXPECT_EQ(writes.count(), 1);
    // b's blank value takes B where it stands, a goes after the section's last key, c keeps its
    // value and d is left out, all in one replacement.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Other]\r\nx=1\r\n[S]\r\nb=B\r\nc=kept\r\na=A\r\n"));
    // Everything stored now: nothing is written.
    EXPECT_EQ(ReadIniKeys("S", keys, path), QStringList({"A", "B", "kept", ""}));
    EXPECT_EQ(writes.count(), 1);
    // A missing file is created once, holding every default.
    const QString missing = TempIni("", false);
    ixo::test::FileReplacements created(missing);
    EXPECT_EQ(ReadIniKeys("S", keys, missing), QStringList({"A", "B", "C", ""}));
    EXPECT_EQ(created.count(), 1);
    // A new file gets the keys in the order of the list.
    EXPECT_EQ(ReadBytes(missing), QByteArray("[S]\r\na=A\r\nb=B\r\nc=C\r\n"));
}

// A large draw file lacking header keys: the defaults go into the header and
// the draw lines follow byte for byte (LF-only lines and a last line without
// a line end too), read and written once, without parsing the draws.
TEST(IniWrite, LargeFileHeaderIsEditedAndItsDrawsCopiedThrough)
{
    const QByteArray header = "[Game Information]\r\nID=901\r\nPick=6\r\n\r\n";
    QByteArray body = "[Draw Start]\r\n";
    while (body.size() < 3 * 1024 * 1024)
        body += "01 02 03 04 05 06 07 01/01/30 Sat\r\n";
    body += "08 09 10 11 12 13 14 02/01/30 Sun\n[Draw End]\r\n[Tail]\r\nk=end";
    const QString path = TempIni(header + body);
    ixo::test::FileReplacements writes(path);
    const quint64 before = IniBytesReadCount();

    // The two calls each add defaults and so make two replacements; the new keys follow Pick=6 in
    // the order added, ahead of the header's blank line.
    EXPECT_EQ(ReadIni("Game Information", "BB2Pool", "0", path), "0");
    EXPECT_EQ(ReadIniKeys("game information", {{"BB1", "1"}, {"ID", "7"}, {"BB2", "0"}}, path),
              QStringList({"1", "901", "0"}));
    EXPECT_EQ(writes.count(), 2);
    EXPECT_EQ(ReadBytes(path),
              "[Game Information]\r\nID=901\r\nPick=6\r\nBB2Pool=0\r\nBB1=1\r\nBB2=0\r\n\r\n" + body);
    // The bytes counted as read stay under a quarter of the body, though the body is carried
    // through into both new files.
    EXPECT_LT(IniBytesReadCount() - before, quint64(body.size() / 4));
    // A key of a later section is written in place the same way; the last line keeps having no line end.
    EXPECT_TRUE(WriteIni("Tail", "k", "new", path));
    EXPECT_TRUE(ReadBytes(path).endsWith("[Draw End]\r\n[Tail]\r\nk=new"));
    // The header key added earlier is still there after the tail edit.
    EXPECT_EQ(ReadIni("Game Information", "BB2Pool", "", path), "0");
}

// A write keeps every line's end; a line it adds takes the end the file uses
// (its first), and a last line without one keeps having none unless a line
// follows it now.
TEST(IniWrite, KeepsTheLineEndsOfTheFile)
{
    // '|' stands for the file's line end.
    const QByteArray base = "; note|[A]|a1=1||[B]|b1=1|";
    const struct {
        const char* name;
        std::function<bool(const QString&)> op;
        QByteArray after;
    } cases[] = {
        {"replace", [](const QString& p) { return WriteIni("A", "a1", "x", p); }, "; note|[A]|a1=x||[B]|b1=1|"},
        {"new key", [](const QString& p) { return WriteIni("A", "a2", "2", p); }, "; note|[A]|a1=1|a2=2||[B]|b1=1|"},
        {"new section", [](const QString& p) { return WriteIni("C", "c1", "3", p); },
         "; note|[A]|a1=1||[B]|b1=1|[C]|c1=3|"},
        {"remove", [](const QString& p) { return DeleteIniKey("A", "a1", p); }, "; note|[A]||[B]|b1=1|"},
    };
    // Each case runs with LF, CR and CR LF, '|' being replaced by that end in the input and in the
    // expected bytes.
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")})
        for (const auto& c : cases) {
            const QString path = TempIni(QByteArray(base).replace('|', end));
            EXPECT_TRUE(c.op(path)) << c.name;
            EXPECT_EQ(ReadBytes(path), QByteArray(c.after).replace('|', end)) << c.name << " " << end.toHex().data();
        }
    // Mixed ends and no end after the last line.
    const QByteArray mixed = "[A]\r\na1=1\n[B]\rb1=1";
    const struct {
        const char* name;
        std::function<bool(const QString&)> op;
        QByteArray after;
    } mixedCases[] = {
        {"replace the last", [](const QString& p) { return WriteIni("B", "b1", "x", p); }, "[A]\r\na1=1\n[B]\rb1=x"},
        {"new key", [](const QString& p) { return WriteIni("A", "a2", "2", p); }, "[A]\r\na1=1\na2=2\r\n[B]\rb1=1"},
        {"new key after the last", [](const QString& p) { return WriteIni("B", "b2", "2", p); },
         "[A]\r\na1=1\n[B]\rb1=1\r\nb2=2\r\n"},
        {"remove the last", [](const QString& p) { return DeleteIniKey("B", "b1", p); }, "[A]\r\na1=1\n[B]\r"},
    };
    // A new line takes CR LF, the end of the file's first line; a key added after the unterminated
    // b1=1 gives that line the same end, and removing b1 leaves [B] with its CR as the last line.
    for (const auto& c : mixedCases) {
        const QString path = TempIni(mixed);
        EXPECT_TRUE(c.op(path)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

// A large draw file with LF or lone CR line ends: its header is read as far
// as it goes and gains the missing keys with the file's own line end; the
// draws follow byte for byte.
TEST(IniWrite, LargeFileHeaderKeepsTheFilesLineEnds)
{
    // Only LF and lone CR are tried; the header has no blank line, so the new keys follow Pick=6
    // directly.
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r")}) {
        SCOPED_TRACE(end.toHex().data());
        const QByteArray header = "[Game Information]" + end + "ID=901" + end + "Pick=6" + end;
        QByteArray body = "[Draw Start]" + end;
        while (body.size() < 3 * 1024 * 1024)
            body += "01 02 03 04 05 06 07 01/01/30 Sat" + end;
        const QString path = TempIni(header + body);
        const quint64 before = IniBytesReadCount();
        EXPECT_EQ(ReadIni("Game Information", "Pick", "", path), "6");
        EXPECT_EQ(ReadIniKeys("Game Information", {{"BB1Pool", "0"}, {"BB2Pool", "0"}}, path),
                  QStringList({"0", "0"}));
        EXPECT_LT(IniBytesReadCount() - before, quint64(body.size() / 4));
        // Each new key ends with the file's own line end, and the body follows unchanged.
        EXPECT_EQ(ReadBytes(path), header + "BB1Pool=0" + end + "BB2Pool=0" + end + body);
    }
}
