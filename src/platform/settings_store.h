#pragma once
// Per-user settings store in place of the registry: QSettings (native format)
// under the application name, sections as groups, every value stored as text.
#include <QString>
#include <QStringList>

namespace ixo::platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Returns false when the store could not be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// Keys of one section, in stored order.
QStringList GetAllSettingKeys(const QString& appName, const QString& section);

} // namespace ixo::platform
