#pragma once
// Field templates of labels and hot-spot attributes: "{value|0}", "{value|0,0}",
// "{field0}", "{slope|2}", "{dataSetName}", "{xLabel}", "{label}", "{percent}", ...
// Trend lines offer slope, intercept, correlation, stdError, coefficientN and
// endValue (the fitted value at the line's last x).
//
// A placeholder is {name} or {name|format}; names match without case. Every placeholder is
// a fixed substitution of a named field; data never becomes a format. Unknown names are
// replaced by an empty text. format: a digit count d gives d decimals ("|0", "|2"); a comma
// after the digits ("|0," or "|0,0") adds "," thousands grouping. Without a format a number is
// written in general form: up to 15 significant digits, no trailing zeros, "." as decimal
// separator, no grouping (so titles can be split at commas). NaN gives an empty text.
#include <QMap>
#include <QString>
#include <functional>

namespace ixo::chartkit {

using FieldLookup = std::function<bool(const QString& lowerName, QString* text, double* number, bool* isNumber)>;

// General number text (15 significant digits, no trailing zeros, ".", no grouping).
QString GeneralNumber(double v);
// Number with d decimals (round half away from zero), optional "," grouping.
QString FixedNumber(double v, int decimals, bool grouping);

QString FormatFields(const QString& templ, const FieldLookup& lookup);

// A number given as text, as the kit takes statistics texts: the system locale's form
// ("12,5" in a comma locale), else the C form ("12.5"), else the leading number; NaN if none.
double NumberFromText(const QString& text);

// Convenience form: numeric and text fields by lower-case name.
QString FormatFields(const QString& templ, const QMap<QString, double>& numbers,
                     const QMap<QString, QString>& texts);

} // namespace ixo::chartkit
