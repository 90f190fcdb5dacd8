#include "core/ini.h"
#include "core/ini_lines.h"
#include "core/line_ends.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "core/run_flags.h"
#include "core/text_files.h"
#include "platform/part_files.h"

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
    QList<LineEnd> ends;  // each line's end as read (empty for lines made in memory)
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

// A value as a read returns it: at most kReadIniCap characters, cut between letters.
QString capped(const QString& value)
{
    qsizetype n = std::min<qsizetype>(value.size(), kReadIniCap);
    if (n < value.size() && n > 0 && value[n - 1].isHighSurrogate())
        --n;
    return value.left(n);
}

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

// A file's lines and the end each had.
struct SplitText {
    QStringList lines;
    QList<LineEnd> ends;
};

SplitText splitLines(const QString& text)
{
    SplitText out;
    out.lines = SplitTextLines(text, &out.ends);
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

std::shared_ptr<Parsed> parseLines(SplitText split)
{
    auto p = parseLines(std::move(split.lines));
    p->ends = std::move(split.ends);
    return p;
}

// ---- File cache
// A file's bytes (and their parse) are kept while its identity and times stay
// the same: device, inode, size, modification and change times in
// nanoseconds. Times only move in clock ticks (up to seconds on some file
// systems), so an entry whose file changed shortly before it was read may
// hide a later edit of the same size in the same tick; such an entry is read
// again every time until the file has been quiet for the racy window.
struct FileStamp {
    quint64 dev = 0;
    quint64 ino = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct CacheEntry {
    FileStamp stamp;
    qint64 readNs = 0;  // wall clock just before the bytes were read
    QByteArray bytes;   // the text, past the byte order marks
    QByteArray marks;   // the UTF-8 marks before it
    std::shared_ptr<const Parsed> parsed;  // made on first need
    quint64 lastUse = 0;
};

constexpr qsizetype kMaxCachedBytes = 4 * 1024 * 1024;
constexpr int kMaxCacheEntries = 8;
constexpr qsizetype kFirstReadBytes = 64 * 1024;
// ReadIni reads larger files from the start, as far as the key's section.
constexpr qsizetype kScanFromStartAbove = 256 * 1024;
std::atomic<qint64> racyWindowNs{2'000'000'000};
std::atomic<quint64> fileReads{0};
std::atomic<quint64> bytesRead{0};

QMutex& cacheMutex()
{
    static QMutex m;
    return m;
}

QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> c;
    return c;
}

qint64 wallNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// False when the path is not a regular file.
bool statFile(const QString& fileName, FileStamp& st)
{
    struct stat sb {};
    if (::stat(QFile::encodeName(fileName).constData(), &sb) != 0 || !S_ISREG(sb.st_mode))
        return false;
    st.dev = quint64(sb.st_dev);
    st.ino = quint64(sb.st_ino);
    st.size = qint64(sb.st_size);
    st.mtimeNs = qint64(sb.st_mtim.tv_sec) * 1'000'000'000 + sb.st_mtim.tv_nsec;
    st.ctimeNs = qint64(sb.st_ctim.tv_sec) * 1'000'000'000 + sb.st_ctim.tv_nsec;
    return true;
}

bool trusted(const CacheEntry& e, const FileStamp& now)
{
    return e.stamp == now && std::max(now.mtimeNs, now.ctimeNs) + racyWindowNs.load() < e.readNs;
}

void forget(const QString& fileName)
{
    QMutexLocker lock(&cacheMutex());
    cache().remove(fileName);
}

// The parse of a file's text bytes.
std::shared_ptr<Parsed> parseBytes(QByteArrayView bytes)
{
    return parseLines(splitLines(DecodeText(bytes)));
}

// The file's text bytes (past its UTF-8 marks, which marks receives), from the
// cache when the file is unchanged; false when it is not a readable regular
// file or not text. When parsed is given it receives the parse of those bytes
// (shared while the content stays the same).
bool fileBytes(const QString& fileName, QByteArray& out, std::shared_ptr<const Parsed>* parsed = nullptr,
               QByteArray* marks = nullptr)
{
    if (fileName.isEmpty())
        return false;
    FileStamp before;
    if (!statFile(fileName, before))
        return false;
    static quint64 useClock = 0;
    {
        QMutexLocker lock(&cacheMutex());
        auto it = cache().find(fileName);
        if (it != cache().end() && trusted(*it, before)) {
            it->lastUse = ++useClock;
            out = it->bytes;
            if (marks)
                *marks = it->marks;
            if (parsed) {
                if (!it->parsed)
                    it->parsed = parseBytes(it->bytes);
                *parsed = it->parsed;
            }
            return true;
        }
    }
    const qint64 readNs = wallNs();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    ++fileReads;
    out = f.readAll();
    bytesRead += quint64(out.size());
    f.close();
    FileStamp after;
    const bool steady = statFile(fileName, after) && after == before && after.size == out.size();
    const TextForm form = TextFormOf(out);
    const bool text = IsText(form);
    const QByteArray fileMarks = text ? TextMarks(out) : QByteArray();
    out.remove(0, fileMarks.size());
    if (marks)
        *marks = fileMarks;

    QMutexLocker lock(&cacheMutex());
    auto& c = cache();
    auto it = c.find(fileName);
    if (!text) {
        if (it != c.end())
            c.erase(it);
        return false;
    }
    if (!steady || out.size() > kMaxCachedBytes) {
        if (it != c.end())
            c.erase(it);
        if (parsed)
            *parsed = parseBytes(out);
        return true;
    }
    if (it == c.end()) {
        if (c.size() >= kMaxCacheEntries) {
            auto oldest = c.begin();
            for (auto i = c.begin(); i != c.end(); ++i)
                if (i->lastUse < oldest->lastUse)
                    oldest = i;
            c.erase(oldest);
        }
        it = c.insert(fileName, CacheEntry{});
    }
    if (it->bytes != out || it->marks != fileMarks) {
        it->bytes = out;
        it->marks = fileMarks;
        it->parsed.reset();
    }
    it->stamp = after;
    it->readNs = readNs;
    it->lastUse = ++useClock;
    if (parsed) {
        if (!it->parsed)
            it->parsed = parseBytes(it->bytes);
        *parsed = it->parsed;
    }
    return true;
}

// The parsed file, or null when it cannot be read.
std::shared_ptr<const Parsed> loadParsed(const QString& fileName)
{
    QByteArray bytes;
    std::shared_ptr<const Parsed> p;
    if (!fileBytes(fileName, bytes, &p))
        return nullptr;
    return p;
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
    return DecodeText(QByteArrayView(d + b, e - b)).toLower();
}

// One value by the same rules as the parsed file (first matching section,
// first matching key, trimmed and unquoted), scanning the bytes only as far as
// the key. Line ends and the characters looked for are ASCII, which
// Windows-1252 and UTF-8 keep as they are.
// When the bytes are only the start of the file (complete false), lines after
// the last line break are left for later; false when the answer may lie there.
bool scanValue(const QByteArray& bytes, bool complete, const QString& section, const QString& key,
               QString& out)
{
    out.clear();
    const QString wantSection = section.trimmed().toLower();
    const QString wantKey = key.trimmed().toLower();
    const char* d = bytes.constData();
    const qsizetype n = complete ? bytes.size() : WholeLinesSize(bytes);
    const QByteArrayView view(d, n);
    bool inSection = false;
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype end = LineEndIndex(view, pos);
        const qsizetype next = end + std::max<qsizetype>(1, LineEndSize(view, end));
        qsizetype b = pos, e = end;
        pos = next;
        trimByteRange(d, b, e);
        if (b < e && d[b] == '[') {
            if (inSection)
                return true;  // only the first matching section counts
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
            return true;
        qsizetype vb = eq + 1, ve = end;
        trimByteRange(d, vb, ve);
        out = unquote(DecodeText(QByteArrayView(d + vb, ve - vb)));
        return true;
    }
    return complete;
}

// Reads an open file from its start in doubling steps until enough(bytes,
// complete) holds; complete is true once the whole file is in bytes.
template <class Enough>
void readFromStartUntil(QFile& f, QByteArray& bytes, Enough enough)
{
    ++fileReads;
    qsizetype want = kFirstReadBytes;
    for (;;) {
        const qint64 request = want - bytes.size();
        const QByteArray more = f.read(request);
        bytesRead += quint64(more.size());
        bytes += more;
        if (enough(bytes, more.size() < request || f.atEnd()))
            return;
        want *= 2;
    }
}

// One value of a large file: its bytes are read from the start only as far as
// the lookup needs (a draw file's header, not its draws).
bool scanLargeFile(const QString& fileName, const QString& section, const QString& key, QString& out)
{
    QFile f(fileName);
    if (!OpenTextFile(f))
        return false;
    QByteArray bytes;
    readFromStartUntil(f, bytes, [&](const QByteArray& b, bool complete) {
        return scanValue(b, complete, section, key, out);
    });
    return true;
}

bool hasLineBreak(const QString& s) { return s.contains('\r') || s.contains('\n'); }

bool validWriteName(const QString& name)
{
    const QString t = trimBlanks(name);
    return !t.isEmpty() && !hasLineBreak(name) && IsValidIniName(name);
}

struct Edit {
    QString section;
    QString key;
    QString value;  // null removes
};

// The bytes of each line of text bytes, without their ends, as SplitTextLines
// splits their text.
QList<QByteArrayView> byteLines(QByteArrayView bytes)
{
    QList<QByteArrayView> out;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qsizetype end = LineEndIndex(bytes, pos);
        out << bytes.sliced(pos, end - pos);
        const qsizetype size = LineEndSize(bytes, end);
        if (size == 0)
            break;
        pos = end + size;
    }
    return out;
}

// Lines under edit with the end of each; a line added takes the file's usual end.
// A line left as it was keeps its bytes (origin: its index in the file's lines).
struct EditedLines {
    QStringList lines;
    QList<LineEnd> ends;
    QList<qsizetype> origin;   // -1 for a line changed or added
    LineEnd usual = LineEnd::CrLf;

    explicit EditedLines(const Parsed& p) : lines(p.lines), ends(p.ends), usual(UsualLineEnd(p.ends))
    {
        while (ends.size() < lines.size())
            ends.append(usual);
        for (qsizetype i = 0; i < lines.size(); ++i)
            origin.append(i);
    }
    void insert(qsizetype i, const QString& line)
    {
        lines.insert(i, line);
        ends.insert(i, usual);
        origin.insert(i, -1);
    }
    void set(qsizetype i, const QString& line)
    {
        lines[i] = line;
        origin[i] = -1;
    }
    void removeAt(qsizetype i)
    {
        lines.removeAt(i);
        ends.removeAt(i);
        origin.removeAt(i);
    }
    QString text() const { return JoinTextLines(lines, ends, usual); }

    // True when a line changed or added holds a letter beyond ASCII (its bytes
    // then depend on the file's form).
    bool changesLetters() const
    {
        auto beyondAscii = [](QChar c) { return c.unicode() >= 0x80; };
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (origin[i] < 0 && std::any_of(lines[i].cbegin(), lines[i].cend(), beyondAscii))
                return true;
        return false;
    }

    // The file's new bytes in encoding (of a file read as marks and then
    // original, its lines' bytes): the lines kept as they were are copied, the
    // others written in the file's form. When the bytes are not the lines', or
    // a new line's Windows-1252 bytes would not read back as it in a
    // Windows-1252 file, the whole text is written: that file then becomes
    // UTF-8 behind a mark, every line carried over (remade tells).
    QByteArray bytes(TextEncoding encoding, QByteArrayView marks, const QList<QByteArrayView>& original,
                     bool* remade = nullptr) const
    {
        const bool ansi = encoding == TextEncoding::Ansi;
        if (remade)
            *remade = false;
        QList<QByteArray> made;  // the bytes of the lines changed or added, in order
        for (qsizetype i = 0; i < lines.size(); ++i) {
            std::optional<QByteArray> line;
            if (origin[i] < original.size()) {
                if (origin[i] >= 0)
                    continue;
                line = ansi ? AnsiBytesThatReadBack(lines[i]) : lines[i].toUtf8();
            }
            if (!line) {
                QByteArray whole = EncodeFileText(text(), encoding, marks);
                // Windows-1252 bytes never start with a mark: they would not read back.
                if (remade)
                    *remade = ansi && whole.startsWith(kUtf8Mark);
                return whole;
            }
            made << *std::move(line);
        }
        QByteArray out = marks.toByteArray();
        for (qsizetype i = 0, next = 0; i < lines.size(); ++i) {
            const qsizetype o = origin[i];
            out += o >= 0 ? original[o] : QByteArrayView(made[next++]);
            out += QByteArrayView(LineEndText(JoinedLineEnd(ends, i, lines.size(), usual)));
        }
        return out;
    }
};

// Applies one edit to the lines (p is their parse); true when a line changed.
bool applyEdit(EditedLines& edited, const Parsed& p, const Edit& e)
{
    QStringList& lines = edited.lines;
    const QString sec = trimBlanks(e.section);
    const QString k = trimBlanks(e.key);
    const bool remove = e.value.isNull();
    const Parsed::Section* s = p.find(sec);
    if (!s) {
        if (remove)
            return false;
        edited.insert(lines.size(), QLatin1Char('[') + sec + QLatin1Char(']'));
        edited.insert(lines.size(), k + '=' + e.value);
        return true;
    }
    auto it = s->firstEntry.constFind(k.toLower());
    if (it != s->firstEntry.constEnd()) {
        const Parsed::Entry& entry = s->entries[static_cast<size_t>(*it)];
        if (remove) {
            edited.removeAt(entry.line);
            return true;
        }
        const QString line = entry.key + '=' + e.value;
        if (lines[entry.line] == line)
            return false;  // already stored as it would be written
        edited.set(entry.line, line);
        return true;
    }
    if (remove)
        return false;
    // After the section's last entry, so blank lines before the next header stay there.
    const int after = s->entries.empty() ? s->headerLine : s->entries.back().line;
    edited.insert(after + 1, k + '=' + e.value);
    return true;
}

bool validEdit(const Edit& e)
{
    return validWriteName(e.section) && validWriteName(e.key) && !hasLineBreak(e.value);
}

bool applyEditsToHead(const QString& fileName, const std::vector<Edit>& edits);

// Applies the edits to the file as it is now and replaces it once, only when
// something changed. Refused edits are skipped; false when any was refused or
// the file could not be read or written.
bool applyEdits(const QString& fileName, const std::vector<Edit>& edits, const QStringList* base = nullptr)
{
    try {
        if (fileName.isEmpty())
            return false;
        FileStamp st;
        if (!base && statFile(fileName, st) && st.size > kScanFromStartAbove)
            return applyEditsToHead(fileName, edits);
        bool ok = true;
        QByteArray marks, bytes;
        TextEncoding encoding = TextEncoding::Ansi;
        std::shared_ptr<const Parsed> p;
        if (base) {
            p = parseLines(*base);
        } else if (QFileInfo::exists(fileName)) {
            if (!fileBytes(fileName, bytes, &p, &marks) || !p)
                return false;  // exists but unreadable or no text: leave it alone
            encoding = TextEncodingOf(marks, bytes);
        } else {
            p = parseLines(QStringList());
        }
        const QStringList original = p->lines;
        EditedLines edited(*p);
        bool changed = false;
        for (const Edit& e : edits) {
            if (!validEdit(e)) {
                ok = false;
                continue;
            }
            if (applyEdit(edited, *p, e)) {
                changed = true;
                p = parseLines(edited.lines);
            }
        }
        if (!base && (!changed || (edited.lines == original && QFileInfo::exists(fileName))))
            return ok;
        forget(fileName);
        const bool written = WriteWholeFile(fileName, edited.bytes(encoding, marks, byteLines(bytes)));
        forget(fileName);
        return ok && written;
    } catch (...) {
        return false;
    }
}

// The one writer behind WriteIni, WriteIniValue and DeleteIniKey.
bool writeValue(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    return applyEdits(fileName, {Edit{section, key, value}});
}

// The line table of the file parser.
QStringList& lineTable()
{
    static QStringList t;
    return t;
}

} // namespace

