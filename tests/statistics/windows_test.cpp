// The statistics windows offscreen on the default draw file (5/50 with two
// bonus balls, 89 draws): the statistics window and the main window's ball
// selection, the enlarged graph window's flag, redraw and hover sentences
// before, during and after it is open, and the single-number window.
// With IXO_SHOT_DIR set, each window is also saved there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "chartkit/chartviewer.h"
#include "charts/chart_fixture.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "core/twips.h"
#include "database/database.h"
#include "filters/draw_filter.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "frame/startup.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/main_window.h"
#include "statistics/large_graph_window.h"
#include "statistics/single_number.h"
#include "statistics/single_number_window.h"
#include "statistics/statistic_window.h"

using namespace ixo;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void Shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("IXO_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

QList<FrmSP*> SingleNumberWindows()
{
    QList<FrmSP*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sp = qobject_cast<FrmSP*>(w); sp && sp->isVisible())
            out << sp;
    return out;
}

class StatisticsWindows : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        test::LoadGameForCharts();
    }
    void TearDown() override
    {
        for (FrmSP* w : SingleNumberWindows())
            delete w;
        delete LargeGraphWindow();
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

TEST_F(StatisticsWindows, StatisticWindowKeepsTheMainSelection)
{
    BallFilters = BallFilterFlags{};
    BallFilters.Ball[3] = -1;
    GraphOptions.GraphStyle = "Line";
    const BallFilterFlags before = BallFilters;

    StatisticWindow w;
    w.show();
    Settle();
    EXPECT_EQ(BallFilters.Ball, before.Ball);
    EXPECT_EQ(BallFilters.AllNumbers, 0);
    EXPECT_EQ(GraphOptions.GraphStyle, "Line");

    // Five positions, both bonus balls and all numbers, 2300 twips apart.
    const int tops[] = {60, 2360, 4660, 6960, 9260, 11560, 13860};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.ChartViewer1[size_t(i)]->picture().size(), QSize(818, 150)) << i;
        EXPECT_EQ(w.ChartViewer1[size_t(i)]->y(), TwipsToPixels(tops[i])) << i;
    }
    EXPECT_TRUE(w.ChartViewer1[7]->picture().isNull());
    EXPECT_EQ(w.ChartViewer1[10]->y(), TwipsToPixels(16160));
    EXPECT_EQ(w.ChartViewer1[10]->imageMap().spots.front().title().left(9), "[BarAll],");
    EXPECT_EQ(w.VScroll1->maximum(), 15160);

    // Hovering a bar describes it; the main window's selection is untouched.
    const chartkit::HotSpot& bar = w.ChartViewer1[1]->imageMap().spots[11];
    w.ChartViewer1_MouseMoveHotSpot(1, bar.title());
    EXPECT_TRUE(BoxPlainText(w.RTB2->document()).contains("Ball Placement 2 - Ball Number 12"))
        << BoxPlainText(w.RTB2->document()).toStdString();
    EXPECT_EQ(w.LastHotSpot(), "[BarB2]12");

    // Scrolling moves the surface; a click on the strip outside the panel redraws
    // and still leaves the selection alone.
    w.VScroll1->setValue(1500);
    EXPECT_EQ(w.PicFront->y(), -TwipsToPixels(1500));
    w.ChartViewer1[0]->clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    EXPECT_FALSE(w.ChartViewer1[0]->picture().isNull());
    EXPECT_EQ(BallFilters.Ball, before.Ball);
    EXPECT_EQ(GraphOptions.GraphStyle, "Line");
    w.VScroll1->setValue(0);
    Shot(&w, "statistic_window");
}

// A draw filter that keeps no draw: the charts' opening says so, as the main
// window's chart area does, and the next counts take the notice away.
TEST_F(StatisticsWindows, AFilterThatKeptNoDrawIsNamedInTheStatisticWindow)
{
    DrawFilterSettings saturday;
    saturday.weekday = "Saturday";
    saturday.year = "10";
    ASSERT_TRUE(LoadDatabasex(DataPaths.DataBasePath, saturday).fileRead);
    StatisticWindow w;
    w.show();
    Settle();
    EXPECT_TRUE(w.NoticeLabel->isVisibleTo(&w));
    EXPECT_EQ(w.NoticeLabel->text(), "The draw filter kept none of the 89 draws (Saturday, year 10).");
    Shot(&w, "statistic_window_filter_kept_none");

    QString path = DataPaths.DataBasePath;
    LoadDatabase(path);
    w.CreateTheGraphs();
    EXPECT_FALSE(w.NoticeLabel->isVisibleTo(&w));
    EXPECT_FALSE(w.ChartViewer1[0]->picture().isNull());
}

