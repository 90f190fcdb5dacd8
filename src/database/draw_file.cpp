/*
 * Turns draw file bytes into text and fields, and reads single draw lines: dates in three shapes,
 * cleaned and split lines, and main numbers sorted ascending. ScanDrawLine yields numeric values
 * per part, while ParseDrawLine yields padded text slots 1..14 plus the date in slot 15 and its
 * weekday in slot 16. Both go through CleanLine and LineParts, so they split any line into the
 * same parts. CheckDrawSection walks a file's lines with ScanIniLines and counts draw fields after
 * the exact start marker, stopping at a list end or at the first field that is no draw.
 */
#include "database/draw_file.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "core/file_access.h"
#include "core/ini_lines.h"
#include "core/text_files.h"
#include "database/draw_columns.h"

namespace ixo {

// Decoding starts at the offset TextStart gives, so the bytes before it are never part of the
// text.
QString DecodeDrawText(const QByteArray& bytes)
{
    const qsizetype start = TextStart(bytes);
    return DecodeText(QByteArrayView(bytes).sliced(start));
}

// Offsets are clamped: begin lands between the text start and the end, and end is never before
// begin, so a reversed or out-of-range span decodes as shorter or empty text instead of failing.
QString DecodeDrawSpan(const QByteArray& bytes, qsizetype begin, qsizetype end)
{
    const qsizetype start = TextStart(bytes);
    begin = std::clamp(begin, start, bytes.size());
    end = std::clamp(end, begin, bytes.size());
    return DecodeText(QByteArrayView(bytes).sliced(begin, end - begin));
}

// Nullopt only when ReadDrawFileBytes gives nothing; the bytes are otherwise decoded in full.
std::optional<QString> ReadDrawFileText(const QString& path)
{
    const std::optional<DrawFileBytes> file = ReadDrawFileBytes(path);
    if (!file)
        return std::nullopt;
    return DecodeDrawText(file->bytes);
}

namespace {
// The callback returns true, so every field ForEachDrawField yields is collected.
QStringList FieldsOf(QStringView text)
{
    QStringList fields;
    ForEachDrawField(text, [&](QStringView f) {
        fields.append(f.toString());
        return true;
    });
    return fields;
}
} // namespace

QStringList ReadDrawFields(const QByteArray& bytes) { return FieldsOf(DecodeDrawText(bytes)); }

std::optional<QStringList> ReadDrawFileFields(const QString& path)
{
    const std::optional<QString> text = ReadDrawFileText(path);
    if (!text)
        return std::nullopt;
    return FieldsOf(*text);
}

// Leading blanks are trimmed and case is ignored, so " mm/dd" also counts as month first.
bool IsMonthFirst(const QString& dateFormat)
{
    return dateFormat.trimmed().startsWith(QStringLiteral("MM"), Qt::CaseInsensitive);
}

namespace {

bool AllDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

namespace {

// Digits of v as a number; -1 when empty, not all digits or longer than 4.
int SmallNumber(QStringView v)
{
    // At most four digits, so n stays at or below 9999 and cannot overflow.
    if (v.isEmpty() || v.size() > 4)
        return -1;
    int n = 0;
    for (QChar c : v) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

// The first of '/', '-' or '.' fixes the separator, and exactly two of it must appear. A two-digit
// year below 30 gets 2000 added (07 becomes 2007), any other gets 1900 (95 becomes 1995).
std::optional<QDate> ParseDrawDate(QStringView text, bool monthFirst)
{
    const QStringView t = text.trimmed();
    qsizetype first = -1;
    QChar sep;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'/' || c == u'-' || c == u'.') {
            first = i;
            sep = c;
            break;
        }
    }
    if (first < 0)
        return std::nullopt;
    const qsizetype second = t.indexOf(sep, first + 1);
    if (second < 0 || t.indexOf(sep, second + 1) >= 0)
        return std::nullopt;
    const QStringView f0 = t.first(first);
    const QStringView f1 = t.sliced(first + 1, second - first - 1);
    const QStringView f2 = t.sliced(second + 1);
    const int a = SmallNumber(f0), b = SmallNumber(f1), c = SmallNumber(f2);
    if (a < 0 || b < 0 || c < 0)
        return std::nullopt;
    int y, m, d;
    // A four-digit first field means year first, and then month and day may have at most two
    // digits each.
    if (f0.size() == 4) {  // yyyy-mm-dd
        if (f1.size() > 2 || f2.size() > 2)
            return std::nullopt;
        y = a;
        m = b;
        d = c;
    } else {
        // Otherwise day and month come first, in the order monthFirst picks, and the year has two
        // or four digits.
        if (f0.size() > 2 || f1.size() > 2 || (f2.size() != 2 && f2.size() != 4))
            return std::nullopt;
        m = monthFirst ? a : b;
        d = monthFirst ? b : a;
        y = c;
        if (f2.size() == 2)
            y += (y < 30) ? 2000 : 1900;
    }
    // QDate rejects month 0 or 13, day 0, and days past the month's end, so such text gives
    // nullopt.
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsDrawDatePart(QStringView part, bool monthFirst)
{
    // Parts of up to four characters are never parsed as dates.
    return part.size() > 4 && ParseDrawDate(part, monthFirst).has_value();
}

// Only the shape is checked: three digit runs joined by one repeated separator, with no value
// check. Callers test this after the real parse has failed, so "99/99/99" marks a bad date.
bool IsDateShapedPart(QStringView part)
{
    int runs = 0;
    QChar sep;
    qsizetype i = 0;
    while (i < part.size()) {
        const qsizetype start = i;
        while (i < part.size() && part[i] >= u'0' && part[i] <= u'9')
            ++i;
        if (i == start)
            return false;
        ++runs;
        if (i == part.size())
            break;
        const QChar c = part[i];
        // A separator after the third run, or one that differs from the first, rejects the part.
        if ((c != u'/' && c != u'-' && c != u'.') || (runs > 1 && c != sep) || runs == 3)
            return false;
        sep = c;
        ++i;
        if (i == part.size())
            return false;
    }
    return runs == 3;
}

QString EnglishDayName(const QDate& date)
{
    static const QString names[] = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                    QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                    QStringLiteral("Sun")};
    // Qt numbers Monday as 1 through Sunday as 7, hence the index minus one; an invalid date gives
    // empty text.
    if (!date.isValid())
        return QString();
    return names[date.dayOfWeek() - 1];
}

bool IsWholeNumberText(QStringView v)
{
    // One leading sign is allowed, so "+5" counts, but a lone "-" does not because AllDigits
    // rejects the empty rest.
    if (v.startsWith(u'-') || v.startsWith(u'+'))
        v = v.sliced(1);
    return AllDigits(v);
}

// Skips spaces only (not tabs), takes one sign, then reads digits up to the first non-digit, so
// "12ab" gives 12 and text without digits gives 0. The result lies within plus or minus the int32
// maximum.
int64_t LeadingWholeNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int64_t v = 0;
    const int64_t cap = std::numeric_limits<int32_t>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        v = v * 10 + (text[i].unicode() - u'0');
        // Pinning v just above the cap keeps v * 10 inside int64 however many digits follow.
        if (v > cap)
            v = cap + 1;
    }
    v = std::min<int64_t>(v, cap);
    return negative ? -v : v;
}

