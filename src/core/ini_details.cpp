#include "core/ini_details.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cctype>
#include <QStandardPaths>
#include <cmath>
#include <optional>

#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/default_catalogue.h"
#include "core/default_language.h"
#include "core/default_settings.h"
#include "core/draw_head.h"
#include "core/file_access.h"
#include "core/game_catalogue.h"
#include "core/ini.h"
#include "core/run_flags.h"
#include "core/text_files.h"
#include "platform/settings_store.h"

namespace ixo {
namespace {

const QString kGameInfo = QStringLiteral("Game Information");
constexpr char kScrambleKey[] = "Tremaxa-Ixoran-6";

QString regGet(const char* key, const QString& def = QString())
{
    return platform::GetSetting(RegAppName, QLatin1String(kDataBaseSection), QLatin1String(key), def);
}

void regSave(const char* key, const QString& value)
{
    platform::SaveSetting(RegAppName, QLatin1String(kDataBaseSection), QLatin1String(key), value);
}

bool isBlank(const QString& s)
{
    for (QChar c : s)
        if (c != ' ')
            return false;
    return true;
}

void makeFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
}

} // namespace

QString GetSpecialFolder(int folderId)
{
    if (folderId != 35)
        return QString();
    const QString p = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (p.isEmpty())
        return QString();
    return p.endsWith('/') ? p : p + '/';
}

QString EndpointStorePath()
{
    return DataPaths.Draws_WorkingPath.isEmpty()
               ? QString()
               : DataPaths.Draws_WorkingPath + QStringLiteral("Settings/ixo.lud");
}

QString ScrambleEndpoint(const QString& plain)
{
    const QByteArray in = plain.toUtf8();
    QByteArray out(in.size(), '\0');
    const int keyLen = static_cast<int>(sizeof(kScrambleKey)) - 1;
    for (qsizetype i = 0; i < in.size(); ++i)
        out[i] = static_cast<char>(in[i] ^ kScrambleKey[i % keyLen] ^ static_cast<char>(i * 7));
    return QString::fromLatin1(out.toHex().toUpper());
}

QString UnscrambleEndpoint(const QString& scrambled)
{
    const QByteArray hex = scrambled.trimmed().toLatin1();
    if (hex.size() % 2 != 0)
        return QString();
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return QString();
    const QByteArray in = QByteArray::fromHex(hex);
    QByteArray out(in.size(), '\0');
    const int keyLen = static_cast<int>(sizeof(kScrambleKey)) - 1;
    for (qsizetype i = 0; i < in.size(); ++i)
        out[i] = static_cast<char>(in[i] ^ kScrambleKey[i % keyLen] ^ static_cast<char>(i * 7));
    return QString::fromUtf8(out);
}

QStringList DefaultEndpointEntries()
{
    return {QString(),                          // 1 update server host: none until configured
            QStringLiteral("anonymous"),        // 2 FTP user
            QString(),                          // 3 FTP password
            QStringLiteral("/Updates.ini"),     // 4 remote update list
            QStringLiteral("/Databases/"),      // 5 remote draw files folder
            QString(),                          // 6 unused
            QString(),                          // 7 splash link
            QString(),                          // 8 web site
            QString(),                          // 9 SMTP server
            QStringLiteral("60"),               // 10 SMTP timeout
            QString(),                          // 11 SMTP user
            QString()};                         // 12 SMTP password
}

