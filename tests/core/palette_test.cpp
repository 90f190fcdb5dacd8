/*
 * Checks that SetColorPallette fills the global ColorPallette with "&H" colour strings: black,
 * white, and six groups whose slots 1 to 4 hold four shades. PaletteColorValue turns such a string
 * into its number and gives 0 for a name it cannot read. ResetColorPallette runs before and after,
 * so the global is empty for other tests.
 */
#include "core/color_palette.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace ixo {
namespace {

TEST(Palette, SetColorPalletteFillsTheTwentySixColours)
{
    ResetColorPallette();
    EXPECT_TRUE(ColorPallette.Black.isEmpty());
    SetColorPallette();
    const auto& c = ColorPallette;
    EXPECT_EQ(c.Black, QStringLiteral("&H000000"));
    EXPECT_EQ(c.White, QStringLiteral("&HFFFFFF"));
    const QStringList expected[] = {
        {"&HCCCCCC", "&H999999", "&H666666", "&H333333"},
        {"&HFFFF99", "&HFFFF66", "&HFFFF33", "&HFFFF00"},
        {"&HFF0099", "&HFF0066", "&HFF0033", "&HFF0000"},
        {"&H0099FF", "&H0066FF", "&H0033FF", "&H0000FF"},
        {"&H99FF99", "&H99FF66", "&H99FF33", "&H99FF00"},
        {"&H009999", "&H009966", "&H009933", "&H009900"},
    };
    const std::array<QString, 5>* groups[] = {&c.Greys, &c.Yellows, &c.Reds, &c.Blues, &c.Greens, &c.Teals};
    for (int g = 0; g < 6; ++g)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ((*groups[g])[i], expected[g][i - 1]) << g << "/" << i;
    EXPECT_EQ(PaletteColorValue(c.Reds[1]), 0xFF0099u);
    EXPECT_EQ(PaletteColorValue(c.Greys[2]), 0x999999u);
    EXPECT_EQ(PaletteColorValue(QStringLiteral("red")), 0u);
    ResetColorPallette();
}

} // namespace
} // namespace ixo
