#pragma once
// File dates as short texts, and the time-left text of a transfer.
#include <QString>
#include <cstdint>

namespace ixo {

// 100-nanosecond intervals since 1601-01-01 UTC (the file times of file searches).
using FileTime = int64_t;
FileTime FileTimeFromUnixMs(int64_t msSinceEpoch);

// "yyyy/MM/dd hh:mm" of a UTC file time converted to local time (date included);
// empty when the file time cannot be turned into a calendar date.
QString GetFileDateString(FileTime fileTimeUtc);

// Date text of the first file matching the path (wildcards allowed in the name):
// its creation time where the file system keeps one, else its last change;
// empty when no file matches.
QString RetFileDate(const QString& path);

// Local hour for a UTC hour under the current offset (written back and returned).
// The offset's half or quarter hour is dropped, as the hour stands alone.
int16_t RetTimeZone(int16_t& hour);
// The same with a given bias in minutes (UTC = local + bias); 0 <= result <= 24
// following the wrap rule: hour 0 counts as 24, results above 24 lose 24, below 1 gain 24.
int16_t RetTimeZoneWithBias(int16_t& hour, int32_t biasMinutes);

// "Time remaining : M minutes S secondes".
QString ConvSeconde(int32_t seconds);

} // namespace ixo
