#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringDecoder>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <memory>

#include "platform/messages.h"
#include "platform/part_files.h"

namespace ixo::platform {
namespace {

QString organisation() { return QStringLiteral("Ixoran"); }

// The store is read by the reader below and written whole by the one
// whole-file writer, in the INI form QSettings reads and writes (QSettings
// itself only names the file: its save renames a file cut short by a full
// disk over the store, and its reader lets a quote run across lines).
using KeyMap = QMap<QString, QString>;

// A key as QSettings names it: no empty parts between slashes.
QString normalKey(const QString& name)
{
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// The store as QSettings writes it, read line by line: an entry ends at its
// line end, so a quote a hand edit left open cannot swallow later keys.
struct Store {
    KeyMap keys;
    StoreProblem problem;   // why it cannot be read whole; empty when it can (or is absent)
};

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

QByteArrayView trimmedBytes(QByteArrayView v)
{
    while (!v.isEmpty() && isBlankByte(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlankByte(v.back()))
        v.chop(1);
    return v;
}

// A section or key name: "%XX" and "%UXXXX" escapes, "\" for "/".
QString unescapedKey(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const qsizetype first = text.at(i + 1) == QLatin1Char('U') ? i + 2 : i + 1;
            const qsizetype digits = first == i + 2 ? 4 : 2;
            bool ok = false;
            const ushort code = first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                out += QChar(code);
                i = first + digits;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void chopTrailingBlanks(QString& s, qsizetype limit)
{
    while (s.size() > limit && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);
}

// One value as QSettings unescapes it: quotes, backslash escapes, commas
// between the items of a list (joined with ", ").
QString unescapedValue(QByteArrayView v)
{
    QStringList items;
    QString cur;
    bool list = false, inQuotes = false, quoted = false;
    qsizetype i = 0;
    qsizetype chopLimit = 0;
    auto skipBlanks = [&] {
        while (i < v.size() && (v[i] == ' ' || v[i] == '\t'))
            ++i;
        chopLimit = cur.size();
    };
    skipBlanks();
    while (i < v.size()) {
        const char ch = v[i];
        if (ch == '\\') {
            if (++i >= v.size())
                break;
            const char e = v[i++];
            static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                            {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool done = false;
            for (const auto& c : codes)
                if (e == c[0]) {
                    cur += QLatin1Char(c[1]);
                    done = true;
                    break;
                }
            if (!done && (e == 'x' || (e >= '0' && e <= '7'))) {
                const int base = e == 'x' ? 16 : 8;
                char16_t code = e == 'x' ? 0 : char16_t(e - '0');
                bool any = e != 'x';
                while (i < v.size()) {
                    const int d = digitValue(v[i]);
                    if (d < 0 || d >= base)
                        break;
                    code = char16_t(code * base + d);
                    any = true;
                    ++i;
                }
                if (any)
                    cur += QChar(code);
            }
            chopLimit = cur.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(cur, chopLimit);
            list = true;
            items << cur;
            cur.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < v.size() && v[j] != '\\' && v[j] != '"' && v[j] != ',')
                ++j;
            cur += QString::fromUtf8(v.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(cur, chopLimit);
    if (!list) {
        if (cur.startsWith(QLatin1String("@String(")) && cur.endsWith(QLatin1Char(')')))
            return cur.mid(8).chopped(1);
        if (cur.startsWith(QLatin1String("@ByteArray(")) && cur.endsWith(QLatin1Char(')')))
            return cur.mid(11).chopped(1);
        if (cur.startsWith(QLatin1String("@@")))
            return cur.mid(1);
        return cur;
    }
    items << cur;
    for (QString& item : items)
        if (item.startsWith(QLatin1String("@@")))
            item.remove(0, 1);
    return items.join(QStringLiteral(", "));
}

StoreProblem problemOf(StoreProblem::Cause cause, const QString& why)
{
    return StoreProblem{cause, why, 0};
}

// Why the form of bytes keeps them from being read as the store (empty when it does not).
StoreProblem storeProblem(QByteArrayView bytes)
{
    using Cause = StoreProblem::Cause;
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return problemOf(Cause::Form, QStringLiteral("it is saved as UTF-32"));
    if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2)) || bytes.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return problemOf(Cause::Form, QStringLiteral("it is saved as UTF-16"));
    if (bytes.contains('\0'))
        return problemOf(Cause::Form, QStringLiteral("it holds NUL bytes"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return problemOf(Cause::Form, QStringLiteral("it is not saved as UTF-8"));
    return {};
}

Store parseStore(QByteArrayView bytes)
{
    Store store;
    store.problem = storeProblem(bytes);
    if (!store.problem.isEmpty())
        return store;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // A line that is no setting is skipped; the store is still not whole.
    auto noSetting = [&store](int lineNo) {
        if (store.problem.isEmpty())
            store.problem = StoreProblem{StoreProblem::Cause::Line,
                                         QStringLiteral("line %1 is not a setting").arg(lineNo), lineNo};
    };
    QString section;   // with its trailing "/", empty for [General]
    int lineNo = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        ++lineNo;
        QByteArrayView line = trimmedBytes(bytes.sliced(pos, end - pos));
        pos = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            if (close < 0) {
                noSetting(lineNo);
                section = QStringLiteral("\n");   // its keys are no keys of another section
                continue;
            }
            const QByteArrayView name = trimmedBytes(line.sliced(1, close - 1));
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        // The first "=" outside quotes; a ";" outside quotes starts a comment.
        qsizetype equals = -1;
        bool inQuotes = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char ch = line[i];
            if (ch == '\\') {
                ++i;
            } else if (ch == '"') {
                inQuotes = !inQuotes;
            } else if (ch == '=' && !inQuotes && equals < 0) {
                equals = i;
            } else if (ch == ';' && !inQuotes) {
                line = line.first(i);
                break;
            }
        }
        if (equals < 0) {
            noSetting(lineNo);
            continue;
        }
        const QString name = unescapedKey(trimmedBytes(line.first(equals)));
        if (!normalKey(name).isEmpty() && section != QLatin1String("\n"))
            store.keys.insert(normalKey(section + name), unescapedValue(line.sliced(equals + 1)));
    }
    return store;
}

// Stores read in this run, by path, known by their file's identity, size and times.
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

struct Cached {
    Stamp stamp;
    std::shared_ptr<const Store> store;
};

QMutex g_storeMutex;
QHash<QString, Cached> g_cache;
// Stores found unreadable in this run: none of them is read or written again
// before the next run; the settings of this run are kept here instead.
struct Unreadable {
    StoreProblem why;
    bool told = false;
    KeyMap keys;   // what could be read, then the changes of this run
};
QHash<QString, Unreadable> g_unreadable;

std::shared_ptr<const Store> problemStore(StoreProblem::Cause cause, const QString& why)
{
    auto s = std::make_shared<Store>();
    s->problem = problemOf(cause, why);
    return s;
}

std::shared_ptr<const Store> readStoreFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::make_shared<Store>();   // no store yet
        return problemStore(StoreProblem::Cause::NoRight, QStringLiteral("Ixoran has no right to read it"));
    }
    if (S_ISDIR(st.st_mode))
        return problemStore(StoreProblem::Cause::Folder, QStringLiteral("it is a folder"));
    const Stamp stamp{st.st_dev, st.st_ino, st.st_size,
                      qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                      qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    {
        QMutexLocker lock(&g_storeMutex);
        if (auto it = g_cache.constFind(path); it != g_cache.cend() && it->stamp == stamp)
            return it->store;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problemStore(StoreProblem::Cause::NoRight, QStringLiteral("Ixoran has no right to read it"));
    auto store = std::make_shared<const Store>(parseStore(file.readAll()));
    QMutexLocker lock(&g_storeMutex);
    if (g_cache.size() > 32)
        g_cache.clear();
    g_cache.insert(path, Cached{stamp, store});
    return store;
}

// The store at path as it reads now; one found unreadable is remembered for the run.
std::shared_ptr<const Store> readStore(const QString& path)
{
    {
        QMutexLocker lock(&g_storeMutex);
        if (auto it = g_unreadable.constFind(path); it != g_unreadable.cend())
            return std::make_shared<const Store>(Store{it->keys, it->why});
    }
    auto store = readStoreFile(path);
    if (!store->problem.isEmpty()) {
        QMutexLocker lock(&g_storeMutex);
        Unreadable& u = g_unreadable[path];
        if (u.why.isEmpty())
            u = Unreadable{store->problem, false, store->keys};
    }
    return store;
}

// Why the store at path is not to be written in this run (empty when it may be).
// With keys: they are kept for the rest of the run instead, and tell is set
// when this is the first refusal of the run to name the store.
StoreProblem unreadableWhy(const QString& path, const KeyMap* keys = nullptr, bool* tell = nullptr)
{
    readStore(path);
    QMutexLocker lock(&g_storeMutex);
    auto it = g_unreadable.find(path);
    if (it == g_unreadable.end())
        return {};
    if (keys) {
        it->keys = *keys;
        *tell = !it->told;
        it->told = true;
    }
    return it->why;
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

// Shows a message, from any thread. A failed write is told once, and again
// only after a write has gone through since; a store that cannot be read is
// named once in a run.
std::atomic<bool> g_told{false};

void show(const QString& text)
{
    auto show = [text] { MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation); };
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, show, Qt::QueuedConnection);
    else
        show();
}

void tellWriteFailed(const QString& path, const QString& why)
{
    if (g_told.exchange(true))
        return;
    show(QStringLiteral("Your settings could not be saved: ") + why + QStringLiteral("\r\n") +
         QDir::toNativeSeparators(path) + QStringLiteral("\r\nThe settings saved before are kept."));
}

// Writes the store whole; false, and the old file as it was, when it cannot
// be or when the store could not be read whole in this run (it would lose
// what it holds: the keys are then kept in memory for the run).
bool writeStore(const QString& appName, const KeyMap& keys)
{
    const QString path = SettingsFilePath(appName);
    bool tell = false;
    if (const StoreProblem unreadable = unreadableWhy(path, &keys, &tell); !unreadable.isEmpty()) {
        if (tell)
            show(UnreadableSettingsText(path, unreadable));
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    const bool existed = ::stat(name.constData(), &before) == 0;
    QString why;
    bool ok = false;
    if (keys.isEmpty()) {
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

// Inside a scope, once something is written: the whole store as it will be saved.
struct Working {
    KeyMap keys;
    bool dirty = false;
};

struct ScopeState {
    int depth = 0;
    std::map<QString, Working> working;   // by application name
};

thread_local ScopeState scopeState;

// The keys the store holds now (none when it cannot be read).
KeyMap storedKeys(const QString& appName)
{
    return readStore(SettingsFilePath(appName))->keys;
}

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
            KeyMap keys = storedKeys(appName);
            w = &scopeState.working[appName];
            w->keys = std::move(keys);
        }
        if (apply(w->keys))
            w->dirty = true;
        return true;
    }
    KeyMap keys = storedKeys(appName);
    return !apply(keys) || writeStore(appName, keys);
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    const QString name = normalKey(section + "/" + key);
    if (const Working* w = pending(appName))
        return w->keys.value(name, defaultValue);
    return storedKeys(appName).value(name, defaultValue);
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
    return QSettings(organisation(), appName).isWritable();
}

bool SettingsReadable(const QString& appName)
{
    return unreadableWhy(SettingsFilePath(appName)).isEmpty();
}

QString UnreadableSettingsText(const QString& path, const StoreProblem& problem)
{
    using Cause = StoreProblem::Cause;
    QString advice;
    switch (problem.cause) {
    case Cause::Line:
        advice = QStringLiteral("Open it in a text editor and mend or remove line %1, or remove it so that Ixoran "
                                "makes a new one.")
                     .arg(problem.line);
        break;
    case Cause::Folder:
        advice = QStringLiteral("Move or remove that folder so that Ixoran makes a new store.");
        break;
    case Cause::NoRight:
        advice = QStringLiteral("Give your user account the right to read and write it, or remove it so that Ixoran "
                                "makes a new one.");
        break;
    case Cause::None:
    case Cause::Form:
        advice = QStringLiteral("Open it in a text editor and save it as UTF-8, or remove it so that Ixoran makes a "
                                "new one.");
        break;
    }
    return QStringLiteral("The settings store ") + QDir::toNativeSeparators(path) + QStringLiteral(" cannot be read (") +
           problem.why + QStringLiteral("), so Ixoran leaves it as it is and saves no setting until its next start.\r\n") +
           advice;
}

void ResetSettingsStoreState()
{
    QMutexLocker lock(&g_storeMutex);
    g_cache.clear();
    g_unreadable.clear();
    g_told = false;
}

QString SettingsFilePath(const QString& appName)
{
    return QSettings(organisation(), appName).fileName();
}

QStringList GetAllSettingKeys(const QString& appName, const QString& section)
{
    const Working* w = pending(appName);
    const KeyMap all = w ? w->keys : storedKeys(appName);
    const QString below = normalKey(section) + QLatin1Char('/');
    QStringList keys;
    for (auto it = all.lowerBound(below); it != all.end() && it.key().startsWith(below); ++it)
        if (!it.key().mid(below.size()).contains(QLatin1Char('/')))
            keys << it.key().mid(below.size());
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
    scopeState.working.clear();
}

bool SettingsScope::flush()
{
    bool ok = true;
    for (auto& [app, w] : scopeState.working) {
        if (!w.dirty)
            continue;
        w.dirty = false;
        ok = writeStore(app, w.keys) && ok;
    }
    return ok;
}

} // namespace ixo::platform