bool MakeEndpointStore()
{
    const QString path = EndpointStorePath();
    if (path.isEmpty())
        return false;
    QStringList lines{QStringLiteral("[Ixo]")};
    const QStringList entries = DefaultEndpointEntries();
    for (int i = 0; i < 12; ++i)
        lines << QString(QChar('A' + i)) + '=' + ScrambleEndpoint(entries[i]);
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return WriteWholeFile(path, EncodeAnsi(text), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void LoadEndpointTable()
{
    // Read whole: a value's hex is twice its bytes, so the read cap would cut
    // any value over 127 bytes, inside a letter too.
    const IniSnapshot store = IniSnapshot::Load(EndpointStorePath());
    auto entry = [&store](QChar key) {
        return UnscrambleEndpoint(store.wholeValue(QStringLiteral("Ixo"), QString(key)));
    };
    for (int i = 0; i < 12; ++i)
        EndpointTable[i + 1] = entry(QChar('A' + i));
    EndpointTable.UpdateServerPlainAllowed = entry(QLatin1Char('M')) == u"1";
    EndpointTable.SmtpPlainAllowed = entry(QLatin1Char('N')) == u"1";
}

bool SaveEndpointTable(const EndpointTableRecord& table)
{
    const QString path = EndpointStorePath();
    if (path.isEmpty())
        return false;
    // The store holds passwords: it is made private before a value goes in,
    // whatever it had before. The values are written into the store as it is,
    // so its other lines and every line's end stay; a store that is missing or
    // no text is made again first.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if ((!QFileInfo::exists(path) || !IsText(TextFormOfFile(path))) && !MakeEndpointStore())
        return false;
    QFile::setPermissions(path, ownerOnly);
    IniBatch batch(path);
    auto put = [&batch](QChar key, const QString& value) {
        // An empty value stays as "key=": a null one would remove the key.
        batch.write(QStringLiteral("Ixo"), QString(key), ScrambleEndpoint(value) + QLatin1String(""));
    };
    for (int i = 0; i < 12; ++i)
        put(QChar('A' + i), table[i + 1]);
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    put(QLatin1Char('M'), flag(table.UpdateServerPlainAllowed));
    put(QLatin1Char('N'), flag(table.SmtpPlainAllowed));
    if (!batch.commit())
        return false;
    QFile::setPermissions(path, ownerOnly);
    EndpointTable = table;
    return true;
}

void ApplyHeaderDateOrder()
{
    const QString order =
        DateOrderOf(ReadIni(kGameInfo, QStringLiteral("DateFormat"), QString(), DataPaths.DataBasePath));
    if (order.isEmpty())
        return;
    CurrentGame.DateFormat = order;
    regSave("DateFormat", order);
}

namespace {

// The data folder whose tree and default stores this run has set up.
QString g_preparedRoot;

QString DataRootOf(const QString& base)
{
    return base + QLatin1String(DataFolderInfo::MakerFolder) + '/' + QLatin1String(DataFolderInfo::ProductFolder) + '/';
}

void PrepareDataFolder(const QString& base);
void ReadActiveGame(const QString& root);

} // namespace

void GetINIDetails()
{
    IXO_TRACE("ModFileFolderFunctions", "GetINIDetails()");
    platform::SettingsScope settingsScope;  // the store is synced once, at the end
    const QString base = GetSpecialFolder(35);
    if (base.isEmpty())
        return;
    PrepareDataFolder(base);
    ReadActiveGame(DataRootOf(base));
}

void RefreshActiveGame()
{
    const QString base = GetSpecialFolder(35);
    const QString root = base.isEmpty() ? QString() : DataRootOf(base);
    if (root.isEmpty() || root != g_preparedRoot || DataPaths.Draws_WorkingPath != root ||
        DataPaths.DrawSettingsPath.isEmpty()) {
        GetINIDetails();
        return;
    }
    IXO_TRACE("ModFileFolderFunctions", "GetINIDetails()");
    platform::SettingsScope settingsScope;
    ReadActiveGame(root);
}

namespace {

// Steps 2-12: the folder tree, the default stores (each only when missing),
// the endpoints and the fixed paths.
void PrepareDataFolder(const QString& base)
{
    makeFolder(base);
    const QString maker = base + QLatin1String(DataFolderInfo::MakerFolder);
    makeFolder(maker);
    const QString root = DataRootOf(base);
    if (!QFileInfo(root).isDir())
        DataFolderCreated = true;
    makeFolder(root);
    for (const QString& sub : DataFolderInfo::Tree())
        makeFolder(root + sub);
    DataPaths.Draws_WorkingPath = root;

    // Steps 6-10: default stores, each only when missing.
    DataPaths.DrawSettingsPath = root + QStringLiteral("Settings/DrawSettings.ini");
    if (!FileExists(DataPaths.DrawSettingsPath))
        TrapStep([] { MakeDrawSettingsFile(); });
    DataPaths.IxoSettingsPath = root + QStringLiteral("Settings/IxoSettings.ini");
    if (!FileExists(DataPaths.IxoSettingsPath))
        TrapStep([] { MakeIxoSettingsFile(); });
    DataPaths.UserSettingsPath = root + QStringLiteral("Settings/UserSettings.ini");
    if (!FileExists(DataPaths.UserSettingsPath))
        TrapStep([] { GetAvailibleUserSettings(); });
    DataPaths.LanguageFolder = root + QStringLiteral("Settings/lang");
    DataPaths.EnglishLanguagePath = DataPaths.LanguageFolder + QStringLiteral("/lang_English.ini");
    DataPaths.LanguageFilePath = DataPaths.EnglishLanguagePath;
    makeFolder(DataPaths.LanguageFolder);
    if (LanguageFileLost(DataPaths.EnglishLanguagePath))
        TrapStep([] { MakeLanguageFile(); });
    DataPaths.UpdatesPath = root + QStringLiteral("Settings/Updates.ini");
    if (!FileExists(DataPaths.UpdatesPath))
        TrapStep([] { MakeUpdatesFile(); });

    // Step 11: endpoints.
    if (!FileExists(EndpointStorePath()))
        TrapStep([] { MakeEndpointStore(); });
    TrapStep([] { LoadEndpointTable(); });

    // Step 12.
    DataPaths.WheelSettingsPath = root + QStringLiteral("Settings/Wheel_Settings.ixows");
    DataPaths.MainWindow_HLP = root + QStringLiteral("Help/MainWindow.pdf");
    DataPaths.Wheels_HLP = root + QStringLiteral("Help/Wheels.pdf");
    DataPaths.MembersPath = root + QStringLiteral("Settings/Syndicates/Members.ini");
    g_preparedRoot = root;
}

// Steps 13-21: the language, the active draw file and its game.
void ReadActiveGame(const QString& root)
{
    // Step 13: current language (a base name only).
    QString lang = ReadIni(QStringLiteral("Lcurrent"), QStringLiteral("1"),
                           QStringLiteral("lang_English.ini"), DataPaths.EnglishLanguagePath);
    if (!IsSafeBaseName(lang))
        lang = QStringLiteral("lang_English.ini");
    DataPaths.LanguageFilePath = root + QStringLiteral("Settings/lang/") + lang;
    QString current = lang;
    current.remove(QStringLiteral(".ini"), Qt::CaseSensitive);
    current.remove(QStringLiteral("lang_"), Qt::CaseSensitive);
    DataPaths.CurrentLanguage = current;

    // Step 14: the active draw file (a base name only).
    QString drawFile = regGet("DrawFileName");
    if (!isBlank(drawFile) && !IsSafeBaseName(drawFile))
        drawFile.clear();
    DataPaths.DrawFileName = drawFile;
    DataPaths.DataBasePath = root + QStringLiteral("Databases/") + drawFile;

    // Step 15: header. A draw file without a header is named by its file name
    // and has no region: it names no other game.
    const bool drawFileExists = FileExists(DataPaths.DataBasePath);
    const DrawFileGame game = drawFileExists ? ReadDrawFileGame(DataPaths.DataBasePath) : DrawFileGame{};
    const bool headerless = drawFileExists && !game.headerFound;
    CurrentGame.DrawName = ReadIni(kGameInfo, QStringLiteral("Name"), QString(), DataPaths.DataBasePath);
    CurrentGame.Region = ReadIni(kGameInfo, QStringLiteral("Region"), QString(), DataPaths.DataBasePath);
    CurrentGame.DrawID = ReadIni(kGameInfo, QStringLiteral("ID"), QString(), DataPaths.DataBasePath);
    if (headerless) {
        CurrentGame.DrawName = game.name;
        CurrentGame.Region = game.region;
    }

    // Step 16.
    regSave("DataBasePath", root + QStringLiteral("Databases/") + drawFile);

    // Step 17: blanks take their defaults through the registry.
    if (isBlank(CurrentGame.DrawName)) {
        regSave("DrawName", QStringLiteral("Euro Millions"));
        CurrentGame.DrawName = regGet("DrawName", QStringLiteral("Euro Millions"));
    }
    if (isBlank(DataPaths.DrawFileName)) {
        regSave("DrawFileName", QStringLiteral("511.ixodb"));
        DataPaths.DrawFileName = regGet("DrawFileName", QStringLiteral("511.ixodb"));
    }
    if (isBlank(CurrentGame.Region) && !headerless) {
        regSave("Region", QStringLiteral("UK"));
        CurrentGame.Region = regGet("Region", QStringLiteral("UK"));
    }
    if (isBlank(CurrentGame.DrawID)) {
        regSave("ID", QStringLiteral("511"));
        CurrentGame.DrawID = regGet("ID", QStringLiteral("511"));
    }

    // Step 18: the game of the draw file, as every reader of it takes it (its
    // header's values, defaults written back only into a header that is there).
    // With no file at all the default game has both bonus balls.
    if (drawFileExists) {
        game.ApplyNumbers(CurrentGame);
    } else {
        CurrentGame.BB1 = 1;
        CurrentGame.BB2 = 1;
        CurrentGame.Pool = 55;
        CurrentGame.BB1Pool = 0;
        CurrentGame.BB2Pool = 0;
        CurrentGame.Pick = 5;
        CurrentGame.DrawID = QStringLiteral("511");
    }

    // Step 19.
    if (HeaderLeadingNumber(regGet("ID")) != HeaderLeadingNumber(CurrentGame.DrawID))
        regSave("ID", CurrentGame.DrawID);

    // Step 20: date order.
    if (CurrentGame.Region.left(2).toLower() == QLatin1String("us")) {
        regSave("Region", QStringLiteral("US"));
        regSave("DateFormat", QStringLiteral("MM/DD/YY"));
        CurrentGame.DateFormat = QStringLiteral("MM/DD/YY");
    } else {
        regSave("Region", QStringLiteral("UK"));
        regSave("DateFormat", QStringLiteral("DD/MM/YY"));
        CurrentGame.DateFormat = QStringLiteral("DD/MM/YY");
    }
    // The file's own order, where its header names one, is the order its dates are read in.
    ApplyHeaderDateOrder();

    // Step 21.
    LoadDrawSettings(CurrentGame.DrawID);
}

} // namespace

} // namespace ixo
