#pragma once
// Charts of the chart kit, drawn with QPainter into a QImage.
//
// Use: build an XYChart or PyramidChart, call makeChart() (or makePicture()) for the picture
// and getHTMLImageMap(url, query, extraAttributes) for its hot spots; hand both to a
// ChartViewer. Objects returned by the add/set calls are owned by their chart and stay
// valid as long as the chart does. No call throws; arguments out of range are ignored.
//
// Coordinates: pixels, origin top left. Offsets (TextBox::setPos) are positive right/down.
// Fonts are font file names as other kits take them: "arial.ttf", "arialbd.ttf" (bold),
// "ariali.ttf", "arialbi.ttf", "times.ttf", "cour.ttf"... mapped to installed families
// (Liberation Sans / Serif / Mono, else any sans font); "" is the default font (normal sans).
// Font sizes are points at 96 dpi.
//
// X axis: points of layers without x data lie at x = 0, 1, 2, ... (the label index). With
// labels (or with no linear scale) the x range is -0.5 .. n - 0.5, so bars and points sit in
// the middle of their label slot. A linear scale (lower != upper) on the x axis replaces
// that range. Trend layers with x data (addTrendLayer2) are drawn at their x values.
//
// Labels of data points: a layer shows value labels when a label format or a label style has
// been set; the default format is "{value}" with at most 4 decimals (trailing zeros cut).
// The last format and the last style set win.
#include <QImage>
#include <QPointF>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "chartkit/arraymath.h"
#include "chartkit/color.h"
#include "chartkit/imagemap.h"
#include "chartkit/regression.h"

class QPainter;

namespace ixo::chartkit {

// Alignment constants, laid out as a numeric keypad (7 = top left, 5 = centre).
enum Alignment {
    BottomLeft = 1, BottomCenter = 2, BottomRight = 3,
    Left = 4, Center = 5, Right = 6,
    TopLeft = 7, TopCenter = 8, TopRight = 9
};

// Data symbol shapes.
enum SymbolShape {
    NoSymbol = 0, SquareSymbol = 1, DiamondSymbol = 2, TriangleSymbol = 3,
    CircleSymbol = 4, CrossSymbol = 5, StarSymbol = 6, InvertedTriangleSymbol = 7
};

// Bar shapes.
enum BarShape { SquareShape = 0, SoftLightingShape = 1 };

// How the data sets of one layer combine.
enum CombineMethod { Overlay = 0, Stack = 1, Side = 2 };

class XYChart;
class BaseChart;

class TextBox {
public:
    virtual ~TextBox() = default;
    void setText(const QString& text) { text_ = text; }
    void setFont(const QString& fontFile) { font_ = fontFile; }
    void setFontStyle(const QString& fontFile) { font_ = fontFile; }
    void setFontSize(double size) { if (size > 0) size_ = size; }
    void setFontAngle(double angle) { angle_ = angle; }
    void setFontColor(ColorArg color) { color_ = color; }
    void setPos(int dx, int dy) { offset_ = QPoint(dx, dy); }
    void setAlignment(int alignment) { if (alignment >= 1 && alignment <= 9) alignment_ = alignment; }
    void setBackground(ColorArg background, ColorArg edge = Transparent, int raised = 0);
    void setRoundedCorners(int topLeft = 10, int topRight = -1, int bottomRight = -1, int bottomLeft = -1);
    void setMargin(int margin) { margin_ = margin; }
    void setVertical(bool v) { vertical_ = v; }

