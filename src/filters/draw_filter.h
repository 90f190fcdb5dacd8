#pragma once
// The filtered reload of the draw filter window: takes the draws of the active
// draw file (the loaded columns while the file is unchanged, else the file read
// by the loader's rule) through the weekday, day, month, year and number
// filters, rebuilds DrawStats and the game fields of CurrentGame from the draws
// that pass, and gives the passing draws; their list lines, sums and group
// codes are made on demand. Plain logic: no window types.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "database/draw_columns.h"

namespace ixo {

inline constexpr int kNumberSelectors = 5;

// The selectors' texts as the user left them ("All" / "All Days" = open).
struct DrawFilterSettings {
    QString weekday = QStringLiteral("All Days");  // "Saturday" .. "Friday"
    QString day = QStringLiteral("All");           // "01" .. "31"
    QString month = QStringLiteral("All");         // "01" .. "12"
    QString year = QStringLiteral("All");          // two-digit year
    std::array<QString, kNumberSelectors> numbers{QStringLiteral("All"), QStringLiteral("All"),
                                                  QStringLiteral("All"), QStringLiteral("All"),
                                                  QStringLiteral("All")};
    bool oneLine = false;  // every chosen number in the same draw
};

// One draw that passed every filter.
struct FilteredDraw {
    QString listLine;   // main numbers, bonus numbers, date, weekday
    int mainSum = 0;    // sum of the main numbers
    int bonusSum = 0;   // main sum + bonus ball 1 (games with a bonus ball; else 0)
    QString groupCode;  // tens digit of each main number, a blank, their sum ("23334 15")
};

// The draws that passed, as rows of the draws read. Copies share the data.
class FilteredReload {
public:
    bool fileRead = false;  // false: no path, or the file could not be read
    QString dateFormat;     // the date order the dates were read in ("DD/MM/YY" / "MM/DD/YY")
    DrawColumns draws;      // every draw of the file
    QList<int32_t> rows;    // rows of draws that passed, oldest first

    // The game as the reload read it from the header.
    int pick = 0;
    bool bonus1 = false;    // BB1 = 1: bonus ball 1 is listed and summed
    bool bonus2 = false;    // BB2 = 1: bonus ball 2 is listed
    // The date order the list shows (the user's choice, else dateFormat).
    QString shownOrder;

    qsizetype size() const { return rows.size(); }
    bool isEmpty() const { return rows.isEmpty(); }
    QString ListLine(qsizetype i) const;
    int MainSum(qsizetype i) const;
    int BonusSum(qsizetype i) const;
    QString GroupCode(qsizetype i) const;
    FilteredDraw Draw(qsizetype i) const;
};

// Date order of a draw file: its header key DateFormat when that names an
// order, else the current game's order, else "DD/MM/YY".
QString DrawFileDateOrder(const QString& path);

// Year texts ("09", "10", ...) of the dated draws, each once, in the order of
// first appearance.
QStringList DrawYears(const DrawColumns& draws);

// The selectors that are set, in words for headers ("Ball 17, Saturday, year 09");
// "" when every selector is open.
QString FilterDescription(const DrawFilterSettings& filter);

// Why the selectors cannot run as they stand, naming the first box that holds
// what is not one of the game (a number selector outside 1..pool, a weekday,
// day, month or two-digit year that is none); "" when every box is fine.
QString DrawFilterRefusal(const DrawFilterSettings& filter, int pool);

// True when the line passes the number selectors: any chosen number among the
// main numbers and bonus ball 1, or (oneLine) each chosen number matched by a
// slot of its own. Selectors reading "All" are open; all open passes.
bool PassesNumberFilter(const QList<int>& numbers, const DrawFilterSettings& filter);

// The filtered reload of the draw file at path (DataPaths.DataBasePath for the
// window): clears DrawStats and the game fields, reads Name, Region, BB1, BB2,
// Pool, BB1Pool, BB2Pool and Pick from the header (missing BB keys are written
// back as "0"), sets SumMin/SumMax, and counts every passing draw the way the
// full loader does. The draws are those the loader reads (the lines after the
// exact "[Draw Start]" up to the first blank line or "[Draw End]"), taken from
// the loaded draws while the file is unchanged since the load. PositionDue,
// DrawID and DateFormat are left as they were. A file that cannot be read
// changes nothing (fileRead false). While any selector is set, DrawStats is
// marked filtered (the draws of the file and the filter's description).
// Trace "SortedWindow", "LoadDatabasex()".
FilteredReload LoadDatabasex(const QString& path, const DrawFilterSettings& filter);

// The lines of the passing draws as the file at path holds them (trimmed), for
// a custom draw file. nullopt when the file cannot be read or its draws are no
// longer those the reload read.
std::optional<QStringList> FilteredFileLines(const QString& path, const FilteredReload& reload);

} // namespace ixo
