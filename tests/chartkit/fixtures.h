/*
 * Loads CSV test data into a header and rows, then lets tests pick cells by column name and
 * collect a named series. Lines are split on every comma with no quoting, and each cell is
 * trimmed.
 */
#pragma once
// Reading the golden CSV files in tests/data/chartkit (made once with R).
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/test_support.h"

namespace ixo::test {

struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows;
    int col(const QString& name) const { return static_cast<int>(header.indexOf(name)); }
    double num(const QStringList& row, const QString& name) const { return row.at(col(name)).toDouble(); }
    QString text(const QStringList& row, const QString& name) const { return row.at(col(name)); }
};

inline CsvTable ReadCsv(const QString& name)
{
    CsvTable t;
    const QString text = QString::fromUtf8(ReadBytes(TestDataFile(QStringLiteral("chartkit/") + name)));
    // Blank lines, including a trailing newline, are dropped. The per-line trim removes any
    // carriage return.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        QStringList cells = lines.at(i).trimmed().split(QLatin1Char(','));
        for (QString& c : cells) c = c.trimmed();
        if (i == 0)
            t.header = cells;
        else
            t.rows.push_back(cells);
    }
    return t;
}

// Named series of series.csv.
inline std::vector<double> FixtureSeries(const QString& name)
{
    const CsvTable t = ReadCsv(QStringLiteral("series.csv"));
    std::vector<double> out;
    for (const QStringList& r : t.rows)
        if (t.text(r, QStringLiteral("name")) == name) out.push_back(t.num(r, QStringLiteral("y")));
    return out;
}

// |a - b| within rel relative to |b| (absolute near zero).
inline bool Near(double a, double b, double rel = 1e-9)
{
    // For b = 1000 and rel = 1e-9 the allowed gap is 1e-6; for b = 0 it is 1e-9.
    return std::fabs(a - b) <= rel * std::max(1.0, std::fabs(b));
}

} // namespace ixo::test
