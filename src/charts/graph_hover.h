#pragma once
// Hover sentences of the main window's charts: pure functions from a hot-spot
// title (series tag, x label, value[, extra]) and a snapshot of the shared
// records to the text shown under the chart. No widget code here.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace ixo {

// What the sentences read of the shared records, taken at hover time.
struct HoverData {
    int32_t DrawCount = 0;
    std::array<std::array<int32_t, 100>, 15> AppearanceCounts{};
    std::array<std::array<int32_t, 100>, 15> DrawsSinceLastSeen{};
    QString Region;
    QString DrawName;
    int16_t Pick = 0;
    int16_t Pool = 0;
    int16_t DrawsBack = 0;
    QString BallSelectorText;   // text shown in CmboBallSelector
    double TrendRangeLow = 0;
    double TrendRangeHigh = 0;
    bool TrendRangeKnown = false;   // the trend report has worked out a range
    QLocale locale;             // the user's number format
    // Numbered texts (number, ordinal); empty: GetLanguage(number, "", ordinal).
    std::function<QString(int16_t, int16_t)> text;
};

// A snapshot of DrawStats, CurrentGame, GraphOptions and the trend range.
HoverData HoverDataFromShared(const QString& ballSelectorText);

// Where the trend range of the last trends report is read (TrendRangeLow,
// TrendRangeHigh); unset, or both 0 (the report has not run for the current
// chart): no range is known and the projected-point sentence names none.
inline std::function<std::pair<double, double>()> TrendRangeSource;

// Numbered text of the hover sentences (d.text, else GetLanguage with an empty default).
QString HoverText(const HoverData& d, int16_t number, int16_t ordinal = 0);

// A hot-spot x label as a number of the count tables: its leading number to the
// nearest whole, when that lies in 0..99 and not above `highest`.
std::optional<int> HotSpotNumber(const QString& label, int highest = 99);

// The title split at commas into at most five fields (the fifth keeps the rest).
QStringList SplitHotSpotTitle(const QString& title);

struct HoverOutcome {
    enum class Kind {
        ClearOnly,  // caption and tip text cleared, nothing else
        Shown,      // label shown with caption (possibly empty); tool-tip cleared
    };
    Kind kind = Kind::ClearOnly;
    QString caption;
    QString tipText;
};

// The whole hover frame: split, stops, tag dispatch, sentence. The main window
// keeps its sentences while the enlarged graph window is open.
HoverOutcome HoverSentence(const QString& title, const HoverData& d);

// Sentence builders of the window's public procedures (empty: no sentence).
QString DoDueText(const HoverData& d, const QString& WhatsTheBallPos, int32_t BTotal, int32_t BLastOut,
                  const QString& Spl1Val, const QString& Spl2Val, const QString& LastString);
QString DoTrendText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum);
QString DoLBallText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum);
QString AddCationText(const HoverData& d, const QString& M, const QString& Num, const QString& Num2);

// "1st", "2nd", "3rd", "4th" ... "12th"; empty outside 1..12.
QString OrdinalWord(int k);

} // namespace ixo
