/*
 * Maps the report names of the panel's selector to PanelReport values and frame report commands,
 * using one static table. RunMakeReports runs a named report through window-supplied steps. It is
 * guarded by the global ReportBusy flag, which it sets for the duration of the run and always
 * clears again.
 */
#include "mainwindow/reports_panel.h"

#include "kit/frame_state.h"
#include "core/main_window_state.h"

namespace ixo {

const std::vector<PanelReportEntry>& PanelReportTable()
{
    // The table is built once, on the first call. Both Normal Distribution entries share one
    // command, and the last three entries have none.
    static const std::vector<PanelReportEntry> table{
        {"Hot Warm Cold", PanelReport::HotWarmCold, ReportCommand::MovingHotWarmCold},
        {"Number Frequency", PanelReport::NumberFrequency, ReportCommand::NumberFrequency},
        {"Normal Distribution", PanelReport::NormalDistribution, ReportCommand::NormalDistributionStandard},
        {"Normal Layered Distribution", PanelReport::NormalLayered, ReportCommand::NormalDistributionStandard},
        {"Numbers Due to Appear", PanelReport::NumbersDue, ReportCommand::NumbersDueToAppear},
        {"Numerical Placement Odds", PanelReport::NumericalPlacementOdds, ReportCommand::NumericalPlacementOdds},
        {"Per Ball Appearance - Ball", PanelReport::PerBallAppearanceBall, ReportCommand::PerBallAppearanceByNumber},
        {"Per Ball Appearance - Count", PanelReport::PerBallAppearanceCount, ReportCommand::PerBallAppearanceByCount},
        {"True Hot Warm Cold", PanelReport::TrueHotWarmCold, ReportCommand::TrueHotWarmCold},
        {"Appearance Averages", PanelReport::AppearanceAverages, ReportCommand::AppearanceAverages},
        {"Higher or Lower", PanelReport::HigherOrLower, ReportCommand::HigherOrLower},
        {"Trends Report", PanelReport::Trends, std::nullopt},
        {"Lowess Predictions", PanelReport::Lowess, std::nullopt},
        {"Lowess ND Predictions", PanelReport::LowessND, std::nullopt},
    };
    return table;
}

PanelReport PanelReportOf(const QString& name)
{
    const QString n = name.trimmed();
    // This is a linear search in table order. A name matching no entry gives None.
    for (const PanelReportEntry& e : PanelReportTable())
        if (n == QLatin1String(e.name))
            return e.report;
    return PanelReport::None;
}

std::optional<ReportCommand> PanelReportCommand(PanelReport report)
{
    // None is in no row, so it gives nullopt, as do the rows with no command.
    for (const PanelReportEntry& e : PanelReportTable())
        if (e.report == report)
            return e.command;
    return std::nullopt;
}

bool RunMakeReports(const QString& name, const MakeReportsSteps& steps)
{
    if (ReportBusy)
        return false;
    // SettingsBusy is cleared before the blank-name check, so even a blank name clears it.
    SettingsBusy = false;
    if (steps.processEvents)
        steps.processEvents();
    if (name.trimmed().isEmpty())
        return false;
    ReportBusy = true;
    ReportTitle = name;
    // The destructor resets ReportBusy on every exit from here on, including an exception thrown
    // by enableSelectors.
    struct Clear {
        ~Clear() { ReportBusy = false; }
    } clear;
    if (steps.enableSelectors)
        steps.enableSelectors(false);
    const PanelReport report = PanelReportOf(name);
    // A non-blank name that matches no report still sets ReportTitle, toggles the selectors and
    // returns true.
    if (report != PanelReport::None && steps.run) {
        // Swallowing the exception lets the selectors be enabled again below.
        try {
            steps.run(report);
        } catch (...) {
            // A failing report leaves what it wrote; the selectors come back.
        }
    }
    if (steps.enableSelectors)
        steps.enableSelectors(true);
    return true;
}

} // namespace ixo
