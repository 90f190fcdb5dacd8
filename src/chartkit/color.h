#pragma once
// Colours of the chart kit.
//
// A colour is 0xAARRGGBB where AA is the transparency (0x00 opaque, 0xFF fully
// transparent). Special values:
//   Transparent (0xFF000000)          nothing is drawn
//   0xFFFF0000 + n                    palette entry n (0 background, 1 lines,
//                                     2 text, 8 and up the data colours)
//   -1 (or 0xFFFFFFFF)                automatic: the layer / data set colour
//   values above 0xFFFFFFFF           dynamic colours made by a chart
//                                     (dash line, gradient, zone colours)
// Colour texts such as "&H999999" (or "&H00999999") are read as the number they spell.
#include <QColor>
#include <QString>
#include <cstdint>

namespace ixo::chartkit {

using Color = std::int64_t;

inline constexpr Color Transparent = 0xFF000000LL;
inline constexpr Color Palette = 0xFFFF0000LL;
inline constexpr Color BackgroundColor = 0xFFFF0000LL;
inline constexpr Color LineColor = 0xFFFF0001LL;
inline constexpr Color TextColor = 0xFFFF0002LL;
inline constexpr Color DataColor = 0xFFFF0008LL;   // first data colour entry
inline constexpr Color AutoColor = -1;
inline constexpr Color PlotBorder = LineColor;     // default plot-area border

// Line patterns for dashLineColor: low byte = dash length, next byte = gap (pixels).
inline constexpr int DashLine = 0x0505;
inline constexpr int DotLine = 0x0202;
inline constexpr int DotDashLine = 0x02050205;
inline constexpr int AltDashLine = 0x0A050505;

// An argument that takes a colour as a number of any integer type or as a colour text.
struct ColorArg {
    Color value = AutoColor;
    ColorArg(int v) : value(v == -1 ? AutoColor : static_cast<Color>(static_cast<std::uint32_t>(v))) {}
    ColorArg(unsigned v) : value(normalise(v)) {}
    ColorArg(long v) : value(fromWide(v)) {}
    ColorArg(unsigned long v) : value(fromWide(static_cast<long long>(v))) {}
    ColorArg(long long v) : value(fromWide(v)) {}
    ColorArg(unsigned long long v) : value(fromWide(static_cast<long long>(v))) {}
    ColorArg(const QString& text);
    ColorArg(const char* text);
    operator Color() const { return value; }

private:
    static Color normalise(std::uint32_t v) { return v == 0xFFFFFFFFu ? AutoColor : static_cast<Color>(v); }
    static Color fromWide(long long v)
    {
        if (v == -1 || v == 0xFFFFFFFFLL) return AutoColor;
        if (v < 0) return static_cast<Color>(static_cast<std::uint32_t>(v));
        return v;
    }
};

// Reads "&HRRGGBB" / "&HAARRGGBB" / "0x..." / decimal text; invalid text gives the text colour.
Color ColorFromText(const QString& text);

// Plain colour (no palette, pattern or gradient) to QColor. Palette entries are resolved
// against the kit's default palette; dynamic colours give black.
QColor ToQColor(Color c);

// The n-th default data colour (cycles).
Color DefaultDataColor(int n);

bool IsDynamicColor(Color c);

// Relative luminance of a colour (WCAG 2), 0 for black .. 1 for white; alpha is ignored.
double RelativeLuminance(const QColor& c);
// Contrast ratio of two colours (WCAG 2): (L1 + 0.05) / (L2 + 0.05), 1 .. 21.
double ContrastRatio(const QColor& a, const QColor& b);
// Value labels need the contrast WCAG 2 asks of normal text.
inline constexpr double kMinLabelContrast = 4.5;
// text drawn on background: text itself when its contrast (blended over the background
// by its alpha) reaches minRatio, else text mixed toward black (toward white on a dark
// background) just far enough, so the hue stays.
QColor LegibleTextColor(const QColor& text, const QColor& background, double minRatio = kMinLabelContrast);

} // namespace ixo::chartkit
