// The reading rule of text files: a UTF-8 mark is skipped by every reader and
// kept by every writer; a file that is no single-byte or UTF-8 text is read as
// nothing and never written into.
#include <gtest/gtest.h>

#include <QFile>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/ini.h"
#include "core/ini_lines.h"
#include "core/text_files.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::WriteBytes;

namespace {

const QByteArray kMark("\xEF\xBB\xBF");

// "[S]\r\nk=v\r\n" and its padding, as saved by editors in other forms.
QByteArray Utf16Le(const QByteArray& ascii, bool mark)
{
    return ixo::test::Utf16Bytes(ascii, mark);
}
QByteArray Utf16Be(const QByteArray& ascii)
{
    QByteArray out("\xFE\xFF");
    for (char c : ascii)
        out += '\0', out += c;
    return out;
}
QByteArray Utf32Le(const QByteArray& ascii)
{
    QByteArray out("\xFF\xFE\0\0", 4);
    for (char c : ascii)
        out += c, out += QByteArray(3, '\0');
    return out;
}

// The file: a section S with k=v, then enough comment lines to pass the size
// above which readers read only a file's head.
QByteArray IniText(bool large)
{
    QByteArray text = "[S]\r\nk=v\r\n[T]\r\n";
    if (large)
        for (int i = 0; i < 12000; ++i)
            text += "x" + QByteArray::number(i) + "=filler filler filler\r\n";
    return text;
}

// What each reader gets from the file at path.
struct Reads {
    QString readIni, snapshot, section, parsed;
    int scannedKeys = 0;
    bool scanned = false;
    bool operator==(const Reads&) const = default;
};
Reads ReadAll(const QString& path)
{
    Reads r;
    r.readIni = ReadIni("S", "k", QString(), path);
    r.snapshot = IniSnapshot::Load(path).value("S", "k");
    r.section = IniSnapshot::LoadSection(path, "S").value("S", "k");
    r.parsed = GetIniValue("S", "k", QString(), path);
    r.scanned = ScanIniLines(path, [&](const IniLine& l) {
        r.scannedKeys += l.key == u"k" && l.name == u"S" && l.value == u"v";
        return true;
    });
    return r;
}

} // namespace

TEST(TextFiles, FormsAreToldFromTheFirstBytes)
{
    const struct {
        QByteArray head;
        TextForm form;
    } cases[] = {
        {"[S]\r\n", TextForm::Plain},
        {"", TextForm::Plain},
        {kMark + "[S]", TextForm::Utf8Marked},
        {Utf16Le("[S]", true), TextForm::Utf16},
        {Utf16Be("[S]"), TextForm::Utf16},
        {Utf32Le("[S]"), TextForm::Utf32},
        {QByteArray("\0\0\xFE\xFF\0\0\0[", 8), TextForm::Utf32},
        {Utf16Le("[S]", false), TextForm::NulBytes},
        {QByteArray("[S]\r\nk=\0", 8), TextForm::Plain},  // a NUL after the first line is a reader's matter
        {QByteArray("[S]\rk=\0", 7), TextForm::Plain},      // a lone CR ends the first line too
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(TextFormOf(c.head)), int(c.form)) << c.head.toHex().toStdString();
}