    const QString& text() const { return text_; }
    const QString& font() const { return font_; }
    double fontSize() const { return size_; }
    double fontAngle() const { return angle_; }
    Color fontColor() const { return color_; }
    QPoint offset() const { return offset_; }
    int alignment() const { return alignment_; }
    Color background() const { return background_; }
    Color edge() const { return edge_; }
    bool isVertical() const { return vertical_; }
    const int* corners() const { return corners_; }
    int margin() const { return margin_; }

protected:
    QString text_;
    QString font_;
    double size_ = 8;
    double angle_ = 0;
    Color color_ = TextColor;
    QPoint offset_;
    QPoint anchor_;
    int alignment_ = TopCenter;
    Color background_ = Transparent;
    Color edge_ = Transparent;
    int raised_ = 0;
    int corners_[4] = {0, 0, 0, 0};
    int margin_ = 2;
    bool vertical_ = false;
    friend class BaseChart;
    friend class XYChart;
    friend class PyramidChart;
    friend class Axis;
    friend class Layer;
};

// A line across the plot area at a value of an axis, with its text.
class Mark : public TextBox {
public:
    void setLineWidth(int width) { if (width >= 0) lineWidth_ = width; }
    void setMarkColor(ColorArg line) { lineColor_ = line; }
    double value() const { return value_; }
    Color lineColor() const { return lineColor_; }
    int lineWidth() const { return lineWidth_; }

private:
    double value_ = 0;
    Color lineColor_ = LineColor;
    int lineWidth_ = 1;
    friend class Axis;
    friend class XYChart;
};

struct Zone {
    double from = 0;
    double to = 0;
    Color color = Transparent;
};

class Axis {
public:
    TextBox* setTitle(const QString& text, const QString& font = {}, double size = 8,
                      ColorArg color = TextColor);
    TextBox* setLabels(const QStringList& labels);
    TextBox* setLabels(const std::vector<double>& labels);
    TextBox* setLabelStyle(const QString& font = {}, double size = 8, ColorArg color = TextColor,
                           double angle = 0);
    // Every major-th label is shown, starting at majorOffset (minor arguments are accepted
    // and have no visible effect).
    void setLabelStep(int major, int minor = 0, int majorOffset = 0, int minorOffset = 0);
    // Fixed scale from lower to upper; a tick step of 0 chooses the ticks. lower == upper
    // (e.g. 0, 0) means automatic scale.
    void setLinearScale(double lower = 0, double upper = 0, double majorTick = 0, double minorTick = 0);
    // Automatic scale: the data range is extended by topExtension and bottomExtension
    // (fractions of the range) and widened to whole tick steps. Zero affinity z: when all
    // values are positive and min <= z * max (or all negative and max >= z * min), the
    // scale starts at 0. z = 0 never forces 0. Defaults 0.05, 0.05, 0.8.
    // On the left y axis, either scale (fixed or automatic) is widened by whole tick steps
    // where a value label standing beyond its point would not fit inside the plot area.
    void setAutoScale(double topExtension = 0.05, double bottomExtension = 0.05, double zeroAffinity = 0.8);
    // This axis shows other's scale mapped by value = slope * v + offset.
    void syncAxis(const Axis* other, double slope = 1, double offset = 0);
    Mark* addMark(double value, ColorArg lineColor, const QString& text = {}, const QString& font = {},
                  double size = 8);
    void addZone(double from, double to, ColorArg color);
    void setColors(ColorArg axisColor, ColorArg labelColor = TextColor);

    TextBox* title() { return &title_; }
    TextBox* labelStyle() { return &labelStyle_; }
    const QStringList& labels() const { return labels_; }
    bool hasLabels() const { return hasLabels_; }
    int labelStep() const { return labelStep_; }
    int labelOffset() const { return labelOffset_; }
    const std::vector<std::unique_ptr<Mark>>& marks() const { return marks_; }
    const std::vector<Zone>& zones() const { return zones_; }
    bool isLinearScale() const { return linear_; }
    double linearLower() const { return lower_; }
    double linearUpper() const { return upper_; }
    double topExtension() const { return topExt_; }
    double bottomExtension() const { return bottomExt_; }
    double zeroAffinity() const { return zeroAffinity_; }
    const Axis* syncedTo() const { return sync_; }

    // The scale chosen by the last makeChart().
    double minValue() const { return scaleMin_; }
    double maxValue() const { return scaleMax_; }
    const std::vector<double>& ticks() const { return ticks_; }

    // Scale choice used by makeChart(): the range and ticks for data min..max on an axis of
    // `pixels` length (public so that it can be checked on its own). With bars, which stand
    // on 0 or on the end of the scale nearer to it, neither end sits on the data's end
    // nearer 0: a bar there would have no height.
    static void AutoScale(double dataMin, double dataMax, double topExt, double bottomExt,
                          double zeroAffinity, int pixels, double fixedTick, double* lo, double* hi,
                          std::vector<double>* ticks, bool bars = false);

private:
    // Tick step of the fixed scale on an axis of `pixels` length.
    double linearStep(int pixels) const;

