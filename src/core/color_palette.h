#pragma once
// The shared colour table: 26 texts "&H" + six hexadecimal digits (red, green, blue).
#include <QString>
#include <array>
#include <cstdint>

namespace ixo {

struct ColorPalletteRecord {
    QString Black;
    std::array<QString, 5> Greys;    // elements 1..4 used
    std::array<QString, 5> Yellows;  // elements 1..4 used
    std::array<QString, 5> Reds;     // elements 1..4 used
    std::array<QString, 5> Blues;    // elements 1..4 used
    std::array<QString, 5> Greens;   // elements 1..4 used
    std::array<QString, 5> Teals;    // elements 1..4 used
    QString White;
};

extern ColorPalletteRecord ColorPallette;

// Fills ColorPallette (once at start-up).
void SetColorPallette();
// Test reset: every member empty.
void ResetColorPallette();

// The number a colour text spells: "&HFF0099" -> 0xFF0099; 0 for a text that is not one.
uint32_t PaletteColorValue(const QString& colorText);

} // namespace ixo