// Runs of valid UTF-8 read as UTF-8, every other byte as its Windows-1252
// letter; the form a write keeps follows from the same bytes.
TEST(TextFiles, LettersAreReadInEitherFormAndTheFormIsTold)
{
    const QByteArray ascii = "The long plain ASCII run before it: ";
    const struct {
        QByteArray bytes;
        const char16_t* text;
        TextEncoding encoding;
    } cases[] = {
        {"Draw 1", u"Draw 1", TextEncoding::Ansi},
        {"Stra\xDF" "e \x80\x85", u"Straße €…", TextEncoding::Ansi},
        {"Stra\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x8E\xB2", u"Straße € 🎲", TextEncoding::Utf8},
        {ascii + "Citt\xC3\xA0", u"The long plain ASCII run before it: Città", TextEncoding::Utf8},
        {"J\xC3\xBCrgen Zo\xEB", u"Jürgen Zoë", TextEncoding::Ansi},
        {"\xC3", u"Ã", TextEncoding::Ansi},
        {"\xC0\xAF \xED\xA0\x80 \x81\x8D", u"À¯ í\u00A0€ \u0081\u008D", TextEncoding::Ansi},
        {kMark + "Stra\xDF" "e", u"\uFEFFStraße", TextEncoding::Utf8Marked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(DecodeText(c.bytes), QStringView(c.text).toString());
        EXPECT_EQ(int(TextEncodingOf(c.bytes)), int(c.encoding));
        EXPECT_EQ(Utf8OfText(c.bytes), QStringView(c.text).toUtf8());   // what a file turned UTF-8 holds
    }
}

TEST(TextFiles, EveryIniReaderSkipsAMarkAndReadsNothingOfOtherForms)
{
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large file" : "small file");
        const QString dir = ixo::test::MakeTempDir("text");
        const QByteArray text = IniText(large);
        const QString plain = dir + "/plain.ini";
        ASSERT_TRUE(WriteBytes(plain, text));
        const Reads expected = ReadAll(plain);
        ASSERT_EQ(expected.readIni, "v");
        ASSERT_EQ(expected.section, "v");
        ASSERT_EQ(expected.scannedKeys, 1);

        const QString marked = dir + "/marked.ini";
        ASSERT_TRUE(WriteBytes(marked, kMark + text));
        EXPECT_EQ(ReadAll(marked), expected);

        const QList<std::pair<const char*, QByteArray>> refused = {
            {"UTF-16 LE", Utf16Le(text, true)}, {"UTF-16 BE", Utf16Be(text)},
            {"UTF-32", Utf32Le(text)},          {"UTF-16 without a mark", Utf16Le(text, false)}};
        for (const auto& [what, bytes] : refused) {
            SCOPED_TRACE(what);
            const QString path = dir + "/other.ini";
            ASSERT_TRUE(WriteBytes(path, bytes));
            const Reads got = ReadAll(path);
            EXPECT_EQ(got, Reads{});
            // A reader with a default and every writer leave it byte for byte.
            EXPECT_EQ(ReadIni("S", "missing", "d", path), "d");
            EXPECT_EQ(ReadIniKeys("S", {{"k", "d"}, {"j", "e"}}, path), (QStringList{"d", "e"}));
            EXPECT_FALSE(WriteIni("S", "k", "w", path));
            IniBatch batch(path);
            batch.write("S", "j", "x");
            EXPECT_FALSE(batch.commit());
            EXPECT_EQ(ReadBytes(path), bytes);
        }
    }
}

// Writes back into a marked file keep the mark and every other line, so the
// file is what the same write makes of the unmarked file, behind the mark.
TEST(TextFiles, WritesKeepTheMarkAndEveryLine)
{
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large file" : "small file");
        const QString dir = ixo::test::MakeTempDir("text");
        const QByteArray text = IniText(large);
        const QString plain = dir + "/plain.ini", marked = dir + "/marked.ini";
        for (const QString& p : {plain, marked})
            ASSERT_TRUE(WriteBytes(p, (p == marked ? kMark : QByteArray()) + text));
        for (const QString& p : {plain, marked}) {
            EXPECT_TRUE(WriteIni("S", "k", "w", p));
            EXPECT_EQ(ReadIni("S", "added", "1", p), "1");  // a default written back
            IniBatch batch(p);
            batch.write("T", "t", "2");
            batch.remove("S", "k");
            EXPECT_TRUE(batch.commit());
        }
        EXPECT_EQ(ReadBytes(marked), kMark + ReadBytes(plain));
        EXPECT_NE(ReadBytes(plain), text);
        EXPECT_EQ(ReadIni("S", "added", QString(), marked), "1");
        // A file made by the engine gets no mark.
        const QString made = dir + "/new.ini";
        EXPECT_TRUE(WriteIni("S", "k", "v", made));
        EXPECT_EQ(ReadBytes(made), "[S]\r\nk=v\r\n");
    }
}

