#pragma once
// Shared records of the main window's graph area: the chart options and the
// saved settings strings. Plain data, header-only. The ball filters, DrawsBack
// and MaxDrawsBack live with the draw database (database/graph_counts.h,
// database/draws_back.h), which the lower layers read them from.
#include <QString>
#include <array>
#include <cstdint>

#include "database/draws_back.h"
#include "database/graph_counts.h"

namespace ixo {

// The main window's chart choices (plain values; see GraphOptionsRecord).
struct GraphOptionsValues {
    QString GraphStyle = QStringLiteral("Bar");   // "Bar" or "Line", compared exactly
    int16_t ChartFontSize = 0;                    // 0: the charts make it 8
    int16_t ShowMaxMedMin = 0;
    int16_t AutoScale = 0;
    int16_t ShowNumberMarkers = 0;
    int16_t ShowMovingMin = 0;
    int16_t ShowMovingAvg = 0;
    int16_t ShowMovingMax = 0;
    int16_t ShowBestZones = 0;
    int16_t ShowTrendLine = 0;
    double LineWidth = 0;

    // Enlarged graph window: open flag and the chart size it publishes.
    bool LargeGraphOpen = false;
    int16_t LargeGraphWidth = 0;
    int16_t LargeGraphHeight = 0;

    // Prediction parameters (DrawsBack and MaxDrawsBack: see GraphOptionsRecord).
    double Smoothness = 0.25;
    double Iterations = 0;        // whole number 0..9
    int16_t RegressionType = 0;   // 0 linear .. 4 polynomial
    int16_t ShowConfidenceBand = 0;
    int16_t ShowPredictionBand = 0;
    double ConfidenceBand = 0;    // fraction 0.10 .. 1.00
    double PredictionBand = 0;

    // LOWESS basis: at most one flag is -1.
    int16_t LowessTrim = 0;
    int16_t LowessUseMin = 0;
    int16_t LowessUseMed = 0;
    int16_t LowessUseAvg = 0;
    int16_t LowessUseMax = 0;
    int16_t LowessUseStdDev = 0;
    QString LowessCaption;

    // Hot, warm and cold classification.
    double HotLimit = 24;
    double LimitCold = 8;
};

// GraphOptions: the values above plus the members the draw database keeps for
// the lower layers (DrawsBack, MaxDrawsBack and the ball filters), reached
// under their GraphOptions names as well.
struct GraphOptionsRecord : GraphOptionsValues {
    int16_t& DrawsBack = ixo::DrawsBack;
    int16_t& MaxDrawsBack = ixo::MaxDrawsBack;
    BallFilterFlags& Filters = ixo::BallFilters;
};
inline GraphOptionsRecord GraphOptions;

// The draw range chosen in the main window (first and last draw number).
inline int32_t StartDraw = 0;
inline int32_t EndDraw = 0;

// The sixteen saved settings strings of the main window (IxoSettings.ini keys
// of the same names; "Smootness" and "Irritations" are spelled so in the file).
struct MainWindowSettingsRecord {
    QString StepBack;
    QString DrawsBack;
    QString RegressionType;
    QString LstRegressionType;
    QString StartDraw;
    QString EndDraw;
    QString DrawName;
    QString Smootness;
    QString Irritations;
    QString LimitCold;
    QString HotLimit;
    QString ConfidenceBand;
    QString PredictionBand;
    QString BallSelector;
    QString GraphSelection;
    QString GraphType;
};
inline MainWindowSettingsRecord MainWindowSettings;

// Every record above back to its start state.
inline void ResetGraphOptions()
{
    BallFilters = BallFilterFlags{};
    static_cast<GraphOptionsValues&>(GraphOptions) = GraphOptionsValues{};
    DrawsBack = kDefaultDrawsBack;
    MaxDrawsBack = kDefaultMaxDrawsBack;
    StartDraw = 0;
    EndDraw = 0;
    MainWindowSettings = MainWindowSettingsRecord{};
}

} // namespace ixo
