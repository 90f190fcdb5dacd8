#include "core/ini.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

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

// The parsed file, or null when it cannot be read. Every call reads the file
// anew, so a change made by anyone shows at the next read.
std::shared_ptr<const Parsed> loadParsed(const QString& fileName)
{
    if (fileName.isEmpty())
        return nullptr;
    QFile f(fileName);
    if (!QFileInfo(fileName).isFile() || !f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = f.readAll();
    f.close();
    return parseLines(splitLines(DecodeAnsi(bytes)));
}

bool isBlankByte(char c) { return c == ' ' || c == '\t'; }

// [b, e) without the blanks at both ends.
void trimByteRange(const char* d, qsizetype& b, qsizetype& e)
{
    while (b < e && isBlankByte(d[b]))
        ++b;
    while (e > b && isBlankByte(d[e - 1]))
        --e;
}

QString lowerName(const char* d, qsizetype b, qsizetype e)
{
    return DecodeAnsi(QByteArray::fromRawData(d + b, e - b)).toLower();
}

// One value by the same rules as the parsed file (first matching section,
// first matching key, trimmed and unquoted), scanning the bytes only as far as
// the key. Line ends and the characters looked for are ASCII, which
// Windows-1252 keeps as they are.
QString scanValue(const QByteArray& bytes, const QString& section, const QString& key)
{
    const QString wantSection = section.trimmed().toLower();
    const QString wantKey = key.trimmed().toLower();
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    bool inSection = false;
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && d[end] != '\r' && d[end] != '\n')
            ++end;
        const qsizetype next = (end < n && d[end] == '\r' && end + 1 < n && d[end + 1] == '\n') ? end + 2 : end + 1;
        qsizetype b = pos, e = end;
        pos = next;
        trimByteRange(d, b, e);
        if (b < e && d[b] == '[') {
            if (inSection)
                return QString();  // only the first matching section counts
            qsizetype nb = b + 1, ne = nb;
            while (ne < e && d[ne] != ']')
                ++ne;
            trimByteRange(d, nb, ne);
            inSection = lowerName(d, nb, ne) == wantSection;
            continue;
        }
        if (!inSection || b == e)
            continue;
        qsizetype eq = b;
        while (eq < e && d[eq] != '=')
            ++eq;
        qsizetype kb = b, ke = eq;
        trimByteRange(d, kb, ke);
        if (lowerName(d, kb, ke) != wantKey)
            continue;
        if (eq >= e)
            return QString();
        qsizetype vb = eq + 1, ve = end;
        trimByteRange(d, vb, ve);
        return unquote(DecodeAnsi(QByteArray::fromRawData(d + vb, ve - vb)));
    }
    return QString();
}

bool hasLineBreak(const QString& s) { return s.contains('\r') || s.contains('\n'); }

bool validWriteName(const QString& name)
{
    const QString t = trimBlanks(name);
    return !t.isEmpty() && !hasLineBreak(name) && IsValidIniName(name);
}

bool writeLines(const QString& fileName, const QStringList& lines)
{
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
        QFile f(fileName);
        if (!fileName.isEmpty() && QFileInfo(fileName).isFile() && f.open(QIODevice::ReadOnly))
            value = scanValue(f.readAll(), section, key).left(kReadIniCap);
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
