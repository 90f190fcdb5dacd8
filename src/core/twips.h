#pragma once
// Window places, sizes and indents are kept in twips, as stored; the screen has
// 15 twips to a pixel.
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ixo {

inline constexpr double kTwipsPerPixel = 15.0;

// A measure rounded to the nearest int; one beyond the int range stops at its
// end, and one that is not a number is 0.
inline int RoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return int(std::lround(std::clamp(value, lo, hi)));
}

inline int TwipsToPixels(double twips) { return RoundToInt(twips / kTwipsPerPixel); }
inline int PixelsToTwips(double pixels) { return RoundToInt(pixels * kTwipsPerPixel); }

} // namespace ixo
