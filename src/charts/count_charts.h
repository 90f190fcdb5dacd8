#pragma once
// Count and distribution charts: appearances, draws since last seen, next due,
// the statistics window's position chart, the normal distribution (bars and
// layered curves) and the distribution pyramid. Each procedure builds its chart
// through the chart kit and returns the picture and image map for the caller's
// viewer (and, while the enlarged graph window is open, for its copy).
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "chartkit/imagemap.h"
#include "database/graph_counts.h"

namespace ixo {

// Statistics of the series a chart just drew, as text in the system's number format.
struct GraphStatsRecord {
    QString GraphMax;
    QString GraphAvg;
    QString GraphMin;
    QString GraphMed;
    QString GraphSum;
};
extern GraphStatsRecord GraphStats;

// GraphStats back to empty texts.
void ResetChartState();

// The hover-title template of the count charts.
inline constexpr const char* kHotSpotTemplate = "title='[{dataSetName}],{xLabel},{value}'";

// What a chart was built from, read back from the kit's chart after drawing.
struct ChartRecord {
    struct Series {
        QString tag;
        std::vector<double> values;
        qint64 color = -1;   // the kit's colour value
    };
    QStringList titles;
    std::vector<double> titleSizes;
    QString yTitle;
    bool linearScale = false;        // else automatic
    double scaleLower = 0, scaleUpper = 0;
    double topExtension = 0, bottomExtension = 0, zeroAffinity = 0;
    double yMin = 0, yMax = 0;       // the scale the picture shows
    QRect plot;
    QStringList xLabels;
    std::vector<Series> series;      // every data set of every layer, in order
    struct Trend {
        QString name;
        qint64 color = -1;
        int kind = 0;                // regression code
        int bands = 0;               // confidence and prediction bands added
        QString title;               // own hover attribute text, empty when none
        int lineWidth = 0;
    };
    std::vector<Trend> trends;       // every trend layer, in order
    int marks = 0;
    std::vector<QRectF> labels;      // value labels drawn
    QStringList labelTexts;          // their texts, in the same order
    std::vector<QRectF> axisTexts;   // axis labels and axis titles drawn
    std::vector<QRectF> points;      // data symbols drawn
    std::vector<QRectF> captions;    // mark captions drawn
};

struct ChartPicture {
    QImage image;
    chartkit::ImageMap map;
    ChartRecord record;
};

struct ChartResult {
    bool drawn = false;     // false: the viewer keeps its last picture
    ChartPicture main;      // for the caller's viewer
    bool hasLarge = false;  // a copy for the enlarged graph window
    ChartPicture large;
};

// Count charts of the main window. viewerName and picName only name the
// controls in the appearances chart's trace line.
ChartResult MakeChart_Bar_Graph_Total_Appearances(int Width, int Height, int PlotWidth, int PlotHeight,
                                                  const QString& viewerName = QStringLiteral("ChartViewer1"),
                                                  const QString& picName = QStringLiteral("OuterPict"));
ChartResult MakeChart_Bar_Graph_LastOut(int Width, int Height, int PlotWidth, int PlotHeight);
ChartResult MakeChart_Bar_Graph_Make_Next_Due(int Width, int Height, int PlotWidth, int PlotHeight);
ChartResult MakeChart_Bar_Graph_Normal_Distribution(int Width, int Height, int PlotWidth, int PlotHeight);
ChartResult MakeChart_Bar_Graph_Normal_Distribution_Layered(int Width, int Height, int PlotWidth, int PlotHeight);
ChartResult MakeChart_Lowess_Past_ND3D(int Width, int Height, int PlotWidth, int PlotHeight);

// The statistics window's chart of one ball selection: always drawn for the
// caller's viewer, in bar style, from the filter given; GraphStyle, AutoScale
// and BallFilters stay as they are.
ChartResult MakeChart_Bar_Graph_Total_Appearances_7(int Width, int Height, int PlotWidth, int PlotHeight,
                                                    const BallFilterFlags& filter);
// The same for the filter in BallFilters.
ChartResult MakeChart_Bar_Graph_Total_Appearances_7(int Width, int Height, int PlotWidth, int PlotHeight);

} // namespace ixo
