/*
 * Converts draw dates between a draw file's day/month order and the order the user chose to see,
 * which is kept in the per-user settings under Settings/DateFormatChoice. DateOrderOf reduces each
 * accepted pattern to one of two canonical orders. ReadDrawDate parses in the file's order and
 * WriteDrawDate writes two-digit years. ShownDrawDate chains the two only when the orders differ.
 */
#include "core/date_choice.h"

#include <QStringList>

#include "core/core_state.h"
#include "platform/settings_store.h"

namespace ixo {

QString DateOrderOf(const QString& format)
{
    const QString f = format.trimmed().toUpper();
    if (f == QLatin1String("DD/MM/YY") || f == QLatin1String("DD/MM/YYYY"))
        return QStringLiteral("DD/MM/YY");
    if (f == QLatin1String("MM/DD/YY") || f == QLatin1String("MM/DD/YYYY"))
        return QStringLiteral("MM/DD/YY");
    return QString();
}

QString DateFormatChoice()
{
    const QString v = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("DateFormatChoice"));
    // Only the two canonical texts count, so any other stored text reads as no choice.
    return v == QLatin1String("DD/MM/YY") || v == QLatin1String("MM/DD/YY") ? v : QString();
}

void SaveDateFormatChoice(const QString& format)
{
    // A format DateOrderOf does not recognise is saved as an empty text, which later reads as no
    // choice.
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("DateFormatChoice"),
                          DateOrderOf(format));
}

QString ShownDateOrder(const QString& fileOrder)
{
    const QString choice = DateFormatChoice();
    return choice.isEmpty() ? fileOrder : choice;
}

QDate ReadDrawDate(const QString& text, const QString& dateFormat)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QDate();
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts[i];
        if (p.isEmpty() || p.size() > 4)
            return QDate();
        bool ok = false;
        values[i] = p.toInt(&ok);
        // toInt accepts a leading sign, so a sign is refused here.
        if (!ok || p.front() == QLatin1Char('+') || p.front() == QLatin1Char('-'))
            return QDate();
    }
    int day = 0;
    int month = 0;
    int year = 0;
    int yearDigits = 0;
    // A four-digit first part means year/month/day whatever the format, so "2009/01/02" is 2
    // January 2009.
    if (parts[0].size() == 4) {
        year = values[0];
        month = values[1];
        day = values[2];
        yearDigits = 4;
    } else {
        const bool monthFirst = DateOrderOf(dateFormat) == QLatin1String("MM/DD/YY");
        day = monthFirst ? values[1] : values[0];
        month = monthFirst ? values[0] : values[1];
        year = values[2];
        yearDigits = int(parts[2].size());
    }
    // Example: "02/01/09" in DD/MM/YY gives 2 January 2009, a year "45" gives 1945, and a
    // three-digit year is refused.
    if (yearDigits <= 2)
        year += year < 30 ? 2000 : 1900;
    else if (yearDigits == 3)
        return QDate();
    const QDate d(year, month, day);
    // QDate refuses impossible days such as 31/02, which gives a null date.
    return d.isValid() ? d : QDate();
}

QString WriteDrawDate(const QDate& date, const QString& dateFormat)
{
    if (!date.isValid())
        return QString();
    const bool monthFirst = DateOrderOf(dateFormat) == QLatin1String("MM/DD/YY");
    return date.toString(monthFirst ? QStringLiteral("MM/dd/yy") : QStringLiteral("dd/MM/yy"));
}

QString ShownDrawDate(const QString& fileDate, const QString& fileFormat, const QString& shownFormat)
{
    const QString shown = DateOrderOf(shownFormat);
    if (shown.isEmpty() || shown == DateOrderOf(fileFormat))
        return fileDate;   // shown as the file holds it
    const QDate d = ReadDrawDate(fileDate, fileFormat);
    return d.isValid() ? WriteDrawDate(d, shown) : fileDate;
}

} // namespace ixo