TEST_F(StatisticsWindows, EnlargedWindowFlagRedrawAndHovers)
{
    GraphArea area;
    area.LoadFormSetting();
    area.LoadDefaultGraphSettings(true);
    int redraws = 0;
    GraphAreaHost h;
    h.startText = [] { return QStringLiteral("1"); };
    h.endText = [] { return QStringLiteral("89"); };
    h.showLargeGraph = [&] {
        LargeGraphHost large;
        large.remoteClick = [&] {
            ++redraws;
            area.RemoteClick();
        };
        ShowLargeGraph(large);
    };
    h.largeViewer = [] { return LargeGraphViewer(); };
    area.setHost(h);
    area.SelectBalls();
    const QString hover = "Number 4 appeared 15 times : Average every 5.93 draws";

    // Before.
    EXPECT_FALSE(GraphOptions.LargeGraphOpen);
    area.ChartViewer1_MouseMoveHotSpot("[BarAll],4,15");
    EXPECT_EQ(area.TxtGraph->text(), hover);

    // During: the flag is set, the size published, the copy drawn at that size.
    area.ChartViewer1_DblClick();
    FrmLargeGraph* w = LargeGraphWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(GraphOptions.LargeGraphOpen);
    EXPECT_EQ(GraphOptions.LargeGraphWidth, w->ChrtVr1->width());
    EXPECT_EQ(GraphOptions.LargeGraphHeight, w->ChrtVr1->height());
    EXPECT_EQ(w->ChrtVr1->picture().size(), QSize(w->ChrtVr1->width(), w->ChrtVr1->height() - 30));
    EXPECT_EQ(w->TxtGraph->text(), "Move the mouse over the graph to obtain number information");
    area.TxtGraph->clear();
    area.ChartViewer1_MouseMoveHotSpot("[BarAll],4,15");
    EXPECT_EQ(area.TxtGraph->text(), hover);
    w->ChrtVr1_MouseMoveHotSpot("[BarAll],4,15");
    EXPECT_EQ(w->TxtGraph->text(), "Number 4 has appeared 15 times : Average every 5.93 draws");
    // A new chart takes both sentences away.
    area.CmbGraph->setEditText("Next Due");
    area.SelectType();
    EXPECT_EQ(area.TxtGraph->text(), "Move the mouse over the graph to obtain number information");
    EXPECT_EQ(w->TxtGraph->text(), "Move the mouse over the graph to obtain number information");
    area.CmbGraph->setEditText("Appearances");
    area.SelectType();

    // The timer redraws on its fourth tick after loading, then on the third after
    // a layout step; the viewer stays hidden until then.
    w->Timer1->stop();
    int start = redraws;
    for (int tick = 0; tick < 4 && redraws == start; ++tick)
        w->Timer1_Tick();
    EXPECT_EQ(redraws, start + 1);
    EXPECT_TRUE(w->ChrtVr1->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->TickCounter(), 1);
    start = redraws;
    w->RereshIt();
    EXPECT_FALSE(w->ChrtVr1->isVisible());
    EXPECT_TRUE(w->Timer1->isActive());
    w->Timer1->stop();
    w->Timer1_Tick();
    w->Timer1_Tick();
    EXPECT_EQ(redraws, start);
    w->Timer1_Tick();
    EXPECT_EQ(redraws, start + 1);
    EXPECT_TRUE(w->ChrtVr1->isVisible());
    Shot(w, "large_graph");

    // A window just loaded redraws on its fourth tick.
    {
        int fresh = 0;
        LargeGraphHost host;
        host.remoteClick = [&] { ++fresh; };
        FrmLargeGraph loaded(host);
        loaded.Timer1->stop();
        for (int tick = 1; tick <= 3; ++tick)
            loaded.Timer1_Tick();
        EXPECT_EQ(fresh, 0);
        loaded.Timer1_Tick();
        EXPECT_EQ(fresh, 1);
    }
    GraphOptions.LargeGraphOpen = true;

    // A client area under 50 pixels changes nothing.
    const int width = GraphOptions.LargeGraphWidth;
    w->resize(w->width(), 40);
    EXPECT_TRUE(w->ChrtVr1->isVisible());
    EXPECT_EQ(GraphOptions.LargeGraphWidth, width);

    // After: closing clears the flag; the main window still hovers, and the
    // chart no longer goes to a copy.
    w->close();
    Settle();
    EXPECT_EQ(LargeGraphWindow(), nullptr);
    EXPECT_FALSE(GraphOptions.LargeGraphOpen);
    area.TxtGraph->clear();
    area.ChartViewer1_MouseMoveHotSpot("[BarAll],4,15");
    EXPECT_EQ(area.TxtGraph->text(), hover);

    // Open again from the picture button.
    area.PicShowGraph_Click();
    ASSERT_NE(LargeGraphWindow(), nullptr);
    EXPECT_TRUE(GraphOptions.LargeGraphOpen);

    // Closed and opened again before the closed window is deleted: a live new window.
    QPointer<FrmLargeGraph> closed = LargeGraphWindow();
    closed->close();
    area.PicShowGraph_Click();
    QPointer<FrmLargeGraph> again = LargeGraphWindow();
    EXPECT_NE(again, closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(StatisticsWindows, MainWindowWiresTheWindows)
{
    ResetRunFlags();
    ResetFrameState();
    test::ScriptedMessages messages;
    DoSe();
    InstallGraphWindows();  // as the frame does when it registers its windows
    DrawsReloadPending = true;
    auto* main = new MainWindow();
    main->show();
    Settle();
    GraphArea* area = main->Graph();
    ASSERT_NE(area, nullptr);

    // The enlarged window: activating the main window keeps the flag while the
    // window is open, and clears it once it is closed.
    area->ChartViewer1_DblClick();
    ASSERT_NE(LargeGraphWindow(), nullptr);
    main->Form_Activate();
    EXPECT_TRUE(GraphOptions.LargeGraphOpen);
    LargeGraphWindow()->close();
    Settle();
    main->Form_Activate();
    EXPECT_FALSE(GraphOptions.LargeGraphOpen);

    // Right click on a bar of the counts chart: one new window per click.
    area->ChartViewer1_ClickHotSpot("[BarAll],12,14", Qt::RightButton);
    area->ChartViewer1_ClickHotSpot("[BarAll],12,14", Qt::RightButton);
    area->ChartViewer1_ClickHotSpot("[BarAll],51,0", Qt::RightButton);    // above the pool
    area->ChartViewer1_ClickHotSpot("[BarAll],0,0", Qt::RightButton);
    const QList<FrmSP*> opened = SingleNumberWindows();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0]->windowTitle(), " Ball Number 12");
    delete main;
}

