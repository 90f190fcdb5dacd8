#include "frame/startup.h"

#include "core/access_rights.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "platform/part_files.h"
#include "core/run_flags.h"
#include "core/text_files.h"
#include "manager/draw_settings.h"
#include "kit/window_utils.h"
#include "database/default_draw_file.h"
#include "kit/frame_state.h"
#include "frame/frm_splash.h"
#include "core/main_window_state.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace ixo {

void DoSe()
{
    IXO_TRACE("Modtect", "DoSe()");
    platform::SettingsScope settingsScope;
    TrapStep([] { GetINIDetails(); });
    // What a killed run left: the temporaries of its writers in every data
    // folder and beside the settings store, a save of the draw settings cut short.
    TrapStep([] {
        RemoveStalePartFilesBelow(DataFolderInfo::Root());
        RemoveStalePartFiles(platform::SettingsFilePath(RegAppName));
    });
    TrapStep([] { manager::FinishDrawSettingsSave(DataPaths.DrawSettingsPath); });
    TrapStep([] { GrantEveryoneFolders(); });
    TrapStep([] { GrantEveryoneFiles(); });
    TrapStep([] { ChangeFolderPermissions(); });
    TrapStep([] { CheckDatabaseFileExsists(DataPaths.DataBasePath); });
    TrapStep([] { GetINIDetails(); });
}

int16_t CanIxoWriteToRegistry()
{
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("Write"), QStringLiteral("72654"));
    // A store that cannot be read was named when this write was refused; the
    // run goes on without saving to it.
    if (!platform::SettingsReadable(RegAppName))
        return -1;
    const QString back = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("Write"));
    bool ok = false;
    // A value already stored is not written again, so writability is asked too.
    return back.trimmed().toDouble(&ok) == 72654 && ok && platform::SettingsWritable(RegAppName) ? int16_t(-1)
                                                                                                  : int16_t(0);
}

int16_t CanIxoWriteToINIs()
{
    const QString path = DataPaths.IxoSettingsPath;
    if (path.isEmpty())
        return 0;
    WriteIni(QStringLiteral("Header"), QStringLiteral("INI"), QStringLiteral("312"), path);
    // A value already stored is not written again: the file and its folder
    // (the replacement is renamed into it) must be writable as well.
    const QFileInfo file(path);
    return ReadIni(QStringLiteral("Header"), QStringLiteral("INI"), QString(), path) == QLatin1String("312") &&
                   file.isWritable() && QFileInfo(file.absolutePath()).isWritable()
               ? int16_t(-1)
               : int16_t(0);
}

bool StartProgram()
{
    // Creation of the splash.
    DebugMode = false;
    ErrorTrapping = true;
    InitControls();
    FormLoading = true;
    RegAppName = QString::fromLatin1(kRegAppName);
    platform::SetApplicationTitle(QString::fromLatin1(kApplicationTitle));
    TrackWindowOrder();
    auto* splash = new FrmSplash;
    return splash->Load();
}

// The write-test failure: which store cannot be written, then the program ends.
QString WriteTestMessage(bool registryOk, bool iniOk)
{
    // A settings file that is not plain text is named, not the folder.
    if (const TextForm form = TextFormOfFile(DataPaths.IxoSettingsPath); !iniOk && !IsText(form))
        return NotPlainTextText(QStringLiteral("settings file"), QDir::toNativeSeparators(DataPaths.IxoSettingsPath),
                                form) +
               QStringLiteral("\r\nOr remove it, and Ixoran makes a new one at its next start.\r\n\r\n"
                              "Ixoran cannot start without it and will now close.");
    QStringList where;
    if (!iniOk)
        where << QDir::toNativeSeparators(QFileInfo(DataPaths.IxoSettingsPath).absolutePath());
    if (!registryOk)
        where << QStringLiteral("the settings store of your user account");
    return QStringLiteral("Ixoran cannot write its settings and will now close.\r\n\r\n"
                          "Please make sure that you have the right to write to:\r\n") +
           where.join(QStringLiteral("\r\n"));
}

} // namespace ixo
