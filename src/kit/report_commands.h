#pragma once
// The fourteen report commands of the Reports menu and their dispatch table.
// Logic only: the report procedures write into a QTextDocument.
#include <QString>
#include <array>
#include <functional>

class QTextDocument;

namespace ixo {

enum class ReportCommand {
    NormalDistributionStandard,   // DoNormalDistribution, all numbers, selection kept
    NormalDistributionInverted,   // Results_VS_ND
    NumericalPlacementOdds,       // DoOddsWillAppear
    PerBallAppearanceByNumber,    // Statistics(true, box)
    PerBallAppearanceByCount,     // Statistics(false, box)
    TrueHotWarmCold,              // DoTrueHotWarmCold
    AppearanceAverages,           // AppearanceAverages
    DrawsPastSinceLastAppearance, // DoDrawsPastSinceLastAppearance (no trace line)
    HigherOrLower,                // DoHigherOrLower
    LastBallOut,                  // DoLastBallOut
    LexicographicalOrder,         // DoLexicographicalOrder
    MovingHotWarmCold,            // PrintHWC
    NumberFrequency,              // BallFrequancysMainWindow
    NumbersDueToAppear,           // NumbersDueToAppear
};
inline constexpr int kReportCommandCount = 14;

struct ReportCommandInfo {
    ReportCommand id;
    const char* control;      // menu control name, e.g. "MNormalDistribution"
    const char* menuPath;     // submenu path below Reports, '|' separated
    const char* title;        // window title (ReportTitle)
    bool traced;              // writes "MainWindow" / control + "_Click"
};
const std::array<ReportCommandInfo, kReportCommandCount>& ReportCommands();
const ReportCommandInfo& ReportCommandOf(ReportCommand id);

// A report procedure appends its report to box.
using ReportProcedure = std::function<void(QTextDocument* box)>;
// The table starts with the procedures of the report subsystems that are built
// in; tests (and late wiring) may replace an entry. An empty entry writes nothing.
void SetReportProcedure(ReportCommand id, ReportProcedure procedure);
ReportProcedure GetReportProcedure(ReportCommand id);
// Restores the built-in table.
void ResetReportProcedures();

// Runs the command's report into box the way the menu command does around it:
// Normal Distribution Standard runs with AllNumbers -1 and leaves the ball
// selection as it found it.
void WriteCommandReport(ReportCommand id, QTextDocument* box);

} // namespace ixo
