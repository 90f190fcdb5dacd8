#include "core/ini.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <sys/stat.h>

#include <map>
#include <vector>

#include "core/run_flags.h"

namespace ixo {

struct IniSnapshot::Parsed {
    struct Entry {
        QString key;    // trimmed
        QString value;  // trimmed, quotes removed
        int line;       // index into lines
    };
    struct Section {
        QString name;
        int headerLine;
        int lastLine;   // last line that belongs to the section
        std::vector<Entry> entries;
        QHash<QString, int> firstEntry;  // lower-case key -> index into entries
    };
    QStringList lines;
    std::vector<Section> sections;
    QHash<QString, int> firstSection;  // lower-case name -> index into sections

    const Section* find(const QString& name) const
    {
        auto it = firstSection.constFind(name.trimmed().toLower());
        return it == firstSection.constEnd() ? nullptr : &sections[static_cast<size_t>(*it)];
    }
    const Entry* find(const QString& section, const QString& key) const
    {
        const Section* s = find(section);
        if (!s)
            return nullptr;
        auto it = s->firstEntry.constFind(key.trimmed().toLower());
        return it == s->firstEntry.constEnd() ? nullptr : &s->entries[static_cast<size_t>(*it)];
    }
};

namespace {

using Parsed = IniSnapshot::Parsed;
constexpr int kReadIniCap = 254;

bool isBlankChar(QChar c) { return c == ' ' || c == '\t'; }

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlankChar(s[b]))
        ++b;
    while (e > b && isBlankChar(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString trimSpaces(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.mid(b, e - b);
}

QString unquote(const QString& v)
{
    if (v.size() >= 2) {
        const QChar q = v.front();
        if ((q == '"' || q == '\'') && v.back() == q)
            return v.mid(1, v.size() - 2);
    }
    return v;
}

QStringList splitLines(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            out << text.mid(start, i - start);
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        out << text.mid(start);
    return out;
}

bool isHeaderLine(const QString& line, QString* name)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith('['))
        return false;
    if (name) {
        const qsizetype close = t.indexOf(']');
        *name = trimBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
    }
    return true;
}

std::shared_ptr<Parsed> parseLines(QStringList lines)
{
    auto p = std::make_shared<Parsed>();
    p->lines = std::move(lines);
    Parsed::Section* cur = nullptr;
    for (int i = 0; i < p->lines.size(); ++i) {
        const QString& line = p->lines[i];
        QString name;
        if (isHeaderLine(line, &name)) {
            p->sections.push_back(Parsed::Section{name, i, i, {}, {}});
            const int idx = static_cast<int>(p->sections.size()) - 1;
            const QString lower = name.toLower();
            if (!p->firstSection.contains(lower))
                p->firstSection.insert(lower, idx);
            cur = &p->sections.back();
            continue;
        }
        if (!cur)
            continue;  // lines before the first header belong to no section
        cur->lastLine = i;
        if (trimBlanks(line).isEmpty())
            continue;
        const qsizetype eq = line.indexOf('=');
        Parsed::Entry e;
        e.line = i;
        if (eq < 0) {
            e.key = trimBlanks(line);
        } else {
            e.key = trimBlanks(line.left(eq));
            e.value = unquote(trimBlanks(line.mid(eq + 1)));
        }
        const QString lower = e.key.toLower();
        cur->entries.push_back(std::move(e));
        if (!cur->firstEntry.contains(lower))
            cur->firstEntry.insert(lower, static_cast<int>(cur->entries.size()) - 1);
    }
    return p;
}

// Parsed files, reused while the file's size and modification time are unchanged.
struct CacheSlot {
    qint64 size = -1;
    qint64 mtimeNs = -1;
    quint64 inode = 0;
    bool settled = false;  // modified well before it was read: a later change shows in mtime
    std::shared_ptr<const Parsed> parsed;
};
std::map<QString, CacheSlot>& cache()
{
    static std::map<QString, CacheSlot> c;
    return c;
}

bool statFile(const QString& path, CacheSlot& slot)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    slot.size = st.st_size;
    slot.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    slot.inode = st.st_ino;
    return true;
}

