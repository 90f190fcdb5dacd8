#pragma once
// The band levels of the trend chart: the nineteen list texts "10%" .. "100%"
// and the fractions they stand for.
#include <QString>
#include <QStringList>

namespace ixo {

// The list texts in order, "10%" to "100%" in steps of 5.
QStringList BandPercentTexts();

// The fraction of a list text, compared exactly ("35 %", "5%" and "" give 0).
double PercentToValue(const QString& Percent);

// The list text of a fraction; empty for any value that is not one of the
// nineteen fractions exactly.
QString ValueToPercent(double Value);

} // namespace ixo
