/*
 * Turns the main window's range boxes, stored settings strings and draw counts into the values and
 * texts the graph area uses, without touching any widget. Draw numbers, draws back and the hot and
 * cold limits are parsed and bounded here, so callers get values that are already clamped or
 * defaulted. When both limits are restored they are read first and then kept apart, so a clash
 * lowers the cold limit and leaves the hot one alone. ChartNoticeFor decides from the record it is
 * given, while the notice texts read the global DrawStats for the filter note and the file's draw
 * count.
 */
#include "charts/graph_rules.h"

#include "database/draw_stats.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/number_text.h"

namespace ixo {

namespace {

// A draw number from a box's text: halves to even, held within 32 bits.
int32_t DrawNumberOf(const QString& text)
{
    // nearbyint keeps a NaN from Val as NaN, so the test below still catches it and gives draw 0.
    const double v = std::nearbyint(Val(text));
    if (std::isnan(v))
        return 0;
    // Clamping before the cast holds a text such as "1e12" at INT32_MAX; converting an
    // out-of-range double to int is undefined in the language.
    return static_cast<int32_t>(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

DrawRangeChoice ReadDrawRange(const QString& startText, const QString& endText, bool rangeLoaded)
{
    DrawRangeChoice r;
    r.start = DrawNumberOf(startText);
    // Here end stays 0 and loaded stays false, so callers must test loaded before they use end.
    if (!rangeLoaded)
        return r;
    r.loaded = true;
    r.end = DrawNumberOf(endText);
    return r;
}

DrawsBackClamp ClampDrawsBack(int16_t drawsBack, int32_t drawCount, int16_t maxDrawsBack)
{
    DrawsBackClamp c{drawsBack, false};
    // A drawCount of 0 or less skips this step, so an empty file never lowers drawsBack to 0. The
    // min keeps the value within int16_t when the file holds more than 32767 draws.
    if (drawCount > 0 && c.drawsBack > drawCount) {
        c.drawsBack = int16_t(std::min<int32_t>(drawCount, 32767));
        c.toDrawCount = true;
    }
    // This runs after the draw-count step, so toDrawCount can be true while the result is lower
    // still: drawsBack 200, drawCount 180 and maxDrawsBack 150 give 180, then 150, with
    // toDrawCount true.
    if (c.drawsBack > maxDrawsBack)
        c.drawsBack = maxDrawsBack;
    return c;
}

QString DrawsBackAdjustedText(int32_t drawCount)
{
    // Under a draw filter the counted draws are the filter's, not the file's.
    const QString counted = DrawStats.Filtered ? DrawFilterNote()
                                               : QStringLiteral("The draw file contains ") + QString::number(drawCount) +
                                                     QStringLiteral(" draws");
    // CRLF puts the count and the adjustment on separate lines.
    return counted + QStringLiteral("\r\n") + QStringLiteral("The draw range will be adjusted automatically");
}

QString DrawsBackCaption(int value)
{
    return QStringLiteral("Draws: ") + QString::number(value);
}

int16_t StepBackValue(const QString& stored)
{
    bool ok = false;
    const int v = stored.trimmed().toInt(&ok);
    // Example: " 45 " gives 45, while "4", "151", "45.0" and "" all give 70.
    return (ok && v >= 5 && v <= 150) ? int16_t(v) : int16_t(70);
}

QString RestoredDrawsBackCaption(const QString& storedStepBack, const QString& storedCaption)
{
    const int16_t value = StepBackValue(storedStepBack);
    // kept compares texts, so "045" gives value 45 but kept false, and the caption is rebuilt.
    const bool kept = storedStepBack.trimmed() == QString::number(value);
    // The caption's number is the run of digits that ends it ("Draws: 45", "Draws 45").
    const QString caption = storedCaption.trimmed();
    qsizetype start = caption.size();
    // The scan runs back from the end: "Draws: 45" stops at index 7 and reads "45". A caption with
    // no trailing digits leaves an empty string, toInt fails and the caption is rebuilt.
    while (start > 0 && caption[start - 1].isDigit())
        --start;
    bool ok = false;
    const int named = caption.mid(start).toInt(&ok);
    // The stored caption is returned untrimmed, exactly as it was saved.
    if (kept && ok && named == value)
        return storedCaption;
    return DrawsBackCaption(value);
}

double RestoredLimit(const QString& stored, double current)
{
    bool ok = false;
    const int v = stored.trimmed().toInt(&ok);
    // Decimals fail toInt, so "24.5" keeps current.
    return (ok && v >= 0 && v <= 100) ? double(v) : current;
}

bool KeepLimitsApart(GraphOptionsValues& o)
{
    // Example: hot 24 with cold 8 returns false and changes nothing, while hot 8 with cold 8 sets
    // cold to 7. With hot 0, cold becomes 0, still equal to hot, and true is returned anyway.
    if (o.LimitCold < o.HotLimit)
        return false;
    o.LimitCold = std::max(0.0, o.HotLimit - 1);
    return true;
}

void RestoreLimits(const QString& storedCold, const QString& storedHot, GraphOptionsValues& o)
{
    o.LimitCold = RestoredLimit(storedCold, o.LimitCold);
    o.HotLimit = RestoredLimit(storedHot, o.HotLimit);
    // Both values are read before they are kept apart, so an overlapping stored pair lowers the
    // cold limit and never the hot one.
    KeepLimitsApart(o);
}

bool IsPerPositionKind(const QString& family, const QString& kind)
{
    if (kind == QLatin1String("LOWESS ND") || kind == QLatin1String("Trends") || kind == QLatin1String("Distribution"))
        return true;
    // "Layered Distribution" counts only under the "Counts" family, while the other three kinds
    // count under any family.
    return family == QLatin1String("Counts") && kind == QLatin1String("Layered Distribution");
}

bool NoBallChosen(const BallFilterFlags& f)
{
    // -1 marks a chosen entry; any other value, 0 included, counts as not chosen.
    if (f.BonusBall1 == -1 || f.BonusBall2 == -1)
        return false;
    for (int k = 1; k <= 12; ++k)
        if (f.Ball[size_t(k)] == -1)
            return false;
    return true;
}

QString PerPositionBall(const QString& remembered)
{
    return remembered == QLatin1String("All Numbers") ? QStringLiteral("Ball 1") : remembered;
}

bool ShowsLimitPanel(const QString& kind)
{
    return kind == QLatin1String("Last Out");
}

bool ShowsBallSelector(const QString& kind)
{
    return kind != QLatin1String("Layered Distribution");
}

ChartNotice ChartNoticeFor(bool hasProcedure, bool drawn, const DrawStatsRecord& draws)
{
    // With no draws counted, hasProcedure and drawn are not consulted. A filter is blamed only
    // when the file itself held draws.
    if (draws.DrawCount <= 0)
        return draws.Filtered && draws.FileDraws > 0 ? ChartNotice::FilterKeptNone : ChartNotice::NoDraws;
    if (!hasProcedure)
        return ChartNotice::NotBuilt;
    return drawn ? ChartNotice::None : ChartNotice::NothingDrawn;
}

QString ChartNoticeText(ChartNotice notice, const QString& family, const QString& kind)
{
    switch (notice) {
    case ChartNotice::None:
        return {};
    case ChartNotice::NotBuilt:
        return QStringLiteral("The graph \"%1\" is not built yet.")
            .arg((family.trimmed() + u' ' + kind.trimmed()).trimmed());
    case ChartNotice::NothingDrawn:
        return QStringLiteral("There is nothing to draw for this selection.");
    case ChartNotice::NoDraws:
        return QStringLiteral("The draw file holds no draws to show.");
    case ChartNotice::FilterKeptNone: {
        // This reads the global DrawStats, not the record that was passed to ChartNoticeFor.
        QString text = QStringLiteral("The draw filter kept none of the %1 draws").arg(DrawStats.FileDraws);
        if (!DrawStats.FilterText.isEmpty())
            text += QStringLiteral(" (") + DrawStats.FilterText + u')';
        return text + u'.';
    }
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString NoDrawsNotice()
{
    if (DrawStats.DrawCount > 0)
        return {};
    // With DrawCount 0 or below, ChartNoticeFor returns NoDraws or FilterKeptNone before it looks
    // at hasProcedure, so the false flags and empty names never show.
    return ChartNoticeText(ChartNoticeFor(false, false, DrawStats), QString(), QString());
}

} // namespace ixo
