#pragma once
// Day/month order of draw dates. A draw file's dates are read in the order its
// header's DateFormat names; the user's choice in the options dialog changes
// only the order in which dates are shown.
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

} // namespace ixo
