/*
 * Holds the plain logic behind the graph area's settings: a table of option lists per graph kind,
 * built once, the saving and loading of their checked states and of sixteen main-window settings
 * through ReadIniKeys and IniBatch, the ball selector entries and the text lists that fill the
 * parameter boxes. Checked states travel as vectors of bool indexed like a list's items, and that
 * indexing is how ReadOptionStates, ResolveStylePair, ApplyOptionStates and WriteOptionStates line
 * up. Option flags in GraphOptionsValues and BallFilterFlags use -1 for on and 0 for off. Most
 * list helpers are thin wrappers over number and percent parsers.
 */
#include "mainwindow/graph_settings.h"

#include <QLocale>
#include <cmath>

#include "core/ini.h"
#include "core/language.h"
#include "core/number_text.h"
#include "reports/band_percent.h"

namespace ixo {

namespace {

// The two style items are matched by text and act as a pair of choices that set GraphStyle rather
// than a flag.
const QString kBar = QStringLiteral("Show Bar Graph");
const QString kLine = QStringLiteral("Show Line Graph");

// Item order matters: saved keys are numbered by position, so reordering items changes which saved
// state each item reads. Auto Scale is the only count item checked by default.
QList<GraphOptionItem> CountItems()
{
    return {{kBar, false}, {kLine, false}, {QStringLiteral("Auto Scale Graph"), true},
            {QStringLiteral("Display Max, Med and Min values"), false}};
}

// autoScale sets the default of the first item; number markers are checked by default.
QList<GraphOptionItem> PredictionItems(bool autoScale)
{
    return {{QStringLiteral("Auto Scale Graph"), autoScale},
            {QStringLiteral("Display Max, Med and Min values"), false},
            {QStringLiteral("Display Number Markers"), true},
            {QStringLiteral("Display Moving Minimum"), false},
            {QStringLiteral("Display Moving Average"), false},
            {QStringLiteral("Display Moving Maximum"), false}};
}

// Maps an item text to its int16_t field in o; the style items and unknown texts give null, so
// callers skip them.
int16_t* OptionFlag(const QString& item, GraphOptionsValues& o)
{
    if (item == QLatin1String("Auto Scale Graph")) return &o.AutoScale;
    if (item == QLatin1String("Display Max, Med and Min values")) return &o.ShowMaxMedMin;
    if (item == QLatin1String("Display Number Markers")) return &o.ShowNumberMarkers;
    if (item == QLatin1String("Display Moving Minimum")) return &o.ShowMovingMin;
    if (item == QLatin1String("Display Moving Average")) return &o.ShowMovingAvg;
    if (item == QLatin1String("Display Moving Maximum")) return &o.ShowMovingMax;
    if (item == QLatin1String("Display Best Zones (Normal Distribution)")) return &o.ShowBestZones;
    return nullptr;
}

} // namespace

const QList<GraphOptionList>& GraphOptionLists()
{
    // Built once on first call; FindGraphOptionList returns pointers into this list, and they stay
    // valid.
    static const QList<GraphOptionList> lists = [] {
        QList<GraphOptionList> l;
        auto add = [&l](const QString& kind, QList<GraphOptionItem> items) {
            l.append({kind, kind + QStringLiteral(" Graph Settings"), std::move(items)});
        };
        // The layered distribution list has no bar/line pair, so ResolveStylePair leaves its
        // states alone.
        const QList<GraphOptionItem> layered{{QStringLiteral("Auto Scale Graph"), false},
                                             {QStringLiteral("Display Max, Med and Min values"), false}};
        add(QStringLiteral("Counts Last Out"), CountItems());
        add(QStringLiteral("Counts Appearances"), CountItems());
        add(QStringLiteral("Counts Distribution"), CountItems());
        add(QStringLiteral("Counts Layered Distribution"), layered);
        add(QStringLiteral("Counts Distribution 3D"), CountItems());
        add(QStringLiteral("Counts Next Due"), CountItems());
        add(QStringLiteral("Predictions Trends"), PredictionItems(false));
        QList<GraphOptionItem> lowess = PredictionItems(true);
        // Only the plain LOWESS list gets the best-zones item, as its seventh entry.
        lowess.append({QStringLiteral("Display Best Zones (Normal Distribution)"), false});
        add(QStringLiteral("Predictions LOWESS"), lowess);
        add(QStringLiteral("Predictions LOWESS ND"), PredictionItems(true));
        return l;
    }();
    return lists;
}

const GraphOptionList* FindGraphOptionList(const QString& kind)
{
    for (const GraphOptionList& l : GraphOptionLists())
        if (l.kind == kind)
            return &l;
    return nullptr;
}

// Plain concatenation with no separators: "Counts", "Last Out" and 1 give "CountsLast OutLst1".
QString OptionFlagKey(const QString& graphSelection, const QString& graphType, int n)
{
    return graphSelection + graphType + QStringLiteral("Lst") + QString::number(n);
}

bool OptionFlagIsTrue(const QString& stored) { return TextReadsTrue(stored); }

// Finds the pair by text. A list without both style items, or a checked vector too short to reach
// them, is left unchanged, and so is one where exactly one of the pair is checked.
void ResolveStylePair(const GraphOptionList& list, std::vector<bool>& checked)
{
    int bar = -1, line = -1;
    for (int i = 0; i < list.items.size(); ++i) {
        if (list.items[i].text == kBar) bar = i;
        if (list.items[i].text == kLine) line = i;
    }
    if (bar < 0 || line < 0 || size_t(std::max(bar, line)) >= checked.size())
        return;
    if (!checked[size_t(bar)] && !checked[size_t(line)])
        checked[size_t(bar)] = true;
    else if (checked[size_t(bar)] && checked[size_t(line)])
        checked[size_t(line)] = false;
}

// The flags are cleared before the null check, so a null list leaves all seven cleared. GraphStyle
// is not reset and keeps its last value unless a style item is checked; if both were checked, the
// later one in the list wins.
void ApplyOptionStates(const GraphOptionList* list, const std::vector<bool>& checked, GraphOptionsValues& o)
{
    o.AutoScale = o.ShowMaxMedMin = o.ShowNumberMarkers = 0;
    o.ShowMovingMin = o.ShowMovingAvg = o.ShowMovingMax = o.ShowBestZones = 0;
    if (!list)
        return;
    // Stops at the shorter of the item list and the checked vector.
    for (int i = 0; i < list->items.size() && size_t(i) < checked.size(); ++i) {
        if (!checked[size_t(i)])
            continue;
        const QString& item = list->items[i].text;
        if (item == kBar)
            o.GraphStyle = QStringLiteral("Bar");
        else if (item == kLine)
            o.GraphStyle = QStringLiteral("Line");
        else if (int16_t* f = OptionFlag(item, o))
            *f = -1;
    }
}

// A style item ignores checked: unchecking Bar still sets the style to "Bar".
void ApplyOptionToggle(const QString& item, bool checked, GraphOptionsValues& o)
{
    if (item == kBar)
        o.GraphStyle = QStringLiteral("Bar");
    else if (item == kLine)
        o.GraphStyle = QStringLiteral("Line");
    else if (int16_t* f = OptionFlag(item, o))
        *f = checked ? -1 : 0;
}

// Builds one key per item, numbered from 1, with "True" or "False" as its default taken from
// defaultChecked; the result holds one bool per value ReadIniKeys returns.
std::vector<bool> ReadOptionStates(const GraphOptionList& list, const QString& graphSelection,
                                   const QString& graphType, const QString& section, const QString& iniPath)
{
    QList<std::pair<QString, QString>> keys;
    for (int n = 1; n <= list.items.size(); ++n)
        keys.append({OptionFlagKey(graphSelection, graphType, n),
                     list.items[n - 1].defaultChecked ? QStringLiteral("True") : QStringLiteral("False")});
    std::vector<bool> checked;
    for (const QString& v : ReadIniKeys(section, keys, iniPath))
        checked.push_back(OptionFlagIsTrue(v));
    return checked;
}

// Items with no entry in checked are written as "False"; all writes go into one batch, committed
// once at the end.
void WriteOptionStates(const GraphOptionList& list, const std::vector<bool>& checked, const QString& graphSelection,
                       const QString& graphType, const QString& section, const QString& iniPath)
{
    IniBatch batch(iniPath);
    for (int n = 1; n <= list.items.size(); ++n) {
        const bool on = size_t(n - 1) < checked.size() && checked[size_t(n - 1)];
        batch.write(section, OptionFlagKey(graphSelection, graphType, n),
                    on ? QStringLiteral("True") : QStringLiteral("False"));
    }
    batch.commit();
}

// Each entry ties an ini key and its default to a QString member of MainWindowSettingsRecord
// through a pointer-to-member, so reading and writing walk the same order.
const std::array<SettingKey, 16>& MainWindowSettingKeys()
{
    using R = MainWindowSettingsRecord;
    static const std::array<SettingKey, 16> keys{{
        {"StepBack", "70", &R::StepBack},
        {"DrawsBack", "Draws 70", &R::DrawsBack},
        {"RegressionType", "Trend : Linear Regression", &R::RegressionType},
        {"LstRegressionType", "LOWESS: Regression: Avg", &R::LstRegressionType},
        {"StartDraw", "1", &R::StartDraw},
        {"EndDraw", "", &R::EndDraw},
        {"DrawName", "UK Lotto", &R::DrawName},
        {"Smootness", "0.25", &R::Smootness},
        {"Irritations", "0", &R::Irritations},
        {"LimitCold", "8", &R::LimitCold},
        {"HotLimit", "24", &R::HotLimit},
        {"ConfidenceBand", "35%", &R::ConfidenceBand},
        {"PredictionBand", "35%", &R::PredictionBand},
        {"BallSelector", "", &R::BallSelector},
        {"GraphSelection", "Counts", &R::GraphSelection},
        {"GraphType", "Appearances", &R::GraphType},
    }};
    return keys;
}

void ReadMainWindowSettings(const QString& section, const QString& iniPath, MainWindowSettingsRecord& s)
{
    QList<std::pair<QString, QString>> keys;
    for (const SettingKey& k : MainWindowSettingKeys())
        keys.append({QString::fromLatin1(k.key), QString::fromLatin1(k.defaultValue)});
    // Values are matched to keys by index; an index past the returned list gives an empty QString
    // through value().
    const QStringList values = ReadIniKeys(section, keys, iniPath);
    for (size_t i = 0; i < MainWindowSettingKeys().size(); ++i)
        s.*MainWindowSettingKeys()[i].field = values.value(qsizetype(i));
}

void WriteMainWindowSettings(const QString& section, const QString& iniPath, const MainWindowSettingsRecord& s)
{
    IniBatch batch(iniPath);
    for (const SettingKey& k : MainWindowSettingKeys())
        batch.write(section, QString::fromLatin1(k.key), s.*k.field);
    batch.commit();
}

// Capped at 12 positions and never empty: pick 6 gives Ball 1 to Ball 6, pick 0 or less gives Ball
// 1 alone, pick 20 gives Ball 1 to Ball 12.
QStringList PositionEntries(int pick)
{
    QStringList l;
    for (int k = 1; k <= std::min(pick, 12); ++k)
        l << QStringLiteral("Ball %1").arg(k);
    if (l.isEmpty())
        l << QStringLiteral("Ball 1");
    return l;
}

// Only a value of exactly 1 adds a bonus entry. Entries come in this order: All Numbers, then the
// positions, then Bonus Ball and Bonus Ball 2.
QStringList BallSelectorEntries(bool addAllNumbers, int pick, int bb1, int bb2)
{
    QStringList l;
    if (addAllNumbers)
        l << QStringLiteral("All Numbers");
    l << PositionEntries(pick);
    if (bb1 == 1)
        l << QStringLiteral("Bonus Ball");
    if (bb2 == 1)
        l << QStringLiteral("Bonus Ball 2");
    return l;
}

bool BallFiltersFromText(const QString& text, BallFilterFlags& f, int16_t* bb1, int16_t* bb2)
{
    // Every flag is reset first, so an unmatched text returns false with all flags clear.
    f = BallFilterFlags{};
    if (text == QLatin1String("All Numbers")) {
        f.AllNumbers = -1;
        return true;
    }
    for (int k = 1; k <= 12; ++k)
        if (text == QStringLiteral("Ball %1").arg(k)) {
            // Ball is indexed from 1 here, so "Ball 3" sets Ball[3].
            f.Ball[size_t(k)] = -1;
            return true;
        }
    if (text == QLatin1String("Bonus Ball")) {
        f.BonusBall1 = -1;
        // bb1 and bb2 may be null and are written only when given.
        if (bb1) *bb1 = 1;
        return true;
    }
    if (text == QLatin1String("Bonus Ball 2")) {
        f.BonusBall2 = -1;
        if (bb2) *bb2 = 1;
        return true;
    }
    return false;
}

QStringList StepBackItems()
{
    return LimitItems(5, 150);
}

// The C locale keeps "." as the decimal separator whatever the system locale. 'g' with two
// significant digits drops trailing zeros, so 10 gives "0.1" and 25 gives "0.25"; "1.00" is
// appended by hand.
QStringList SmoothnessItems()
{
    QStringList l;
    for (int i = 1; i <= 99; ++i)
        l << QLocale::c().toString(i / 100.0, 'g', 2);
    l << QStringLiteral("1.00");
    return l;
}

QStringList IterationItems()
{
    return LimitItems(0, 9);
}

QStringList LowessBasisItems()
{
    return {QStringLiteral("LOWESS: Regression: Std"), QStringLiteral("LOWESS: Regression: Min"),
            QStringLiteral("LOWESS: Regression: Med"), QStringLiteral("LOWESS: Regression: Avg"),
            QStringLiteral("LOWESS: Regression: Max"), QStringLiteral("LOWESS: Regression: Dev")};
}

QStringList BandItems()
{
    return BandPercentTexts();
}

QStringList RegressionTypeItems()
{
    return {QStringLiteral("Trend : Linear Regression"), QStringLiteral("Trend : Exponential Regression"),
            QStringLiteral("Trend : Logarithmic Regression"), QStringLiteral("Trend : Polynomial Regression")};
}

// Returns an empty list when to < from, because the loop never runs.
QStringList LimitItems(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i);
    return l;
}

