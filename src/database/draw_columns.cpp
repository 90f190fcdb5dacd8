#include "database/draw_columns.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <QHashFunctions>
#include <cstring>
#include <algorithm>
#include <vector>

#include "core/file_access.h"
#include "core/text_files.h"
#include "database/draw_file.h"

namespace ixo {

namespace {

constexpr uint8_t kNone = 0xFF;  // no part in this cell
// Row flags.
constexpr uint16_t kHasDate = 1;
constexpr uint16_t kEndsWithDate = 2;  // the line ends at its date: the info line adds the weekday
constexpr uint16_t kOdd = 4;           // read the slow way; texts kept in OddRow
constexpr uint16_t kUnsorted = 8;      // main numbers not in ascending order in the line
// How the date is written: one-digit first or second field, four-digit year,
// separator ("/" none of the bits, "-" or ".").
constexpr uint16_t kDateShortA = 16;
constexpr uint16_t kDateShortB = 32;
constexpr uint16_t kDateLongYear = 64;
constexpr uint16_t kDateDash = 128;
constexpr uint16_t kDateDot = 256;
constexpr uint16_t kOwnInfo = 512;  // the info line differs from the one the numbers make; kept as text

// A row whose parts are not all short numbers: its texts as the parser made them.
struct OddRow {
    std::array<QString, 17> slot;
    QString info;
    std::array<int64_t, 15> value{};
    uint16_t present = 0;  // bit k: slot k holds a part
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Letters the line cleaning removes (those of the English weekday abbreviations), either case.
bool IsWeekdayLetter(char c)
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (const char* l = "adefhiomnrstuw"; *l; ++l) {
            t[static_cast<unsigned char>(*l)] = true;
            t[static_cast<unsigned char>(*l - 32)] = true;
        }
        return t;
    }();
    return table[static_cast<unsigned char>(c)];
}

// The field reader over bytes (the separators are ASCII, which Windows-1252 and
// UTF-8 keep as they are, so the fields are those of the decoded text): fn(begin, end, line) with
// the file line number of the field's start, until fn returns false. A field
// that begins with a digit is first offered to fast(begin, dataEnd, line), which may
// take the whole line: it returns where the line ends ('\r', '\n' or dataEnd),
// or nullptr to leave the field to fn.
template <class Fast, class Fn>
void ForEachByteField(const char* d, qsizetype size, Fast&& fast, Fn&& fn)
{
    qsizetype i = 0;
    int line = 1;
    auto atLineEnd = [&](qsizetype p) { return p < size && (d[p] == '\r' || d[p] == '\n'); };
    auto skipLineEnd = [&](qsizetype& p) {
        bool any = false;
        if (p < size && d[p] == '\r') {
            ++p;
            any = true;
        }
        if (p < size && d[p] == '\n') {
            ++p;
            any = true;
        }
        line += any ? 1 : 0;
    };
    while (i < size) {
        while (i < size && d[i] == ' ')
            ++i;
        const int fieldLine = line;
        if (i >= size) {
            fn(d + i, d + i, fieldLine);  // blanks after the last line end
            return;
        }
        if (IsDigit(d[i])) {
            if (const char* stop = fast(d + i, d + size, fieldLine)) {
                i = stop - d;
                skipLineEnd(i);
                continue;
            }
        }
        const char* b;
        const char* e;
        if (d[i] == '"') {
            const qsizetype start = ++i;
            while (i < size && d[i] != '"') {
                if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= size || d[i + 1] != '\n')))
                    ++line;
                ++i;
            }
            b = d + start;
            e = d + i;
            if (i < size)
                ++i;
            while (i < size && d[i] != ',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < size && d[i] != ',' && d[i] != '\n' && d[i] != '\r')
                ++i;
            qsizetype end = i;
            while (end > start && d[end - 1] == ' ')
                --end;
            b = d + start;
            e = d + end;
        }
        if (i < size && d[i] == ',') {
            ++i;
            if (atLineEnd(i))
                skipLineEnd(i);
        } else {
            skipLineEnd(i);
        }
        if (!fn(b, e, fieldLine))
            return;
    }
}