// The parsed file, or null when it cannot be read.
std::shared_ptr<const Parsed> loadParsed(const QString& fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    CacheSlot now;
    if (!statFile(fileName, now)) {
        cache().erase(fileName);
        return nullptr;
    }
    auto& c = cache();
    auto it = c.find(fileName);
    if (it != c.end() && it->second.settled && it->second.size == now.size
        && it->second.mtimeNs == now.mtimeNs && it->second.inode == now.inode)
        return it->second.parsed;
    const qint64 readAtNs = QDateTime::currentMSecsSinceEpoch() * 1000000LL;
    now.settled = now.mtimeNs < readAtNs - 2000000000LL;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = f.readAll();
    f.close();
    now.parsed = parseLines(splitLines(DecodeAnsi(bytes)));
    if (c.size() > 64)
        c.clear();
    c[fileName] = now;
    return now.parsed;
}

bool hasLineBreak(const QString& s) { return s.contains('\r') || s.contains('\n'); }

bool validWriteName(const QString& name)
{
    const QString t = trimBlanks(name);
    return !t.isEmpty() && !hasLineBreak(name) && IsValidIniName(name);
}

bool writeLines(const QString& fileName, const QStringList& lines)
{
    cache().erase(fileName);
    return WriteTextLines(fileName, lines);
}

// The one writer behind WriteIni, WriteIniValue and DeleteIniKey.
bool writeValue(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    try {
        if (fileName.isEmpty() || !validWriteName(section) || !validWriteName(key) || hasLineBreak(value))
            return false;
        const QString sec = trimBlanks(section);
        const QString k = trimBlanks(key);
        const bool remove = value.isNull();

        std::shared_ptr<const Parsed> p;
        if (QFile::exists(fileName)) {
            p = loadParsed(fileName);
            if (!p)
                return false;  // exists but unreadable: leave it alone
        }
        if (!p) {
            if (remove)
                return true;
            return writeLines(fileName, {QLatin1Char('[') + sec + QLatin1Char(']'), k + '=' + value});
        }

        QStringList lines = p->lines;
        const Parsed::Section* s = p->find(sec);
        if (!s) {
            if (remove)
                return true;
            lines << QLatin1Char('[') + sec + QLatin1Char(']') << k + '=' + value;
            return writeLines(fileName, lines);
        }
        auto it = s->firstEntry.constFind(k.toLower());
        if (it != s->firstEntry.constEnd()) {
            const Parsed::Entry& e = s->entries[static_cast<size_t>(*it)];
            if (remove)
                lines.removeAt(e.line);
            else
                lines[e.line] = e.key + '=' + value;
            return writeLines(fileName, lines);
        }
        if (remove)
            return true;
        // After the section's last entry, so blank lines before the next header stay there.
        const int after = s->entries.empty() ? s->headerLine : s->entries.back().line;
        lines.insert(after + 1, k + '=' + value);
        return writeLines(fileName, lines);
    } catch (...) {
        return false;
    }
}

// The line table of the file parser.
QStringList& lineTable()
{
    static QStringList t;
    return t;
}

} // namespace

// ---- IniSnapshot

IniSnapshot IniSnapshot::Load(const QString& fileName)
{
    IniSnapshot s;
    s.parsed_ = loadParsed(fileName);
    s.open_ = static_cast<bool>(s.parsed_);
    return s;
}

QString IniSnapshot::value(const QString& section, const QString& key) const
{
    if (!parsed_)
        return QString();
    const Parsed::Entry* e = parsed_->find(section, key);
    return e ? e->value.left(kReadIniCap) : QString();
}

bool IniSnapshot::hasSection(const QString& section) const
{
    return parsed_ && parsed_->find(section);
}

QStringList IniSnapshot::sectionNames() const
{
    QStringList out;
    if (!parsed_)
        return out;
    for (const auto& s : parsed_->sections)
        if (parsed_->firstSection.value(s.name.toLower()) == &s - parsed_->sections.data())
            out << s.name;
    return out;
}

