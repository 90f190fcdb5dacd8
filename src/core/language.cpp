/*
 * Looks up numbered interface texts in the current language file, then the English one, and fills
 * ordinal markers into them. GetLanguage writes a missing default into the English file so later
 * reads find it there. DoLang runs each entry of the fixed menu table through it, and
 * LanguageFileRefusal reports a language file in use that does not read as text.
 */
#include "core/language.h"

#include "core/core_state.h"
#include "core/ini.h"
#include "core/run_flags.h"
#include "core/text_files.h"

#include <QDir>

namespace ixo {
namespace {

// Empty or spaces-only values count as missing, so a key written as "12=   " falls through to the
// next source.
bool countsAsMissing(const QString& v)
{
    for (QChar c : v)
        if (c != ' ')
            return false;
    return true;
}

struct MenuEntry {
    const char* entry;
    int16_t number;
    const char* english;
};

constexpr MenuEntry kMenu[] = {
    {"MnuTDraws", 42, "Draws"},
    {"MnuDatabasewindow", 8, "Database Window"},
    {"MnuLiveUpdate", 20, "Live Update"},
    {"mnuWindow", 45, "Windows"},
    {"MnuMainWindow", 25, "Main Window"},
    {"MnuStatsWin", 36, "Statistics Window"},
    {"MnuSortedWindow", 13, "Draw Filters Window"},
    {"MnuSets", 46, "Settings"},
    {"MnuOptions", 27, "Options"},
    {"MnuCalculator", 21, "Lottery Calculator"},
    {"MnuPlug1", 12, "Zive Redavarezov Iravuvari"},
    {"MnuPlugins", 47, "Tools"},
    {"mnuContact", 5, "Contact Us"},
    {"mnuHelpon", 17, "Help On"},
    {"MnHelpuMainWindow", 25, "Main Window"},
    {"MnuHelpWheels(0)", 41, "Wheels and MNA's"},
    {"MnuAdobeReader", 15, "Get Adobe Reader"},
    {"mnusitr", 40, "Visit Website"},
    {"mnuHelpAbout", 1, "About"},
};

} // namespace

QString FillOrdinal(const QString& text, int16_t ordinal)
{
    // Index 0 is never read, since ordinals below 1 return before indexing.
    static const char* const kWords[] = {"",    "1st",  "2nd",  "3rd",  "4th",  "5th", "6th",
                                         "7th", "8th",  "9th",  "10th", "11th", "12th"};
    if (ordinal < 1 || ordinal > 12)
        return text;
    QString out = text;
    // E.g. "#th# draw (#num#)" with ordinal 3 gives "3rd draw (3)".
    out.replace(QStringLiteral("#th#"), QLatin1String(kWords[ordinal]), Qt::CaseSensitive);
    out.replace(QStringLiteral("#num#"), QString::number(ordinal), Qt::CaseSensitive);
    return out;
}

QString GetLanguage(int16_t number, const QString& defaultText, int16_t ordinal)
{
    IXO_TRACE("ModFileFolderFunctions", "GetLanguage()");
    const QString key = QString::number(number);
    const QString section = QStringLiteral("Lang");
    QString value = ReadIni(section, key, QString(), DataPaths.LanguageFilePath);
    if (countsAsMissing(value))
        value = ReadIni(section, key, QString(), DataPaths.EnglishLanguagePath);
    if (countsAsMissing(value)) {
        // Both a null and an empty default remove the key, since only isEmpty is tested; the value
        // is then read back, so what is returned is what the file now holds.
        if (defaultText.isEmpty())
            DeleteIniKey(section, key, DataPaths.EnglishLanguagePath);
        else
            WriteIni(section, key, defaultText, DataPaths.EnglishLanguagePath);
        value = ReadIni(section, key, QString(), DataPaths.EnglishLanguagePath);
    }
    if (countsAsMissing(value))
        value = defaultText.isNull() ? QString(QLatin1String("")) : defaultText;
    return FillOrdinal(value, ordinal);
}

QString LanguageFileRefusal()
{
    // The current file is checked before the English one and the first that is not text gives the
    // message; when both paths are the same, the English wording is used.
    for (const QString& path : {DataPaths.LanguageFilePath, DataPaths.EnglishLanguagePath}) {
        if (path.isEmpty())
            continue;
        const TextForm form = TextFormOfFile(path);
        if (IsText(form))
            continue;
        const bool english = path == DataPaths.EnglishLanguagePath;
        return NotPlainTextText(QStringLiteral("language file"), QDir::toNativeSeparators(path), form) +
               (english ? QStringLiteral("\r\nOr remove it, and Ixoran makes a new one at its next start.")
                        : QStringLiteral("\r\nOr remove it, and Ixoran shows its texts in English."));
    }
    return QString();
}

QList<MenuCaption> DoLang()
{
    IXO_TRACE("MainWindow", "DoLang");
    QList<MenuCaption> out;
    for (const MenuEntry& m : kMenu) {
        MenuCaption c;
        c.entry = QLatin1String(m.entry);
        c.number = m.number;
        c.english = QLatin1String(m.english);
        // Passing the English text as default stores it in the English file whenever the key is
        // missing there.
        c.caption = GetLanguage(m.number, c.english, 0).trimmed();
        out << c;
    }
    return out;
}

} // namespace ixo
