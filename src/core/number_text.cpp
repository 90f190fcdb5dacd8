/*
 * Turns doubles into text and back by working on decimal digit strings, not binary values.
 * SignificantDigits prints a value to 15 significant digits and keeps the digits and where the
 * point falls. RoundDigits rounds that digit string half to even, and GeneralText,
 * GroupedNumberText and RoundHalfEven build their results from those pieces. Val reads leniently,
 * and ReadLocaleNumber tries a strict locale read before falling back to Val.
 */
#include "core/number_text.h"

#include <QLocale>

#include <QChar>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ixo {
namespace {

// A decimal number as a digit string with the point after `point` digits
// (point may be <= 0 or beyond the digits; missing digits are zeros).
struct DecimalDigits {
    // Example: 0.0238 is digits "238" with point -1, and 1500 is digits "15" with point 4.
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros unless the value is 0
    int point = 0;       // digits before the decimal point
};

// The value's 15-significant-digit decimal form, trailing zeros removed.
DecimalDigits SignificantDigits(double value)
{
    DecimalDigits d;
    // Zero and non-finite values both become the single digit "0"; every caller here deals with
    // NaN and infinity before it gets this far.
    if (value == 0.0 || !std::isfinite(value)) {
        d.digits.assign(1, '0');
        d.point = 1;
        return d;
    }
    char buf[64];
    // "%.14e" writes one digit, the point and 14 more digits, which is 15 significant digits
    // rounded by the C library, followed by the exponent after 'e'.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* s = buf;
    if (*s == '-') {
        d.negative = true;
        ++s;
    }
    std::string digits;
    for (; *s && *s != 'e'; ++s)
        if (*s >= '0' && *s <= '9')
            digits.push_back(*s);
    const int exponent = (*s == 'e') ? std::atoi(s + 1) : 0;
    // At least one digit always stays, so the result is never empty.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    d.digits = digits;
    // The e form has one digit before the point, so the point sits one place past the exponent.
    d.point = exponent + 1;
    return d;
}

// Rounds to `decimals` places, halves to even, on the decimal digits.
// Returns the integer part and the fraction part as digit strings.
void RoundDigits(const DecimalDigits& in, int decimals, std::string& intPart, std::string& fracPart)
{
    if (decimals < 0)
        decimals = 0;
    std::string all = in.digits;
    int point = in.point;
    // Example: 0.5 is digits "5" with point 0, which becomes "05" with point 1.
    if (point < 1) {  // leading zeros so that one digit stands before the point
        all.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // keep counts the digits up to the last kept decimal. The padding makes sure all[keep], the
    // first dropped digit, exists.
    const size_t keep = static_cast<size_t>(point + decimals);
    if (all.size() < keep + 1)
        all.append(keep + 1 - all.size(), '0');
    bool up = false;
    const char first = all[keep];
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        bool rest = false;
        for (size_t i = keep + 1; i < all.size(); ++i)
            if (all[i] != '0')
                rest = true;
        // Trace 2.675 to 2 places: all is "2675" and keep is 3. The dropped digit is '5' with
        // nothing after it, and the kept '7' is odd, so the result rounds up to "268", giving int
        // "2" and frac "68".
        up = rest || ((all[keep - 1] - '0') % 2 == 1);
    }
    std::string kept = all.substr(0, keep);
    // The carry runs through the trailing nines. For 9.995 to 2 places, "999" becomes "000", a '1'
    // is put in front and point grows to 2, giving "10" and "00".
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(0, 1, '1');
            ++point;
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    intPart = kept.substr(0, static_cast<size_t>(point));
    fracPart = kept.substr(static_cast<size_t>(point));
    // Removes the zeros that were put in front, and an all-zero whole part reads "0".
    size_t nz = intPart.find_first_not_of('0');
    intPart = (nz == std::string::npos) ? "0" : intPart.substr(nz);
}

// Strings that are all zeros or empty count as zero. GroupedNumberText uses this to leave out the
// sign, so -0.001 to 2 places shows "0.00".
bool AllZero(const std::string& a, const std::string& b)
{
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

QString GeneralText(double value, QChar decimalPoint)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const DecimalDigits d = SignificantDigits(value);
    if (d.digits == "0")
        return QStringLiteral("0");
    const int exponent = d.point - 1;
    std::string out = d.negative ? "-" : "";
    // Exponent form is used from exponent 15 up or below -4, with at least two exponent digits:
    // 0.00001 gives "1E-05".
    if (exponent >= 15 || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ex;
    } else if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.point), '0');
        out += d.digits;
    } else if (static_cast<size_t>(d.point) >= d.digits.size()) {
        out += d.digits;
        out.append(static_cast<size_t>(d.point) - d.digits.size(), '0');
    } else {
        out += d.digits.substr(0, static_cast<size_t>(d.point));
        out += '.';
        out += d.digits.substr(static_cast<size_t>(d.point));
    }
    QString text = QString::fromLatin1(out.c_str());
    // The text uses '.' only as the decimal point, so swapping every '.' changes nothing else.
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

} // namespace

QString GeneralNumberText(double value)
{
    return GeneralText(value, QLatin1Char('.'));
}

QString GeneralNumberText(double value, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    // An empty locale point falls back to '.', and only the first character is used.
    return GeneralText(value, point.isEmpty() ? QLatin1Char('.') : point.at(0));
}

QString GroupedNumberText(double value, int decimals)
{
    return GroupedNumberText(value, decimals, QLocale());
}

