#pragma once
// Rules a wheel file must meet: the figures of a wheel's summary, its variant
// count, and the whole-file check that a file reads as wheels.
#include <QString>
#include <cstdint>

namespace ixo {

// The most number boxes the window shows; a wheel over more numbers is refused.
inline constexpr int kMaxWheelPool = 72;

// "S": tickets, ways, pick, match, numbers.
struct WheelSummary {
    int tickets = 0;
    int64_t ways = 0;
    int pick = 0;
    int match = 0;
    int numbers = 0;
};

// Fields of "S"; false when it does not hold five comma-separated fields.
bool ParseSummary(const QString& s, WheelSummary* out);

// Why a wheel cannot be used, "" when it can: it must use 1 to 72 numbers and
// hold 3 to 7 numbers per ticket, no more than it uses.
QString WheelRefusal(const WheelSummary& summary);

// Why a "C" text cannot be used with numberedKeys variant lines, "" when it
// can: a plain count from 1 to numberedKeys.
QString VariantCountRefusal(const QString& countText, int numberedKeys);

// Why a file does not read as wheels, "" when it does: it needs a [Version]
// section and at least one numbered section (within "wheelcount") that the
// wheels window can use. Reads the file line by line in bounded memory.
QString WheelFileRefusal(const QString& path);

} // namespace ixo
