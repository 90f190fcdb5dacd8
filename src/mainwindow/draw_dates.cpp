#include "mainwindow/draw_dates.h"

#include <QStringList>

#include "core/date_choice.h"

namespace ixo {

QString NormalisedDateFormat(const QString& format)
{
    return DateOrderOf(format);
}

QString GameDateOrder(const QString& headerFormat, const QString& currentFormat)
{
    QString order = NormalisedDateFormat(headerFormat);
    if (order.isEmpty())
        order = NormalisedDateFormat(currentFormat);
    if (order.isEmpty())
        order = QStringLiteral("DD/MM/YY");
    return order;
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
        if (!ok || p.front() == QLatin1Char('+') || p.front() == QLatin1Char('-'))
            return QDate();
    }
    int day = 0;
    int month = 0;
    int year = 0;
    int yearDigits = 0;
    if (parts[0].size() == 4) {
        year = values[0];
        month = values[1];
        day = values[2];
        yearDigits = 4;
    } else {
        const bool monthFirst = NormalisedDateFormat(dateFormat) == QLatin1String("MM/DD/YY");
        day = monthFirst ? values[1] : values[0];
        month = monthFirst ? values[0] : values[1];
        year = values[2];
        yearDigits = int(parts[2].size());
    }
    if (yearDigits <= 2)
        year += year < 30 ? 2000 : 1900;
    else if (yearDigits == 3)
        return QDate();
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

QString WriteDrawDate(const QDate& date, const QString& dateFormat)
{
    if (!date.isValid())
        return QString();
    const bool monthFirst = NormalisedDateFormat(dateFormat) == QLatin1String("MM/DD/YY");
    return date.toString(monthFirst ? QStringLiteral("MM/dd/yy") : QStringLiteral("dd/MM/yy"));
}

QString ShownDrawDate(const QString& fileDate, const QString& fileFormat, const QString& shownFormat)
{
    const QDate d = ReadDrawDate(fileDate, fileFormat);
    if (!d.isValid())
        return fileDate;
    const QString shown = DateOrderOf(shownFormat);
    return WriteDrawDate(d, shown.isEmpty() ? fileFormat : shown);
}

QString EnglishWeekday(const QDate& date, bool full)
{
    static const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
    if (!date.isValid())
        return QString();
    const QString name = QString::fromLatin1(names[date.dayOfWeek() - 1]);
    return full ? name : name.left(3);
}

} // namespace ixo