// Julian day number of a Gregorian date; false when the date does not exist.
bool JulianDay(int y, int m, int d, int32_t& day)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1)
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0))
        return false;
    const int a = (14 - m) / 12;
    const int yy = y + 4800 - a;
    const int mm = m + 12 * a - 3;
    day = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return true;
}

// A draw line of the usual shape, read straight from its bytes: one- or two-digit
// numbers (main numbers in ascending order, then at most two more), an optional
// "NN/NN/NN" date, weekday words. False for anything else, which the general
// parser reads.
struct FastLine {
    uint8_t parts[14];
    int count = 0;
    int32_t day = 0;
    uint16_t flags = 0;
};

// A run of digits at p: its value and length (at most 4 digits read).
bool DigitRun(const char*& p, const char* e, int maxLength, int& value, int& length)
{
    value = 0;
    length = 0;
    while (p < e && IsDigit(*p)) {
        if (++length > maxLength)
            return false;
        value = value * 10 + (*p++ - '0');
    }
    return length > 0;
}

// A whole date token [b, e): d/m/y (m/d/y) with fields of one or two digits and a
// year of two or four, the separator "/", "-" or "." (the same twice).
bool ReadFastDate(const char* b, const char* e, bool monthFirst, int32_t& day, uint16_t& flags)
{
    const char* p = b;
    int a, lenA, m, lenB, y, lenY;
    if (!DigitRun(p, e, 2, a, lenA) || p >= e || (*p != '/' && *p != '-' && *p != '.'))
        return false;
    const char sep = *p++;
    if (!DigitRun(p, e, 2, m, lenB) || p >= e || *p != sep)
        return false;
    ++p;
    if (!DigitRun(p, e, 4, y, lenY) || lenY == 1 || lenY == 3 || p != e)
        return false;
    if (lenY == 2)
        y += y < 30 ? 2000 : 1900;
    else if (y == 0)
        return false;
    if (!JulianDay(y, monthFirst ? a : m, monthFirst ? m : a, day))
        return false;
    flags = (lenA == 1 ? kDateShortA : 0) | (lenB == 1 ? kDateShortB : 0) | (lenY == 4 ? kDateLongYear : 0) |
            (sep == '-' ? kDateDash : sep == '.' ? kDateDot : 0);
    return true;
}

// Reads the line that starts at p up to its end ('\r', '\n' or e); returns
// where it ends, or nullptr when the line is not of the usual shape.
const char* ReadFastLine(const char* p, const char* e, int pick, bool monthFirst, FastLine& out)
{
    int n = 0;
    bool haveDate = false;
    bool afterDate = false;  // a tab or a word follows the date
    uint16_t dateFlags = 0;
    while (true) {
        while (p < e && *p == ' ')
            ++p;
        if (p == e || *p == '\r' || *p == '\n')
            break;
        // The usual part first: two digits and a blank.
        if (e - p > 2 && IsDigit(p[0]) && IsDigit(p[1]) && p[2] == ' ' && !haveDate) {
            if (n == pick + 2)
                return nullptr;
            out.parts[n++] = static_cast<uint8_t>((p[0] - '0') * 10 + (p[1] - '0'));
            p += 3;
            continue;
        }
        if (*p == '\t') {
            afterDate = haveDate;
            ++p;
            continue;
        }
        if (IsDigit(*p)) {
            if (haveDate)
                return nullptr;  // a part after the date
            const char* s = p;
            while (p < e && IsDigit(*p))
                ++p;
            if (p < e && (*p == '/' || *p == '-' || *p == '.')) {
                while (p < e && !(IsBlank(*p) || *p == '\r' || *p == '\n'))
                    ++p;
                if (!ReadFastDate(s, p, monthFirst, out.day, dateFlags))
                    return nullptr;
                haveDate = true;
                continue;
            }
            if (p < e && !(IsBlank(*p) || *p == '\r' || *p == '\n'))
                return nullptr;
            const qsizetype len = p - s;
            if (len > 2 || n == pick + 2)
                return nullptr;
            out.parts[n++] = static_cast<uint8_t>(len == 1 ? s[0] - '0' : (s[0] - '0') * 10 + (s[1] - '0'));
        } else {
            // A word the cleaning removes whole.
            while (p < e && !(IsBlank(*p) || *p == '\r' || *p == '\n')) {
                if (!IsWeekdayLetter(*p))
                    return nullptr;
                ++p;
            }
            afterDate = haveDate;
        }
    }
    if (n < pick)
        return nullptr;
    out.count = n;
    out.flags = haveDate ? (kHasDate | dateFlags | (afterDate ? 0 : kEndsWithDate)) : 0;
    for (int k = 1; k < pick; ++k)
        if (out.parts[k] < out.parts[k - 1])
            out.flags |= kUnsorted;
    return p;
}

