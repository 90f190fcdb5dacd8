/*
 * Holds the shared colour table and turns its texts into numbers. SetColorPallette writes four
 * shades into elements 1..4 of each group, leaving element 0 empty. ResetColorPallette empties
 * every member, so PaletteColorValue gives 0 for any entry until the table is filled again.
 */
#include "core/color_palette.h"

#include "core/run_flags.h"

namespace ixo {

ColorPalletteRecord ColorPallette;

void SetColorPallette()
{
    IXO_TRACE("ModFunctions", "SetColorPallette()");
    auto& c = ColorPallette;
    c.Black = QStringLiteral("&H000000");
    c.White = QStringLiteral("&HFFFFFF");
    const char* const greys[] = {"CCCCCC", "999999", "666666", "333333"};
    const char* const yellows[] = {"FFFF99", "FFFF66", "FFFF33", "FFFF00"};
    const char* const reds[] = {"FF0099", "FF0066", "FF0033", "FF0000"};
    const char* const blues[] = {"0099FF", "0066FF", "0033FF", "0000FF"};
    const char* const greens[] = {"99FF99", "99FF66", "99FF33", "99FF00"};
    const char* const teals[] = {"009999", "009966", "009933", "009900"};
    // The lambda shifts index i to i + 1, so the four listed shades fill elements 1..4 in the
    // order listed.
    const auto set = [](std::array<QString, 5>& group, const char* const (&values)[4]) {
        for (int i = 0; i < 4; ++i)
            group[static_cast<size_t>(i + 1)] = QStringLiteral("&H") + QString::fromLatin1(values[i]);
    };
    set(c.Greys, greys);
    set(c.Yellows, yellows);
    set(c.Reds, reds);
    set(c.Blues, blues);
    set(c.Greens, greens);
    set(c.Teals, teals);
}

void ResetColorPallette()
{
    ColorPallette = ColorPalletteRecord{};
}

uint32_t PaletteColorValue(const QString& colorText)
{
    if (!colorText.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    // A text with no hex digits after the prefix, or with any other character there, makes toUInt
    // fail and gives 0. Only the low 24 bits are kept.
    const uint value = colorText.mid(2).toUInt(&ok, 16);
    return ok ? static_cast<uint32_t>(value & 0xFFFFFFu) : 0;
}

} // namespace ixo
