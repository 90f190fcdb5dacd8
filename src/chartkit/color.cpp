#include "chartkit/color.h"

#include <array>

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
    if (t.endsWith(QLatin1Char('&'))) t.chop(1);
    bool ok = false;
    qulonglong v = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        v = t.mid(2).toULongLong(&ok, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        v = t.mid(2).toULongLong(&ok, 16);
    } else if (t.startsWith(QLatin1Char('-'))) {
        const qlonglong s = t.toLongLong(&ok);
        if (ok && s == -1) return AutoColor;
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
    return kDataPalette[static_cast<std::size_t>(n) % kDataPalette.size()];
}

bool IsDynamicColor(Color c) { return c > 0xFFFFFFFFLL; }

QColor ToQColor(Color c)
{
    if (c == AutoColor || IsDynamicColor(c)) return QColor(0, 0, 0);
    const auto v = static_cast<std::uint32_t>(c);
    if ((v & 0xFFFF0000u) == 0xFFFF0000u) {
        const std::uint32_t idx = v & 0xFFFFu;
        const std::uint32_t rgb = idx < kFixedPalette.size()
                                      ? kFixedPalette[idx]
                                      : static_cast<std::uint32_t>(DefaultDataColor(static_cast<int>(idx - kFixedPalette.size())));
        return QColor::fromRgb(rgb);
    }
    const int transparency = static_cast<int>((v >> 24) & 0xFF);
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF), 255 - transparency);
}

} // namespace ixo::chartkit
