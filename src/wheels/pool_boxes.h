#pragma once
// The number boxes against the pool of the loaded game (plain logic).
#include <QList>

#include "wheels/number_sets.h"

namespace ixo {

// Empties every box whose text is not a whole number of 1..pool; returns how
// many boxes were emptied.
int DropNumbersOutsidePool(NumberBoxes& boxes, int pool);

// True when any of the first `count` box texts differ.
bool BoxNumbersDiffer(const NumberBoxes& a, const NumberBoxes& b, int count);

// The line that replaces the tickets of numbers that changed with the draws.
QList<WheelRun> TicketsOutdatedRuns();

} // namespace ixo