    QStringList labels_;
    bool hasLabels_ = false;
    TextBox title_;
    TextBox labelStyle_;
    int labelStep_ = 1;
    int labelOffset_ = 0;
    bool linear_ = false;
    double lower_ = 0, upper_ = 0, majorTick_ = 0;
    bool autoSet_ = false;
    double topExt_ = 0.05, bottomExt_ = 0.05, zeroAffinity_ = 0.8;
    const Axis* sync_ = nullptr;
    double syncSlope_ = 1, syncOffset_ = 0;
    std::vector<std::unique_ptr<Mark>> marks_;
    std::vector<Zone> zones_;
    Color axisColor_ = LineColor;
    double scaleMin_ = 0, scaleMax_ = 1;
    std::vector<double> ticks_;
    friend class XYChart;
};

class DataSet {
public:
    void setDataSymbol(int shape, int size = 5, ColorArg fill = -1, ColorArg edge = -1, int lineWidth = 1);
    void setLineWidth(int width) { if (width >= 0) lineWidth_ = width; }
    void setDataName(const QString& name) { name_ = name; }
    void setDataColor(ColorArg color, ColorArg edge = -1) { color_ = color; edgeColor_ = edge; }

    const QString& name() const { return name_; }
    const std::vector<double>& data() const { return data_; }
    Color color() const { return color_; }
    int symbol() const { return symbol_; }
    int symbolSize() const { return symbolSize_; }
    Color symbolFill() const { return symbolFill_; }
    Color symbolEdge() const { return symbolEdge_; }
    int lineWidth() const { return lineWidth_; }   // -1: the layer's width

private:
    std::vector<double> data_;
    Color color_ = AutoColor;
    Color edgeColor_ = AutoColor;
    QString name_;
    int symbol_ = NoSymbol;
    int symbolSize_ = 5;
    Color symbolFill_ = AutoColor;
    Color symbolEdge_ = AutoColor;
    int symbolLineWidth_ = 1;
    int lineWidth_ = -1;
    friend class Layer;
    friend class XYChart;
};

class Layer {
public:
    enum Kind { BarKind, LineKind, CurveKind, TrendKind };
    virtual ~Layer() = default;

    DataSet* addDataSet(const std::vector<double>& data, ColorArg color = -1, const QString& name = {});
    DataSet* getDataSet(int i) const;
    int dataSetCount() const { return static_cast<int>(dataSets_.size()); }
    const std::vector<std::unique_ptr<DataSet>>& dataSets() const { return dataSets_; }

    void setDataLabelFormat(const QString& format) { labelFormat_ = format; labelsOn_ = true; }
    TextBox* setDataLabelStyle(const QString& font = {}, double size = 8, ColorArg color = TextColor,
                               double angle = 0);
    void setLineWidth(int width) { if (width >= 0) lineWidth_ = width; }
    // Extra fields, shown as {field0}, {field1}, ... in labels and hot-spot attributes.
    void addExtraField(const QStringList& texts);
    void addExtraField(const std::vector<double>& numbers);
    // Attributes of this layer's hot spots instead of the chart-wide template. An empty
    // extraAttributes gives the layer no hot spots.
    void setHTMLImageMap(const QString& url, const QString& queryFormat = {},
                         const QString& extraAttributes = {});
    // Colours that change at a threshold: by value (y) or by x position (x). For lines the
    // segment is split at the threshold.
    // (A fourth argument that some callers pass is accepted and has no effect.)
    Color yZoneColor(double threshold, ColorArg belowColor, ColorArg aboveColor, bool = false);
    Color xZoneColor(double threshold, ColorArg belowColor, ColorArg aboveColor, bool = false);
    // The closing call some callers make after styling a layer; it has no effect.
    void finish(const Layer* = nullptr) {}