// ---- IniBatch

struct IniBatch::Pending {
    std::vector<Edit> edits;
};

IniBatch::IniBatch(QString fileName) : fileName_(std::move(fileName)), pending_(std::make_unique<Pending>()) {}
IniBatch::~IniBatch() = default;

void IniBatch::write(const QString& section, const QString& key, const QString& value)
{
    pending_->edits.push_back(Edit{section, key, value});
}

void IniBatch::remove(const QString& section, const QString& key)
{
    pending_->edits.push_back(Edit{section, key, QString()});
}

bool IniBatch::commit()
{
    std::vector<Edit> edits;
    edits.swap(pending_->edits);
    return applyEdits(fileName_, edits);
}

bool WriteIniFromLines(const QString& fileName, const QStringList& lines,
                       const QList<std::pair<QString, std::pair<QString, QString>>>& writes)
{
    std::vector<Edit> edits;
    for (const auto& w : writes)
        edits.push_back(Edit{w.first, w.second.first, w.second.second});
    return applyEdits(fileName, edits, &lines);
}

int ReadCount(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 10)
        return -1;
    qint64 n = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n > INT_MAX ? -1 : int(n);
}

quint64 IniFileReadCount()
{
    return fileReads.load();
}

quint64 IniBytesReadCount()
{
    return bytesRead.load();
}