// Every form of text file reads as written: UTF-8 behind marks, UTF-8 without
// a mark, Windows-1252, and a file of both forms. A write keeps the file's form
// and every byte of the lines it does not change; a letter Windows-1252 cannot
// hold, or Windows-1252 bytes that would read as other letters, put a
// Windows-1252 file behind a mark, its other letters carried over.
TEST(TextFiles, EveryFormIsReadAsWrittenAndKeptByAWrite)
{
    const QString name = QString::fromUtf8("Lotto Gr\u00F6\u00DFe Citt\u00E0"), region = QString::fromUtf8("\u00D6sterreich");
    const QString typed = QString::fromUtf8("Stra\u00DFe"), wide = QString::fromUtf8("\u0141\u00F3d\u017A Lotto \u0395\u03BB\u03BB\u03AC\u03B4\u03B1 \u20AC");
    // In Windows-1252 "É’" is C9 92 and "ß“" DF 93: each pair is one UTF-8 letter.
    const QString josesLotto = QString::fromUtf8("JOS\u00C9\u2019S LOTTO"), grossQuoted = QString::fromUtf8("\u201EGro\u00DF\u201C");
    using Encode = QByteArray (*)(const QString&);
    const Encode utf8 = [](const QString& s) { return s.toUtf8(); };
    const Encode ansi = [](const QString& s) { return s.toLatin1(); };   // the letters here are Latin-1
    const struct {
        const char* what;
        QByteArray marks;
        Encode name, region;   // how the file holds each
        Encode written;        // how a write puts a letter Windows-1252 holds
        QByteArray wideMarks;  // the marks once a letter it cannot hold is saved
    } forms[] = {
        {"one mark", kMark, utf8, utf8, utf8, kMark},
        {"two marks", kMark + kMark, utf8, utf8, utf8, kMark + kMark},
        {"UTF-8 without a mark", QByteArray(), utf8, utf8, utf8, QByteArray()},
        {"Windows-1252", QByteArray(), ansi, ansi, ansi, kMark},
        {"both forms", QByteArray(), utf8, ansi, ansi, kMark},
    };
    for (const bool large : {false, true}) {
        const QString path = ixo::test::MakeTempDir("text") + "/game.ini";
        for (const auto& f : forms) {
            SCOPED_TRACE(std::string(f.what) + (large ? ", large file" : ", small file"));
            const QByteArray rest = "\r\nID=7\r\n" + IniText(large);
            const QByteArray regionLine = "\r\nRegion=" + f.region(region);
            ASSERT_TRUE(WriteBytes(path, f.marks + "[G]\r\nName=" + f.name(name) + regionLine + rest));
            EXPECT_EQ(ReadIni("G", "Name", QString(), path), name);
            EXPECT_EQ(IniSnapshot::Load(path).value("G", "Name"), name);
            EXPECT_EQ(IniSnapshot::LoadSection(path, "G").value("G", "Region"), region);
            EXPECT_EQ(GetIniValue("G", "Region", QString(), path), region);
            QStringList scanned;
            ScanIniLines(path, [&](const IniLine& l) {
                if (l.name == u"G" && (l.key == u"Name" || l.key == u"Region"))
                    scanned << l.value;
                return true;
            });
            EXPECT_EQ(scanned, (QStringList{name, region}));
            EXPECT_EQ(ReadIni("S", "k", QString(), path), "v");

            EXPECT_TRUE(WriteIni("G", "Name", typed, path));
            EXPECT_EQ(ReadBytes(path), f.marks + "[G]\r\nName=" + f.written(typed) + regionLine + rest);
            EXPECT_EQ(ReadIni("G", "Name", QString(), path), typed);

            // A letter Windows-1252 cannot hold, and letters whose Windows-1252 bytes spell another.
            for (const QString& w : {wide, josesLotto, grossQuoted}) {
                SCOPED_TRACE(w.toStdString());
                ASSERT_TRUE(WriteBytes(path, f.marks + "[G]\r\nName=" + f.name(name) + regionLine + rest));
                EXPECT_TRUE(WriteIni("G", "Name", w, path));
                const QByteArray wideRegion = f.wideMarks == f.marks ? regionLine : "\r\nRegion=" + region.toUtf8();
                EXPECT_EQ(ReadBytes(path), f.wideMarks + "[G]\r\nName=" + w.toUtf8() + wideRegion + rest);
                EXPECT_EQ(ReadIni("G", "Name", QString(), path), w);
                EXPECT_EQ(IniSnapshot::Load(path).value("G", "Region"), region);
            }
        }
    }
    // A file the engine makes takes Windows-1252 while every letter fits.
    const QString made = ixo::test::MakeTempDir("text") + "/made.ini";
    EXPECT_TRUE(WriteIni("S", "k", typed, made));
    EXPECT_EQ(ReadBytes(made), "[S]\r\nk=Stra\xDF" "e\r\n");
    EXPECT_TRUE(WriteIni("S", "j", wide, made));
    EXPECT_EQ(ReadBytes(made), kMark + "[S]\r\nk=" + typed.toUtf8() + "\r\nj=" + wide.toUtf8() + "\r\n");
    const QString madeToo = ixo::test::MakeTempDir("text") + "/made.ini";
    EXPECT_TRUE(WriteIni("S", "k", josesLotto, madeToo));
    EXPECT_EQ(ReadBytes(madeToo), kMark + "[S]\r\nk=" + josesLotto.toUtf8() + "\r\n");
    // A value longer than a read returns is cut between letters, never inside one.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");
    EXPECT_TRUE(WriteIni("S", "long", QString(253, 'x') + emoji, made));
    EXPECT_EQ(ReadIni("S", "long", QString(), made), QString(253, 'x'));
    EXPECT_EQ(IniSnapshot::Load(made).value("S", "long"), QString(253, 'x'));
    EXPECT_EQ(ReadIni("S", "j", QString(), made), wide);
    // A byte that is no UTF-8 in a marked file (an older writer's) reads as Windows-1252.
    const QString old = ixo::test::MakeTempDir("text") + "/old.ini";
    ASSERT_TRUE(WriteBytes(old, kMark + "[G]\r\nName=Stra\xDF" "e\r\n"));
    EXPECT_EQ(ReadIni("G", "Name", QString(), old), typed);
    EXPECT_EQ(IniSnapshot::Load(old).value("G", "Name"), typed);
}