namespace {

// Insertion sort: stable, and no work buffer for the few numbers of one line.
template <class It, class Less>
void StableSortSmall(It first, It last, Less less)
{
    for (It i = first; i != last; ++i) {
        auto v = std::move(*i);
        It j = i;
        while (j != first && less(v, *(j - 1))) {
            *j = std::move(*(j - 1));
            --j;
        }
        *j = std::move(v);
    }
}

// Letters of the English weekday abbreviations.
bool IsWeekdayLetter(QChar c)
{
    // CleanLine drops these letters wherever they occur, not only inside whole weekday names.
    switch (c.unicode()) {
    case u'a': case u'd': case u'e': case u'f': case u'h': case u'i': case u'o':
    case u'm': case u'n': case u'r': case u's': case u't': case u'u': case u'w':
        return true;
    default:
        return false;
    }
}

// Cleans a line into buffer: lower case, tabs to blanks, weekday letters
// removed, runs of blanks made one, no blank at either end.
bool CleanLine(QStringView line, QString& buffer)
{
    // The cleaned text is never longer than the line, so writing through data() after this resize
    // stays in bounds until the final truncate.
    buffer.resize(line.size());
    QChar* out = buffer.data();
    qsizetype n = 0;
    for (QChar c : line) {
        if (c == u'\t')
            c = u' ';
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
        else if (c.unicode() > 127)
            c = c.toLower();
        if (IsWeekdayLetter(c))
            continue;
        if (c == u' ' && (n == 0 || out[n - 1] == u' '))
            continue;
        out[n++] = c;
    }
    // The result is true when the cleaned text ended in a blank. For example, in "1 2 01/02/03
    // mon" the letters of "mon" vanish and leave the blank before them, so the function returns
    // true.
    const bool trailingBlank = n > 0 && out[n - 1] == u' ';
    while (n > 0 && out[n - 1] == u' ')
        --n;
    buffer.truncate(n);
    return trailingBlank;
}

// Splits at sep into at most `max` views, dropping empty pieces and white space at their ends.
int SplitViews(QStringView s, QChar sep, std::array<QStringView, 40>& parts)
{
    int count = 0;
    const QChar* d = s.data();
    const qsizetype size = s.size();
    qsizetype start = 0;
    // Letting start reach size handles the piece after the last separator; start = end + 1 then
    // passes size and ends the loop. The views point into s, which must outlive them.
    while (start <= size) {
        qsizetype end = start;
        while (end < size && d[end] != sep)
            ++end;
        qsizetype a = start, b = end;
        while (a < b && d[a].isSpace())
            ++a;
        while (b > a && d[b - 1].isSpace())
            --b;
        if (b > a) {
            // With all 40 entries used, later pieces are dropped.
            if (count == static_cast<int>(parts.size()))
                break;
            parts[count++] = QStringView(d + a, b - a);
        }
        start = end + 1;
    }
    return count;
}

// The parts of a cleaned line: at blanks, or at "-" when blanks give at most three
// parts and "-" gives four or more.
int LineParts(QStringView clean, std::array<QStringView, 40>& parts)
{
    int count = SplitViews(clean, u' ', parts);
    // For example, "1-2-3-4-5" is one piece at blanks but five at dashes, so the dash split wins.
    // A lone "01-02-03" gives only three dash pieces and stays one part.
    if (count <= 3) {
        std::array<QStringView, 40> dash;
        const int d = SplitViews(clean, u'-', dash);
        if (d >= 4) {
            parts = dash;
            count = d;
        }
    }
    return count;
}

} // namespace

