// The report procedures of the global and moving reports behind the Reports menu.
#include "kit/report_commands.h"

#include "reports/global_reports.h"
#include "reports/moving_reports.h"

namespace ixo {

// Stores each built-in procedure at its command's index. A slot not named in kBuiltIn keeps what
// it had, which after ResetReportProcedures is an empty function.
void InstallBuiltInReportProcedures(std::array<ReportProcedure, kReportCommandCount>& t)
{
    struct Entry {
        ReportCommand id;
        void (*procedure)(QTextDocument*);
    };
    // The two Per Ball Appearance entries are captureless lambdas. Those convert to the plain
    // function pointer the Entry field holds, so one static table can keep them beside the named
    // functions.
    static const Entry kBuiltIn[] = {
        {ReportCommand::NormalDistributionStandard, &DoNormalDistribution},
        {ReportCommand::NormalDistributionInverted, &Results_VS_ND},
        {ReportCommand::NumericalPlacementOdds, &DoOddsWillAppear},
        {ReportCommand::PerBallAppearanceByNumber, [](QTextDocument* box) { Statistics(true, box); }},
        {ReportCommand::PerBallAppearanceByCount, [](QTextDocument* box) { Statistics(false, box); }},
        {ReportCommand::TrueHotWarmCold, &DoTrueHotWarmCold},
        {ReportCommand::AppearanceAverages, &AppearanceAverages},
        {ReportCommand::DrawsPastSinceLastAppearance, &DoDrawsPastSinceLastAppearance},
        {ReportCommand::HigherOrLower, &DoHigherOrLower},
        {ReportCommand::LastBallOut, &DoLastBallOut},
        {ReportCommand::LexicographicalOrder, &DoLexicographicalOrder},
        {ReportCommand::MovingHotWarmCold, &PrintHWC},
        {ReportCommand::NumberFrequency, &BallFrequancysMainWindow},
        {ReportCommand::NumbersDueToAppear, &NumbersDueToAppear},
    };
    // Each function pointer is wrapped into a ReportProcedure as it is assigned.
    for (const Entry& e : kBuiltIn)
        t[size_t(e.id)] = e.procedure;
}

} // namespace ixo
