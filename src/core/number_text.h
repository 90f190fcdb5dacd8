#pragma once
// Numbers as text: the general number text, grouped text with d decimals,
// half-to-even rounding, the cut to n characters and the lenient leading-number reader.
#include <QLocale>
#include <QString>
#include <QStringView>

namespace ixo {

// General number format: at most 15 significant digits, no grouping, no trailing
// zeros, "0" before the point below 1, exponent form from 1E+15 up
// (1.03827421287553E+26) and below 1E-04 (1E-05); 0.0238095238095238 stays plain.
// Uses "." as decimal point (hover titles, INI values).
QString GeneralNumberText(double value);
// The same with the decimal separator of the given locale (report texts).
QString GeneralNumberText(double value, const QLocale& locale);

// A figure in the plain form ("." decimals, no grouping; a sign, an exponent
// and a trailing "%" allowed) in the locale's form: its decimal point becomes
// the locale's. Reports pass every plain figure through it, so that one rule
// holds for every figure of a report. Any other text comes back unchanged.
QString LocaleFigure(const QString& plain, const QLocale& locale = QLocale());

// Grouped format: rounded to `decimals` places (half to even on the 15-digit
// decimal value), the locale's thousands grouping and decimal separator.
// The default locale is QLocale() (the system locale unless a test sets another).
QString GroupedNumberText(double value, int decimals);
QString GroupedNumberText(double value, int decimals, const QLocale& locale);

// Rounds to `decimals` places, halves to the even neighbour (decided on the
// value's 15-significant-digit decimal form, so 2.675 rounds as the decimal 2.675).
double RoundHalfEven(double value, int decimals = 0);

// Cut to the first n characters, never rounded ("10.2857142857143" -> "10.2").
QString CutToChars(const QString& text, int n);
// GeneralNumberText(value) cut to n characters.
QString CutNumberText(double value, int n);
// Cut to n characters, but never inside the whole part, sign included:
// "12.5714" -> "12.5", "12345.6" -> "12345", "-1151" -> "-1151" (n = 4).
QString CutKeepingWhole(const QString& text, int n);

// Lenient leading-number reader (like Val): blanks, tabs and line feeds anywhere
// are skipped; then an optional sign, digits, at most one ".", an optional
// exponent (E or D); reading stops at the first other character. "&H" / "&O"
// prefixes read hexadecimal / octal. A text without a leading number gives 0.
double Val(QStringView text);

// A stored flag as a boolean: "True" in any case, or any number other than 0.
bool TextReadsTrue(const QString& text);
inline double LeadingNumber(QStringView text) { return Val(text); }

// Reads a number written with the locale's grouping and decimal separator
// (the grouped format read back). Falls back to Val() for other texts.
double ReadLocaleNumber(const QString& text, const QLocale& locale = QLocale());

// Nearest 16-bit whole number, halves to even; clamps outside -32768..32767.
short ToInt16HalfEven(double value);

} // namespace ixo
