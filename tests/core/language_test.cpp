// Numbered interface texts, the menu caption table and the default English file.
#include <gtest/gtest.h>

#include <QFile>

#include "common/test_support.h"
#include "core_test_print.h"
#include "core/core_state.h"
#include "core/default_language.h"
#include "core/ini.h"
#include "core/language.h"
#include "core/run_flags.h"

using namespace ixo;
using ixo::test::ReadBytes;
using ixo::test::WriteBytes;

namespace {

class Language : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCoreState();
        ResetRunFlags();
        dir = ixo::test::MakeTempDir("lang");
        DataPaths.LanguageFolder = dir;
        DataPaths.EnglishLanguagePath = dir + "/lang_English.ini";
        DataPaths.LanguageFilePath = dir + "/lang_Dansk.ini";
    }
    QString dir;
};

} // namespace

TEST_F(Language, LookupOrderAndWriteBack)
{
    WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n27=Options\r\n45=Windows\r\n144=\r\n");
    WriteBytes(DataPaths.LanguageFilePath, "[Lang]\r\n27=   \r\n45=Vinduer\r\n");

    EXPECT_EQ(GetLanguage(45), "Vinduer");                 // current file first
    EXPECT_EQ(GetLanguage(27), "Options");                 // blanks count as missing
    EXPECT_EQ(GetLanguage(27, "Other"), "Options");        // a default counts only when both miss
    EXPECT_EQ(GetLanguage(999, "Scan"), "Scan");           // stored in the English file
    EXPECT_EQ(ReadIni("Lang", "999", "", DataPaths.EnglishLanguagePath), "Scan");
    EXPECT_EQ(GetLanguage(999), "Scan");

    const QByteArray before = ReadBytes(DataPaths.EnglishLanguagePath);
    EXPECT_EQ(GetLanguage(13605), "");                     // no default: nothing gained
    EXPECT_EQ(ReadBytes(DataPaths.EnglishLanguagePath), before);

    EXPECT_EQ(GetLanguage(144), "");                       // empty key removed
    EXPECT_FALSE(ReadBytes(DataPaths.EnglishLanguagePath).contains("144="));
}

TEST_F(Language, MissingFiles)
{
    // No files at all: the default comes back, and the write creates the English file.
    EXPECT_EQ(GetLanguage(5, "Contact Us"), "Contact Us");
    EXPECT_EQ(ReadBytes(DataPaths.EnglishLanguagePath), QByteArray("[Lang]\r\n5=Contact Us\r\n"));
    // Without a default and without files nothing is created.
    DataPaths.EnglishLanguagePath = dir + "/none.ini";
    EXPECT_EQ(GetLanguage(6), "");
    EXPECT_FALSE(QFile::exists(dir + "/none.ini"));
    // An unwritable English file still gives the default.
    DataPaths.EnglishLanguagePath = dir;  // a folder
    EXPECT_EQ(GetLanguage(7, "Seven"), "Seven");
}