void SetIniCacheRacyWindow(qint64 ns)
{
    racyWindowNs = ns;
}

// ---- Line scanner

bool ScanIniLines(const QString& fileName, const std::function<bool(const IniLine&)>& visit, qsizetype maxLine)
{
    try {
        QFile f(fileName);
        TextForm form = TextForm::Plain;
        if (fileName.isEmpty() || !OpenTextFile(f, &form))
            return false;
        IniLine item;
        QString section;
        QByteArray line;       // the current line's bytes (cut at maxLine)
        auto deliver = [&]() {
            const QString text = DecodeText(line);
            line.clear();
            item = IniLine();
            item.text = text;
            QString name;
            if (isHeaderLine(text, &name)) {
                section = name;
                item.header = true;
                item.name = name;
            } else if (!section.isNull() && !trimBlanks(text).isEmpty()) {
                item.name = section;
                const qsizetype eq = text.indexOf('=');
                item.key = trimBlanks(eq < 0 ? text : text.left(eq));
                if (eq >= 0)
                    item.value = unquote(trimBlanks(text.mid(eq + 1)));
            }
            return visit(item);
        };
        return ReadTextLines(f, [&](QByteArrayView bytes) {
            line = bytes.toByteArray();
            return deliver();
        }, maxLine);
    } catch (...) {
        return false;
    }
}

