/*
 * Maps the chart band texts to fractions and back by a linear search of one fixed table of text
 * and value pairs, so both directions and the list order stay in step.
 */
#include "reports/band_percent.h"

#include <array>

namespace ixo {

namespace {

struct BandRow {
    const char* text;
    double value;
};

constexpr std::array<BandRow, 19> kBands{{
    {"10%", 0.1},  {"15%", 0.15}, {"20%", 0.2},  {"25%", 0.25}, {"30%", 0.3},
    {"35%", 0.35}, {"40%", 0.4},  {"45%", 0.45}, {"50%", 0.5},  {"55%", 0.55},
    {"60%", 0.6},  {"65%", 0.65}, {"70%", 0.7},  {"75%", 0.75}, {"80%", 0.8},
    {"85%", 0.85}, {"90%", 0.9},  {"95%", 0.95}, {"100%", 1.0},
}};

} // namespace

QStringList BandPercentTexts()
{
    QStringList l;
    for (const BandRow& r : kBands)
        l << QString::fromLatin1(r.text);
    return l;
}

double PercentToValue(const QString& Percent)
{
    for (const BandRow& r : kBands)
        if (Percent == QLatin1String(r.text))
            return r.value;
    // Texts not in the table give 0, a value that no table entry uses.
    return 0;
}

QString ValueToPercent(double Value)
{
    for (const BandRow& r : kBands)
        if (Value == r.value)
            return QString::fromLatin1(r.text);
    return QString();
}

} // namespace ixo
