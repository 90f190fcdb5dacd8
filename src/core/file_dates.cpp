/*
 * Turns Unix milliseconds into 100-ns file times and back, formats them as local year, month, day,
 * hour and minute with the locale's separators, and shifts a UTC hour into local time with a wrap
 * rule. RetFileDate finds the file and passes its time through FileTimeFromUnixMs into
 * GetFileDateString.
 */
#include "core/file_dates.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace ixo {

namespace {
// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDelta = 116444736000000000LL;
constexpr int64_t kTicksPerMs = 10000;

// The first separator character of a locale date or time format; fallback when it has none.
QChar FormatSeparator(const QString& format, QChar fallback)
{
    // Text between single quotes is literal and skipped; letters are fields and spaces padding, so
    // for "dd.MM.yyyy" the first other character, '.', is returned.
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter() && !c.isSpace())
            return c;
    }
    return fallback;
}
} // namespace

FileTime FileTimeFromUnixMs(int64_t msSinceEpoch)
{
    return msSinceEpoch * kTicksPerMs + kEpochDelta;
}

QString GetFileDateString(FileTime fileTimeUtc)
{
    if (fileTimeUtc < 0)
        return QString();
    // Floor division: the remainder test moves a negative partial millisecond down, so kEpochDelta
    // - 1 gives -1 ms, not 0.
    const int64_t ms = (fileTimeUtc - kEpochDelta) / kTicksPerMs
                       - (((fileTimeUtc - kEpochDelta) % kTicksPerMs) < 0 ? 1 : 0);
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    if (!utc.isValid())
        return QString();
    const QDateTime local = utc.toLocalTime();
    if (!local.isValid())
        return QString();
    // "/" and ":" stand for the locale's date and time separators.
    const QLocale locale;
    const QChar date = FormatSeparator(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar time = FormatSeparator(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    const QDate d = local.date();
    const QTime t = local.time();
    return QStringLiteral("%1%2%3%2%4 %5%6%7")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(date)
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(time)
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString RetFileDate(const QString& path)
{
    QFileInfo info(path);
    const QString name = info.fileName();
    // With a wildcard, hidden entries and folders match too, and the first match in name order is
    // used.
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QFileInfoList matches = info.dir().entryInfoList(
            QStringList{name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        if (matches.isEmpty())
            return QString();
        info = matches.first();
    } else if (!info.exists()) {
        return QString();
    }
    QDateTime when = info.birthTime();
    if (!when.isValid())
        when = info.lastModified();
    if (!when.isValid())
        return QString();
    return GetFileDateString(FileTimeFromUnixMs(when.toMSecsSinceEpoch()));
}

int16_t RetTimeZoneWithBias(int16_t& hour, int32_t biasMinutes)
{
    int h = hour;
    if (h == 0)
        h = 24;
    // Integer division drops a partial hour; hour 0 with bias -120 gives 24 + 2 = 26, then 2; hour
    // 3 with bias 300 gives -2, then 22.
    h -= biasMinutes / 60;
    if (h > 24)
        h -= 24;
    if (h < 1)
        h += 24;
    hour = static_cast<int16_t>(h);
    return hour;
}

int16_t RetTimeZone(int16_t& hour)
{
    // The offset in force now, whether or not the zone keeps daylight saving time.
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    // offsetFromUtc is seconds east of UTC, so UTC+1 (3600) becomes bias -60 and the hour moves
    // forward by one.
    return RetTimeZoneWithBias(hour, -offsetSeconds / 60);
}

QString ConvSeconde(int32_t seconds)
{
    // Floor rather than truncation keeps the seconds in 0..59: -61 gives -2 minutes 59 seconds,
    // 125 gives 2 and 5.
    const int64_t minutes = static_cast<int64_t>(std::floor(seconds / 60.0));
    const int64_t rest = static_cast<int64_t>(seconds) - 60 * minutes;
    return QStringLiteral("Time remaining : %1 minutes %2 secondes").arg(minutes).arg(rest);
}

} // namespace ixo
