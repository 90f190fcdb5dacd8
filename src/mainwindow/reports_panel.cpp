#include "mainwindow/reports_panel.h"

#include "frame/frame_state.h"
#include "mainwindow/main_window_state.h"

namespace ixo {

PanelReport PanelReportOf(const QString& name)
{
    const QString n = name.trimmed();
    if (n == QLatin1String("Hot Warm Cold"))
        return PanelReport::HotWarmCold;
    if (n == QLatin1String("Number Frequency"))
        return PanelReport::NumberFrequency;
    if (n == QLatin1String("Normal Distribution"))
        return PanelReport::NormalDistribution;
    if (n == QLatin1String("Normal Layered Distribution"))
        return PanelReport::NormalLayered;
    if (n == QLatin1String("Numbers Due to Appear"))
        return PanelReport::NumbersDue;
    if (n == QLatin1String("Trends Report"))
        return PanelReport::Trends;
    if (n == QLatin1String("Lowess Predictions"))
        return PanelReport::Lowess;
    if (n == QLatin1String("Lowess ND Predictions"))
        return PanelReport::LowessND;
    return PanelReport::None;
}

bool RunMakeReports(const QString& name, const MakeReportsSteps& steps)
{
    if (ReportBusy == -1)
        return false;
    SettingsBusy = 0;
    if (steps.processEvents)
        steps.processEvents();
    if (name.trimmed().isEmpty())
        return false;
    ReportBusy = -1;
    ReportTitle = name;
    struct Clear {
        ~Clear() { ReportBusy = 0; }
    } clear;
    if (steps.enableSelectors)
        steps.enableSelectors(false);
    const PanelReport report = PanelReportOf(name);
    if (report != PanelReport::None && steps.run) {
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
