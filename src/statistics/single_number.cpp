/*
 * Builds the single-number chart and report from DrawStats.AppearanceCounts and the CurrentGame
 * settings. SingleNumberChart plots one point per pick position, up to 12. Only the first
 * SingleNumberPositions of them (at most 7) carry counts; the rest are NoValue gaps.
 * WriteSingleNumberReport clears the box, writes a heading, pastes the chart image it is handed,
 * then writes a tab-separated header row and a row of counts. The caller makes the chart first and
 * passes it in; the report reads the same counts again for its table.
 */
#include "statistics/single_number.h"

#include <QTextDocument>
#include <algorithm>

#include "chartkit/chart.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/rich_text.h"
#include "database/draw_stats.h"

namespace ixo {

namespace {

// Packs the components into one number, r + 256·g + 65536·b, written out in decimal as the colour
// text for AddText; for example, Rgb(30, 30, 30) gives 30 + 7680 + 1966080 = 1973790.
QString Rgb(int r, int g, int b) { return QString::number(r + 256 * g + 65536 * b); }

void Run(QTextDocument* box, const QString& colour, int bold, const QString& text, int size)
{
    // Each run is added at the box's current end (GetTextLength), so the text appears in the order
    // of the calls.
    AddText(box, GetTextLength(box), colour, bold, 200, text, size, 0);
}

// Guards the ball index used as the second subscript of AppearanceCounts in both the chart and the
// report.
bool InRange(int n) { return n >= 0 && n < kNumberSlots; }

} // namespace

// Clamped so that no position row past 7 is read; a Pick of 9 gives 7, and a negative Pick gives
// 0.
int SingleNumberPositions() { return std::clamp<int>(CurrentGame.Pick, 0, 7); }

QImage SingleNumberChart(int ballNum)
{
    using namespace chartkit;
    if (!InRange(ballNum))
        return QImage();
    // The x axis may run to 12 positions, wider than the 7 that carry data; for example, Pick 10
    // gives labels P1..P10 with P8..P10 as NoValue.
    const int pick = std::clamp<int>(CurrentGame.Pick, 0, 12);
    QStringList labels;
    std::vector<double> values;
    for (int k = 1; k <= pick; ++k) {
        labels << QStringLiteral("P%1").arg(k);
        // Positions beyond SingleNumberPositions get NoValue, so the line shows a gap there and
        // those count rows are never read.
        values.push_back(k <= SingleNumberPositions() ? double(DrawStats.AppearanceCounts[size_t(k)][size_t(ballNum)])
                                                      : NoValue);
    }
    XYChart c(480, 160, 0xF8F8F8, 0xF2F2F2, 0);
    c.setPlotArea(45, 10, 410, 100, 0xFFFFFF, 0xF8F8F8, LineColor, c.dashLineColor(0xCCCCCC, DotLine),
                  c.dashLineColor(0xCCCCCC, DotLine));
    LineLayer* layer = c.addLineLayer2(Overlay, 0);
    layer->setDataLabelStyle(QStringLiteral("arial.ttf"), 8, 0x10000000, 90)->setPos(0, -2);
    // An empty palette entry falls back to a fixed colour text, so the line and its symbols always
    // get a colour.
    DataSet* ds = layer->addDataSet(values, ColorArg(ColorPallette.Reds[1].isEmpty() ? QStringLiteral("&HFF0099")
                                                                                      : ColorPallette.Reds[1]),
                                    QStringLiteral("Ba"));
    ds->setDataSymbol(CircleSymbol, 6,
                      ColorArg(ColorPallette.Reds[4].isEmpty() ? QStringLiteral("&HFF0000") : ColorPallette.Reds[4]),
                      -1, 1);
    c.xAxis()->setTitle(QStringLiteral("Ball Position"), QString(), 8, TextColor);
    c.yAxis()->setTitle(QStringLiteral("Times Out"), QString(), 8, TextColor);
    c.xAxis()->setLabels(labels);
    c.xAxis()->setLabelStyle(QStringLiteral("arial.ttf"), 8, TextColor, 90);
    return c.makeChart();
}

QString SingleNumberCaption(int ballNum) { return QStringLiteral(" Ball Number ") + QString::number(ballNum); }

void WriteSingleNumberReport(QTextDocument* box, int ballNum, const QImage& chart)
{
    if (!box)
        return;
    const QString black = Rgb(0, 0, 0);
    const QString dark = Rgb(30, 30, 30);
    const QString br = QStringLiteral("\r\n");
    const QString n = QString::number(ballNum);
    ClearBox(box);
    Run(box, black, 1, br, 8);
    Run(box, dark, 1, QStringLiteral("Ball number ") + n + br, 10);
    // A number out of range stops after the heading, before any AppearanceCounts read indexed by
    // it.
    if (!InRange(ballNum))
        return;
    Run(box, black, 1, QString(74, u'-') + br, 8);
    Run(box, black, 1, QStringLiteral("Total appearance per placement for ball number ") + n + br, 9);
    Run(box, dark, 1, br, 8);
    PasteControlPicture(chart, box);
    Run(box, black, 1, br + br, 8);

    const int positions = SingleNumberPositions();
    QString header;
    for (int k = 1; k <= positions; ++k)
        header += QStringLiteral("\tB%1").arg(k);
    // Bonus columns appear only when the game's BB1 or BB2 is nonzero; the count cells below use
    // the same tests, so headers and values line up.
    if (CurrentGame.BB1 != 0)
        header += QStringLiteral("\tBB1");
    if (CurrentGame.BB2 != 0)
        header += QStringLiteral("\tBB2");
    // With zero positions and no bonus balls the header run is skipped, leaving only line breaks.
    if (!header.isEmpty())
        Run(box, dark, 1, header, 8);
    Run(box, black, 1, br, 8);
    QString counts;
    for (int k = 1; k <= positions; ++k)
        counts += u'\t' + QString::number(DrawStats.AppearanceCounts[size_t(k)][size_t(ballNum)]);
    if (!counts.isEmpty())
        Run(box, dark, 0, counts, 8);
    // Bonus counts come from the kBonus1Selection and kBonus2Selection rows and are written bold,
    // unlike the position counts.
    if (CurrentGame.BB1 != 0)
        Run(box, dark, 1, u'\t' + QString::number(DrawStats.AppearanceCounts[kBonus1Selection][size_t(ballNum)]), 8);
    if (CurrentGame.BB2 != 0)
        Run(box, dark, 1, u'\t' + QString::number(DrawStats.AppearanceCounts[kBonus2Selection][size_t(ballNum)]), 8);
    Run(box, black, 1, br, 8);
}

} // namespace ixo