TEST_F(StatisticsWindows, SingleNumberWindowAndReport)
{
    QApplication::clipboard()->setText("kept");
    FrmSP* w = OpenSingleNumberWindow(23, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    EXPECT_EQ(w->windowTitle(), " Ball Number 23");
    EXPECT_FALSE(w->ChartViewer1->isVisible());
    EXPECT_EQ(w->ChartViewer1->picture().size(), QSize(480, 160));
    const QString text = BoxPlainText(w->RTB1->document());
    QString row;
    for (int k = 1; k <= 5; ++k)
        row += u'\t' + QString::number(DrawStats.AppearanceCounts[size_t(k)][23]);
    row += u'\t' + QString::number(DrawStats.AppearanceCounts[13][23]);
    row += u'\t' + QString::number(DrawStats.AppearanceCounts[14][23]);
    EXPECT_EQ(text, "\r\nBall number 23\r\n" + QString(74, u'-') + "\r\nTotal appearance per placement for ball number "
                    "23\r\n\r\n\r\n\r\n\tB1\tB2\tB3\tB4\tB5\tBB1\tBB2\r\n" + row + "\r\n");
    // The picture is in the box.
    bool picture = false;
    for (QTextBlock b = w->RTB1->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            picture = picture || it.fragment().charFormat().isImageFormat();
    EXPECT_TRUE(picture);
    w->Combo1->setCurrentText("100");
    w->Combo1_Click();
    EXPECT_NEAR(w->windowOpacity(), 100 / 255.0, 0.01);
    Shot(w, "single_number");

    // The table has one column per position up to 7, for games of one number and
    // of more than seven too.
    struct Case { int pick, bb1, bb2; QString header; };
    const Case cases[] = {
        {1, 0, 0, "\tB1"},
        {2, 0, 1, "\tB1\tB2\tBB2"},
        {9, 1, 0, "\tB1\tB2\tB3\tB4\tB5\tB6\tB7\tBB1"},
    };
    for (const Case& c : cases) {
        CurrentGame.Pick = int16_t(c.pick);
        CurrentGame.BB1 = int16_t(c.bb1);
        CurrentGame.BB2 = int16_t(c.bb2);
        QTextDocument box;
        WriteSingleNumberReport(&box, 23, SingleNumberChart(23));
        const QStringList lines = BoxPlainText(&box).split("\r\n");
        ASSERT_GE(lines.size(), 9) << c.pick;
        EXPECT_EQ(lines[7], c.header) << c.pick;
        EXPECT_EQ(lines[8].count(u'\t'), c.header.count(u'\t')) << c.pick;
    }
    // A number outside the tables gets the heading only.
    QTextDocument box;
    WriteSingleNumberReport(&box, 150, SingleNumberChart(150));
    EXPECT_EQ(BoxPlainText(&box), "\r\nBall number 150\r\n");
}

TEST_F(StatisticsWindows, FrameCommandOpensTheStatisticWindowOnce)
{
    BallFilters = BallFilterFlags{};
    BallFilters.Ball[2] = -1;
    FrmMain frame;
    frame.resize(1000, 760);
    frame.show();
    frame.action("MnuStatsWin")->trigger();
    auto* w = qobject_cast<StatisticWindow*>(frame.loadedWindow(FrameWindow::StatisticWindow));
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(BallFilters.Ball[2], -1);
    Settle();
    Shot(&frame, "frame_statistic_window");
    // Open already: brought forward, not drawn again.
    w->ChartViewer1[0]->clear();
    frame.action("MnuStatsWin")->trigger();
    EXPECT_EQ(frame.loadedWindow(FrameWindow::StatisticWindow), w);
    EXPECT_TRUE(w->ChartViewer1[0]->picture().isNull());
}