QString InfoItem(const ParsedDrawLine& line)
{
    QString item = line.parts.join(u' ');
    if (line.endsWithDate)
        item += u' ' + line.slot[16];
    if (item.contains(QLatin1String("xx"))) {
        item.remove(QStringLiteral("xx"));
        while (item.contains(QStringLiteral("  ")))
            item.replace(QStringLiteral("  "), QStringLiteral(" "));
        item = item.trimmed();
    }
    return item;
}

QString DateTextOf(int64_t day, bool monthFirst, uint16_t flags)
{
    const QDate date = QDate::fromJulianDay(day);
    const int a = monthFirst ? date.month() : date.day();
    const int b = monthFirst ? date.day() : date.month();
    const char16_t sep = (flags & kDateDash) ? u'-' : (flags & kDateDot) ? u'.' : u'/';
    char16_t text[10];
    int n = 0;
    auto put = [&](int v, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            text[n + i] = char16_t(u'0' + v % 10);
            v /= 10;
        }
        n += digits;
    };
    put(a, (flags & kDateShortA) ? 1 : 2);
    text[n++] = sep;
    put(b, (flags & kDateShortB) ? 1 : 2);
    text[n++] = sep;
    if (flags & kDateLongYear)
        put(date.year(), 4);
    else
        put(date.year() % 100, 2);
    return QString(reinterpret_cast<const QChar*>(text), n);
}

} // namespace

