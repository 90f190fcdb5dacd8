/*
 * Holds the shared per-number statistics of the loaded draws and the helpers that build, age and
 * clear them. CountDrawnNumber raises one number's count in one table and restarts its age, while
 * AddToLastOut ages every counted number by one draw; SetDrawsSinceLastSeen instead works out all
 * ages at once from the row each number was last seen in. DrawsClearAll empties the counts and the
 * game's pick and pool fields, and ResetDatabaseState puts every shared record of the draw
 * database back to its defaults. The step-by-step increments saturate at INT32_MAX instead of
 * wrapping.
 */
#include "database/draw_stats.h"

#include <algorithm>
#include <limits>

#include "core/core_state.h"
#include "core/run_flags.h"
#include "database/default_draw_file.h"
#include "database/draw_columns.h"
#include "database/draw_loader.h"
#include "database/draws_back.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "database/sorted_columns.h"
#include "database/sum_range.h"

namespace ixo {

DrawStatsRecord DrawStats;
CurrentDrawRecord CurrentDraw;

namespace {

// A count already at INT32_MAX stays there, so a counter never turns negative.
void Increment(int32_t& count)
{
    if (count < std::numeric_limits<int32_t>::max())
        ++count;
}

// Table bounds: selections 0..14 and numbers 0..99, so CountDrawnNumber never writes outside the
// arrays.
bool ValidSelection(int s) { return s >= 0 && s < kBallSelections; }
bool ValidNumber(int n) { return n >= 0 && n < kNumberSlots; }

} // namespace

void DrawsClearAll()
{
    IXO_TRACE("ModDatabases", "DrawsClearAll()");
    for (auto& t : DrawStats.AppearanceCounts)
        t.fill(0);
    for (auto& t : DrawStats.DrawsSinceLastSeen)
        t.fill(0);
    for (auto& v : PositionDue.DueInterval)
        v.clear();
    for (auto& v : PositionDue.DueCountdown)
        v.clear();
    DrawStats.DrawCount = 0;
    DrawStats.Filtered = false;
    DrawStats.FileDraws = 0;
    DrawStats.FilterText.clear();
    // With Pick and Pool at 0, AddToLastOut and SetDrawsSinceLastSeen cover only number 0 of table
    // 0, and LoadDatabaseFiltered refreshes the game state before reading.
    CurrentGame.Pick = 0;
    CurrentGame.Pool = 0;
    CurrentGame.BB1Pool = 0;
    CurrentGame.BB2Pool = 0;
    CurrentGame.BB1 = 0;
    CurrentGame.BB2 = 0;
    CurrentGame.DrawName.clear();
    CurrentGame.Region.clear();
}

QString DrawFilterNote()
{
    if (!DrawStats.Filtered)
        return QString();
    QString note = QStringLiteral("Draw filter in force: %1 of %2 draws").arg(DrawStats.DrawCount).arg(DrawStats.FileDraws);
    // An empty FilterText leaves the note at the two counts, with no trailing comma.
    if (!DrawStats.FilterText.isEmpty())
        note += QStringLiteral(", ") + DrawStats.FilterText;
    return note;
}

void AddToLastOut()
{
    // Pool above 99 is capped so the loop stays inside the table; Pick is clamped to 0..kMaxPick
    // for the same reason.
    const int top = std::min<int>(CurrentGame.Pool, kNumberSlots - 1);
    const int pick = std::clamp<int>(CurrentGame.Pick, 0, kMaxPick);
    // One table at a time, so the loop runs over contiguous counters.
    const auto countUp = [](DrawStatsRecord::Table& table, int last) {
        for (int n = 0; n <= last; ++n)
            table[n] += table[n] != std::numeric_limits<int32_t>::max() ? 1 : 0;
    };
    for (int s = 0; s <= pick; ++s)
        countUp(DrawStats.DrawsSinceLastSeen[s], top);
    // Bonus balls may run above Pool (their own pool), so they count up to the larger.
    const auto countBonus = [top, &countUp](int selection, int bonusPool) {
        // Example: Pool 50 and BB1Pool 10 give 50; Pool 35 and BB1Pool 45 give 45; either way the
        // result is capped at 99.
        const int bonusTop = std::min<int>(std::max<int>(top, bonusPool), kNumberSlots - 1);
        countUp(DrawStats.DrawsSinceLastSeen[selection], bonusTop);
    };
    if (CurrentGame.BB1 == 1)
        countBonus(kBonus1Selection, CurrentGame.BB1Pool);
    if (CurrentGame.BB2 == 1)
        countBonus(kBonus2Selection, CurrentGame.BB2Pool);
}

void AddNumber(int32_t& Number)
{
    if (Number >= 1 && Number < kNumberSlots)
        Increment(DrawStats.AppearanceCounts[0][Number]);
}

void CountDrawnNumber(int selection, int number)
{
    if (!ValidSelection(selection) || !ValidNumber(number))
        return;
    Increment(DrawStats.AppearanceCounts[selection][number]);
    // A drawn number's age restarts at 0, and later AddToLastOut calls raise it by one per draw.
    DrawStats.DrawsSinceLastSeen[selection][number] = 0;
}

void SetDrawsSinceLastSeen(const LastSeenRows& last, int rows, int pick)
{
    if (rows <= 0)
        return;
    const int top = std::min<int>(CurrentGame.Pool, kNumberSlots - 1);
    auto since = [&](int s, int upTo) {
        auto& table = DrawStats.DrawsSinceLastSeen[size_t(s)];
        for (int v = 0; v < kNumberSlots; ++v) {
            const int32_t seen = last[size_t(s)][size_t(v)];
            // Example with rows 10: last seen in row 7 gives 10 - 1 - 7 = 2, seen in row 9 gives
            // 0, never seen (-1) gives 10, and numbers above upTo are set to 0.
            table[size_t(v)] = v > upTo ? 0 : seen < 0 ? rows : rows - 1 - seen;
        }
    };
    for (int s = 0; s <= std::min(pick, kMaxPick); ++s)
        since(s, top);
    // Same bonus range as AddToLastOut, so both ways of computing ages cover the same numbers.
    auto bonusTop = [top](int bonusPool) { return std::min<int>(std::max<int>(top, bonusPool), kNumberSlots - 1); };
    if (CurrentGame.BB1 == 1)
        since(kBonus1Selection, bonusTop(CurrentGame.BB1Pool));
    if (CurrentGame.BB2 == 1)
        since(kBonus2Selection, bonusTop(CurrentGame.BB2Pool));
}

void ResetDatabaseState()
{
    DrawStats = DrawStatsRecord{};
    CurrentDraw = CurrentDrawRecord{};
    PositionDue = PositionDueRecord{};
    SortedDrawColumns = SortedDrawColumnsRecord{};
    ClearLoadedDraws();
    DrawsBackData = DrawsBackDataRecord{};
    DrawsBackCount = kDefaultMaxDrawsBack;
    MaxDrawsBack = kDefaultMaxDrawsBack;
    DrawsBack = kDefaultDrawsBack;
    GraphCounts = GraphCountsRecord{};
    BallFilters = BallFilterFlags{};
    NormDistThird = 0;
    NormDistFourth = 0;
    DrawFileChecked = false;
    // An empty hook restores the default editor, so a replacement installed by a test does not
    // outlive the reset.
    SetDrawFileEditor({});
}

} // namespace ixo