TEST_F(Language, OrdinalPlaceholders)
{
    struct Case {
        const char* text;
        int16_t ordinal;
        const char* expected;
    } cases[] = {
        {"appears as the #th# ball in", 3, "appears as the 3rd ball in"},
        {"Numbers drawn as ball #num#", 12, "Numbers drawn as ball 12"},
        {"appears as the #th# ball in", 0, "appears as the #th# ball in"},
        {"Numbers drawn as ball #num#", 13, "Numbers drawn as ball #num#"},
        {"x #th# y", -1, "x #th# y"},
        {"#th# and #th# #num#", 2, "2nd and 2nd 2"},
        {"#TH# #Num#", 1, "#TH# #Num#"},
        {"#th#", 1, "1st"},
        {"#th#", 11, "11th"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillOrdinal(c.text, c.ordinal), c.expected) << c.text << " " << c.ordinal;

    WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n112=appears as the #th# ball in\r\n");
    EXPECT_EQ(GetLanguage(112, QString(), 3), "appears as the 3rd ball in");
}

TEST_F(Language, LongTextCutTo254)
{
    WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n1=" + QByteArray(300, 'a') + "\r\n");
    EXPECT_EQ(GetLanguage(1).size(), 254);
}

TEST_F(Language, DoLangCaptions)
{
    // An English file in Windows-1252, the current one in UTF-8 without a mark.
    WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n1=  About  \r\n2=\xDC" "ber\r\n");
    WriteBytes(DataPaths.LanguageFilePath, "[Lang]\r\n45=Fenster Gr\xC3\xB6\xC3\x9F" "e\r\n");
    const QByteArray current = ReadBytes(DataPaths.LanguageFilePath);
    const QList<MenuCaption> menu = DoLang();
    ASSERT_EQ(menu.size(), 19);
    EXPECT_EQ(menu[0].entry, "MnuTDraws");
    EXPECT_EQ(menu[0].caption, "Draws");
    EXPECT_EQ(menu[3].caption, QString::fromUtf8("Fenster Größe"));
    EXPECT_EQ(menu[15].entry, "MnuHelpWheels(0)");
    EXPECT_EQ(menu[15].caption, "Wheels and MNA's");
    EXPECT_EQ(menu[18].caption, "About");  // trimmed
    EXPECT_EQ(ReadIni("Lang", "42", "", DataPaths.EnglishLanguagePath), "Draws");
    EXPECT_EQ(ReadIni("Lang", "45", "", DataPaths.EnglishLanguagePath), "");  // answered by the current file
    // The captions written back keep the English file's form and its other bytes.
    EXPECT_TRUE(ReadBytes(DataPaths.EnglishLanguagePath).startsWith("[Lang]\r\n1=  About  \r\n2=\xDC" "ber\r\n"));
    EXPECT_EQ(ReadBytes(DataPaths.LanguageFilePath), current);
}

TEST_F(Language, DefaultEnglishFile)
{
    ixo::test::ScriptedMessages msgs;
    ASSERT_TRUE(MakeLanguageFile());
    EXPECT_EQ(msgs.texts, QStringList({"The language file has corrupted, please run the live update "
                                       "and get the latest language file"}));
    const QByteArray bytes = ReadBytes(DataPaths.EnglishLanguagePath);
    EXPECT_TRUE(bytes.startsWith("++++++++++++++++++++++++Please do not edit this file+++"));
    EXPECT_TRUE(bytes.endsWith("\r\n13843=Draw:\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    for (char c : bytes)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80);

    const QStringList& lines = DefaultEnglishLines();
    EXPECT_EQ(lines.mid(2, 7), QStringList({"[languages]", "V=40", "Lang=English", "[Lcurrent]",
                                            "1=lang_English.ini", "[Lang]", "1=About"}));
    // Numbers rise through the file; headings stand between empty lines.
    int last = 0, entries = 0;
    for (int i = 8; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.isEmpty() || l.startsWith('-') || l.startsWith('='))
            continue;
        const int n = l.left(l.indexOf('=')).toInt();
        EXPECT_GT(n, last) << l.toStdString();
        last = n;
        ++entries;
    }
    EXPECT_EQ(entries, 426);
    const int heading = lines.indexOf("====================Wheels Window====================================");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading - 1], "");
    EXPECT_EQ(lines[heading + 1], "");
    const int g5 = lines.indexOf("==Main Window");
    EXPECT_EQ(lines[g5 - 1], "");
    EXPECT_EQ(lines[g5 + 1], "2600=Reports");
    EXPECT_EQ(lines[lines.indexOf("13760=can never appear as the #th# ball") - 1], "");

    DataPaths.LanguageFilePath = DataPaths.EnglishLanguagePath;
    EXPECT_EQ(GetLanguage(2), "An error has occurred loading the draw results");
    EXPECT_EQ(GetLanguage(13713), "");
    EXPECT_EQ(GetLanguage(122, QString(), 2), "appearances as a 2nd  ball in");
    const QByteArray before = ReadBytes(DataPaths.EnglishLanguagePath);
    EXPECT_EQ(GetLanguage(13605), "");
    EXPECT_EQ(ReadBytes(DataPaths.EnglishLanguagePath), before);
}

TEST_F(Language, FilesThatAreNotTextAreNamedAndLeftAsTheyAre)
{
    struct Case {
        const char* name;
        bool english;          // which file is damaged
        QByteArray bytes;
        const char* form;
        const char* remedy;
    };
    const Case cases[] = {
        {"English UTF-16", true, test::Utf16Bytes("[Lang]\r\n8=Database Window\r\n"), "it is saved as UTF-16",
         "makes a new one"},
        {"current zero-filled", false, QByteArray(512, '\0'), "it holds NUL bytes", "in English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n8=Database Window\r\n");
        WriteBytes(DataPaths.LanguageFilePath, "[Lang]\r\n8=Databasevindue\r\n");
        const QString damaged = c.english ? DataPaths.EnglishLanguagePath : DataPaths.LanguageFilePath;
        WriteBytes(damaged, c.bytes);
        const QString refusal = LanguageFileRefusal();
        EXPECT_TRUE(refusal.contains(damaged)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.form)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("save it as ANSI or UTF-8")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.remedy)) << refusal.toStdString();
        GetLanguage(8, "Database Window");
        GetLanguage(999, "Scan");
        EXPECT_TRUE(ReadBytes(damaged) == c.bytes);
    }
    WriteBytes(DataPaths.LanguageFilePath, "[Lang]\r\n8=Databasevindue\r\n");
    WriteBytes(DataPaths.EnglishLanguagePath, "[Lang]\r\n8=Database Window\r\n");
    EXPECT_EQ(LanguageFileRefusal(), "");
}

TEST_F(Language, AZeroFilledFileIsLostLikeAMissingOne)
{
    const QString path = dir + "/lang_Any.ini";
    EXPECT_TRUE(LanguageFileLost(path));                       // none there
    WriteBytes(path, QByteArray(4096, '\0'));
    EXPECT_TRUE(LanguageFileLost(path));                       // what a crash leaves
    WriteBytes(path, "");
    EXPECT_FALSE(LanguageFileLost(path));                      // lookups fill an empty one
    WriteBytes(path, test::Utf16Bytes("[Lang]\r\n", false));
    EXPECT_FALSE(LanguageFileLost(path));                      // named, not replaced
}
