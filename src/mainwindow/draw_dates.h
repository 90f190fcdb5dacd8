#pragma once
// Draw dates read and written in the game's date order ("DD/MM/YY" or
// "MM/DD/YY"), with English weekday names as the draw files use them.
#include <QDate>
#include <QString>

namespace ixo {

// "DD/MM/YYYY" and "MM/DD/YYYY" become their two-digit-year forms; any other
// text gives an empty result.
QString NormalisedDateFormat(const QString& format);

// The date order of the active game: the header's DateFormat when it is one of
// the known forms, else the current order when it is, else "DD/MM/YY".
QString GameDateOrder(const QString& headerFormat, const QString& currentFormat);

// Reads "d/m/y" (or "m/d/y" for "MM/DD/YY"; "y/m/d" when the first part has
// four digits). Two-digit years 00..29 are 2000s, 30..99 1900s. Invalid: null date.
QDate ReadDrawDate(const QString& text, const QString& dateFormat);

// The date in the pattern of the date order ("02/01/09").
QString WriteDrawDate(const QDate& date, const QString& dateFormat);

// A draw file's date text, read in the file's order, written in the order
// dates are shown in (`shownFormat`; the file's own when that names none).
// A text that is no date comes back unchanged.
QString ShownDrawDate(const QString& fileDate, const QString& fileFormat, const QString& shownFormat);

// "Friday" (full) or "Fri" (short); empty for a null date.
QString EnglishWeekday(const QDate& date, bool full);

} // namespace ixo
