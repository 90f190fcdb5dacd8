#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <memory>

#include "platform/messages.h"
#include "platform/part_files.h"

namespace ixo::platform {
namespace {

QString organisation() { return QStringLiteral("Ixoran"); }

// QSettings reads the store; it never writes it, since its save renames a
// file cut short by a full disk over the store. Writes build the whole file
// in memory in the same INI form and go through the one whole-file writer.
using KeyMap = QMap<QString, QString>;

// A key as QSettings names it: no empty parts between slashes.
QString normalKey(const QString& name)
{
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

KeyMap loadKeys(QSettings& s)
{
    KeyMap keys;
    for (const QString& k : s.allKeys()) {
        const QVariant v = s.value(k);
        keys.insert(k, v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", "))
                                                            : v.toString());
    }
    return keys;
}

// Section and key names as QSettings writes them.
void appendEscapedKey(const QString& key, QByteArray& out)
{
    for (const QChar qc : key) {
        const char16_t ch = qc.unicode();
        if (ch == '/')
            out += '\\';
        else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                 ch == '-' || ch == '.')
            out += char(ch);
        else if (ch <= 0xFF)
            out += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
    }
}

bool isHexDigit(char16_t ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// A text value as QSettings writes it: "@" doubled at the start, escapes,
// UTF-8, and quotes where the reader would otherwise split or trim it.
void appendEscapedValue(const QString& value, QByteArray& out)
{
    QString text = value;
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    const qsizetype start = out.size();
    bool quotes = false;
    bool escapeNextHex = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            quotes = true;
        if (escapeNextHex && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextHex = false;
        switch (ch) {
        case 0: out += "\\0"; escapeNextHex = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\': out += '\\'; out += char(ch); break;
        default:
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextHex = true;
            } else if (ch < 0x80) {
                out += char(ch);
            } else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += text.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(text[i]).toUtf8();
            }
        }
    }
    if (quotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QByteArray storeBytes(const KeyMap& keys)
{
    std::map<QString, KeyMap> sections;   // "" holds the keys of no section
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (const auto& [section, entries] : sections) {
        if (!out.isEmpty())
            out += '\n';
        QByteArray name;
        appendEscapedKey(section, name);
        if (name.isEmpty())
            out += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]\n";
        else
            out += '[' + name + "]\n";
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            appendEscapedKey(it.key(), out);
            out += '=';
            appendEscapedValue(it.value(), out);
            out += '\n';
        }
    }
    return out;
}

// Tells the user once that the store could not be written, and again only
// after a write has gone through since.
std::atomic<bool> g_told{false};

void tellWriteFailed(const QString& path, const QString& why)
{
    if (g_told.exchange(true))
        return;
    const QString text = QStringLiteral("Your settings could not be saved: ") + why + QStringLiteral("\r\n") +
                         QDir::toNativeSeparators(path) +
                         QStringLiteral("\r\nThe settings saved before are kept.");
    auto show = [text] { MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation); };
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, show, Qt::QueuedConnection);
    else
        show();
}

// Writes the store whole; false, and the old file as it was, when it cannot
// be or when the old file could not be read (it would lose what it holds).
bool writeStore(const QString& appName, const KeyMap& keys, bool readable)
{
    const QString path = SettingsFilePath(appName);
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    const bool existed = ::stat(name.constData(), &before) == 0;
    QString why;
    bool ok = false;
    if (!readable) {
        why = QStringLiteral("the settings file could not be read");
    } else if (keys.isEmpty()) {
        ok = !existed || QFile::remove(path);   // as QSettings does with an empty store
        why = QStringLiteral("the file could not be removed");
    } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        why = QStringLiteral("the folder could not be made");
    } else {
        const QByteArray bytes = storeBytes(keys);
        ok = ReplaceFileWith(path, [&bytes](QFileDevice& f) { return f.write(bytes) == bytes.size(); }, &why);
        // QSettings reads a file again only when its size or time (in ms)
        // changed: the new one is dated at least a millisecond later.
        if (ok && existed) {
            struct stat after {};
            if (::stat(name.constData(), &after) == 0) {
                const qint64 oldMs = qint64(before.st_mtim.tv_sec) * 1000 + before.st_mtim.tv_nsec / 1000000;
                const qint64 newMs = qint64(after.st_mtim.tv_sec) * 1000 + after.st_mtim.tv_nsec / 1000000;
                if (newMs <= oldMs) {
                    const qint64 ms = oldMs + 1;
                    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
                    ::utimensat(AT_FDCWD, name.constData(), times, 0);
                }
            }
        }
    }
    if (!ok) {
        tellWriteFailed(path, why);
        return false;
    }
    g_told = false;
    return true;
}

