#pragma once
// The wheel settings cache Settings/Wheel_Settings.ixows: a template written
// whole when the file has no version, then one section per game and wheel with
// 22 candidate number lists.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace ixo {

// "6-49-510-64": pick, pool, draw ID and wheel ID joined by "-".
QString WorkingSectionName(int pick, int pool, const QString& drawId, int wheelId);

// The 31 template lines (without line ends).
QStringList WheelCacheTemplateLines();
// Writes the template as the whole file (CR LF, Windows-1252); false when it could not.
bool MakeWheelBlankTemplateFile(const QString& path);

// Numbers 1..pool by draws since last seen, longest absent first ("3|1|5|2|4").
QString GetOldestballAppearancesToLatest(int pool, const int32_t* sinceLastSeen);
// Most recently drawn first.
QString GetLatestBallAppearancesToOldest(int pool, const int32_t* sinceLastSeen);

// Keeps the first occurrence of every positive number: "3|5|3|0||12|5|" -> "3|5|12|".
QString RemoveDups(const QString& fromString);

// The 1st to 6th best normal-distribution lists of the game (each ending in "|"
// when not empty). Missing placement rows count as empty rows.
std::array<QString, 6> BestNormalDistributionLists(int pick, int pool);

// The 22 values of a game section, keys "1" to "22".
QStringList WheelCacheEntries(int pick, int pool, const int32_t* sinceLastSeen);

// Rewrites the file from the template when its version reads 0 (missing, blank
// or not a number), then writes the section of the game and wheel. Returns
// false when the file could not be written.
bool MakeLists(const QString& path, int pick, int pool, const QString& drawId, int wheelId,
               const int32_t* sinceLastSeen);

} // namespace ixo
