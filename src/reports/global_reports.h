#pragma once
// The global reports: built from the placement odds of every combination of the
// current game (the true hot, warm and cold report sets the draws against them).
// Each appends its report to the box; emptying the box and the header picture
// belong to the caller.
class QTextDocument;

namespace ixo {

// Placement counts per number and position; the columns follow BallFilters
// (AllNumbers: positions 1..Pick, else the selected positions). Nothing while
// no draws are loaded.
void DoNormalDistribution(QTextDocument* box);

// Per position, the gap between the position's highest placement count and the
// number's own. Nothing while no draws are loaded.
void Results_VS_ND(QTextDocument* box);

// The chance that a drawn number ends up in each sorted position.
void DoOddsWillAppear(QTextDocument* box);

// Numbers ranked per position by placement count; byNumber: the numbers alone
// coloured by rank band, else "number=count" shaded by the column's top count.
void Statistics(bool byNumber, QTextDocument* box);

// Mean interval per number and position from the placement odds, and the
// countdown to it from the draws since last seen. Nothing while no draws are loaded.
void DoTrueHotWarmCold(QTextDocument* box);

} // namespace ixo