    Kind kind() const { return kind_; }
    int depth() const { return depth_; }
    int combine() const { return combine_; }
    bool labelsShown() const { return labelsOn_; }
    const QString& labelFormat() const { return labelFormat_; }
    TextBox* labelStyle() { return &labelStyle_; }
    int lineWidth() const { return lineWidth_; }
    const std::vector<QStringList>& extraFields() const { return extra_; }
    bool hasOwnImageMap() const { return ownMap_; }
    const QString& imageMapAttributes() const { return mapExtra_; }

protected:
    Layer(XYChart* chart, Kind kind) : chart_(chart), kind_(kind) {}
    XYChart* chart_;
    Kind kind_;
    int depth_ = 0;
    int combine_ = Overlay;
    std::vector<std::unique_ptr<DataSet>> dataSets_;
    QString labelFormat_;
    bool labelsOn_ = false;
    TextBox labelStyle_;
    int lineWidth_ = 1;
    std::vector<QStringList> extra_;
    bool ownMap_ = false;
    QString mapUrl_, mapQuery_, mapExtra_;
    int barShape_ = SquareShape;
    double tension_ = 0.5;
    friend class XYChart;
};

class BarLayer : public Layer {
public:
    void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) { barShape_ = shape; }
    void setBarGap(double gap) { if (gap >= 0 && gap < 1) gap_ = gap; }
    int barShape() const { return barShape_; }

private:
    explicit BarLayer(XYChart* c) : Layer(c, BarKind) {}
    double gap_ = 0.2;
    friend class XYChart;
};

class LineLayer : public Layer {
protected:
    LineLayer(XYChart* c, Kind k = LineKind) : Layer(c, k) {}
    friend class XYChart;
};

// A line layer whose line runs as a smooth curve (cardinal spline) through its points.
class CurveLayer : public LineLayer {
public:
    // 0 = straight segments, 1 = round curve; default 0.5.
    void setCurveTension(double tension) { tension_ = tension; }
    double curveTension() const { return tension_; }

private:
    explicit CurveLayer(XYChart* c) : LineLayer(c, CurveKind) {}
    friend class XYChart;
};

struct Band {
    bool prediction = false;
    double level = 0;      // as asked; the drawing uses TrendFit::ClampLevel(level)
    Color upperFill = Transparent, upperEdge = Transparent;
    int upperLineWidth = 1;
    Color lowerFill = Transparent, lowerEdge = Transparent;
    int lowerLineWidth = 1;
};

// A fitted trend line over (x, y), with optional confidence and prediction bands.
// Its figures are those of TrendFit (regression.h); a layer with too few usable points is
// not drawn and its figures are 0.
class TrendLayer : public Layer {
public:
    void setRegressionType(int code);
    // lower* -1 = as the upper.
    void addConfidenceBand(double level, ColorArg upperFill, ColorArg upperEdge = Transparent,
                           int upperLineWidth = 1, ColorArg lowerFill = -1, ColorArg lowerEdge = -1,
                           int lowerLineWidth = -1);
    void addPredictionBand(double level, ColorArg upperFill, ColorArg upperEdge = Transparent,
                           int upperLineWidth = 1, ColorArg lowerFill = -1, ColorArg lowerEdge = -1,
                           int lowerLineWidth = -1);

    double getSlope() const { return fit().slope(); }
    double getIntercept() const { return fit().intercept(); }
    double getCorrelation() const { return fit().correlation(); }
    double getStdError() const { return fit().stdError(); }
    double getCoefficient(int i) const { return fit().coefficient(i); }

    const TrendFit& fit() const;
    int regressionType() const { return type_; }
    const std::vector<double>& xData() const { return x_; }
    const std::vector<double>& yData() const { return y_; }
    const std::vector<Band>& bands() const { return bands_; }
    const QString& name() const { return name_; }
    Color color() const { return color_; }

private:
    explicit TrendLayer(XYChart* c) : Layer(c, TrendKind) {}
    void addBand(bool prediction, double level, ColorArg uf, ColorArg ue, int uw, ColorArg lf,
                 ColorArg le, int lw);
    std::vector<double> x_, y_;
    QString name_;
    Color color_ = AutoColor;
    int type_ = LinearRegression;
    std::vector<Band> bands_;
    mutable TrendFit fit_;
    mutable bool fitDone_ = false;
    friend class XYChart;
};

// The plot area as set; makeChart() moves its left edge right (and its right edge left)
// as far as needed for the y-axis labels and titles to fit inside the chart. x() and
// width() give the area as last drawn.
class PlotArea {
public:
    void setBackground(ColorArg color, ColorArg altColor = -1, ColorArg edgeColor = -1);
    void setGridColor(ColorArg hGridColor, ColorArg vGridColor = Transparent);
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }
    Color background() const { return bg_; }
    Color altBackground() const { return alt_; }
    Color edge() const { return edge_; }
    Color hGrid() const { return hGrid_; }
    Color vGrid() const { return vGrid_; }

