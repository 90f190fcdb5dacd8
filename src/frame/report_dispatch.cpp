// The report procedures of the global and moving reports behind the Reports menu.
// Entries stay empty until their report subsystem is built in.
#include "frame/report_commands.h"

namespace ixo {

void InstallBuiltInReportProcedures(std::array<ReportProcedure, kReportCommandCount>& t)
{
    // t[size_t(ReportCommand::NormalDistributionStandard)] = [](QTextDocument* box) { DoNormalDistribution(box); };
    (void)t;
}

} // namespace ixo
