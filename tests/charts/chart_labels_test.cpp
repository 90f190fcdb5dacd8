// Every label of the program's charts is drawn whole: the value label of the
// highest bar or point, and every axis label and axis title, on the default
// draw file, the real history and a generated history of a million draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cmath>
#include <functional>

#include "../../bench/bench_history.h"
#include "charts/chart_fixture.h"
#include "charts/count_charts.h"
#include "charts/lowess_charts.h"
#include "charts/trend_chart.h"
#include "database/draws_back.h"

using namespace ixo;

namespace {

struct Chart {
    const char* name;
    std::function<ChartResult()> make;
    bool tallestLabelled;   // the highest value of the chart carries a value label
};

// The selector's choice as the ball filters hold it: 0 all numbers, 1..12 a position, 13 bonus ball 1.
BallFilterFlags Only(int ball)
{
    test::SelectBall(ball);
    return BallFilters;
}

std::vector<Chart> Charts()
{
    auto select = [](int ball, std::function<ChartResult()> f) {
        return [ball, f] {
            test::SelectBall(ball);
            return f();
        };
    };
    return {
        // the main window's first chart, at its start-up size
        {"first start", select(0, [] { return MakeChart_Bar_Graph_Total_Appearances(800, 240, 660, 150); }), true},
        {"appearances", select(0, [] { return MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175); }), true},
        {"appearances bonus", select(13, [] { return MakeChart_Bar_Graph_Total_Appearances(900, 280, 760, 175); }),
         true},
        {"last out", select(0, [] { return MakeChart_Bar_Graph_LastOut(900, 280, 760, 175); }), true},
        {"next due", select(0, [] { return MakeChart_Bar_Graph_Make_Next_Due(900, 280, 760, 175); }), false},
        {"distribution", select(3, [] { return MakeChart_Bar_Graph_Normal_Distribution(900, 280, 760, 175); }), true},
        {"layered", select(0, [] { return MakeChart_Bar_Graph_Normal_Distribution_Layered(900, 280, 760, 175); }),
         true},
        {"statistics all", [] { return MakeChart_Bar_Graph_Total_Appearances_7(818, 150, 760, 100, Only(0)); }, true},
        {"statistics ball 1", [] { return MakeChart_Bar_Graph_Total_Appearances_7(818, 150, 760, 100, Only(1)); },
         true},
        {"trend", select(1, [] { return MakeChart_Bar_Graph_Regression(900, 280, 760, 175, 50); }), true},
        {"lowess", select(1, [] { return MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 50); }), false},
        {"lowess nd", select(1, [] { return MakeChart_Lowess_Past_ND(900, 280, 760, 175, 50); }), false},
    };
}

double Largest(const ChartRecord& r)
{
    double top = -HUGE_VAL;
    for (const auto& s : r.series)
        for (double v : s.values)
            if (std::isfinite(v))
                top = std::max(top, v);
    return top;
}

void ExpectLabelsWhole(const ChartPicture& p, bool tallestLabelled)
{
    const ChartRecord& rec = p.record;
    const QRectF image(QPointF(0, 0), QSizeF(p.image.size()));
    ASSERT_FALSE(rec.axisTexts.empty());
    for (const QRectF& t : rec.axisTexts) {
        EXPECT_TRUE(image.contains(t)) << "axis text at " << t.x() << ", " << t.y() << " size " << t.width() << " x "
                                       << t.height();
        // y-axis labels and titles stay clear of the plot
        if (t.bottom() <= rec.plot.bottom())
            EXPECT_FALSE(t.intersects(QRectF(rec.plot).adjusted(1, 0, -1, 0)))
                << "axis text over the plot at " << t.x() << ", " << t.y();
    }
    const double top = Largest(rec);
    if (tallestLabelled)
        EXPECT_TRUE(rec.labelTexts.contains(QString::number(std::llround(top)))) << "no label for the highest value "
                                                                                 << top;
    for (const QRectF& l : rec.labels)
        EXPECT_TRUE(image.contains(l));
}

// Renders every chart with a fixed and an automatic scale, as bars and as lines,
// with the enlarged copy, and checks its labels; with IXO_CHART_PNG_DIR set the
// pictures are saved there.
void ExpectEveryLabelWhole(const char* data)
{
    const QString dir = qEnvironmentVariable("IXO_CHART_PNG_DIR");
    GraphOptions.ShowNumberMarkers = -1;
    GraphOptions.LargeGraphOpen = true;
    GraphOptions.LargeGraphWidth = 1000;
    GraphOptions.LargeGraphHeight = 500;
    for (const char* style : {"Bar", "Line"})
        for (const int16_t autoScale : {int16_t(0), int16_t(-1)})
            for (const Chart& c : Charts()) {
                GraphOptions.GraphStyle = QString::fromLatin1(style);
                GraphOptions.AutoScale = autoScale;
                const ChartResult r = c.make();
                ASSERT_TRUE(r.drawn);
                for (const ChartPicture* p : {&r.main, &r.large}) {
                    if (p == &r.large && !r.hasLarge)
                        continue;
                    const QString name = QStringLiteral("%1 %2 %3 %4%5")
                                             .arg(QString::fromLatin1(data), QString::fromLatin1(c.name),
                                                  QString::fromLatin1(style), autoScale ? "auto" : "fixed",
                                                  p == &r.large ? " enlarged" : "");
                    SCOPED_TRACE(name.toStdString());
                    if (!dir.isEmpty())
                        p->image.save(QDir(dir).filePath(name + ".png"));
                    ExpectLabelsWhole(*p, c.tallestLabelled);
                }
            }
    GraphOptions.LargeGraphOpen = false;
}

} // namespace

TEST(ChartLabelsDrawnWhole, DefaultFile)
{
    test::LoadGameForCharts();
    LoadDatabaseFiltered(0, 0, QString());
    ASSERT_GT(DrawStats.DrawCount, 0);
    ExpectEveryLabelWhole("default file");
}

TEST(ChartLabelsDrawnWhole, RealHistory)
{
    test::LoadGameForCharts(test::SharedDataFile("euromillions_2004_2023.ixodb"));
    LoadDatabaseFiltered(0, 0, QString());
    ASSERT_GT(DrawStats.DrawCount, 1700);
    GraphOptions.ShowMaxMedMin = -1;
    ExpectEveryLabelWhole("real history");
}

// Counts of six digits: the y-axis labels are the widest the charts meet.
TEST(ChartLabelsDrawnWhole, MillionDraws)
{
    const QString file = QDir(test::MakeTempDir("million")).filePath("million.ixodb");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(HistoryBytes(1000000));
    }
    test::LoadGameForCharts(file);
    LoadDatabaseFiltered(0, 0, QString());
    ASSERT_EQ(DrawStats.DrawCount, 1000000);
    ExpectEveryLabelWhole("million draws");
}