private:
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    int askedX_ = 0, askedW_ = 0;
    Color bg_ = Transparent, alt_ = Transparent, edge_ = LineColor;
    Color hGrid_ = 0xC0C0C0, vGrid_ = Transparent;
    friend class XYChart;
};

// What every chart has: size, background, titles, free texts, special colours, output.
class BaseChart {
public:
    BaseChart(int width, int height, ColorArg background = BackgroundColor, ColorArg edge = Transparent,
              int raised = 0);
    virtual ~BaseChart();
    BaseChart(const BaseChart&) = delete;
    BaseChart& operator=(const BaseChart&) = delete;

    void setSize(int width, int height);
    void setBackground(ColorArg background, ColorArg edge = Transparent, int raised = 0);
    // Titles stack from the top of the chart, centred, in the order added.
    TextBox* addTitle(const QString& text, const QString& font = {}, double size = 12,
                      ColorArg color = TextColor, ColorArg background = Transparent,
                      ColorArg edge = Transparent);
    // Text at (x, y); alignment tells which point of the text box lies there.
    TextBox* addText(int x, int y, const QString& text, const QString& font = {}, double size = 8,
                     ColorArg color = TextColor, int alignment = TopLeft, double angle = 0,
                     bool vertical = false);
    Color dashLineColor(ColorArg color, int pattern = DashLine);
    Color linearGradientColor(int x1, int y1, int x2, int y2, ColorArg startColor, ColorArg endColor,
                              bool periodic = false);
    // Replaces palette entries from `entry` on (e.g. DataColor) with colors; an empty list
    // keeps the default palette.
    void setColors(Color entry, const std::vector<Color>& colors);

    // The picture (anti-aliased, ARGB32, 96 dpi).
    QImage makeChart();
    QImage makePicture() { return makeChart(); }
    // Hot spots of the picture; extraAttributes is a template such as
    // "title='[{dataSetName}],{xLabel},{value}'". url and query give HotSpot::url
    // ("clickable" and "1" give "clickable?1").
    ImageMap getHTMLImageMap(const QString& url, const QString& queryFormat = {},
                             const QString& extraAttributes = {});
    ImageMap getImageMap(const QString& url, const QString& queryFormat = {},
                         const QString& extraAttributes = {})
    {
        return getHTMLImageMap(url, queryFormat, extraAttributes);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::unique_ptr<TextBox>>& titles() const { return titles_; }
    const std::vector<std::unique_ptr<TextBox>>& texts() const { return texts_; }

    // Resolves a plain, palette or automatic colour (auto -> fallback).
    QColor resolveColor(Color c, Color fallback = TextColor) const;
    // A brush / pen colour for any colour including dash and gradient colours.
    struct Paint;
    Paint paintFor(Color c, Color fallback = TextColor) const;

protected:
    struct RawSpot {
        QPolygon shape;
        int layer = -1, dataSet = -1, index = -1;
        QString ownUrl, ownQuery, ownExtra;
        bool useOwn = false;
        QMap<QString, QString> texts;     // lower-case field name -> text
        QMap<QString, double> numbers;    // lower-case field name -> number
        QString dataSetName, xLabel;
        double value = 0;
    };
    virtual void drawBody(QPainter& p, std::vector<RawSpot>& spots) = 0;
    void drawTextBox(QPainter& p, const TextBox& box, QPointF anchor, int alignment) const;
    // The rectangle a text box covers when drawn at anchor (empty for an empty text).
    QRectF textBoxBounds(const TextBox& box, QPointF anchor, int alignment) const;
    void drawTitlesAndTexts(QPainter& p);
    // Where each title is drawn: its anchor and alignment.
    struct TitlePlace {
        const TextBox* box;
        QPointF anchor;
        int alignment;
    };
    std::vector<TitlePlace> titlePlaces() const;
    Color registerDynamic(int kind, std::vector<double> params);
    Color zoneColor(bool byX, double threshold, Color below, Color above);
    // Colour of a point of a zone colour (or c itself when not a zone colour).
    Color zoneResolve(Color c, double x, double y) const;
    bool isZoneColor(Color c, bool* byX = nullptr, double* threshold = nullptr, Color* below = nullptr,
                     Color* above = nullptr) const;
    QColor paletteColor(int index) const;

    int width_, height_;
    Color bg_, edge_;
    int raised_ = 0;
    std::vector<std::unique_ptr<TextBox>> titles_;
    std::vector<std::unique_ptr<TextBox>> texts_;
    struct Dynamic { int kind; std::vector<double> p; };
    std::vector<Dynamic> dynamic_;
    std::vector<Color> paletteOverride_;
    Color paletteOverrideStart_ = 0;
    std::vector<RawSpot> spots_;
    bool rendered_ = false;
    friend class Layer;

private:
    struct TextLayout;
    TextLayout layoutTextBox(const TextBox& box, QPointF anchor, int alignment) const;
};

class XYChart : public BaseChart {
public:
    XYChart(int width, int height, ColorArg background = BackgroundColor, ColorArg edge = Transparent,
            int raised = 0);
    ~XYChart() override;

