// The chart viewer: showing and clearing a chart, the notice over an empty
// viewer, the viewer's events, the enlarged window and the hover line.
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_area_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "chartkit/chartviewer.h"
#include "charts/graph_hover.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/run_flags.h"
#include "mainwindow/show_chart.h"

namespace ixo {

using namespace graph_area_detail;


void GraphArea::ShowCountChart(const ChartResult& result)
{
    // The chart goes to the large viewer too when the host supplies one. The notice is hidden only
    // when something was drawn, so a failed draw leaves it for DoTheGraph to set.
    ShowChart(result, ChartViewer1, host_.largeViewer ? host_.largeViewer() : nullptr);
    if (result.drawn)
        ChartNoticeLabel->hide();
}

void GraphArea::ClearChart()
{
    // Both viewers, the tip text and the notice are cleared, and the hover line goes back to its
    // hint, so no part of the last chart stays on screen.
    ChartViewer1->clear();
    ChartViewer1->setTipText(QString());
    if (chartkit::ChartViewer* large = host_.largeViewer ? host_.largeViewer() : nullptr)
        large->clear();
    TxtGraph->setText(kHoverHint);
    ChartNoticeLabel->clear();
    ChartNoticeLabel->hide();
}

void GraphArea::showChartNotice(const QString& text)
{
    ChartNoticeLabel->setText(text);
    // An empty text hides the label instead of showing an empty box.
    ChartNoticeLabel->setVisible(!text.isEmpty());
}

// ---------------------------------------------------------------- viewer events

void GraphArea::ChartViewer1_Click()
{
    TRACE("ChartViewer1_Click()");
    HideLists();
}

void GraphArea::ChartViewer1_ClickHotSpot(const QString& title, Qt::MouseButton button)
{
    TRACE("ChartViewer1_ClickHotSpot()");
    // Only a right-click on a Counts chart opens a number.
    if (button != Qt::RightButton || CmbGraphSelection->currentText() != QLatin1String("Counts"))
        return;
    const QStringList f = SplitHotSpotTitle(title);
    if (f.size() < 2)
        return;   // a pyramid slice names no number
    // A number of the count tables; bonus-ball bars may run past the main pool.
    const bool bonus = f[0] == QLatin1String("[BarBB1]") || f[0] == QLatin1String("[BarBB2]");
    // Bonus-ball bars are checked against 99 instead of the game's pool, so their numbers can be
    // larger than the main pool.
    const auto whatBall = HotSpotNumber(f[1], bonus ? 99 : CurrentGame.Pool);
    // A title whose number cannot be read, or a number below 1, opens nothing.
    if (!whatBall || *whatBall < 1)
        return;
    if (host_.openSingleNumber)
        host_.openSingleNumber(*whatBall, 1);
}

void GraphArea::ChartViewer1_DblClick()
{
    TRACE("ChartViewer1_DblClick()");
    PicShowGraph_Click();
}

void GraphArea::ChartViewer1_MouseMoveHotSpot(const QString& title)
{
    TRACE("ChartViewer1_MouseMoveHotSpot()");
    // Caption and tip are cleared before any check, so a ClearOnly outcome leaves both empty. The
    // widget tooltip is also cleared so only the viewer's tip text shows.
    const HoverOutcome o = HoverSentence(title, HoverDataFromShared(CmboBallSelector->currentText()));
    TxtGraph->setText(QString());
    ChartViewer1->setTipText(QString());
    if (o.kind == HoverOutcome::Kind::ClearOnly)
        return;
    TxtGraph->setVisible(true);
    TxtGraph->raise();
    TxtGraph->setText(o.caption);
    ChartViewer1->setTipText(o.tipText);
    ChartViewer1->setToolTip(QString());
}

void GraphArea::ChckConfidenceBand_Click()
{
    TRACE("ChckConfidenceBand_Click()");
    // The checkbox is stored as -1 or 0, as in SelectionType, and the regression handler then
    // redraws.
    GraphOptions.ShowConfidenceBand = ChckConfidenceBand->checkState() == Qt::Checked ? -1 : 0;
    CmbRegressionType_Click();
}

void GraphArea::ChckPredictionBand_Click()
{
    TRACE("ChckPredictionBand_Click()");
    GraphOptions.ShowPredictionBand = ChckPredictionBand->checkState() == Qt::Checked ? -1 : 0;
    CmbRegressionType_Click();
}

void GraphArea::PicShowGraph_Click()
{
    TRACE("PicShowGraph_Click()");
    if (!host_.showLargeGraph)
        return;   // no enlarged window to show: the flag stays as it is
    // The flag is set before the window opens and the redraw runs, so the chart is drawn for the
    // large view too. Nothing here sets it back.
    GraphOptions.LargeGraphOpen = true;
    host_.showLargeGraph();
    ProcessEventsSafely();
    SelectBalls();
    ProcessEventsSafely();
}

void GraphArea::PicShowGraph_MouseMove()
{
    TxtGraph->setText(QStringLiteral("Click to view graph in large window"));
}

void GraphArea::RemoteClick()
{
    TRACE("RemoteClick()");
    // Goes through SelectBalls, so it does nothing while FormLoading or SettingsBusy is set.
    SelectBalls();
}

// ---------------------------------------------------------------- sentence builders

void GraphArea::DoTrend(const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    TRACE(QStringLiteral("DoTrend(%1,%2,%3)").arg(Spl1, Spl2, TheNum));
    // These four builders each take their hover data from the current ball box text and replace
    // the hover line with the built sentence.
    TxtGraph->setText(DoTrendText(HoverDataFromShared(CmboBallSelector->currentText()), Spl1, Spl2, TheNum));
}

void GraphArea::DoLBall(const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    TRACE(QStringLiteral("DoLBall(%1,%2,%3)").arg(Spl1, Spl2, TheNum));
    TxtGraph->setText(DoLBallText(HoverDataFromShared(CmboBallSelector->currentText()), Spl1, Spl2, TheNum));
}

void GraphArea::DoDue(const QString& WhatsTheBallPos, int16_t BTotal, int16_t BLastOut, const QString& Spl1Val,
                      const QString& Spl2Val, const QString& LastString)
{
    TRACE(QStringLiteral("DoDue(%1,%2,%3,%4,%5,%6)")
              .arg(WhatsTheBallPos).arg(BTotal).arg(BLastOut).arg(Spl1Val, Spl2Val, LastString));
    TxtGraph->setText(DoDueText(HoverDataFromShared(CmboBallSelector->currentText()), WhatsTheBallPos, BTotal,
                                BLastOut, Spl1Val, Spl2Val, LastString));
}

void GraphArea::AddCation(const QString& M, const QString& Num, const QString& Num2)
{
    TRACE(QStringLiteral("AddCation(%1,%2,%3)").arg(M, Num, Num2));
    TxtGraph->setText(AddCationText(HoverDataFromShared(CmboBallSelector->currentText()), M, Num, Num2));
}

} // namespace ixo
