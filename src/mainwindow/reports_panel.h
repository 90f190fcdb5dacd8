#pragma once
// The reports panel's report names and the MakeReports steps. Plain logic:
// the window supplies what each step does to its controls.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "kit/report_commands.h"

namespace ixo {

enum class PanelReport {
    None,                 // a name that matches no report
    HotWarmCold,          // "Hot Warm Cold": limit strip, then PrintHWC
    NumberFrequency,      // "Number Frequency": BallFrequancysMainWindow
    NormalDistribution,   // "Normal Distribution": DoNormalDistribution
    NormalLayered,        // "Normal Layered Distribution": DoNormalDistribution
    NumbersDue,           // "Numbers Due to Appear": NumbersDueToAppear
    Trends,               // "Trends Report": TrendsReport
    Lowess,               // "Lowess Predictions": LowessPredictions
    LowessND,             // "Lowess ND Predictions": LowessNDPredictions
    NumericalPlacementOdds,   // "Numerical Placement Odds": DoOddsWillAppear
    PerBallAppearanceBall,    // "Per Ball Appearance - Ball": Statistics(true)
    PerBallAppearanceCount,   // "Per Ball Appearance - Count": Statistics(false)
    TrueHotWarmCold,          // "True Hot Warm Cold": DoTrueHotWarmCold
    AppearanceAverages,       // "Appearance Averages": AppearanceAverages
    HigherOrLower,            // "Higher or Lower": DoHigherOrLower
};

// One row of the panel's dispatch table: the name the graph area writes into
// the report selector, and the frame's report command that writes it (none for
// the reports that need the main window's chart).
struct PanelReportEntry {
    const char* name;
    PanelReport report;
    std::optional<ReportCommand> command;
};
const std::vector<PanelReportEntry>& PanelReportTable();

// The report of a name: compared trimmed, exactly and with case.
PanelReport PanelReportOf(const QString& name);
// The frame's report command behind a panel report, if it has one.
std::optional<ReportCommand> PanelReportCommand(PanelReport report);

struct MakeReportsSteps {
    std::function<void()> processEvents;           // let the event loop run once
    std::function<void(bool)> enableSelectors;     // EnDisableCombos
    std::function<void(PanelReport)> run;          // write the report into the panel
};

// MakeReports: returns at once while ReportBusy is set; clears SettingsBusy;
// a blank name does nothing more; otherwise ReportBusy is set, ReportTitle
// takes the name, the selectors are disabled around the report and ReportBusy
// is cleared again. Returns true when a report name was taken (and the
// report, if any, ran).
bool RunMakeReports(const QString& name, const MakeReportsSteps& steps);

} // namespace ixo
