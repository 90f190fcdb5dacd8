/*
 * Keeps a fixed description of each report command and a table of report procedures, both indexed
 * by the command's enum value. The procedure table is filled on first use: ResetReportProcedures
 * empties every slot and then InstallBuiltInReportProcedures writes the built-in ones.
 * SetReportProcedure can replace an entry afterwards. WriteCommandReport looks up the command's
 * procedure and runs it inside an edit block on the box, widening the ball selection only for
 * Normal Distribution Standard.
 */
#include "kit/report_commands.h"

#include "core/rich_text.h"

#include "database/graph_counts.h"

namespace ixo {
namespace {

// Entries must stay in enum order, because ReportCommandOf reads kCommands[size_t(id)] directly. A
// new command goes in at its enum position, and kReportCommandCount must grow to match.
const std::array<ReportCommandInfo, kReportCommandCount> kCommands{{
    {ReportCommand::NormalDistributionStandard, "MNormalDistribution",
     "Global Reports|Normal Distribution|Normal Distribution Standard", "Normal Distribution", true},
    {ReportCommand::NormalDistributionInverted, "MnuResultsvsNormalDistribution",
     "Global Reports|Normal Distribution|Normal Distribution Inverted", "Normal Distribution Inverted", true},
    {ReportCommand::NumericalPlacementOdds, "MNumericalPlacementOdds",
     "Global Reports|Numerical Placement Odds", "Numerical Placement Odds", true},
    {ReportCommand::PerBallAppearanceByNumber, "MPerBallAppearanceBall",
     "Global Reports|Per Ball Appearance|Per Ball Appearance - By Ball Number", "Per Ball Appearance", true},
    {ReportCommand::PerBallAppearanceByCount, "MPerBallAppearanceCount",
     "Global Reports|Per Ball Appearance|Per Ball Appearance - By Ball Count", "Per Ball Appearance Count", true},
    {ReportCommand::TrueHotWarmCold, "MnuHWC", "Global Reports|True Hot Warm Cold", "True Hot Warm and Cold", true},
    {ReportCommand::AppearanceAverages, "MAppearanceAverages", "Moving Reports|Appearance Averages",
     "Appearance Averages", true},
    {ReportCommand::DrawsPastSinceLastAppearance, "MnuAppearanceAveragesSplit",
     "Moving Reports|Draws Past Since Last Appearance", "Draws Past Since Last Appearance", false},
    {ReportCommand::HigherOrLower, "MHigherorLower", "Moving Reports|Higher or Lower", "Higher or Lower", true},
    {ReportCommand::LastBallOut, "MnuLastOut", "Moving Reports|Last Ball Out", "Last Ball Out", true},
    {ReportCommand::LexicographicalOrder, "MLexicographicalOrder", "Moving Reports|Lexicographical Order",
     "Lexicographical Order", true},
    {ReportCommand::MovingHotWarmCold, "MovingHWC", "Moving Reports|Moving Hot Warm and Cold",
     "Moving Hot Warm and Cold", true},
    {ReportCommand::NumberFrequency, "MNumberFrequency", "Moving Reports|Number Frequency", "Number Frequency", true},
    {ReportCommand::NumbersDueToAppear, "MNumbersDueToAppear", "Moving Reports|Numbers Due to Appear",
     "Numbers Due To Appear", true},
}};

std::array<ReportProcedure, kReportCommandCount>& table()
{
    // The function-local static gives one table for the whole program, constructed on its first
    // use.
    static std::array<ReportProcedure, kReportCommandCount> t;
    static bool filled = false;
    if (!filled) {
        // The flag is set before ResetReportProcedures runs because that function calls table()
        // again. With the flag already true, the inner call just returns t instead of starting the
        // fill a second time.
        filled = true;
        ResetReportProcedures();
    }
    return t;
}

} // namespace

// Built-in report procedures, defined in report_dispatch.cpp.
void InstallBuiltInReportProcedures(std::array<ReportProcedure, kReportCommandCount>& t);

const std::array<ReportCommandInfo, kReportCommandCount>& ReportCommands() { return kCommands; }

const ReportCommandInfo& ReportCommandOf(ReportCommand id) { return kCommands[size_t(id)]; }

// The enum value is the array index, so id must be one of the kReportCommandCount commands.
void SetReportProcedure(ReportCommand id, ReportProcedure procedure) { table()[size_t(id)] = std::move(procedure); }

// Returns a copy of the stored function. An empty one tests false, which is how WriteCommandReport
// skips a command that has nothing to run.
ReportProcedure GetReportProcedure(ReportCommand id) { return table()[size_t(id)]; }

void ResetReportProcedures()
{
    auto& t = table();
    // Clearing first drops any procedure a test installed and leaves empty any slot the built-in
    // installer does not set.
    for (auto& p : t)
        p = nullptr;
    InstallBuiltInReportProcedures(t);
}

void WriteCommandReport(ReportCommand id, QTextDocument* box)
{
    // Normal Distribution Standard reports every position: the selection is
    // widened for it and put back as it was, whatever the report does.
    struct Restore {
        bool on;
        // A copy of BallFilters taken when restore is built, before AllNumbers is changed below.
        BallFilterFlags saved;
        ~Restore()
        {
            if (on)
                BallFilters = saved;
        }
    } restore{id == ReportCommand::NormalDistributionStandard, BallFilters};
    if (restore.on)
        BallFilters.AllNumbers = -1;
    if (const ReportProcedure proc = GetReportProcedure(id)) {
        // The edit block is a local of the if, so it ends as soon as the procedure returns, before
        // Restore puts the filters back.
        BoxEditBlock laidOutOnce(box);
        proc(box);
    }
}

} // namespace ixo