    PlotArea* setPlotArea(int x, int y, int width, int height, ColorArg background = Transparent,
                          ColorArg altBackground = -1, ColorArg edge = -1, ColorArg hGridColor = 0xC0C0C0,
                          ColorArg vGridColor = Transparent);
    PlotArea* getPlotArea() { return &plot_; }

    Axis* xAxis() { return &xAxis_; }
    Axis* yAxis() { return &yAxis_; }
    Axis* yAxis2() { return &yAxis2_; }
    // Ties the right y axis to the left one: right = slope * left + offset.
    void syncYAxis(double slope = 1, double offset = 0) { yAxis2_.syncAxis(&yAxis_, slope, offset); }

    BarLayer* addBarLayer(const std::vector<double>& data = {}, ColorArg color = -1,
                          const QString& name = {}, int depth = 0);
    // Multi-series bar layer: data sets added later, combined by `combine`.
    BarLayer* addBarLayer2(int combine = Side, int depth = 0);
    LineLayer* addLineLayer(const std::vector<double>& data = {}, ColorArg color = -1,
                            const QString& name = {}, int depth = 0);
    // Empty line layer; data sets added later.
    LineLayer* addLineLayer2(int combine = Overlay, int depth = 0);
    CurveLayer* addCurveLayer(const std::vector<double>& data = {}, ColorArg color = -1,
                              const QString& name = {}, int depth = 0);
    CurveLayer* addSplineLayer(const std::vector<double>& data = {}, ColorArg color = -1,
                               const QString& name = {}, int depth = 0)
    {
        return addCurveLayer(data, color, name, depth);
    }
    // Trend layer over y at x = 0, 1, 2, ...
    TrendLayer* addTrendLayer(const std::vector<double>& y, ColorArg color = -1, const QString& name = {},
                              int depth = 0);
    TrendLayer* addTrendLayer2(const std::vector<double>& x, const std::vector<double>& y,
                               ColorArg color = -1, const QString& name = {}, int depth = 0);
    // x given as the x-axis label texts (e.g. "150" ... "1", "+1"): point i lies at the
    // position of its label, x = i, the same place as the i-th point of a line layer, so the
    // fitted line runs through the drawn points and its slope is the change per label step.
    // (Reading the texts as numbers would mirror a count-down axis.)
    TrendLayer* addTrendLayer2(const QStringList& x, const std::vector<double>& y, ColorArg color = -1,
                               const QString& name = {}, int depth = 0);

    const std::vector<std::unique_ptr<Layer>>& layers() const { return layers_; }

    // Value labels as the last makeChart() placed them, in drawing order. A label that
    // would overlap one drawn before it or a title, or come within 3 pixels of either,
    // that would cover a data symbol of any layer,
    // or that would not lie wholly inside the plot area, is left out; a
    // label colour with too little contrast against what lies beneath is drawn darker
    // (lighter on a dark ground).
    struct DataLabel {
        QString text;
        QRectF rect;          // pixels the text covers
        QColor color;         // colour it is drawn in
        QColor background;    // colour found beneath it
        bool drawn = false;
    };
    const std::vector<DataLabel>& dataLabels() const { return dataLabels_; }
    // Pixels covered by the data symbols the last makeChart() drew.
    const std::vector<QRectF>& dataPoints() const { return dataPoints_; }
    // Pixels covered by the captions of the y-axis marks, in the order of the marks (empty
    // for a mark off the scale or without text). Captions that would overlap are moved
    // apart, staying inside the plot area.
    const std::vector<QRectF>& markCaptions() const { return markCaptions_; }
    // Pixels covered by the axis labels and axis titles the last makeChart() drew.
    const std::vector<QRectF>& axisTexts() const { return axisTexts_; }

