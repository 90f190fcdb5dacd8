/*
 * Turns the kit's 64-bit colour numbers and colour texts into values and QColors, and picks label
 * colours that stay readable. ToQColor resolves palette entries through a fixed table for the
 * first eight indices and the cycling data palette after them, and otherwise unpacks transparency
 * and RGB bytes. LegibleTextColor builds on the WCAG luminance and contrast helpers to mix a text
 * colour toward black or white.
 */
#include "chartkit/color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ixo::chartkit {

namespace {

constexpr std::array<std::uint32_t, 8> kFixedPalette = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080};

constexpr std::array<std::uint32_t, 24> kDataPalette = {
    0xFF3333, 0x33CC33, 0x6666FF, 0xFFCC00, 0xFF66FF, 0x66CCCC, 0xFF9933, 0x999999,
    0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333, 0x006600, 0x990099,
    0xFF9966, 0x99CC99, 0x9999FF, 0xCC6600, 0x33CCFF, 0xCC99FF, 0xFF6666, 0x99CC66};

} // namespace

ColorArg::ColorArg(const QString& text) : value(ColorFromText(text)) {}
ColorArg::ColorArg(const char* text) : value(ColorFromText(QString::fromUtf8(text ? text : ""))) {}

Color ColorFromText(const QString& text)
{
    QString t = text.trimmed();
    // A trailing '&' is dropped, so "&H999999&" reads like "&H999999".
    if (t.endsWith(QLatin1Char('&'))) t.chop(1);
    bool ok = false;
    qulonglong v = 0;
    // "&H00999999" gives 0x999999; text that fails to parse, or a value above 32 bits, gives
    // TextColor.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        v = t.mid(2).toULongLong(&ok, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        v = t.mid(2).toULongLong(&ok, 16);
    } else if (t.startsWith(QLatin1Char('-'))) {
        const qlonglong s = t.toLongLong(&ok);
        if (ok && s == -1) return AutoColor;
        // Other negative numbers wrap to 32 bits: "-2" becomes 0xFFFFFFFE.
        if (ok) v = static_cast<std::uint32_t>(s);
    } else {
        v = t.toULongLong(&ok);
    }
    if (!ok || v > 0xFFFFFFFFull) return TextColor;
    if (v == 0xFFFFFFFFull) return AutoColor;
    return static_cast<Color>(v);
}

Color DefaultDataColor(int n)
{
    if (n < 0) n = 0;
    // Negative n counts as 0; n = 25 gives entry 1 of the 24.
    return kDataPalette[static_cast<std::size_t>(n) % kDataPalette.size()];
}

bool IsDynamicColor(Color c) { return c > 0xFFFFFFFFLL; }

QColor ToQColor(Color c)
{
    if (c == AutoColor || IsDynamicColor(c)) return QColor(0, 0, 0);
    const auto v = static_cast<std::uint32_t>(c);
    if ((v & 0xFFFF0000u) == 0xFFFF0000u) {
        // DataColor (0xFFFF0008) has index 8, which maps to data colour 0.
        const std::uint32_t idx = v & 0xFFFFu;
        const std::uint32_t rgb = idx < kFixedPalette.size()
                                      ? kFixedPalette[idx]
                                      : static_cast<std::uint32_t>(DefaultDataColor(static_cast<int>(idx - kFixedPalette.size())));
        return QColor::fromRgb(rgb);
    }
    // Alpha is the inverse of the transparency byte: 0x80FF0000 gives red with alpha 127, and
    // Transparent gives alpha 0.
    const int transparency = static_cast<int>((v >> 24) & 0xFF);
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF), 255 - transparency);
}

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    // Composites top over bottom by top's alpha; the result is opaque.
    auto mix = [a](int t, int b) { return static_cast<int>(std::lround(t * a + b * (1 - a))); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

} // namespace

double RelativeLuminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleTextColor(const QColor& text, const QColor& background, double minRatio)
{
    // The background is flattened onto white and the text onto that, so partly transparent colours
    // are judged as they appear.
    const QColor bg = over(background, Qt::white);
    if (ContrastRatio(over(text, bg), bg) >= minRatio)
        return text;
    // Black reaches at least 4.58 against any background at or above the luminance where
    // black and white give the same contrast; below it white does.
    const bool dark = RelativeLuminance(bg) >= 0.179;
    const QColor end = dark ? QColor(Qt::black) : QColor(Qt::white);
    const QColor base = over(text, bg);
    QColor mixed = end;
    // Moves in 5% steps from the blended text toward the end colour and stops at the first step
    // meeting minRatio; if none does, step 20 leaves the end colour itself, opaque.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        auto mix = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
        mixed = QColor(mix(base.red(), end.red()), mix(base.green(), end.green()), mix(base.blue(), end.blue()));
        if (ContrastRatio(mixed, bg) >= minRatio)
            break;
    }
    return mixed;
}

} // namespace ixo::chartkit