// Parts before the first valid date fill slots 1..14, and later parts and any beyond 14 are
// ignored. A date is not needed for isDraw: it needs pick in 1..12, whole-number text in slots
// 1..pick, and no date-shaped bad part before the date.
DrawLineValues ScanDrawLine(QStringView line, int pick, bool monthFirst, QString& buffer)
{
    DrawLineValues r;
    CleanLine(line, buffer);
    std::array<QStringView, 40> parts;
    const int count = LineParts(buffer, parts);
    bool numbers = pick >= 1 && pick <= 12;
    for (int j = 0; j < count; ++j) {
        if (IsDrawDatePart(parts[j], monthFirst)) {
            r.date = parts[j];
            break;
        }
        if (IsDateShapedPart(parts[j]))
            r.badDate = true;
        if (j + 1 <= 14) {
            r.present[j + 1] = true;
            r.value[j + 1] = LeadingWholeNumber(parts[j]);
            // Only the main parts must be whole numbers; parts past pick are valued by their
            // leading digits whatever else they hold.
            if (j + 1 <= pick && !IsWholeNumberText(parts[j]))
                numbers = false;
        }
    }
    // A line with fewer than pick parts before the date leaves one of these slots absent, so it is
    // no draw.
    if (numbers)
        for (int k = 1; k <= pick; ++k)
            if (!r.present[k])
                numbers = false;
    r.isDraw = numbers && !r.badDate;
    if (numbers)
        StableSortSmall(r.value.begin() + 1, r.value.begin() + 1 + pick,
                        [](int64_t a, int64_t b) { return a < b; });
    return r;
}

// "00".."99", shared by every part that reads as one of them.
const QString& TwoDigitText(int v)
{
    // Built once on first use; v must lie in 0..99 and callers share the returned strings.
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> t;
        for (int i = 0; i < 100; ++i) {
            const char s[2] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
            t[i] = QString::fromLatin1(s, 2);
        }
        return t;
    }();
    return texts[v];
}

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A part's text: one-digit numbers padded to two digits.
QString PartText(QStringView v)
{
    if (v.size() == 1 && IsAsciiDigit(v[0]))
        return TwoDigitText(v[0].unicode() - u'0');
    if (v.size() == 2 && IsAsciiDigit(v[0]) && IsAsciiDigit(v[1]))
        return TwoDigitText((v[0].unicode() - u'0') * 10 + (v[1].unicode() - u'0'));
    // A single non-ASCII digit also gets padded. "7" becomes "07", "42" uses the shared text, and
    // "123" is copied as is.
    if (v.size() == 1 && v[0].isDigit())
        return QStringLiteral("0") + v[0];
    return v.toString();
}

} // namespace

