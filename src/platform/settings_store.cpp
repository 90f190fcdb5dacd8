#include "platform/settings_store.h"

#include <QSettings>

namespace ixo::platform {
namespace {
QString organisation() { return QStringLiteral("Ixoran"); }
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(organisation(), appName);
    const QVariant v = s.value(section + "/" + key);
    return v.isValid() ? v.toString() : defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings s(organisation(), appName);
    s.setValue(section + "/" + key, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(organisation(), appName);
    s.remove(key.isEmpty() ? section : section + "/" + key);
    s.sync();
}

QStringList GetAllSettingKeys(const QString& appName, const QString& section)
{
    QSettings s(organisation(), appName);
    s.beginGroup(section);
    return s.childKeys();
}

} // namespace ixo::platform
