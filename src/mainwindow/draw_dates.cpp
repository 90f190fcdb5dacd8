/*
 * Picks and normalises the date order a game's draws are read in, and gives fixed English weekday
 * names whatever the locale.
 */
#include "mainwindow/draw_dates.h"

#include <QStringList>

#include "core/date_choice.h"

namespace ixo {

QString NormalisedDateFormat(const QString& format)
{
    return DateOrderOf(format);
}

// Falls back from the header's order to the current one and then to day-first, so the result is
// never empty.
QString GameDateOrder(const QString& headerFormat, const QString& currentFormat)
{
    QString order = NormalisedDateFormat(headerFormat);
    if (order.isEmpty())
        order = NormalisedDateFormat(currentFormat);
    if (order.isEmpty())
        order = QStringLiteral("DD/MM/YY");
    return order;
}

QString EnglishWeekday(const QDate& date, bool full)
{
    static const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
    if (!date.isValid())
        return QString();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, matching the table's order.
    const QString name = QString::fromLatin1(names[date.dayOfWeek() - 1]);
    return full ? name : name.left(3);
}

} // namespace ixo