// Inside a scope: one reader per application name and, once something is
// written, the whole store as it will be saved.
struct Working {
    KeyMap keys;
    bool readable = true;   // false: the file on disk could not be read whole
    bool dirty = false;
};

struct ScopeState {
    int depth = 0;
    std::map<QString, std::unique_ptr<QSettings>> open;   // by application name
    std::map<QString, Working> working;
};

thread_local ScopeState scopeState;

// The reader to use: the scope's shared one inside a scope, else a fresh one.
class Reader {
public:
    explicit Reader(const QString& appName)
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
        s_->setFallbacksEnabled(false);   // the store is its one file
    }
    QSettings* operator->() { return s_; }
    QSettings& operator*() { return *s_; }

private:
    std::unique_ptr<QSettings> own_;
    QSettings* s_ = nullptr;
};

// The scope's pending store of appName, or null outside a scope or before a write.
Working* pending(const QString& appName)
{
    if (scopeState.depth == 0)
        return nullptr;
    auto it = scopeState.working.find(appName);
    return it == scopeState.working.end() ? nullptr : &it->second;
}

// Changes the store: inside a scope the pending copy (saved when the scope
// ends), outside one a copy saved at once. change returns whether it changed anything.
bool change(const QString& appName, const std::function<bool(KeyMap&)>& apply)
{
    if (scopeState.depth > 0) {
        Working* w = pending(appName);
        if (!w) {
            Reader r(appName);
            w = &scopeState.working[appName];
            w->keys = loadKeys(*r);
            w->readable = r->status() == QSettings::NoError;
        }
        if (apply(w->keys))
            w->dirty = true;
        return true;
    }
    Reader r(appName);
    KeyMap keys = loadKeys(*r);
    return !apply(keys) || writeStore(appName, keys, r->status() == QSettings::NoError);
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    const QString name = normalKey(section + "/" + key);
    if (const Working* w = pending(appName))
        return w->keys.value(name, defaultValue);
    Reader s(appName);
    const QVariant v = s->value(name);
    return v.isValid() ? v.toString() : defaultValue;
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    const QString name = normalKey(section + "/" + key);
    return change(appName, [&](KeyMap& keys) {
        auto it = keys.find(name);
        if (it != keys.end() && it.value() == value)
            return false;
        keys.insert(name, value);
        return true;
    });
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    const QString name = normalKey(key.isEmpty() ? section : section + "/" + key);
    change(appName, [&](KeyMap& keys) {
        if (!key.isEmpty() || name.isEmpty()) {
            if (name.isEmpty() && !keys.isEmpty()) {
                keys.clear();
                return true;
            }
            return keys.remove(name) > 0;
        }
        // A whole section: the key of that name and every key below it.
        const QString below = name + QLatin1Char('/');
        bool removed = keys.remove(name) > 0;
        for (auto it = keys.lowerBound(below); it != keys.end() && it.key().startsWith(below);) {
            it = keys.erase(it);
            removed = true;
        }
        return removed;
    });
}

bool SettingsWritable(const QString& appName)
{
    Reader s(appName);
    return s->isWritable();
}

QString SettingsFilePath(const QString& appName)
{
    return QSettings(organisation(), appName).fileName();
}

QStringList GetAllSettingKeys(const QString& appName, const QString& section)
{
    if (const Working* w = pending(appName)) {
        const QString below = normalKey(section) + QLatin1Char('/');
        QStringList keys;
        for (auto it = w->keys.lowerBound(below); it != w->keys.end() && it.key().startsWith(below); ++it)
            if (!it.key().mid(below.size()).contains(QLatin1Char('/')))
                keys << it.key().mid(below.size());
        return keys;
    }
    Reader s(appName);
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
    ++scopeState.depth;   // reads during the flush's message see the pending store
    flush();
    --scopeState.depth;
    scopeState.open.clear();
    scopeState.working.clear();
}

bool SettingsScope::flush()
{
    bool ok = true;
    for (auto& [app, w] : scopeState.working) {
        if (!w.dirty)
            continue;
        w.dirty = false;
        ok = writeStore(app, w.keys, w.readable) && ok;
        // The scope's reader reads the file again at its next look.
        if (auto it = scopeState.open.find(app); it != scopeState.open.end())
            it->second->sync();
    }
    return ok;
}

} // namespace ixo::platform