    // Pixel position of a data point (valid after makeChart()).
    QPointF toPixel(double x, double y, bool rightAxis = false) const;

protected:
    void drawBody(QPainter& p, std::vector<RawSpot>& spots) override;

private:
    template <class T> T* addLayer(T* layer);
    void layoutScales();
    double xToPixel(double x) const;
    double yToPixel(double y, const Axis& axis) const;
    void drawLayer(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots);
    void drawBars(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots);
    void drawLines(QPainter& p, int index, Layer& layer, std::vector<RawSpot>& spots);
    void drawTrend(QPainter& p, int index, TrendLayer& layer, std::vector<RawSpot>& spots);
    void drawDataLabel(QPainter& p, Layer& layer, const DataSet& ds, int dsIndex, int i, QPointF at,
                       bool bar, double barTop);
    void fitValueLabels(double dataMin, double dataMax, bool bars);
    void fitAxisMargins();
    void placeDataLabels(QPainter& p);
    void drawAxes(QPainter& p);
    QString xLabelAt(int i) const;
    void fillSpotFields(RawSpot& s, const Layer& layer, const DataSet* ds, int dsIndex, int i) const;

    void drawSegment(QPainter& p, double x0, double y0, double x1, double y1, Color c, int width,
                     Color fallback);
    void drawSymbol(QPainter& p, QPointF at, int shape, int size, Color fill, Color edge, int width);
    void drawAxis(QPainter& p, Axis& axis, int side);
    Color autoColorFor(const DataSet* ds);

    PlotArea plot_;
    Axis xAxis_, yAxis_, yAxis2_;
    std::vector<std::unique_ptr<Layer>> layers_;
    double xMin_ = -0.5, xMax_ = 0.5;
    bool labelPass_ = false;
    struct PendingLabel {
        TextBox box;
        QPointF anchor;
        int alignment;
    };
    std::vector<PendingLabel> pendingLabels_;
    // The value label of point i of ds (empty text: none), placed for a point at `at`.
    PendingLabel valueLabel(const Layer& layer, const DataSet& ds, int dsIndex, int i, QPointF at, bool bar,
                            double barTop) const;
    std::vector<DataLabel> dataLabels_;
    std::vector<QRectF> dataPoints_;
    std::vector<QRectF> markCaptions_;
    std::vector<QRectF> axisTexts_;
    bool plotSet_ = false;
    std::vector<const DataSet*> autoOrder_;
};

class LegendBox : public TextBox {
public:
    bool vertical() const { return verticalLayout_; }
    QPoint position() const { return pos_; }

private:
    QPoint pos_;
    bool verticalLayout_ = true;
    friend class PyramidChart;
};

// A three-dimensional looking pyramid of stacked layers, one per value; layer heights are
// proportional to the values. The first value is the bottom layer.
class PyramidChart : public BaseChart {
public:
    PyramidChart(int width, int height, ColorArg background = BackgroundColor, ColorArg edge = Transparent,
                 int raised = 0);
    ~PyramidChart() override;

    void setPyramidSize(int cx, int cy, int radius, int height);
    void setViewAngle(double elevation, double rotation = 0, double twist = 0);
    void setData(const std::vector<double>& values, const QStringList& labels = {});
    void setLayerGap(double gap);
    // Label drawn in the middle of every layer; fields {label}, {value}, {percent}.
    TextBox* setCenterLabel(const QString& labelTemplate = QStringLiteral("{label}"), const QString& font = {},
                            double size = 8, ColorArg color = TextColor);
    LegendBox* addLegend(int x, int y, bool vertical = true, const QString& font = {}, double size = 10);

    const std::vector<double>& values() const { return values_; }
    const QStringList& labels() const { return labels_; }
    double layerGap() const { return gap_; }
    // Share of layer i in percent of the total (0 when the total is 0).
    double percent(int i) const;

protected:
    void drawBody(QPainter& p, std::vector<RawSpot>& spots) override;

private:
    int cx_, cy_, radius_, pyrHeight_;
    double elevation_ = 0, rotation_ = 0, twist_ = 0;
    std::vector<double> values_;
    QStringList labels_;
    double gap_ = 0;
    TextBox center_;
    bool centerOn_ = false;
    std::unique_ptr<LegendBox> legend_;
};

} // namespace ixo::chartkit