QString GroupedNumberText(double value, int decimals, const QLocale& locale)
{
    // NaN and infinities skip the locale and take the general text.
    if (!std::isfinite(value))
        return GeneralNumberText(value);
    if (decimals < 0)
        decimals = 0;
    std::string intPart, fracPart;
    const DecimalDigits d = SignificantDigits(value);
    RoundDigits(d, decimals, intPart, fracPart);

    // A separator goes before each digit whose remaining count is a multiple of 3. With len 7,
    // "1234567" gets separators before i = 1 and i = 4: "1,234,567".
    const bool grouping = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    const QString group = locale.groupSeparator();
    QString text;
    if (d.negative && !AllZero(intPart, fracPart))
        text += locale.negativeSign();
    const int len = static_cast<int>(intPart.size());
    for (int i = 0; i < len; ++i) {
        if (grouping && i > 0 && (len - i) % 3 == 0)
            text += group;
        text += QLatin1Char(intPart[static_cast<size_t>(i)]);
    }
    // With 0 decimals no point is written, and fracPart is empty then.
    if (decimals > 0) {
        text += locale.decimalPoint();
        text += QString::fromLatin1(fracPart.c_str());
    }
    return text;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    std::string intPart, fracPart;
    const DecimalDigits d = SignificantDigits(value);
    RoundDigits(d, decimals, intPart, fracPart);
    // The rounded decimal is rebuilt as text, and strtod turns it into the nearest double.
    std::string text = (d.negative ? "-" : "") + intPart;
    if (!fracPart.empty())
        text += "." + fracPart;
    return std::strtod(text.c_str(), nullptr);
}

QString CutToChars(const QString& text, int n)
{
    return n < 0 ? QString() : text.left(n);
}

QString CutNumberText(double value, int n)
{
    return CutToChars(GeneralNumberText(value), n);
}

QString CutKeepingWhole(const QString& text, int n)
{
    // whole covers a leading sign plus the digits after it, and the cut never goes shorter.
    // "12345.6" with n = 4 keeps 5 characters.
    qsizetype whole = !text.isEmpty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    while (whole < text.size() && text[whole].isDigit())
        ++whole;
    return text.left(std::max<qsizetype>(n, whole));
}

double Val(QStringView text)
{
    // Collect the characters that are not blanks, tabs or line feeds.
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        const char16_t u = c.unicode();
        // A character outside ASCII becomes 0x7f, which is no digit, sign or prefix, so reading
        // stops at it.
        s.push_back(u < 128 ? static_cast<char>(u) : '\x7f');
    }
    size_t i = 0;
    // A prefixed number has no sign and reads only digits of its base: "&HFF" gives 255 and "&O17"
    // gives 15.
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = (s[1] == 'H' || s[1] == 'h');
        uint64_t v = 0;
        size_t k = 2;
        for (; k < s.size(); ++k) {
            const char c = s[k];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            if (!hex && digit > 7)
                break;
            v = v * (hex ? 16 : 8) + static_cast<uint64_t>(digit);
            if (v > 0xFFFFFFFFull)
                break;
        }
        return static_cast<double>(v);
    }
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    // A second '.' ends the number, so "1.2.3" reads 1.2.
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            num.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            num.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    // A sign or point with no digits gives 0.
    if (!digits)
        return 0.0;
    // A D exponent is written as 'e' for strtod. An exponent with no digits is dropped, so "1.5D2"
    // gives 150 and "2E" gives 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t k = i + 1;
        std::string ex = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ex.push_back(s[k++]);
        bool exDigits = false;
        for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
            ex.push_back(s[k]);
            exDigits = true;
        }
        if (exDigits)
            num += ex;
    }
    return std::strtod(num.c_str(), nullptr);
}

double ReadLocaleNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    // A strict read of the trimmed text in the locale's own form comes first.
    const double v = locale.toDouble(text.trimmed(), &ok);
    if (ok)
        return v;
    // Fallback: the group separators are removed and the locale point becomes '.', then Val reads
    // it. In a locale with "." grouping and "," decimals, "1.234,5x" reads 1234.5.
    QString plain = text;
    const QString group = locale.groupSeparator();
    if (!group.isEmpty())
        plain.remove(group);
    const QString point = locale.decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        plain.replace(point, QLatin1String("."));
    return Val(plain);
}

short ToInt16HalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // In the default rounding mode nearbyint sends halves to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. Infinities clamp below.
    const double r = std::nearbyint(value);
    if (r >= 32767.0)
        return 32767;
    if (r <= -32768.0)
        return -32768;
    return static_cast<short>(r);
}

bool TextReadsTrue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    // The C locale keeps '.' as the point whatever the system locale is. "0.0" and "" read false,
    // and "-1" reads true.
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && v != 0;
}

QString LocaleFigure(const QString& plain, const QLocale& locale)
{
    // Only digits, '.', signs, '%' and 'E'/'e' may appear. There must be at least one digit and
    // exactly one '.', so "12" or "1.2.3" come back unchanged.
    int points = 0;
    bool digit = false;
    for (QChar c : plain) {
        if (c.isDigit())
            digit = true;
        else if (c == u'.')
            ++points;
        else if (c != u'-' && c != u'+' && c != u'%' && c != u'E' && c != u'e')
            return plain;
    }
    if (!digit || points != 1)
        return plain;
    QString out = plain;
    out.replace(u'.', locale.decimalPoint());
    return out;
}

} // namespace ixo
