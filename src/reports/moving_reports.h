#pragma once
// The moving reports: reports over the loaded draw history of the current game.
// Each appends its report to the box; emptying the box and the header picture
// belong to the caller.
#include <QString>
#include <vector>

class QTextDocument;

namespace ixo {

// How often each number was drawn in the ball selection (BallFilters). Sets
// EndDraw to 1 when it is 0 (after printing it).
void BallFrequancysMainWindow(QTextDocument* box);

// Draws since each number was last seen in the selected sections, classed hot,
// warm or cold against HotLimit and LimitCold, with a text bar.
void PrintHWC(QTextDocument* box);

// Per number, the average gap between appearances and the draws left until the
// next one (or by how much it is overdue).
void NumbersDueToAppear(QTextDocument* box);

// Draws per appearance of each number in the ball selection, most common first.
void AppearanceAverages(QTextDocument* box);

// The numbers 1..pool by appearance count in count row `row`, highest first;
// equal counts keep number order.
std::vector<int> MostCommonFirst(int row, int pool);

// Draws since last seen per number and position, blank where the number can
// never take the position. Nothing while no draws are loaded.
void DoLastBallOut(QTextDocument* box);

// Draws since last seen for positions 1..7 and any position, column maxima
// marked. Nothing while no draws are loaded.
void DoDrawsPastSinceLastAppearance(QTextDocument* box);

// The newest draws (at most 351) with their lexicographic index among all
// combinations of the game, its percentage and the change from draw to draw.
void DoLexicographicalOrder(QTextDocument* box);

// The newest draws (at most 200) with, per position, whether the number is
// higher, lower or the same as in the draw before.
void DoHigherOrLower(QTextDocument* box);

// Figures of the numbers-due report: the average gap DrawCount / count cut to
// four characters (never inside the whole part), "0" without appearances; and
// the remaining draws, the gap text's value minus (since + 1), cut the same way.
QString DueAverageGapText(int64_t drawCount, int64_t count);
QString DueRemainingText(const QString& averageGap, int64_t since);

} // namespace ixo
