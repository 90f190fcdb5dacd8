#include "database/draw_file.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "core/file_access.h"

namespace ixo {

QStringList ReadDrawFields(const QByteArray& bytes)
{
    const QString text = DecodeAnsi(bytes);
    QStringList fields;
    const qsizetype size = text.size();
    const QChar* d = text.constData();
    qsizetype i = 0;
    auto atLineEnd = [&](qsizetype p) { return p < size && (d[p] == u'\r' || d[p] == u'\n'); };
    auto skipLineEnd = [&](qsizetype& p) {
        if (p < size && d[p] == u'\r')
            ++p;
        if (p < size && d[p] == u'\n')
            ++p;
    };
    while (i < size) {
        while (i < size && d[i] == u' ')
            ++i;
        if (i >= size) {
            fields.append(QString());  // trailing blanks on the last line
            break;
        }
        QString field;
        if (d[i] == u'"') {
            const qsizetype start = ++i;
            while (i < size && d[i] != u'"')
                ++i;
            field = QString(d + start, i - start);
            if (i < size)
                ++i;
            while (i < size && d[i] != u',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < size && d[i] != u',' && !atLineEnd(i))
                ++i;
            qsizetype end = i;
            while (end > start && d[end - 1] == u' ')
                --end;
            field = QString(d + start, end - start);
        }
        if (i < size && d[i] == u',') {
            ++i;
            if (atLineEnd(i))
                skipLineEnd(i);
        } else {
            skipLineEnd(i);
        }
        fields.append(field);
    }
    return fields;
}

std::optional<QStringList> ReadDrawFileFields(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return ReadDrawFields(bytes);
}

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

std::optional<QDate> ReadDrawDate(const QString& text, bool monthFirst)
{
    const QString t = text.trimmed();
    QChar sep;
    for (QChar c : t) {
        if (c == u'/' || c == u'-' || c == u'.') {
            sep = c;
            break;
        }
    }
    if (sep.isNull())
        return std::nullopt;
    const QStringList f = t.split(sep);
    if (f.size() != 3)
        return std::nullopt;
    for (const QString& p : f)
        if (!AllDigits(p) || p.size() > 4)
            return std::nullopt;
    int y, m, dd;
    if (f[0].size() == 4) {  // yyyy-mm-dd
        if (f[1].size() > 2 || f[2].size() > 2)
            return std::nullopt;
        y = f[0].toInt();
        m = f[1].toInt();
        dd = f[2].toInt();
    } else {
        if (f[0].size() > 2 || f[1].size() > 2 || (f[2].size() != 2 && f[2].size() != 4))
            return std::nullopt;
        const int a = f[0].toInt();
        const int b = f[1].toInt();
        m = monthFirst ? a : b;
        dd = monthFirst ? b : a;
        y = f[2].toInt();
        if (f[2].size() == 2)
            y += (y < 30) ? 2000 : 1900;
    }
    const QDate date(y, m, dd);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsDrawDatePart(const QString& part, bool monthFirst)
{
    return part.size() > 4 && ReadDrawDate(part, monthFirst).has_value();
}

QString EnglishDayName(const QDate& date)
{
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    if (!date.isValid())
        return QString();
    return QString::fromLatin1(names[date.dayOfWeek() - 1]);
}

bool IsWholeNumberText(const QString& text)
{
    QStringView v(text);
    if (v.startsWith(u'-') || v.startsWith(u'+'))
        v = v.mid(1);
    return AllDigits(v);
}

int64_t LeadingWholeNumber(const QString& text)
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
        if (v > cap)
            v = cap + 1;
    }
    v = std::min<int64_t>(v, cap);
    return negative ? -v : v;
}

namespace {

// Letters of the English weekday abbreviations.
bool IsWeekdayLetter(QChar c)
{
    switch (c.unicode()) {
    case u'a': case u'd': case u'e': case u'f': case u'h': case u'i': case u'o':
    case u'm': case u'n': case u'r': case u's': case u't': case u'u': case u'w':
        return true;
    default:
        return false;
    }
}

QStringList SplitNonEmpty(const QString& s, QChar sep)
{
    QStringList out = s.split(sep, Qt::SkipEmptyParts);
    for (QString& p : out)
        p = p.trimmed();
    out.removeAll(QString());
    return out;
}

} // namespace

ParsedDrawLine ParseDrawLine(const QString& line, int pick, bool monthFirst)
{
    ParsedDrawLine r;
    QString clean;
    clean.reserve(line.size());
    for (QChar c : line) {
        if (c == u'\t')
            c = u' ';
        c = c.toLower();
        if (IsWeekdayLetter(c))
            continue;
        if (c == u' ' && (clean.isEmpty() || clean.back() == u' '))
            continue;
        clean.append(c);
    }
    QStringList parts = SplitNonEmpty(clean, u' ');
    if (parts.size() <= 3) {
        const QStringList dash = SplitNonEmpty(clean, u'-');
        if (dash.size() >= 4)
            parts = dash;
    }
    for (QString& p : parts)
        if (p.size() == 1 && p[0].isDigit())
            p.prepend(u'0');
    r.parts = parts;

    for (int j = 0; j < parts.size(); ++j) {
        const QString& p = parts[j];
        if (IsDrawDatePart(p, monthFirst)) {
            r.slot[15] = p;
            r.slot[16] = EnglishDayName(*ReadDrawDate(p, monthFirst));
            break;
        }
        if (j + 1 <= 14)
            r.slot[j + 1] = p;
    }

    if (pick >= 1 && pick <= 12) {
        bool numbers = true;
        for (int k = 1; k <= pick; ++k)
            if (!IsWholeNumberText(r.slot[k]))
                numbers = false;
        r.isDraw = numbers;
        if (numbers)
            std::stable_sort(r.slot.begin() + 1, r.slot.begin() + 1 + pick,
                         [](const QString& a, const QString& b) {
                             return LeadingWholeNumber(a) < LeadingWholeNumber(b);
                         });
    }
    return r;
}

bool IsDrawListEnd(const QString& field)
{
    const QString t = field.trimmed();
    return t.isEmpty() || t.compare(QLatin1String(kDrawEndMarker), Qt::CaseInsensitive) == 0;
}

} // namespace ixo
