#include "platform/settings_store.h"

#include <QSettings>

#include <map>
#include <memory>

namespace ixo::platform {
namespace {

QString organisation() { return QStringLiteral("Ixoran"); }

struct ScopeState {
    int depth = 0;
    std::map<QString, std::unique_ptr<QSettings>> open;  // by application name
    std::map<QString, bool> dirty;
};

thread_local ScopeState scopeState;

// The store to use: the scope's shared one inside a scope, else a fresh one.
class Store {
public:
    explicit Store(const QString& appName) : appName_(appName)
    {
        if (scopeState.depth > 0) {
            auto& slot = scopeState.open[appName];
            if (!slot)
                slot = std::make_unique<QSettings>(organisation(), appName);
            s_ = slot.get();
        } else {
            own_ = std::make_unique<QSettings>(organisation(), appName);
            s_ = own_.get();
        }
    }
    QSettings& operator*() { return *s_; }
    QSettings* operator->() { return s_; }
    // After a change: sync now outside a scope, later inside one.
    bool changed()
    {
        if (!own_) {
            scopeState.dirty[appName_] = true;
            return s_->status() == QSettings::NoError;
        }
        s_->sync();
        return s_->status() == QSettings::NoError;
    }

private:
    QString appName_;
    std::unique_ptr<QSettings> own_;
    QSettings* s_ = nullptr;
};

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    Store s(appName);
    const QVariant v = s->value(section + "/" + key);
    return v.isValid() ? v.toString() : defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    Store s(appName);
    const QString name = section + "/" + key;
    const QVariant old = s->value(name);
    if (old.isValid() && old.toString() == value)
        return s->status() == QSettings::NoError;
    s->setValue(name, value);
    return s.changed();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    Store s(appName);
    const QString name = key.isEmpty() ? section : section + "/" + key;
    if (!key.isEmpty() && !s->contains(name))
        return;
    s->remove(name);
    s.changed();
}

bool SettingsWritable(const QString& appName)
{
    Store s(appName);
    return s->isWritable();
}

QStringList GetAllSettingKeys(const QString& appName, const QString& section)
{
    Store s(appName);
    s->beginGroup(section);
    const QStringList keys = s->childKeys();
    s->endGroup();
    return keys;
}

SettingsScope::SettingsScope()
{
    ++scopeState.depth;
}

SettingsScope::~SettingsScope()
{
    if (--scopeState.depth > 0)
        return;
    flush();
    scopeState.open.clear();
    scopeState.dirty.clear();
}

bool SettingsScope::flush()
{
    bool ok = true;
    for (auto& [app, dirty] : scopeState.dirty) {
        if (!dirty)
            continue;
        auto it = scopeState.open.find(app);
        if (it == scopeState.open.end())
            continue;
        it->second->sync();
        ok = ok && it->second->status() == QSettings::NoError;
        dirty = false;
    }
    return ok;
}

} // namespace ixo::platform
