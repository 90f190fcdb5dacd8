#pragma once
// Window places, sizes and indents are kept in twips, as stored; the screen has
// 15 twips to a pixel.
#include <QtGlobal>

namespace ixo {

inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }
inline int PixelsToTwips(double pixels) { return qRound(pixels * kTwipsPerPixel); }

} // namespace ixo
