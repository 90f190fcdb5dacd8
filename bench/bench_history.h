/*
 * Builds a deterministic draw file in memory: a fixed header, then one line per draw of six sorted
 * main numbers, a bonus number and a date.
 */
#pragma once
// A generated 6/49 draw history with one bonus ball, one draw a day, for the benchmarks.
#include <QByteArray>
#include <QDate>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

inline QByteArray HistoryBytes(int draws)
{
    QByteArray out = "[Game Information]\r\nID=901\r\nRegion=United Kingdom\r\nName=Bench 6/49\r\n"
                     "Pick=6\r\nPool=49\r\nBB1=1\r\nBB2=0\r\nBB1Pool=0\r\nBB2Pool=0\r\nDateFormat=DD/MM/YY\r\n[Draw Start]\r\n";
    // The fixed seed makes every run produce identical bytes.
    QRandomGenerator rng(49);
    QDate date(1930, 1, 4);
    for (int i = 0; i < draws; ++i) {
        std::array<int, 49> pool;
        for (int n = 0; n < 49; ++n)
            pool[n] = n + 1;
        // A partial shuffle leaves seven distinct numbers in the first slots; only the six main
        // ones are sorted, so the bonus stays last.
        for (int k = 0; k < 7; ++k)
            std::swap(pool[k], pool[k + rng.bounded(49 - k)]);
        std::sort(pool.begin(), pool.begin() + 6);
        for (int k = 0; k < 7; ++k)
            out += QByteArray::number(pool[k]).rightJustified(2, '0') + ' ';
        // Matches the header's DD/MM/YY date format.
        out += date.toString("dd/MM/yy").toLatin1() + " Sat\r\n";
        date = date.addDays(1);
    }
    return out;
}
