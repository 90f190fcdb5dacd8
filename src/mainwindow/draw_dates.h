#pragma once
// Draw dates read and written in the game's date order ("DD/MM/YY" or
// "MM/DD/YY"), with English weekday names as the draw files use them.
#include <QDate>
#include <QString>

#include "core/date_choice.h"

namespace ixo {

// "DD/MM/YYYY" and "MM/DD/YYYY" become their two-digit-year forms; any other
// text gives an empty result.
QString NormalisedDateFormat(const QString& format);

// The date order of the active game: the header's DateFormat when it is one of
// the known forms, else the current order when it is, else "DD/MM/YY".
QString GameDateOrder(const QString& headerFormat, const QString& currentFormat);

// "Friday" (full) or "Fri" (short); empty for a null date.
QString EnglishWeekday(const QDate& date, bool full);

} // namespace ixo
