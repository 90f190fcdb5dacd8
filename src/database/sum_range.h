#pragma once
// The range of possible sums of one draw's main numbers (DrawStats.SumMin/SumMax).
#include <cstdint>

namespace ixo {

// The two further values DoNormDist stores (nothing reads them).
extern int32_t NormDistThird;
extern int32_t NormDistFourth;

// For any Pick 1..12 and Pool Pick..99 of CurrentGame: DoNormDist(Pick(Pick+1)/2,
// Pick*Pool - Pick(Pick-1)/2, 0, 0). Other games leave SumMin and SumMax as they are.
// Trace "ModDatabases", "DoDistrubution()".
void DoDistrubution();

// Stores the four values (SumMax = largest, SumMin = smallest).
// Trace "ModDatabases", "DoNormDist(a, b, c, d)".
void DoNormDist(int32_t smallest, int32_t largest, int32_t third, int32_t fourth);

} // namespace ixo
