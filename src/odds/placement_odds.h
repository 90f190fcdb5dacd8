#pragma once
// Placement odds: for a game of Pick numbers out of 1..Pool, row n holds, for each
// sorted position p, the count of combinations whose p-th smallest number is n:
// C(n-1, p-1) * C(Pool-n, Pick-p), joined by "|". Pick 1 rows hold n itself.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ixo {

// The caller's table: element n (1..Pool) is the row of number n; element 0 is
// unused and empty. After a served or empty call its size is Pool + 1.
using NormalDistTable = QStringList;

enum class PlacementResult {
    Served,    // rows stored
    Empty,     // dimensioned 1..Pool, every row the empty text
    Unserved,  // Pick or Pool outside the ranges: the table is left unchanged
};

// Fills Table for (Pick, Pool) as the availability rules say.
PlacementResult GetNormalDistTable(int16_t pick, int16_t pool, NormalDistTable& table);

// What GetNormalDistTable does for a pair, without touching any table.
PlacementResult PlacementAvailability(int pick, int pool);

// Selectors by Pick (the lookup calls these).
PlacementResult NormalDistPick1(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick2(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick3(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick4(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick5(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick6(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick7(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick8(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick9(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick10(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick11(int16_t pool, NormalDistTable& table);
PlacementResult NormalDistPick12(int16_t pool, NormalDistTable& table);

// Count of combinations of Pick out of 1..Pool whose p-th smallest number is n
// (the rule, in exact arithmetic; 0 outside the ranges).
uint64_t PlacementCount(int pick, int pool, int n, int p);

// Row n (1..Pool) of a pair that is served: "|"-joined counts; empty otherwise.
QString PlacementRowText(int pick, int pool, int n);

// A row split into its counts; a missing field (or an empty row) gives -1.
int64_t PlacementField(const QString& row, int position);

} // namespace ixo
