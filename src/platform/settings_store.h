#pragma once
// Per-user settings store in place of the registry: a file in the INI form of
// QSettings (native format) under the application name, sections as groups,
// every value stored as text. An entry ends at its line end. A store that
// cannot be read whole (not UTF-8 text, NUL bytes, a line that is no setting)
// is never written in the run that found it so; the first refused write
// names it and says why.
#include <QString>
#include <QStringList>

namespace ixo::platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Writes nothing when the value is already stored. Outside a SettingsScope the
// store is synced at once; inside one, when the outermost scope ends.
// Returns false when the store could not be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// False when the store cannot be written (read-only file or folder).
bool SettingsWritable(const QString& appName);
// False when the store's file cannot be read whole, or could not earlier in this run.
bool SettingsReadable(const QString& appName);
// Why a store cannot be read whole, which decides what mends it.
struct StoreProblem {
    enum class Cause { None, Form, Line, Folder, NoRight };
    Cause cause = Cause::None;
    QString why;   // "it is saved as UTF-16", "line 7 is not a setting", "it is a folder"
    int line = 0;  // Cause::Line: the first line that is no setting
    bool isEmpty() const { return cause == Cause::None; }
};
// The message for a store that cannot be read: the file, why, what the player can do.
QString UnreadableSettingsText(const QString& path, const StoreProblem& problem);
// Tests: forgets the stores found unreadable, what was read and what was told.
void ResetSettingsStoreState();
// The file that holds the store.
QString SettingsFilePath(const QString& appName);
// Keys of one section, in stored order.
QStringList GetAllSettingKeys(const QString& appName, const QString& section);

// One operation on the store (per thread): reads and writes inside it share one
// open store per application name, and every changed store is synced (written
// whole and flushed to disk) once, when the outermost scope ends or at flush().
class SettingsScope {
public:
    SettingsScope();
    ~SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
    // Syncs now; false when a store could not be written.
    static bool flush();
};

} // namespace ixo::platform
