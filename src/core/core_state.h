#pragma once
// Shared records: data folder, paths, current game, endpoints, registry name.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace ixo {

// Registry application name (platform::GetSetting/SaveSetting appName).
inline constexpr const char* kRegAppName = "Tremaxa Ixo 6_0_8";
extern QString RegAppName;

// Application title used by the About box and titled message boxes.
inline constexpr const char* kApplicationTitle = "Voda6";

// The data folder: XDG data location + "/Tremaxa/Ixoran/".
struct DataFolderInfo {
    static constexpr const char* MakerFolder = "Tremaxa";
    static constexpr const char* ProductFolder = "Ixoran";
    // The data root with a closing "/".
    static QString Root();
    // Folders of the tree relative to the root, parents first.
    static QStringList Tree();
};
extern DataFolderInfo DataFolder;

// Full paths with "/" separators. Draws_WorkingPath ends in "/"; LanguageFolder does not.
struct DataPathsRecord {
    QString Draws_WorkingPath;
    QString DrawFileName;
    QString DataBasePath;
    QString DrawSettingsPath;
    QString IxoSettingsPath;
    QString UserSettingsPath;
    QString UpdatesPath;
    QString LanguageFolder;
    QString EnglishLanguagePath;
    QString LanguageFilePath;
    QString CurrentLanguage;
    QString WheelSettingsPath;
    QString MembersPath;
    QString MainWindow_HLP;
    QString Wheels_HLP;
    QString WheelsPath;  // set by the wheels window only
};
extern DataPathsRecord DataPaths;

// Set when this run's GetINIDetails made the data folder (a first start): the
// default files are then written without the notices that they were rebuilt.
extern bool DataFolderCreated;

struct CurrentGameRecordType {
    QString DrawID;
    QString DrawName;
    QString Region;
    QString DateFormat;
    int16_t Pick = 0;
    int16_t Pool = 0;
    int16_t BB1 = 0;
    int16_t BB2 = 0;
    int16_t BB1Pool = 0;
    int16_t BB2Pool = 0;
};
extern CurrentGameRecordType CurrentGame;

// Twelve entries numbered 1..12 (index 0 unused).
struct EndpointTableRecord {
    enum Entry : int {
        UpdateServerHost = 1,
        UpdateServerUser = 2,
        UpdateServerPassword = 3,
        UpdatesListPath = 4,
        DrawFilesFolder = 5,
        Unused6 = 6,
        SplashLinkAddress = 7,
        WebsiteAddress = 8,
        SmtpServer = 9,
        SmtpTimeout = 10,
        SmtpUser = 11,
        SmtpPassword = 12,
    };
    std::array<QString, 13> entries;
    // Whether a password may cross an unencrypted connection to each server.
    bool UpdateServerPlainAllowed = false;
    bool SmtpPlainAllowed = false;
    // Out-of-range indexes read as an empty text and write nowhere.
    const QString& operator[](int i) const;
    QString& operator[](int i);
};
extern EndpointTableRecord EndpointTable;

// Every record back to its empty start state; RegAppName back to kRegAppName.
void ResetCoreState();

} // namespace ixo
