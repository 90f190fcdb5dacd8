#pragma once
// Shared state of the wheels window: the wheel in use, the player's numbers as
// the last generation took them, and the gates of the number sets.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QTextDocument;

namespace ixo {

struct CurrentWheelRecord {
    int Wheel_Pick = 0;        // numbers per ticket
    int Wheel_Pool = 0;        // how many of the player's numbers the wheel uses
    QString Wheel_Name;        // the wheel's title as the wheel list shows it
    int Wheel_Match = 0;       // guaranteed match
    int64_t Wheel_Combos = 0;  // winning combinations the wheel file states
    int Wheel_tickets = 0;     // tickets per variant
    // Distinct 3- to 7-number combinations of the last generated tickets
    // (index 0 for 3 numbers); 0 above Wheel_Pick.
    std::array<int64_t, 5> WheelCovered{};
    int64_t WheelWaysToWin = 0;
    int Wheel_ID = 0;          // section number in the wheel file, 0 before any choice
    QString Wheel_Type;        // type letter as read
    int Wheel_NumbersUsed = 0;

    int64_t covered(int k) const { return k >= 3 && k <= 7 ? WheelCovered[size_t(k - 3)] : 0; }
};
extern CurrentWheelRecord CurrentWheel;

// Entries 0..Wheel_Pool-1: the number box texts the last generation used.
extern QStringList WheelNumbers;

// Title of the wheel-list entry chosen last.
extern QString LastWheelTitle;

// Number sets: the code applied last and the wheel title it was applied under.
extern int LastStrategyCode;
extern QString LastStrategyTitle;

// The 102 number boxes and the wheel's working limits.
inline constexpr int kNumberBoxCount = 102;
inline constexpr int kVisibleNumberBoxes = 72;

// Everything above back to its start value (tests).
void ResetWheelState();

// One formatted piece of a panel or report: colour (r, g, b), bold 0/1, indent in
// twips, font size in points (0 keeps the size in force).
struct WheelRun {
    QString text;
    int red = 0;
    int green = 0;
    int blue = 0;
    int bold = 0;
    int indent = 0;
    int size = 8;
    QString colourText() const { return QString::number(red + 256 * green + 65536 * blue); }
    bool operator==(const WheelRun&) const = default;
};

// The runs' texts joined.
QString WheelRunsText(const QList<WheelRun>& runs);

// Appends the runs at the end of a rich-text box, one AddText each.
void WriteWheelRuns(QTextDocument* box, const QList<WheelRun>& runs);

} // namespace ixo
