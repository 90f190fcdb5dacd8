#pragma once
// Default settings files: UserSettings.ini, Updates.ini, IxoSettings.ini.
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ixo {

// The wheel in use as the user settings file records it (zeros and empty texts
// until the wheels window has chosen a wheel).
struct UserSettingsWheel {
    int16_t Wheel_ID = 0;
    QString Wheel_Name;
    int16_t Wheel_Pool = 0;
    int16_t Wheel_Pick = 0;
    int16_t Wheel_Match = 0;
    int32_t Wheel_Combos = 0;
    int16_t Wheel_tickets = 0;
    int16_t Wheel_NumbersUsed = 0;
    QString Wheel_Type;
};

// The wheels window registers a function that returns its CurrentWheel;
// without one the defaults above are written. Returns the previous provider.
using CurrentWheelProvider = std::function<UserSettingsWheel()>;
CurrentWheelProvider SetCurrentWheelProvider(CurrentWheelProvider provider);

// The lines each writer writes (without line ends).
QStringList UserSettingsLines(const UserSettingsWheel& wheel);
QStringList UpdatesLines();
QStringList IxoSettingsLines();

// Writers; each returns false when its file could not be written.
bool MakeUserSettingsFile();       // DataPaths.UserSettingsPath
void GetAvailibleUserSettings();   // writes the file when missing, completes its header
bool MakeUpdatesFile();            // DataPaths.UpdatesPath
bool MakeIxoSettingsFile();        // DataPaths.IxoSettingsPath

} // namespace ixo