// ---- IniSnapshot

IniSnapshot IniSnapshot::Load(const QString& fileName)
{
    IniSnapshot s;
    s.parsed_ = loadParsed(fileName);
    s.open_ = static_cast<bool>(s.parsed_);
    return s;
}

namespace {

// Where the first section named section ends in bytes (the start of the next
// header line, or the end); -1 when that may lie beyond incomplete bytes.
qsizetype sectionEnd(const QByteArray& bytes, bool complete, const QString& section)
{
    const QString want = section.trimmed().toLower();
    const char* d = bytes.constData();
    const qsizetype n = complete ? bytes.size() : WholeLinesSize(bytes);
    const QByteArrayView view(d, n);
    bool inSection = false;
    for (qsizetype pos = 0; pos < n;) {
        const qsizetype end = LineEndIndex(view, pos);
        qsizetype b = pos, e = end;
        trimByteRange(d, b, e);
        if (b < e && d[b] == '[') {
            if (inSection)
                return pos;
            qsizetype nb = b + 1, ne = nb;
            while (ne < e && d[ne] != ']')
                ++ne;
            trimByteRange(d, nb, ne);
            inSection = lowerName(d, nb, ne) == want;
        }
        pos = end + std::max<qsizetype>(1, LineEndSize(view, end));
    }
    return complete ? n : -1;
}

// Reads an open file from its start until the first sections named in
// sections have ended (all of it when one is missing); returns the bytes up to
// that point, which end at the start of a line.
QByteArray readHead(QFile& f, const QStringList& sections)
{
    QByteArray bytes;
    qsizetype end = -1;
    readFromStartUntil(f, bytes, [&](const QByteArray& b, bool complete) {
        end = 0;
        for (const QString& section : sections) {
            const qsizetype e = sectionEnd(b, complete, section);
            if (e < 0)
                return false;
            end = std::max(end, e);
        }
        return true;
    });
    bytes.truncate(end);
    return bytes;
}

// Hands the device's bytes from where it stands to its end to visit in
// pieces of about 1 MB, each cut after a line end (a longer line is handed
// whole), until visit returns false. False on a read error.
template <class Visit>
bool forEachPiece(QIODevice& device, Visit visit)
{
    constexpr qsizetype kPiece = 1 << 20;
    QByteArray buffer;
    qsizetype kept = 0;  // the start of a line the last piece did not end
    for (;;) {
        buffer.resize(kept + kPiece);
        const qint64 got = device.read(buffer.data() + kept, kPiece);
        if (got < 0)
            return false;
        const qsizetype size = kept + qsizetype(got);
        if (got == 0) {
            if (size > 0)
                visit(QByteArrayView(buffer.constData(), size));
            return true;
        }
        // The bytes kept hold no line end: only the new ones are looked at.
        qsizetype cut = size;
        while (cut > kept && buffer[cut - 1] != '\n' && buffer[cut - 1] != '\r')
            --cut;
        if (cut == kept) {
            kept = size;  // no line end yet: read on
            continue;
        }
        if (!visit(QByteArrayView(buffer.constData(), cut)))
            return true;
        kept = size - cut;
        std::memmove(buffer.data(), buffer.constData() + cut, size_t(kept));
    }
}

// The parse of a large file's first section named section (read as far as it ends).
std::shared_ptr<const Parsed> loadSectionParsed(const QString& fileName, const QString& section)
{
    QFile f(fileName);
    if (!OpenTextFile(f))
        return nullptr;
    return parseBytes(readHead(f, {section}));
}

// applyEdits for a large file (a draw file): only the lines up to the end of
// the edited sections are parsed and changed; the lines after them are copied
// through as they are. One read, one write, whole-file.
bool applyEditsToHead(const QString& fileName, const std::vector<Edit>& edits)
{
    QFile f(fileName);
    TextForm form = TextForm::Plain;
    QByteArray marks;
    if (!OpenTextFile(f, &form, &marks))
        return false;  // unreadable or no text: never written into
    const qint64 textStart = f.pos();
    bool ok = true;
    std::vector<Edit> valid;
    QStringList sections;
    for (const Edit& e : edits) {
        if (!validEdit(e)) {
            ok = false;
            continue;
        }
        valid.push_back(e);
        sections << e.section;
    }
    if (valid.empty())
        return ok;
    const QByteArray head = readHead(f, sections);
    std::shared_ptr<const Parsed> p = parseBytes(head);
    const QStringList original = p->lines;
    EditedLines edited(*p);
    bool changed = false;
    for (const Edit& e : valid) {
        if (applyEdit(edited, *p, e)) {
            changed = true;
            p = parseLines(edited.lines);
        }
    }
    if (!changed || edited.lines == original)
        return ok;
    // The form of the whole file, read through once more when a new line's
    // bytes depend on it: a valid UTF-8 file stays UTF-8 whatever its head holds.
    const qint64 restStart = textStart + head.size();
    TextEncodingScan scan(marks);
    scan.add(head);
    if (!scan.decided() && edited.changesLetters()) {
        if (!f.seek(restStart) || !forEachPiece(f, [&](QByteArrayView piece) {
                scan.add(piece);
                return !scan.decided();
            }))
            return false;
    }
    bool remade = false;
    const QByteArray headBytes = edited.bytes(scan.encoding(), marks, byteLines(head), &remade);
    if (!f.seek(restStart))
        return false;
    forget(fileName);
    bool written = false;
    if (!remade) {
        written = WriteWholeFile(fileName, headBytes, f);
    } else {
        // The file turned UTF-8 behind a mark: its other lines carried over letter for letter.
        written = ReplaceFileWith(fileName, [&](QFileDevice& out) {
            if (out.write(headBytes) != headBytes.size())
                return false;
            bool wrote = true;
            const bool read = forEachPiece(f, [&](QByteArrayView piece) {
                const QByteArray utf8 =
                    IsAscii(piece) ? QByteArray::fromRawData(piece.data(), piece.size()) : Utf8OfText(piece);
                wrote = out.write(utf8) == utf8.size();
                return wrote;
            });
            return read && wrote;
        });
    }
    forget(fileName);
    return ok && written;
}

} // namespace

