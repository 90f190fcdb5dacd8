#pragma once
// Rules of the main window's graph area that need no window: the draw range
// of a chart, the draws-back clamp, the checks applied to restored settings,
// which graph kinds choose one ball position, and the chart area's notices.
#include <QString>
#include <cstdint>

#include "charts/graph_options.h"
#include "database/draw_stats.h"

namespace ixo {

// ---- draw range ----
// The range boxes' texts as draw numbers. Until the boxes are filled from a
// load (rangeLoaded false) only `start` is read.
struct DrawRangeChoice {
    bool loaded = false;
    int32_t start = 0;
    int32_t end = 0;
};
DrawRangeChoice ReadDrawRange(const QString& startText, const QString& endText, bool rangeLoaded);

// ---- draws back ----
// Draws back above the draws the file holds comes down to the draw count (the
// user is told: `toDrawCount`), then never past `maxDrawsBack`.
struct DrawsBackClamp {
    int16_t drawsBack = 0;
    bool toDrawCount = false;
};
DrawsBackClamp ClampDrawsBack(int16_t drawsBack, int32_t drawCount, int16_t maxDrawsBack);
// The notice shown when the draws back came down to the draw count.
QString DrawsBackAdjustedText(int32_t drawCount);
// "Draws: n".
QString DrawsBackCaption(int value);

// ---- restored settings ----
// The draws back a stored StepBack gives: its whole number when it is one of
// the list's items (5..150), else 70.
int16_t StepBackValue(const QString& stored);
// The caption shown for a restored StepBack: the stored caption while the number
// that ends it is the same number of draws, else "Draws: n".
QString RestoredDrawsBackCaption(const QString& storedStepBack, const QString& storedCaption);
// A stored hot or cold limit: a whole number 0..100 replaces `current`,
// anything else keeps it.
double RestoredLimit(const QString& stored, double current);
// A new hot limit at or below the cold limit lowers the cold limit to hot - 1
// (0 at least). Returns true when the cold limit changed.
bool KeepLimitsApart(GraphOptionsValues& o);
// Both limits restored, then kept apart.
void RestoreLimits(const QString& storedCold, const QString& storedHot, GraphOptionsValues& o);

// ---- graph kinds ----
// Kinds whose ball selector lists the positions only ("Ball 1" .. "Ball n").
bool IsPerPositionKind(const QString& family, const QString& kind);
// No position and no bonus ball is chosen: the chart then shows all numbers.
bool NoBallChosen(const BallFilterFlags& f);
// The entry a per-position kind starts on: a remembered "All Numbers" becomes "Ball 1".
QString PerPositionBall(const QString& remembered);
// The hot/cold limit panel belongs to "Last Out"; the layered chart has no ball selector.
bool ShowsLimitPanel(const QString& kind);
bool ShowsBallSelector(const QString& kind);

// ---- chart area notices ----
enum class ChartNotice { None, NotBuilt, NothingDrawn, NoDraws, FilterKeptNone };
// What the chart area says after a selection over `draws`: no draws counted is
// either a draw filter that kept none of the file's draws or a file that holds
// none; else a kind without a chart procedure is not built yet, and a built
// one that drew nothing says so too.
ChartNotice ChartNoticeFor(bool hasProcedure, bool drawn, const DrawStatsRecord& draws);
// FilterKeptNone names the filter of DrawStats as DrawFilterNote() does.
QString ChartNoticeText(ChartNotice notice, const QString& family, const QString& kind);
// What every window that shows the counted draws says in their place when
// DrawStats counts none (the chart area's notice); empty while draws are counted.
QString NoDrawsNotice();

} // namespace ixo
