#pragma once
// Figures for the hover sentences and bar descriptions, with the English
// numbered texts and a locale that groups with "," and writes "." decimals.
#include <QHash>

#include "core/language.h"
#include "charts/graph_hover.h"

namespace ixo::test {

inline QString EnglishHoverText(int16_t id, int16_t ordinal)
{
    static const QHash<int, QString> t{
        {109, "Number"}, {110, "draws"}, {131, "appeared as the"}, {132, "draws ago"},
        {133, "Based on A LOWESS Regression of The Past"}, {134, "Draws the Next Draws"},
        {135, "Number will be Around Ball"}, {136, "ball once in"}, {137, "draws: Avg every"},
        {138, "draws: Appeared in the last draw:"}, {140, "Average of every"}, {141, "an average of every"},
        {142, "appeared as a lowest number"}, {143, "appeared as the #th# number"}, {149, "has appeared"}};
    return FillOrdinal(t.value(id), ordinal);
}

inline HoverData Game(int pick, int pool, int drawCount, const QString& region = "UK",
                      const QString& name = "Lotto")
{
    HoverData d;
    d.text = EnglishHoverText;
    d.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    d.Pick = int16_t(pick);
    d.Pool = int16_t(pool);
    d.DrawCount = drawCount;
    d.Region = region;
    d.DrawName = name;
    return d;
}

} // namespace ixo::test