IniSnapshot IniSnapshot::LoadSection(const QString& fileName, const QString& section)
{
    FileStamp st;
    if (!statFile(fileName, st))
        return IniSnapshot{};
    if (st.size <= kScanFromStartAbove)
        return Load(fileName);
    IniSnapshot s;
    try {
        s.parsed_ = loadSectionParsed(fileName, section);
        s.open_ = static_cast<bool>(s.parsed_);
    } catch (...) {
        s = IniSnapshot{};
    }
    return s;
}

QString IniSnapshot::value(const QString& section, const QString& key) const
{
    if (!parsed_)
        return QString();
    const Parsed::Entry* e = parsed_->find(section, key);
    return e ? capped(e->value) : QString();
}

QString IniSnapshot::wholeValue(const QString& section, const QString& key) const
{
    if (!parsed_)
        return QString();
    const Parsed::Entry* e = parsed_->find(section, key);
    return e ? e->value : QString();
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
        FileStamp st;
        QByteArray bytes;
        if (statFile(fileName, st) && st.size > kScanFromStartAbove)
            scanLargeFile(fileName, section, key, value);
        else if (fileBytes(fileName, bytes))
            scanValue(bytes, true, section, key, value);
        value = capped(value);
    } catch (...) {
        value.clear();
    }
    if (!defaultValue.isEmpty() && trimSpaces(value).isEmpty()) {
        WriteIni(section, key, defaultValue, fileName);
        return defaultValue;
    }
    return value;
}

QStringList ReadIniKeys(const QString& section, const QList<std::pair<QString, QString>>& keysAndDefaults,
                        const QString& fileName)
{
    QStringList values;
    std::shared_ptr<const Parsed> p;
    try {
        FileStamp st;
        if (statFile(fileName, st) && st.size > kScanFromStartAbove)
            p = loadSectionParsed(fileName, section);
        else
            p = loadParsed(fileName);
    } catch (...) {
        p.reset();
    }
    IniBatch defaults(fileName);
    bool writeBack = false;
    for (const auto& [key, def] : keysAndDefaults) {
        const Parsed::Entry* e = p ? p->find(section, key) : nullptr;
        QString value = e ? capped(e->value) : QString();
        if (!def.isEmpty() && trimSpaces(value).isEmpty()) {
            defaults.write(section, key, def);
            writeBack = true;
            value = def;
        }
        values << value;
    }
    if (writeBack)
        defaults.commit();
    return values;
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
    QByteArray bytes;
    if (!fileBytes(fileName, bytes))
        return;
    const QStringList lines = splitLines(DecodeText(bytes)).lines;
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