double ItemValue(const QString& item)
{
    return Val(item);
}

// Index into a five-entry list that also holds the constrained linear kind, so "Trend :
// Exponential Regression" gives 2; any other text gives -1.
int RegressionTypeFromText(const QString& text)
{
    static const QStringList kinds{QStringLiteral("Trend : Linear Regression"),
                                   QStringLiteral("Trend : Constrained Linear Regression"),
                                   QStringLiteral("Trend : Exponential Regression"),
                                   QStringLiteral("Trend : Logarithmic Regression"),
                                   QStringLiteral("Trend : Polynomial Regression")};
    return int(kinds.indexOf(text));
}

QString ApplyLowessBasis(const QString& item, GraphOptionsValues& o)
{
    // All six basis flags are cleared first, even for an unknown text, which then returns empty
    // and leaves the caption as it was.
    o.LowessTrim = o.LowessUseMin = o.LowessUseMed = o.LowessUseAvg = o.LowessUseMax = o.LowessUseStdDev = 0;
    if (item == QLatin1String("LOWESS: Regression: Std")) {
        o.LowessTrim = -1;
        o.LowessCaption = QStringLiteral("Std");
    } else if (item == QLatin1String("LOWESS: Regression: Min")) {
        o.LowessUseMin = -1;
        o.LowessCaption = GetLanguage(211, QString(""), 0);
    } else if (item == QLatin1String("LOWESS: Regression: Med")) {
        o.LowessUseMed = -1;
        o.LowessCaption = GetLanguage(213, QString(""), 0);
    } else if (item == QLatin1String("LOWESS: Regression: Avg")) {
        o.LowessUseAvg = -1;
        o.LowessCaption = GetLanguage(215, QStringLiteral("Avg"), 0);
    } else if (item == QLatin1String("LOWESS: Regression: Max")) {
        o.LowessUseMax = -1;
        o.LowessCaption = GetLanguage(217, QString(""), 0);
    } else if (item == QLatin1String("LOWESS: Regression: Dev")) {
        o.LowessUseStdDev = -1;
        o.LowessCaption = QStringLiteral("Dev");
    } else {
        return QString();
    }
    // Cuts the 20-character prefix, so "LOWESS: Regression: Med" returns "Regression: Med".
    return QStringLiteral("Regression: ") + item.mid(QStringLiteral("LOWESS: Regression: ").size());
}

double BandPercentValue(const QString& percent)
{
    return PercentToValue(percent);
}

// The cold limit, rounded with std::nearbyint, starts the list: 8 gives "8" to "100", and a cold
// limit above 100 gives an empty list.
QStringList HotLimitItems(double limitCold)
{
    return LimitItems(int(std::nearbyint(limitCold)), 100);
}

// A hot limit of 24 gives "0" to "23"; a hot limit of 0 or less gives an empty list.
QStringList ColdLimitItems(double hotLimit)
{
    return LimitItems(0, int(std::nearbyint(hotLimit)) - 1);
}

QString ShortNumberText(double v)
{
    return GeneralNumberText(v);
}

} // namespace ixo