// A draw read by the line parser whose slots are of the usual kinds: one- or
// two-digit numbers, at most two parts after the main numbers, a date the fast
// reader reads. Fills cells (stride bytes, left as kNone on failure) and out.
bool EncodeSlots(const ParsedDrawLine& line, int pick, bool monthFirst, uint8_t* cells, FastLine& out)
{
    const auto twoDigits = [](const QString& t, uint8_t& v) {
        if (t.size() != 2 || t[0] < u'0' || t[0] > u'9' || t[1] < u'0' || t[1] > u'9')
            return false;
        v = static_cast<uint8_t>((t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0'));
        return true;
    };
    out.flags = 0;
    out.day = 0;
    for (int k = 1; k <= 14; ++k) {
        const QString& t = line.slot[static_cast<size_t>(k)];
        if (t.isEmpty())
            continue;
        if (k > pick + 2 || !twoDigits(t, cells[k - 1])) {
            std::fill(cells, cells + pick + 2, kNone);
            return false;
        }
    }
    const QString& date = line.slot[15];
    if (!date.isEmpty()) {
        QByteArray ascii;
        for (QChar c : date) {
            if (c.unicode() > 127)
                return std::fill(cells, cells + pick + 2, kNone), false;
            ascii += static_cast<char>(c.unicode());
        }
        uint16_t dateFlags = 0;
        if (!ReadFastDate(ascii.constData(), ascii.constData() + ascii.size(), monthFirst, out.day, dateFlags))
            return std::fill(cells, cells + pick + 2, kNone), false;
        out.flags = kHasDate | dateFlags | (line.endsWithDate ? kEndsWithDate : 0);
    }
    // The main numbers as the line holds them (the slots hold them sorted).
    for (int k = 0; k < pick; ++k) {
        uint8_t v = 0;
        twoDigits(line.parts.value(k), v);
        out.parts[k] = v;
        if (v != cells[k])
            out.flags |= kUnsorted;
    }
    return true;
}

struct DrawColumns::Data {
    DrawReadOptions options;
    DrawReadFacts facts;
    int stride = 2;  // Pick + 2 bytes per row
    int rows = 0;
    std::vector<uint8_t> cells;  // per row: sorted main numbers, part Pick+1, part Pick+2 (kNone: absent)
    std::vector<int32_t> days;   // Julian day of the date, 0 when none
    std::vector<uint16_t> flags;
    std::vector<int32_t> unsortedRows;               // rows whose main numbers the line holds out of order
    std::vector<std::array<uint8_t, 12>> lineOrder;  // their main numbers in line order
    std::vector<int32_t> oddRows;  // row numbers of the odd rows, ascending
    std::vector<OddRow> odd;
    std::vector<int32_t> infoRows;  // rows whose info line is kept as text, ascending
    std::vector<QString> infoTexts;

    // The info line the numbers and the date make.
    QString numberInfo(int row) const;

    const OddRow* oddRow(int row) const
    {
        const auto it = std::lower_bound(oddRows.begin(), oddRows.end(), row);
        return it != oddRows.end() && *it == row ? &odd[static_cast<size_t>(it - oddRows.begin())] : nullptr;
    }
    const uint8_t* lineOrderOf(int row) const
    {
        const auto it = std::lower_bound(unsortedRows.begin(), unsortedRows.end(), row);
        return lineOrder[static_cast<size_t>(it - unsortedRows.begin())].data();
    }
    const uint8_t* rowCells(int row) const { return cells.data() + static_cast<size_t>(row) * stride; }
};

DrawColumns::DrawColumns() : d_(std::make_shared<const Data>()) {}

DrawColumns DrawColumns::Read(const QByteArray& bytes, const DrawReadOptions& options)
{
    return Read(bytes, options, nullptr);
}

DrawColumns DrawColumns::Read(const QByteArray& bytes, const DrawReadOptions& options, RowSpans* rowSpans)
{
    auto d = std::make_shared<Data>();
    d->options = options;
    const int pick = options.pick;
    const bool pickOk = pick >= 1 && pick <= 12;
    d->stride = std::max(pick, 0) + 2;
    // Rows expected from the size of a usual line (the vectors grow past it if need be).
    const size_t estimate = static_cast<size_t>(bytes.size()) / static_cast<size_t>(3 * std::max(pick, 1) + 10) + 16;

    const QLatin1String marker(kDrawStartMarker);
    bool inSection = false;
    bool seenMarker = false;
    bool allSkippedFit = true;
    bool afterEnd = false;  // a blank line ended the list; what follows is only counted
    int lastSkippedLine = 0;
    int lastKeptOutLine = 0;
    int lastUnreadLine = 0;
    DrawReadFacts& facts = d->facts;
    const auto keepOut = [&](int line) {
        if (line != lastKeptOutLine) {
            if (facts.keptOutLines++ == 0)
                facts.firstKeptOutLine = line;
            lastKeptOutLine = line;
        }
    };
    QString buffer;
    FastLine fast;
    // Rows are written in place; the columns grow when the estimate falls short.
    const size_t stride = static_cast<size_t>(d->stride);
    size_t capacity = estimate;
    d->cells.assign(capacity * stride, kNone);
    d->days.assign(capacity, 0);
    d->flags.assign(capacity, 0);
    auto reserveRow = [&] {
        if (static_cast<size_t>(d->rows) == capacity) {
            capacity *= 2;
            d->cells.resize(capacity * stride, kNone);
            d->days.resize(capacity, 0);
            d->flags.resize(capacity, 0);
        }
        return static_cast<size_t>(d->rows);
    };
    auto readFast = [&](const char* b, const char* end, int line) -> const char* {
        if (!inSection || afterEnd || !pickOk)
            return nullptr;
        const size_t row = reserveRow();
        fast.count = 0;
        fast.day = 0;
        const char* stop = ReadFastLine(b, end, pick, options.monthFirst, fast);
        if (!stop)
            return nullptr;
        if (options.highest > 0 && *std::max_element(fast.parts, fast.parts + pick) > options.highest) {
            keepOut(line);
            return stop;
        }
        uint8_t* cells = d->cells.data() + row * stride;
        std::memcpy(cells, fast.parts, static_cast<size_t>(fast.count));
        if (fast.flags & kUnsorted) {
            std::array<uint8_t, 12> order{};
            std::copy(fast.parts, fast.parts + pick, order.begin());
            d->unsortedRows.push_back(static_cast<int32_t>(row));
            d->lineOrder.push_back(order);
            std::stable_sort(cells, cells + pick);
        }
        d->days[row] = fast.day;
        d->flags[row] = fast.flags;
        ++d->rows;
        facts.lastRowBegin = b - bytes.constData();
        facts.lastRowEnd = stop - bytes.constData();
        if (rowSpans)
            rowSpans->emplace_back(facts.lastRowBegin, facts.lastRowEnd);
        return stop;
    };
    const auto addSpan = [&](const char* b, const char* e) {
        facts.lastRowBegin = b - bytes.constData();
        facts.lastRowEnd = e - bytes.constData();
        if (rowSpans)
            rowSpans->emplace_back(facts.lastRowBegin, facts.lastRowEnd);
    };
    // The text starts past the byte order marks; spans stay offsets into bytes.
    const qsizetype textStart = TextStart(bytes);
    ForEachByteField(bytes.constData() + textStart, bytes.size() - textStart, readFast,
                     [&](const char* b, const char* e, int line) {
        if (!inSection) {
            if (e - b == marker.size()) {
                const QString field = DecodeText(QByteArrayView(b, e - b));
                const bool exact = field == marker;
                if (exact || field.compare(marker, Qt::CaseInsensitive) == 0) {
                    if (!seenMarker)
                        d->facts.firstStartExact = exact;
                    seenMarker = true;
                    inSection = exact || options.anyCaseStart;
                    d->facts.startFound = inSection;
                }
            }
            return true;
        }
        const QString field = DecodeText(QByteArrayView(b, e - b));
        const bool blank = QStringView(field).trimmed().isEmpty();
        if (afterEnd) {
            // Lines a blank line left unread, up to the end marker.
            if (!blank && IsDrawListEnd(field))
                return false;
            if (!blank && line != lastUnreadLine) {
                ++facts.unreadLines;
                lastUnreadLine = line;
            }
            return true;
        }
        if (IsDrawListEnd(field)) {
            if (!blank)
                return false;
            afterEnd = true;
            facts.endLine = line;
            return true;
        }
        ParsedDrawLine parsed = ParseDrawLine(QStringView(field), pick, options.monthFirst, buffer);
        if (parsed.isDraw && options.highest > 0 && pickOk) {
            bool above = false;
            for (int k = 1; k <= pick; ++k)
                above = above || LeadingWholeNumber(parsed.slot[k]) > options.highest;
            if (above) {
                keepOut(line);
                return true;
            }
        }
        if (!parsed.isDraw) {
            if (line != lastSkippedLine) {
                if (d->facts.skippedLines++ == 0)
                    d->facts.firstSkippedLine = line;
                lastSkippedLine = line;
            }
            if (allSkippedFit)
                allSkippedFit = pick >= 2 && ScanDrawLine(QStringView(field), pick - 1, options.monthFirst, buffer).isDraw;
            return true;
        }
        if (pickOk) {
            const size_t row = reserveRow();
            uint8_t* cells = d->cells.data() + row * stride;
            if (EncodeSlots(parsed, pick, options.monthFirst, cells, fast)) {
                if (fast.flags & kUnsorted) {
                    std::array<uint8_t, 12> order{};
                    std::copy(fast.parts, fast.parts + pick, order.begin());
                    d->unsortedRows.push_back(static_cast<int32_t>(row));
                    d->lineOrder.push_back(order);
                }
                d->days[row] = fast.day;
                d->flags[row] = fast.flags;
                ++d->rows;
                addSpan(b, e);
                QString info = InfoItem(parsed);
                if (info != d->numberInfo(static_cast<int>(row))) {
                    d->flags[row] |= kOwnInfo;
                    d->infoRows.push_back(static_cast<int32_t>(row));
                    d->infoTexts.push_back(std::move(info));
                }
                return true;
            }
        }
        OddRow odd;
        for (int k = 1; k <= 14; ++k) {
            if (!parsed.slot[k].isEmpty())
                odd.present |= uint16_t(1u << k);
            odd.value[k] = LeadingWholeNumber(parsed.slot[k]);
        }
        int32_t day = 0;
        if (!parsed.slot[15].isEmpty())
            if (const auto date = ParseDrawDate(parsed.slot[15], options.monthFirst))
                day = static_cast<int32_t>(date->toJulianDay());
        odd.info = InfoItem(parsed);
        odd.slot = std::move(parsed.slot);
        const size_t row = reserveRow();
        d->days[row] = day;
        d->flags[row] = kOdd | (odd.slot[15].isEmpty() ? 0 : kHasDate);
        d->oddRows.push_back(d->rows);
        d->odd.push_back(std::move(odd));
        ++d->rows;
        addSpan(b, e);
        return true;
    });
    d->facts.skippedFitOneLess = d->facts.skippedLines > 0 && allSkippedFit;
    d->cells.resize(static_cast<size_t>(d->rows) * stride);
    d->days.resize(static_cast<size_t>(d->rows));
    d->flags.resize(static_cast<size_t>(d->rows));
    d->cells.shrink_to_fit();
    d->days.shrink_to_fit();
    d->flags.shrink_to_fit();
    return DrawColumns(std::move(d));
}

int DrawColumns::RowCount() const { return d_->rows; }

const uint8_t* DrawColumns::CompactCells(int row) const
{
    if (row < 0 || row >= d_->rows || (d_->flags[static_cast<size_t>(row)] & kOdd))
        return nullptr;
    return d_->rowCells(row);
}

const DrawReadOptions& DrawColumns::options() const { return d_->options; }
const DrawReadFacts& DrawColumns::facts() const { return d_->facts; }

bool DrawColumns::HasLongDate(int row) const
{
    if (row < 0 || row >= d_->rows)
        return false;
    const uint16_t flags = d_->flags[static_cast<size_t>(row)];
    if (!(flags & (kOdd | kDateLongYear)))
        return false;
    return Cell(row, kGridDateCell).size() > 8;
}

bool DrawColumns::IsOddRow(int row) const
{
    return row >= 0 && row < d_->rows && (d_->flags[static_cast<size_t>(row)] & kOdd);
}

QString DrawColumns::Cell(int row, int cell) const
{
    if (row < 0 || row >= d_->rows || cell < 0 || cell >= kGridCells)
        return QString();
    const Data& d = *d_;
    const int pick = d.options.pick;
    const uint16_t flags = d.flags[static_cast<size_t>(row)];
    if (flags & kOdd) {
        const OddRow& o = *d.oddRow(row);
        auto bonus = [&](bool on, int k) {
            return on && k <= 14 && !o.slot[k].isEmpty() && o.slot[k].size() < 3 ? o.slot[k] : QString();
        };
        if (cell < 12)
            return cell + 1 <= pick ? o.slot[cell + 1] : QString();
        switch (cell) {
        case kGridBonus1Cell: return bonus(d.options.bonus1, pick + 1);
        case kGridBonus2Cell: return bonus(d.options.bonus2, pick + 2);
        case kGridDateCell: return o.slot[15];
        default: return o.slot[16];
        }
    }
    const uint8_t* c = d.rowCells(row);
    if (cell < 12)
        return cell < pick ? TwoDigitText(c[cell]) : QString();
    switch (cell) {
    case kGridBonus1Cell: return d.options.bonus1 && c[pick] != kNone ? TwoDigitText(c[pick]) : QString();
    case kGridBonus2Cell: return d.options.bonus2 && c[pick + 1] != kNone ? TwoDigitText(c[pick + 1]) : QString();
    case kGridDateCell:
        return (flags & kHasDate) ? DateTextOf(d.days[static_cast<size_t>(row)], d.options.monthFirst, flags)
                                  : QString();
    default:
        return (flags & kHasDate) ? EnglishDayName(QDate::fromJulianDay(d.days[static_cast<size_t>(row)])) : QString();
    }
}

DrawGridRow DrawColumns::Row(int row) const
{
    DrawGridRow r;
    for (int c = 0; c < kGridCells; ++c)
        r[static_cast<size_t>(c)] = Cell(row, c);
    return r;
}

std::array<QString, 17> DrawColumns::Slots(int row) const
{
    std::array<QString, 17> s;
    if (row < 0 || row >= d_->rows)
        return s;
    const Data& d = *d_;
    const uint16_t flags = d.flags[static_cast<size_t>(row)];
    if (flags & kOdd)
        return d.oddRow(row)->slot;
    const int pick = d.options.pick;
    const uint8_t* c = d.rowCells(row);
    for (int k = 1; k <= pick + 2; ++k)
        if (c[k - 1] != kNone)
            s[static_cast<size_t>(k)] = TwoDigitText(c[k - 1]);
    if (flags & kHasDate) {
        s[15] = Cell(row, kGridDateCell);
        s[16] = Cell(row, kGridDayCell);
    }
    return s;
}

QString DrawColumns::Data::numberInfo(int row) const
{
    const uint16_t f = flags[static_cast<size_t>(row)];
    const uint8_t* c = rowCells(row);
    const uint8_t* main = (f & kUnsorted) ? lineOrderOf(row) : c;
    const int pick = options.pick;
    QString item;
    item.reserve(3 * stride + 13);
    for (int k = 0; k < stride && c[k] != kNone; ++k) {
        if (k > 0)
            item += u' ';
        item += TwoDigitText(k < pick ? main[k] : c[k]);
    }
    if (f & kHasDate) {
        const int64_t day = days[static_cast<size_t>(row)];
        item += u' ';
        item += DateTextOf(day, options.monthFirst, f);
        if (f & kEndsWithDate) {
            item += u' ';
            item += EnglishDayName(QDate::fromJulianDay(day));
        }
    }
    return item;
}

QString DrawColumns::InfoLine(int row) const
{
    if (row < 0 || row >= d_->rows)
        return QString();
    const Data& d = *d_;
    const uint16_t flags = d.flags[static_cast<size_t>(row)];
    if (flags & kOdd)
        return d.oddRow(row)->info;
    if (flags & kOwnInfo) {
        const auto it = std::lower_bound(d.infoRows.begin(), d.infoRows.end(), row);
        return d.infoTexts[static_cast<size_t>(it - d.infoRows.begin())];
    }
    return d.numberInfo(row);
}

QList<QString> DrawColumns::InfoLines() const
{
    QList<QString> lines;
    lines.reserve(d_->rows);
    for (int r = 0; r < d_->rows; ++r)
        lines.append(InfoLine(r));
    return lines;
}

int64_t DrawColumns::PartValue(int row, int part) const
{
    if (row < 0 || row >= d_->rows || part < 1 || part > 14)
        return 0;
    const Data& d = *d_;
    if (d.flags[static_cast<size_t>(row)] & kOdd)
        return d.oddRow(row)->value[static_cast<size_t>(part)];
    if (part > d.stride)
        return 0;
    const uint8_t v = d.rowCells(row)[part - 1];
    return v == kNone ? 0 : v;
}

bool DrawColumns::HasPart(int row, int part) const
{
    if (row < 0 || row >= d_->rows || part < 1 || part > 14)
        return false;
    const Data& d = *d_;
    if (d.flags[static_cast<size_t>(row)] & kOdd)
        return d.oddRow(row)->present & (1u << part);
    return part <= d.stride && d.rowCells(row)[part - 1] != kNone;
}

int64_t DrawColumns::DayNumber(int row) const
{
    return row >= 0 && row < d_->rows ? d_->days[static_cast<size_t>(row)] : 0;
}

QDate DrawColumns::Date(int row) const
{
    const int64_t day = DayNumber(row);
    return day != 0 ? QDate::fromJulianDay(day) : QDate();
}

size_t DrawColumns::MemoryBytes() const
{
    const Data& d = *d_;
    size_t bytes = sizeof(Data) + d.cells.capacity() + d.days.capacity() * sizeof(int32_t) +
                   d.flags.capacity() * sizeof(uint16_t) + d.unsortedRows.capacity() * sizeof(int32_t) +
                   d.lineOrder.capacity() * 12 + d.infoRows.capacity() * sizeof(int32_t) +
                   d.infoTexts.capacity() * sizeof(QString) +
                   d.oddRows.capacity() * sizeof(int32_t) + d.odd.capacity() * sizeof(OddRow);
    return bytes;
}

// The last good load.
namespace {
struct LoadRecord {
    DrawColumns draws;
    QString path;
    DrawFileStamp stamp;
    uint64_t hash = 0;
    bool trusted = false;
    bool valid = false;
};
LoadRecord& Loaded()
{
    static LoadRecord record;
    return record;
}

int64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

DrawFileStamp StampOf(const struct stat& st)
{
    DrawFileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

// A modification this close to the read may share its time stamp with a later
// edit (file system clocks are coarse), so such a stamp is checked by content.
// Local Linux file systems stamp with the kernel tick (10 ms at most); others
// (FAT, network file systems) may round to seconds.
int64_t StampSettleNs(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:      // ext2/3/4
        case 0x58465342:  // xfs
        case 0x9123683E:  // btrfs
        case 0x01021994:  // tmpfs
        case 0x794C7630:  // overlayfs
        case 0xF2F52010:  // f2fs
            return 100'000'000;
        default:
            break;
        }
    }
    return 2'000'000'000;
}
} // namespace

const DrawColumns& LoadedDraws() { return Loaded().draws; }

void SetLoadedDraws(const DrawColumns& draws, const QString& path, const DrawFileStamp& stamp,
                    uint64_t contentHash, bool stampTrusted)
{
    LoadRecord& r = Loaded();
    r.draws = draws;
    r.path = path;
    r.stamp = stamp;
    r.hash = contentHash;
    r.trusted = stampTrusted;
    r.valid = true;
}

QString LoadedDrawsPath()
{
    const LoadRecord& r = Loaded();
    return r.valid ? r.path : QString();
}

void ClearLoadedDraws()
{
    LoadRecord& r = Loaded();
    r = LoadRecord{};
}

uint64_t DrawBytesHash(const QByteArray& bytes)
{
    return static_cast<uint64_t>(qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0x1d2c3b4a));
}

