#pragma once
// Logic of the graph area's settings: the option list of each graph kind, the
// saved settings in IxoSettings.ini, the ball selector entries, the parameter
// pick lists and the hot/cold limit lists. Plain code; the window wires it.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "charts/graph_options.h"
#include "charts/graph_rules.h"

namespace ixo {

// ---- option list ----
struct GraphOptionItem {
    QString text;
    bool defaultChecked = false;
};
struct GraphOptionList {
    QString kind;    // "Counts Appearances", ...
    QString title;   // panel title
    QList<GraphOptionItem> items;
};

// The option list of a graph kind (compared whole, case-sensitive); null when none.
const GraphOptionList* FindGraphOptionList(const QString& kind);
const QList<GraphOptionList>& GraphOptionLists();

// "CountsLast OutLst1": selection, type, "Lst", item number from 1.
QString OptionFlagKey(const QString& graphSelection, const QString& graphType, int n);
// "True" in any case or a non-zero number checks; anything else leaves clear.
bool OptionFlagIsTrue(const QString& stored);

// Style pair rule of a rebuild: neither checked -> "Show Bar Graph"; both -> bar only.
void ResolveStylePair(const GraphOptionList& list, std::vector<bool>& checked);
// Clears the seven flags, then sets the field of every checked item.
void ApplyOptionStates(const GraphOptionList* list, const std::vector<bool>& checked, GraphOptionsValues& o);
// Sets the field of one item after a user's toggle.
void ApplyOptionToggle(const QString& item, bool checked, GraphOptionsValues& o);

// Reads the states of a list from the game's section (missing keys written back
// with their defaults, as one replacement) and writes them.
std::vector<bool> ReadOptionStates(const GraphOptionList& list, const QString& graphSelection,
                                   const QString& graphType, const QString& section, const QString& iniPath);
void WriteOptionStates(const GraphOptionList& list, const std::vector<bool>& checked, const QString& graphSelection,
                       const QString& graphType, const QString& section, const QString& iniPath);

// ---- saved settings ----
struct SettingKey {
    const char* key;
    const char* defaultValue;   // "" : nothing written back
    QString MainWindowSettingsRecord::*field;
};
// The sixteen keys in file order.
const std::array<SettingKey, 16>& MainWindowSettingKeys();

// ReadIni of every key into the record; the file is read once and missing
// defaults are written back as one replacement.
void ReadMainWindowSettings(const QString& section, const QString& iniPath, MainWindowSettingsRecord& s);
// WriteIni of every key in order.
void WriteMainWindowSettings(const QString& section, const QString& iniPath, const MainWindowSettingsRecord& s);

// ---- ball selector ----
QStringList BallSelectorEntries(bool addAllNumbers, int pick, int bb1, int bb2);
QStringList PositionEntries(int pick);   // "Ball 1" .. "Ball n" (n = Pick, at most 12)
// DoBallSelector on a text: clears all flags, sets the one named (exact text).
// Bonus entries also set *bb1 / *bb2 to 1. Returns false when no entry matched.
bool BallFiltersFromText(const QString& text, BallFilterFlags& f, int16_t* bb1, int16_t* bb2);

// ---- parameter lists ----
QStringList StepBackItems();          // "5" .. "150"
QStringList SmoothnessItems();        // "0.01" .. "0.99", "1.00"
QStringList IterationItems();         // "0" .. "9"
QStringList LowessBasisItems();       // six "LOWESS: Regression: ..." items
QStringList BandItems();              // "10%" .. "100%"
QStringList RegressionTypeItems();    // the four trend kinds of the box
QStringList LimitItems(int from, int to);  // whole numbers from..to as text (empty when to < from)

// Numeric value of a list item: leading number with "." decimals; 0 when none.
double ItemValue(const QString& item);
// Trend kind of a box text (0..4), or -1 for any other text.
int RegressionTypeFromText(const QString& text);
// Applies a LOWESS-basis item: clears the six flags, sets the one named and
// returns its caption ("Regression: Std"); empty for any other text.
QString ApplyLowessBasis(const QString& item, GraphOptionsValues& o);
// "10%".."100%" in steps of 5 -> 0.10..1.00; any other text 0.
double BandPercentValue(const QString& percent);

// Hot and cold limit lists that never cross: the hot list runs from the cold
// limit to 100, the cold list from 0 to the hot limit less 1.
QStringList HotLimitItems(double limitCold);
QStringList ColdLimitItems(double hotLimit);

// Caption of a whole or decimal number as the shortest text ("24", "0.25").
QString ShortNumberText(double v);

} // namespace ixo
