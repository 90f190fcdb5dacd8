/*
 * Writes numbers as text, reads numbers from text, and fills "{name|format}" placeholders in label
 * templates. FormatFields scans the template once, asks a lookup callback for each placeholder's
 * field, and writes text fields as they are and numbers through GeneralNumber or FixedNumber
 * according to the format. NumberFromText tries the system locale, then the C locale, then a scan
 * of the leading number.
 */
#include "chartkit/fieldformat.h"

#include <QLocale>
#include <cmath>

namespace ixo::chartkit {

QString GeneralNumber(double v)
{
    if (std::isnan(v)) return QString();
    if (std::isinf(v)) return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (v == 0) return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    // 'g' may give exponents for small magnitudes; keep plain decimals where short enough.
    if (s.contains(QLatin1Char('e')) && std::fabs(v) >= 1e-10 && std::fabs(v) < 1e15) {
        s = QString::number(v, 'f', 15 - static_cast<int>(std::floor(std::log10(std::fabs(v)))) - 1);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        }
    }
    return s;
}

QString FixedNumber(double v, int decimals, bool grouping)
{
    if (std::isnan(v)) return QString();
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    // Round half away from zero on the decimal value shown.
    const double scale = std::pow(10.0, decimals);
    // 2.5 with 0 decimals gives 3 and -2.5 gives -3; if v * scale overflows, v is written
    // unrounded.
    double r = std::round(v * scale) / scale;
    if (!std::isfinite(r)) r = v;
    // -0.004 to 2 decimals rounds to -0; assigning 0 gives "0.00".
    if (r == 0) r = 0;   // no "-0"
    if (!grouping) return QString::number(r, 'f', decimals);
    QLocale loc(QLocale::C);
    // The C locale omits group separators by default; resetting the options turns grouping on, so
    // 1234.5 with 0 decimals gives "1,235".
    loc.setNumberOptions(QLocale::DefaultNumberOptions);
    return loc.toString(r, 'f', decimals);
}

double NumberFromText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::system().toDouble(t, &ok);
    if (ok) return v;
    v = QLocale::c().toDouble(t, &ok);
    if (ok) return v;
    // leading number
    int i = 0;
    const int n = static_cast<int>(t.size());
    // Optional sign, digits, then an optional '.' and digits: "12abc" gives 12, while a lone sign
    // gives NaN.
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) ++i;
    const int start = i;
    while (i < n && t.at(i).isDigit()) ++i;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && t.at(i).isDigit()) ++i;
    }
    if (i == start) return std::nan("");
    v = t.left(i).toDouble(&ok);
    return ok ? v : std::nan("");
}

QString FormatFields(const QString& templ, const FieldLookup& lookup)
{
    QString out;
    out.reserve(templ.size() + 16);
    int i = 0;
    const int n = static_cast<int>(templ.size());
    while (i < n) {
        const QChar ch = templ.at(i);
        if (ch != QLatin1Char('{')) {
            out += ch;
            ++i;
            continue;
        }
        const int close = templ.indexOf(QLatin1Char('}'), i + 1);
        // An unclosed '{' is copied out with the rest of the template.
        if (close < 0) {
            out += templ.mid(i);
            break;
        }
        const QString inner = templ.mid(i + 1, close - i - 1);
        i = close + 1;
        const int bar = inner.indexOf(QLatin1Char('|'));
        const QString name = (bar < 0 ? inner : inner.left(bar)).trimmed().toLower();
        const QString fmt = bar < 0 ? QString() : inner.mid(bar + 1).trimmed();
        QString text;
        double number = 0;
        bool isNumber = false;
        // Unknown names and a missing lookup drop the placeholder; text fields ignore any format.
        if (!lookup || !lookup(name, &text, &number, &isNumber)) continue;
        if (!isNumber) {
            out += text;
            continue;
        }
        if (fmt.isEmpty()) {
            out += GeneralNumber(number);
            continue;
        }
        int d = 0;
        int k = 0;
        while (k < fmt.size() && fmt.at(k).isDigit()) {
            d = d * 10 + fmt.at(k).digitValue();
            ++k;
        }
        const bool grouping = k < fmt.size() && fmt.at(k) == QLatin1Char(',');
        // "|2" gives 2 decimals, "|0,0" or "|," gives 0 decimals with grouping; a format like "|x"
        // with neither leading digits nor a comma falls back to general form.
        out += k == 0 && !grouping ? GeneralNumber(number) : FixedNumber(number, d, grouping);
    }
    return out;
}

QString FormatFields(const QString& templ, const QMap<QString, double>& numbers,
                     const QMap<QString, QString>& texts)
{
    // Numbers are looked up first, so a name in both maps is written as a number; map keys must be
    // lower case to match.
    return FormatFields(templ, [&](const QString& name, QString* text, double* number, bool* isNumber) {
        auto n = numbers.constFind(name);
        if (n != numbers.constEnd()) {
            *number = n.value();
            *isNumber = true;
            return true;
        }
        auto t = texts.constFind(name);
        if (t != texts.constEnd()) {
            *text = t.value();
            *isNumber = false;
            return true;
        }
        return false;
    });
}

} // namespace ixo::chartkit
