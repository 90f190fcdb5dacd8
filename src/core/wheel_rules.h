#pragma once
// Rules a wheel file must meet: the figures of a wheel's summary, its variant
// count, and the whole-file check that a file reads as wheels.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/ftp.h"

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

// The most tickets a wheel may state for each of its variants.
inline constexpr int kMostWheelTickets = 32767;

// Why a wheel cannot be used, "" when it can: it must use 1 to 72 numbers,
// hold 3 to 7 numbers per ticket, no more than it uses, and state 0 to
// kMostWheelTickets tickets.
QString WheelRefusal(const WheelSummary& summary);

// The tickets of a variant value: its "|"-separated ranks ("1|20|5" holds 3; an
// empty value none; a final "|" adds none). Counting stops past most: a value
// holding more gives most + 1.
int VariantTickets(QStringView value, int most);

// Why a wheel whose variant holds more tickets than the wheel states cannot be
// used: names the wheel by its title and section, and the file.
QString OverfullVariantText(const QString& path, int sectionId, const QString& wheelTitle, int variant,
                            int statedTickets);

// The most variants a wheel may state: the variant list and the file stay quick to
// read; a wheel stating more is refused.
inline constexpr int kMostVariants = 9999;

// Why a "C" text cannot be used with numberedKeys variant lines (the distinct
// keys 1 .. the stated count, up to kMostVariants), "" when it can: a plain
// count from 1 to numberedKeys, at most kMostVariants.
QString VariantCountRefusal(const QString& countText, int numberedKeys);

// What a wheel file can hold: no more bytes than a download brings, and no more
// lines than the largest wheels need. A larger file is refused whole.
inline constexpr qint64 kMostWheelFileBytes = platform::kMaxDownloadBytes;
inline constexpr int kMostWheelFileLines = 1000000;
// The window's refusal of such a file.
QString WheelFileTooLargeText(const QString& path);

// One numbered section of a wheel file as the wheels window reads it: the first
// section of a number holds its keys, the first key of a name its value (at most
// 254 characters, as ReadIni gives it).
struct WheelFileSection {
    int id = 0;
    QString S, T, C;
    int variantLines = 0;   // distinct variant keys from 1 to C (to kMostVariants when C is no count)
    int overfullVariant = 0;   // the first variant from 1 to C holding more tickets than S states; 0 when none
};
struct WheelFileScan {
    bool read = false;      // the file could be read
    bool version = false;   // it has a [Version] section
    bool tooMany = false;   // more numbered sections than any wheel file holds (reading stopped)
    bool tooLarge = false;  // more bytes or lines than a wheel file holds (nothing read)
    int wheelcount = -1;    // "wheelcount" of the first [Wheels] section as a plain count; -1 when none
    std::vector<WheelFileSection> sections;   // in file order
};
// Reads a wheel file line by line in bounded memory.
WheelFileScan ScanWheelFile(const QString& path);

// Why a file does not read as wheels, "" when it does: it needs a [Version]
// section and at least one numbered section (within "wheelcount") that the
// wheels window can use, and no wheel there may hold a variant of more tickets
// than it states.
QString WheelFileRefusal(const QString& path);

} // namespace ixo
