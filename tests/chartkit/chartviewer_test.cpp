/*
 * Checks that ChartViewer turns mouse and tooltip events into hot-spot signals. Each test renders
 * an XYChart, hands the viewer the picture together with the image map made from that same chart,
 * then sends synthetic events and records which signals fired. The Mouse helper delivers each
 * event synchronously, so the connected lambdas have already run when the next assertion reads
 * their counters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include "chartkit/chartkit.h"
#include "chartkit/chartviewer.h"

using namespace ixo::chartkit;

namespace {

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const QPointF local(at);
    // A move carries no held buttons; a press, release or double-click reports its own button as
    // held. The global position comes from the widget's mapping, so it matches the local one.
    QMouseEvent e(type, local, w.mapToGlobal(local), button, type == QEvent::MouseMove ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

} // namespace

TEST(ChartViewerWidget, ReportsHotSpotUnderMouseClicksAndDoubleClicks)
{
    XYChart c(400, 200, 0xFFFFFF, Transparent);
    c.setPlotArea(10, 10, 300, 100);
    c.xAxis()->setLabels(QStringList{"1", "2", "3"});
    c.yAxis()->setLinearScale(0, 100);
    c.addBarLayer({50, 20, 80}, -1, "BarB1");
    ChartViewer v;
    // With plot x 10..310 and three labels, each slot is 100 px wide, so bar 1 spans x 20..100 and
    // bar 3 spans x 220..300. On the 0..100 scale over y 10..110, value 50 reaches y 60, 20
    // reaches y 90 and 80 reaches y 30.
    v.setChart(c.makeChart(), c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'"));
    EXPECT_EQ(v.sizeHint(), QSize(400, 200));

    QStringList hovered;
    int left = 0;
    std::vector<std::pair<QString, Qt::MouseButton>> clicks;
    int plainClicks = 0, doubles = 0;
    QObject::connect(&v, &ChartViewer::mouseMoveHotSpot, [&](const HotSpot& s) { hovered << s.title(); });
    QObject::connect(&v, &ChartViewer::mouseLeaveHotSpot, [&] { ++left; });
    QObject::connect(&v, &ChartViewer::clickHotSpot,
                     [&](const HotSpot& s, Qt::MouseButton b) { clicks.emplace_back(s.title(), b); });
    QObject::connect(&v, &ChartViewer::clicked, [&](Qt::MouseButton) { ++plainClicks; });
    QObject::connect(&v, &ChartViewer::doubleClicked, [&] { ++doubles; });

    // Moving inside one spot reports it once. Moving straight from bar 1 to bar 3 reports the new
    // spot without a leave. Only the move to empty space emits mouseLeaveHotSpot, so left ends at
    // 1.
    Mouse(v, QEvent::MouseMove, QPoint(60, 90), Qt::NoButton);    // bar 1
    Mouse(v, QEvent::MouseMove, QPoint(61, 91), Qt::NoButton);    // same bar: no new report
    Mouse(v, QEvent::MouseMove, QPoint(260, 50), Qt::NoButton);   // bar 3
    Mouse(v, QEvent::MouseMove, QPoint(160, 20), Qt::NoButton);   // above bar 2: nothing
    EXPECT_EQ(hovered, (QStringList{"[BarB1],1,50", "[BarB1],3,80"}));
    EXPECT_EQ(left, 1);

    // (160,100) lies inside bar 2 (y 90..110), but (160,20) lies above it. Only the right release
    // hits a spot, yet clicked fires for both releases.
    Mouse(v, QEvent::MouseButtonRelease, QPoint(160, 100), Qt::RightButton);
    Mouse(v, QEvent::MouseButtonRelease, QPoint(160, 20), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, "[BarB1],2,20");
    EXPECT_EQ(clicks[0].second, Qt::RightButton);
    EXPECT_EQ(plainClicks, 2);

    // (5,5) is outside the plot and every bar, so the double-click is reported without a spot.
    Mouse(v, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(doubles, 1);

    v.clear();
    EXPECT_TRUE(v.imageMap().isEmpty());
    EXPECT_EQ(v.hotSpotAt(QPoint(60, 90)), nullptr);
}

TEST(ChartViewerWidget, ToolTipShowsTipTextThenTitleThenTheWidgetsOwnTip)
{
    XYChart c(300, 150, 0xFFFFFF, Transparent);
    c.setPlotArea(10, 10, 280, 120);
    c.xAxis()->setLabels(QStringList{"1"});
    c.yAxis()->setLinearScale(0, 10);
    c.addBarLayer({10}, -1, "BarB1");
    ChartViewer v;
    v.setChart(c.makeChart(), c.getHTMLImageMap("clickable", "1", "title='[{dataSetName}],{xLabel},{value}'"));
    // The viewer is shown so that QToolTip can actually become visible for it.
    v.resize(300, 150);
    v.show();
    auto tipAt = [&](QPoint at) {
        // Hiding any earlier tip first means isVisible reflects only the event sent next.
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, at, v.mapToGlobal(at));
        QApplication::sendEvent(&v, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QPoint onBar(150, 100), offBar(5, 5);
    v.setToolTip("Right click number for more information");
    // With hot-spot tips on, the spot's title wins over the widget's own tooltip. With them off,
    // the widget tip shows everywhere until a tip text is set.
    EXPECT_TRUE(tipAt(onBar).contains("[BarB1],1,10"));
    v.setHotSpotToolTips(false);
    EXPECT_EQ(tipAt(onBar), "Right click number for more information");
    EXPECT_EQ(tipAt(offBar), "Right click number for more information");
    v.setTipText("21.9");
    EXPECT_TRUE(tipAt(offBar).contains("21.9"));
}
