#pragma once
// Day/month order of draw dates. A draw file's dates are read in the order its
// header's DateFormat names; the user's choice in the options dialog changes
// only the order in which dates are shown.
#include <QDate>
#include <QString>

namespace ixo {

// "DD/MM/YY" or "MM/DD/YY" for the two- and four-digit-year forms in any case;
// "" for any other text.
QString DateOrderOf(const QString& format);

// The order the user chose to see dates in ("DD/MM/YY", "MM/DD/YY"), or ""
// when none was chosen. Kept in the per-user settings.
QString DateFormatChoice();
void SaveDateFormatChoice(const QString& format);

// The order dates are shown in: the user's choice, else `fileOrder`.
QString ShownDateOrder(const QString& fileOrder);

// Reads "d/m/y" (or "m/d/y" for "MM/DD/YY"; "y/m/d" when the first part has
// four digits). Two-digit years 00..29 are 2000s, 30..99 1900s. Invalid: null date.
QDate ReadDrawDate(const QString& text, const QString& dateFormat);

// The date in the pattern of the date order ("02/01/09").
QString WriteDrawDate(const QDate& date, const QString& dateFormat);

// A draw file's date text, read in the file's order, written in the order
// dates are shown in. Unchanged when `shownFormat` names no order or the
// file's own, and for a text that is no date.
QString ShownDrawDate(const QString& fileDate, const QString& fileFormat, const QString& shownFormat);

} // namespace ixo