ParsedDrawLine ParseDrawLine(QStringView line, int pick, bool monthFirst)
{
    QString clean;
    return ParseDrawLine(line, pick, monthFirst, clean);
}

ParsedDrawLine ParseDrawLine(QStringView line, int pick, bool monthFirst, QString& clean)
{
    ParsedDrawLine r;
    // The date counts as the line's end only when the cleaned line had no trailing blank, so a
    // weekday name after the date leaves endsWithDate false.
    const bool noTrailingBlank = !CleanLine(line, clean);
    std::array<QStringView, 40> views;
    const int count = LineParts(clean, views);
    r.parts.reserve(count);
    for (int j = 0; j < count; ++j)
        r.parts.append(PartText(views[j]));
    const QStringList& parts = r.parts;

    for (int j = 0; j < parts.size(); ++j) {
        const QString& p = parts[j];
        if (p.size() > 4) {
            // Padding changes only one-character parts, so this test picks the same date part that
            // ScanDrawLine does.
            if (const auto d = ParseDrawDate(p, monthFirst)) {
                r.slot[15] = p;
                r.slot[16] = EnglishDayName(*d);
                r.endsWithDate = noTrailingBlank && j == parts.size() - 1;
                break;
            }
        }
        if (IsDateShapedPart(p))
            r.badDate = true;
        if (j + 1 <= 14)
            r.slot[j + 1] = p;
    }

    // A pick outside 1..12 leaves isDraw at its default and the slots unsorted. An empty slot
    // fails IsWholeNumberText, so a short line is no draw.
    if (pick >= 1 && pick <= 12) {
        bool numbers = true;
        for (int k = 1; k <= pick; ++k)
            if (!IsWholeNumberText(r.slot[k]))
                numbers = false;
        r.isDraw = numbers && !r.badDate;
        if (numbers) {
            // Stable sort by value, each value read once.
            std::array<std::pair<int64_t, int>, 12> keys;
            for (int k = 1; k <= pick; ++k)
                keys[k - 1] = {LeadingWholeNumber(r.slot[k]), k};
            StableSortSmall(keys.begin(), keys.begin() + pick,
                            [](const auto& a, const auto& b) { return a.first < b.first; });
            std::array<QString, 12> sorted;
            for (int i = 0; i < pick; ++i)
                sorted[i] = std::move(r.slot[keys[i].second]);
            for (int i = 0; i < pick; ++i)
                r.slot[i + 1] = std::move(sorted[i]);
        }
    }
    return r;
}

bool IsDrawListEnd(QStringView field)
{
    const QStringView t = field.trimmed();
    // After trimming, either an empty field or the end marker in any case ends the list.
    return t.isEmpty() || t.compare(QLatin1String(kDrawEndMarker), Qt::CaseInsensitive) == 0;
}

bool IsDrawOfGame(QStringView field, int pick, bool monthFirst, QString& buffer)
{
    return ScanDrawLine(field, pick, monthFirst, buffer).isDraw;
}

DrawSectionCheck CheckDrawSection(const QString& path, int pick, bool monthFirst)
{
    DrawSectionCheck out;
    // Comparing a view with this marker is case-sensitive, so only the exact start marker opens
    // the section.
    const QLatin1String marker(kDrawStartMarker);
    QString buffer;
    int line = 0;
    bool inSection = false;
    out.readable = ScanIniLines(path, [&](const IniLine& l) {
        ++line;
        // Outside the section a blank line is passed over; inside it ends the whole scan, like a
        // list end.
        if (l.text.isEmpty())   // a blank line reads as an empty field
            return !inSection;
        bool more = true;
        ForEachDrawField(l.text, [&](QStringView field) {
            if (!inSection) {
                // This is an assignment, not an OR, so each field before the section is tested
                // afresh until one matches.
                inSection = field == marker;
                out.startFound = inSection;
            } else if (IsDrawListEnd(field)) {
                more = false;
            } else if (IsDrawOfGame(field, pick, monthFirst, buffer)) {
                ++out.draws;
            } else {
                // This holds the 1-based line number of the first non-draw field; setting more to
                // false stops both the field loop and the line loop.
                out.firstNonDrawLine = line;
                more = false;
            }
            return more;
        });
        return more;
    });
    return out;
}

} // namespace ixo
