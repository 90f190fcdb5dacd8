// The main window's reports panel: the report name box, the run of the named
// report into the panel, and the prediction reports installed from outside.
#include "mainwindow/main_window.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "charts/graph_rules.h"
#include "core/event_yield.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "kit/report_commands.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/main_window_internal.h"

namespace ixo {

using namespace main_window_internal;

namespace {

std::map<PanelReport, PanelReportProcedure>& PanelProcedures()
{
    // The table is a function-local static, created on first use. It holds only the procedures
    // installed through SetPanelReportProcedure.
    static std::map<PanelReport, PanelReportProcedure> table;
    return table;
}

// The notice the reports panel shows in place of a report: as the chart area's.
void WriteNotice(QTextDocument* box, const QString& text)
{
    // The notice is appended at the document's current end, so earlier text is kept unless the
    // caller cleared it.
    AddText(box, GetTextLength(box), QStringLiteral("4210752"), 0, 0, text + QStringLiteral("\r\n"), 11);
}

} // namespace

void SetPanelReportProcedure(PanelReport report, PanelReportProcedure procedure)
{
    // A later call for the same report replaces the earlier procedure. An empty procedure is
    // stored but skipped when run.
    PanelProcedures()[report] = std::move(procedure);
}

// ---------------------------------------------------------------- reports panel

QString MainWindow::ReportName() const
{
    return cmboMakeReports_->currentText();
}

void MainWindow::SetReportName(const QString& name)
{
    QSignalBlocker b(cmboMakeReports_);
    cmboMakeReports_->setEditText(name);
}

void MainWindow::ClearReportNames()
{
    QSignalBlocker b(cmboMakeReports_);
    cmboMakeReports_->clear();
    cmboMakeReports_->setEditText(QString());
}

void MainWindow::MakeReports()
{
    const QString name = ReportName();
    Trace(QStringLiteral("MakeReports(") + name + QStringLiteral(" )"));
    MakeReportsSteps steps;
    steps.processEvents = [] { ProcessEventsSafely(); };
    steps.enableSelectors = [this](bool on) {
        if (graph_)
            graph_->EnDisableCombos(on);
        else
            SetWindowControlsEnabled(on);
    };
    steps.run = [this](PanelReport report) { runPanelReport(report); };
    // The document's end before the run is where the new report's text will begin.
    const int start = rtb1_->document()->characterCount() - 1;
    if (RunMakeReports(name, steps))
        lastPanelReport_ = name;
    // A new report is read from its title down: its first line is the top one.
    QTextDocument* doc = rtb1_->document();
    QTextCursor first(doc);
    // The position is clamped in case the run left the document shorter than before.
    first.setPosition(std::clamp(start, 0, doc->characterCount() - 1));
    rtb1_->setTextCursor(first);
    // The block's top, less the document margin, becomes the scroll value, and a negative top
    // scrolls to 0.
    const qreal top = doc->documentLayout()->blockBoundingRect(first.block()).top() - doc->documentMargin();
    rtb1_->verticalScrollBar()->setValue(std::max(0, qRound(top)));
    rtb1_->horizontalScrollBar()->setValue(0);
}

void MainWindow::ShowReportNotice(const QString& text)
{
    ClearBox(rtb1_->document());
    WriteNotice(rtb1_->document(), text);
    rtb1_->show();
}

void MainWindow::runPanelReport(PanelReport report)
{
    QTextDocument* box = rtb1_->document();
    // No draws counted: there is nothing to report on, and the panel says why.
    if (const QString notice = NoDrawsNotice(); !notice.isEmpty()) {
        WriteNotice(box, notice);
        return;
    }
    // Each built-in command runs inside one edit block, with its errors trapped by TrapStep.
    auto runCommand = [box](ReportCommand id) {
        if (ReportProcedure p = GetReportProcedure(id)) {
            BoxEditBlock laidOutOnce(box);
            TrapStep([&] { p(box); });
        }
    };
    if (report == PanelReport::HotWarmCold && graph_ && graph_->FrameSetHotWarmColdLimits)
        graph_->FrameSetHotWarmColdLimits->show();
    // A report with a built-in command never reaches the installed procedures.
    if (const std::optional<ReportCommand> id = PanelReportCommand(report)) {
        runCommand(*id);
        return;
    }
    auto it = PanelProcedures().find(report);
    if (it != PanelProcedures().end() && it->second)
        TrapStep([&] { it->second(*this); });
}

QTextEdit* MainWindow::ReportsBox() const
{
    return rtb1_;
}

QPlainTextEdit* MainWindow::ResultsBox() const
{
    return txtResultsBox_;
}

QTextEdit* MainWindow::DrawInfoBox() const
{
    return rtb2_;
}

// This is the fallback for disabling the selectors when there is no graph area.
void MainWindow::SetWindowControlsEnabled(bool on)
{
    cmboMakeReports_->setEnabled(on);
    cmdscan_->setEnabled(on);
    pictureWheels_->setEnabled(on);
    frame9_->setEnabled(on);
    panel_->setEnabled(on);
}

} // namespace ixo