std::optional<DrawFileBytes> ReadDrawFileBytes(const QString& path)
{
    // Regular files only: opening a named pipe would wait for a writer for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    DrawFileBytes out;
    out.stamp = StampOf(st);
    out.stampTrusted = NowNs() - std::max(out.stamp.mtimeNs, out.stamp.ctimeNs) > StampSettleNs(fd);
    // Read straight into the buffer; a file that grew meanwhile is read to its end.
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype have = 0;
    while (true) {
        if (have == bytes.size())
            bytes.resize(have + std::max<qsizetype>(have / 2, 4096));
        const ssize_t got = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += got;
    }
    ::close(fd);
    bytes.truncate(have);
    out.bytes = std::move(bytes);
    return out;
}

const DrawColumns* LoadedDrawsFor(const QString& path, const DrawReadOptions& options)
{
    LoadRecord& r = Loaded();
    if (!r.valid || r.path != path)
        return nullptr;
    const DrawReadOptions& had = r.draws.options();
    if (had.pick != options.pick || had.monthFirst != options.monthFirst)
        return nullptr;
    if (options.anyCaseStart != had.anyCaseStart && !r.draws.facts().firstStartExact)
        return nullptr;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || !(StampOf(st) == r.stamp))
        return nullptr;
    if (!r.trusted) {
        const std::optional<DrawFileBytes> now = ReadDrawFileBytes(path);
        if (!now || !(now->stamp == r.stamp) || DrawBytesHash(now->bytes) != r.hash)
            return nullptr;
        r.trusted = now->stampTrusted;
    }
    return &r.draws;
}

DrawColumns DrawsOfFile(const QString& path, const DrawReadOptions& options)
{
    if (const DrawColumns* loaded = LoadedDrawsFor(path, options))
        return *loaded;
    const std::optional<DrawFileBytes> file = ReadDrawFileBytes(path);
    if (!file)
        return DrawColumns();
    return DrawColumns::Read(file->bytes, options);
}

} // namespace ixo
