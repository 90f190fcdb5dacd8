/*
 * Builds the line lists for the default user settings, updates and Ixo settings files, and writes
 * each to its path in DataPaths. Each writer returns false when its path is unset or the write
 * fails. The user settings file records CurrentGame and the wheel from an optionally registered
 * provider, so CurrentGame should be filled before it is written. GetAvailibleUserSettings makes
 * that file when it is missing and then reads its two header keys through ReadIni.
 */
#include "core/default_settings.h"

#include <QDate>
#include <QLocale>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/run_flags.h"

namespace ixo {
namespace {

CurrentWheelProvider& wheelProvider()
{
    // A function-local static, so the provider slot exists on first use whatever the order of
    // static initialisation.
    static CurrentWheelProvider p;
    return p;
}

} // namespace

CurrentWheelProvider SetCurrentWheelProvider(CurrentWheelProvider provider)
{
    // The slot is moved out and reassigned at once, so the caller gets back exactly the previous
    // provider, which may be empty.
    CurrentWheelProvider old = std::move(wheelProvider());
    wheelProvider() = std::move(provider);
    return old;
}

QStringList UserSettingsLines(const UserSettingsWheel& w)
{
    const QString rule = QStringLiteral("------------------");
    // The entry date uses the system locale's short date form, so the text differs between
    // machines.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // Entry 1 records the current game; a blank region leaves a leading space before the draw
    // name.
    return {QStringLiteral("[Header]"),
            QStringLiteral("File_Version=1"),
            QStringLiteral("File_EntryCount=1"),
            rule,
            QStringLiteral("[1]"),
            QStringLiteral("Ixo_DrawID=") + CurrentGame.DrawID,
            QStringLiteral("Ixo_DrawName=") + CurrentGame.Region + ' ' + CurrentGame.DrawName,
            QStringLiteral("UD_Name=Default"),
            QStringLiteral("UD_Numbers="),
            QStringLiteral("Entry_Date=") + today,
            QStringLiteral("Result_Draw_Numbers="),
            QStringLiteral("Result_Draw_Hits="),
            QStringLiteral("Wheel_ID=") + QString::number(w.Wheel_ID),
            QStringLiteral("Wheel_Name=") + w.Wheel_Name,
            QStringLiteral("Wheel_Pool=") + QString::number(w.Wheel_Pool),
            QStringLiteral("Wheel_Pick=") + QString::number(w.Wheel_Pick),
            QStringLiteral("Wheel_Match=") + QString::number(w.Wheel_Match),
            QStringLiteral("Wheel_Combos=") + QString::number(w.Wheel_Combos),
            QStringLiteral("Wheel_tickets=") + QString::number(w.Wheel_tickets),
            QStringLiteral("Wheel_NumbersUsed=") + QString::number(w.Wheel_NumbersUsed),
            QStringLiteral("Wheel_Type=") + w.Wheel_Type,
            rule};
}

QStringList UpdatesLines()
{
    QStringList l;
    l << QStringLiteral("[UpdateInformation]") << QStringLiteral("Comment=\"") << QString();
    l << QStringLiteral("[App]") << QStringLiteral("VersionMajor=1") << QStringLiteral("VersionMinor=0")
      << QStringLiteral("WhatsNew=") << QString();
    const struct {
        const char* section;
        const char* title;
    } items[] = {{"Dist", "Default Distribution File"}, {"DrawSettings", "Default Draw Settings"},
                 {"Wheels", "Wheel File"},              {"Wheels3", "Pick 3 Wheel File"},
                 {"Wheels4", "Pick 4 Wheel File"},      {"Wheels5", "Pick 5 Wheel File"},
                 {"Wheels6", "Pick 6 Wheel File"},      {"Wheels7", "Pick 7 Wheel File"}};
    for (const auto& it : items) {
        l << QStringLiteral("[%1]").arg(QLatin1String(it.section)) << QStringLiteral("Version=1")
          << QStringLiteral("Title=") + QLatin1String(it.title) << QStringLiteral("WhatsNew=");
        // Each item section except the last, Wheels7, is followed by a blank line, so the help
        // file sections come straight after it.
        if (qstrcmp(it.section, "Wheels7") != 0)
            l << QString();
    }
    l << QStringLiteral("[HelpFile_1]") << QStringLiteral("Name=Main Window") << QStringLiteral("Version=1")
      << QStringLiteral("FileName=MainWindow.pdf");
    l << QStringLiteral("[HelpFile_2]") << QStringLiteral("Name=Wheels") << QStringLiteral("Version=2")
      << QStringLiteral("FileName=Wheels.pdf");
    // Help files 3 to 9 are placeholders with no name, version 0 and no file name.
    for (int i = 3; i <= 9; ++i)
        l << QStringLiteral("[HelpFile_%1]").arg(i) << QStringLiteral("Name=") << QStringLiteral("Version=0")
          << QStringLiteral("FileName=");
    return l;
}

QStringList IxoSettingsLines()
{
    QStringList l{QStringLiteral("[Header]"), QStringLiteral("FileVersion=1"), QString(),
                  QStringLiteral("[510]"), QStringLiteral("DrawName=Lotto")};
    // Each of the eight counters under section [510] starts as ten zero fields separated by '|'.
    for (const char* key : {"CountsLastOut", "CountsAppearances", "CountsDistribution",
                            "CountsDistribution3D", "CountsNextDue", "PredictionsTrends",
                            "PredictionsLOWESS", "PredictionsLOWESSND"})
        l << QLatin1String(key) + QStringLiteral("=0|0|0|0|0|0|0|0|0|0");
    return l;
}

bool MakeUserSettingsFile()
{
    IXO_TRACE("Mod_UserSettings", "MakeUserSettingsFile");
    if (DataPaths.UserSettingsPath.isEmpty())
        return false;
    UserSettingsWheel wheel;
    // Without a registered provider, the zero and empty UserSettingsWheel defaults are written.
    if (const CurrentWheelProvider& p = wheelProvider())
        TrapStep([&] { wheel = p(); });
    const bool ok = WriteTextLines(DataPaths.UserSettingsPath, UserSettingsLines(wheel));
    // No grant to other users: the file keeps the owner's default permissions.
    return ok;
}

void GetAvailibleUserSettings()
{
    IXO_TRACE("Mod_UserSettings", "GetAvailibleUserSettings");
    // The file is made first so that the header reads below find it.
    if (!FileExists(DataPaths.UserSettingsPath))
        MakeUserSettingsFile();
    // Both header keys are read with the default "1", the same values a newly made file holds.
    ReadIni(QStringLiteral("Header"), QStringLiteral("File_Version"), QStringLiteral("1"),
            DataPaths.UserSettingsPath);
    ReadIni(QStringLiteral("Header"), QStringLiteral("File_EntryCount"), QStringLiteral("1"),
            DataPaths.UserSettingsPath);
}

bool MakeUpdatesFile()
{
    if (DataPaths.UpdatesPath.isEmpty())
        return false;
    return WriteTextLines(DataPaths.UpdatesPath, UpdatesLines());
}

bool MakeIxoSettingsFile()
{
    IXO_TRACE("ModFileFolderFunctions", "MakeIxoSettingsFile()");
    if (DataPaths.IxoSettingsPath.isEmpty())
        return false;
    return WriteTextLines(DataPaths.IxoSettingsPath, IxoSettingsLines());
}

} // namespace ixo