QStringList IniSnapshot::keyNames(const QString& section) const
{
    QStringList out;
    if (!parsed_)
        return out;
    if (const Parsed::Section* s = parsed_->find(section))
        for (const auto& e : s->entries)
            out << e.key;
    return out;
}

// ---- ReadIni / WriteIni

QString ReadIni(const QString& section, const QString& key, const QString& defaultValue,
                const QString& fileName)
{
    QString value;
    try {
        value = IniSnapshot::Load(fileName).value(section, key);
    } catch (...) {
        value.clear();
    }
    if (!defaultValue.isEmpty() && trimSpaces(value).isEmpty()) {
        WriteIni(section, key, defaultValue, fileName);
        return defaultValue;
    }
    return value;
}

QString ReadIni(const QString& section, int key, const QString& defaultValue, const QString& fileName)
{
    return ReadIni(section, QString::number(key), defaultValue, fileName);
}
QString ReadIni(int section, const QString& key, const QString& defaultValue, const QString& fileName)
{
    return ReadIni(QString::number(section), key, defaultValue, fileName);
}
QString ReadIni(int section, int key, const QString& defaultValue, const QString& fileName)
{
    return ReadIni(QString::number(section), QString::number(key), defaultValue, fileName);
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    return writeValue(section, key, value, fileName);
}
bool WriteIni(const QString& section, int key, const QString& value, const QString& fileName)
{
    return writeValue(section, QString::number(key), value, fileName);
}
bool WriteIni(int section, const QString& key, const QString& value, const QString& fileName)
{
    return writeValue(QString::number(section), key, value, fileName);
}
bool WriteIni(int section, int key, const QString& value, const QString& fileName)
{
    return writeValue(QString::number(section), QString::number(key), value, fileName);
}

bool DeleteIniKey(const QString& section, const QString& key, const QString& fileName)
{
    return writeValue(section, key, QString(), fileName);
}

bool WriteIniValue(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    return writeValue(section, key, value, fileName);
}

QString ReadIniParsed(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName)
{
    const QString value = GetIniValue(section, key, QString(), fileName);
    if (!value.isEmpty() || defaultValue.isEmpty())
        return value;
    WriteIniValue(section, key, defaultValue, fileName);
    return defaultValue;
}

// ---- The file parser

bool IsValidIniName(const QString& name)
{
    return !name.contains('[') && !name.contains(']') && !name.contains('=');
}

void LoadIniFile(const QString& fileName)
{
    QStringList& t = lineTable();
    t.clear();
    if (fileName.isEmpty())
        return;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = splitLines(DecodeAnsi(f.readAll()));
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith('['))
            t << QString(QLatin1String(""));
        t << line;
    }
}

int LineCount()
{
    return static_cast<int>(lineTable().size());
}

QString LineEntry(int entry)
{
    const QStringList& t = lineTable();
    return (entry >= 1 && entry <= t.size()) ? t[entry - 1] : QString();
}

bool FindLine(int& entry, const QString& prefix, bool stopAtSection)
{
    const QStringList& t = lineTable();
    for (int i = std::max(entry + 1, 1); i <= t.size(); ++i) {
        const QString& line = t[i - 1];
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            entry = i;
            return true;
        }
        if (stopAtSection && line.startsWith('['))
            return false;
    }
    return false;
}

QString GetIniValue(const QString& section, const QString& key, const QString& defaultValue,
                    const QString& fileName)
{
    try {
        if (!IsValidIniName(section) || !IsValidIniName(key))
            return defaultValue;
        LoadIniFile(fileName);
        int entry = 0;
        if (!FindLine(entry, QLatin1Char('[') + section + QLatin1Char(']'), false))
            return defaultValue;
        if (!FindLine(entry, key + QLatin1Char('='), true))
            return defaultValue;
        const QString line = LineEntry(entry);
        return line.mid(line.indexOf('=') + 1);
    } catch (...) {
        return defaultValue;
    }
}

} // namespace ixo
