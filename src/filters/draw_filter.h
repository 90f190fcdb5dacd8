#pragma once
// The filtered reload of the draw filter window: reads the active draw file
// again through the weekday, day, month, year and number filters, rebuilds
// DrawStats and the game fields of CurrentGame from the draws that pass, and
// gives the passing draws with their list lines, sums and group codes.
// Plain logic: no window types.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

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
    QString fileLine;   // the line as the draw file holds it
};

struct FilteredReload {
    bool fileRead = false;  // false: no path, or the file could not be read
    QList<FilteredDraw> draws;
    QString dateFormat;     // the date order the dates were read in ("DD/MM/YY" / "MM/DD/YY")
};

// Date order of a draw file: its header key DateFormat when that names an
// order, else the current game's order, else "DD/MM/YY".
QString DrawFileDateOrder(const QString& path);

// Year texts ("09", "10", ...) of the draws of the file, each once, in the order
// of first appearance. Empty when the file cannot be read.
QStringList DrawFileYears(const QString& path);

// True when the line passes the number selectors: any chosen number among the
// main numbers and bonus ball 1, or (oneLine) each chosen number matched by a
// slot of its own. Selectors reading "All" are open; all open passes.
bool PassesNumberFilter(const QList<int>& numbers, const DrawFilterSettings& filter);

// The filtered reload of the draw file at path (DataPaths.DataBasePath for the
// window): clears DrawStats and the game fields, reads Name, Region, BB1, BB2,
// Pool, BB1Pool, BB2Pool and Pick from the header (missing BB keys are written
// back as "0"), sets SumMin/SumMax, and counts every passing draw the way the
// full loader does. PositionDue, DrawID and DateFormat are left as they were.
// A file that cannot be read changes nothing (fileRead false).
// Trace "SortedWindow", "LoadDatabasex()".
FilteredReload LoadDatabasex(const QString& path, const DrawFilterSettings& filter);

} // namespace ixo
