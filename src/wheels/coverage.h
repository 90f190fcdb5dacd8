#pragma once
// Coverage of generated tickets: distinct 3- to 7-number combinations, and the
// two panels that set them against the most the tickets can hold and against
// every combination of the wheel's numbers.
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "wheels/wheel_state.h"

namespace ixo {

// Pads a number token for a combination key: "5" -> "05", "" -> "00".
QString cl(const QString& token);

// Distinct k-number combinations (index 0 for k = 3 .. index 4 for k = 7) over
// the ticket lines; 0 for every k above wheelPick. A line is split at single
// blanks after its tabs are removed and its ends trimmed; lines of 3 to 7
// tokens add their combinations, others nothing.
std::array<int64_t, 5> CoverageCounts(const QStringList& lines, int wheelPick);
// The same over a ticket text split at CR LF.
std::array<int64_t, 5> CoverageCounts(const QString& ticketText, int wheelPick);

// Most k-number combinations that `tickets` tickets of `pick` numbers hold,
// counted with repetition: tickets x C(pick, k); 0 for a pick outside 3 to 7.
int64_t MaxCombos(int pick, int tickets, int k);

struct CoveragePanels {
    QList<WheelRun> rtb1;   // the wheel against the most its tickets hold
    QList<WheelRun> rtb2;   // the wheel against all combinations of its numbers
    int64_t waysToWin = 0;
};

// Both panels for the wheel's pick, pool, tickets and covered counts.
CoveragePanels MakeCoveragePanels(const CurrentWheelRecord& wheel, const QLocale& locale = QLocale());

} // namespace ixo
