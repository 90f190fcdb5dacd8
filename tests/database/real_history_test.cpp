// The real Euro Millions history: every table against an independent count.
#include <QFile>

#include "database_fixture.h"
#include "odds/placement_odds.h"

namespace ixo::test {
namespace {

// One draw as read straight from the file: the five main numbers (which the reader sorts
// ascending), then the two bonus balls, the date and the weekday text.
struct Draw {
    std::array<int, 5> main{};
    int bonus1 = 0;
    int bonus2 = 0;
    QString date;
    QString day;
};

// Straightforward reading of the file's clean lines ("nn nn nn nn nn bb bb dd/mm/yy Day").
QList<Draw> ReadPlainly(const QByteArray& bytes)
{
    QList<Draw> draws;
    // Lines are ignored until one equals the start marker exactly after trimming. From then on,
    // every line with exactly nine space-separated fields is a draw, and all other lines are
    // skipped.
    bool in = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (!in) {
            in = line == "[Draw Start]";
            continue;
        }
        const QStringList p = line.split(' ');
        if (p.size() != 9)
            continue;
        Draw d;
        for (int i = 0; i < 5; ++i)
            d.main[i] = p[i].toInt();
        std::sort(d.main.begin(), d.main.end());
        d.bonus1 = p[5].toInt();
        d.bonus2 = p[6].toInt();
        d.date = p[7];
        d.day = p[8];
        draws << d;
    }
    return draws;
}

class RealHistoryTest : public DatabaseTest {};

TEST_F(RealHistoryTest, LoadsWholeAndEveryTableAgreesWithAPlainCount)
{
    const QByteArray bytes = ReadBytes(SharedDataFile("euromillions_2004_2023.ixodb"));
    ASSERT_FALSE(bytes.isEmpty());
    const QList<Draw> draws = ReadPlainly(bytes);
    ASSERT_EQ(draws.size(), 1812);
    InstallActiveDrawFile("511.ixodb", bytes);

    const LoadedList load = LoadActive();
    EXPECT_TRUE(messages.requests.isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(DrawCount, 1812);
    ASSERT_EQ(load.rows.size(), 1812);
    // The draws-back window is 150 of the 1812 loaded draws.
    EXPECT_EQ(DrawsBackCount, 150);

    // Independent statistics.
    DrawStatsRecord plain;
    auto& ac = plain.AppearanceCounts;
    auto& ds = plain.DrawsSinceLastSeen;
    // A number never drawn counts as 1812 draws since, which is the whole history. Selections 6 to
    // 12 are unused by a five-number game and stay zero.
    for (auto& t : ds)
        for (int n = 0; n <= 50; ++n)
            t[n] = 1812;
    for (int s = 6; s <= 12; ++s)
        ds[s].fill(0);
    for (int i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        // Draws come oldest first, so later draws overwrite earlier ones and the newest sighting
        // wins. The last draw (i = 1811) gives 0.
        const int since = 1812 - 1 - i;
        for (int k = 1; k <= 5; ++k) {
            const int n = d.main[k - 1];
            ++ac[0][n];
            ++ac[k][n];
            ds[0][n] = since;
            ds[k][n] = since;
        }
        ++ac[13][d.bonus1];
        ++ac[14][d.bonus2];
        ds[13][d.bonus1] = since;
        ds[14][d.bonus2] = since;
    }
    for (int s = 0; s < kBallSelections; ++s) {
        EXPECT_EQ(DrawStats.AppearanceCounts[s], ac[s]) << "appearances, selection " << s;
        EXPECT_EQ(DrawStats.DrawsSinceLastSeen[s], ds[s]) << "draws since, selection " << s;
    }

    // Rows: numbers, bonus, date, and the weekday of the date equals the file's own.
    for (int i = 0; i < draws.size(); ++i) {
        const DrawGridRow& r = load.rows[i];
        const Draw& d = draws[i];
        for (int k = 0; k < 5; ++k)
            ASSERT_EQ(r[k].toInt(), d.main[k]) << "row " << i;
        ASSERT_EQ(r[kGridBonus1Cell].toInt(), d.bonus1) << "row " << i;
        ASSERT_EQ(r[kGridBonus2Cell].toInt(), d.bonus2) << "row " << i;
        ASSERT_EQ(r[kGridDateCell], d.date) << "row " << i;
        ASSERT_EQ(r[kGridDayCell], d.day) << "row " << i;
    }

    // Sorted columns: entry m is the draw m before the newest.
    LoadSortedDrawColumns();
    // There is one entry more than there are draws, because the newest draw is repeated at the
    // end.
    ASSERT_EQ(SortedDrawColumns.count(), 1813);
    for (int m = 0; m < 1812; ++m) {
        const Draw& d = draws[1811 - m];
        for (int k = 1; k <= 5; ++k)
            ASSERT_EQ(SortedDrawColumns.SortedBall(k, m), d.main[k - 1]) << m;
        ASSERT_EQ(SortedDrawColumns.SortedBall(13, m), d.bonus1) << m;
        ASSERT_EQ(SortedDrawColumns.SortedBall(14, m), d.bonus2) << m;
        ASSERT_EQ(SortedDrawColumns.Date(m), d.date) << m;
    }

    // Draws-back window: the last 150 draws, the newest at entry 150; Tuesday filter.
    LoadDatabaseFiltered(0, 0, "Tuesday");
    for (int j = 1; j <= 150; ++j) {
        // Entry j = 150 is draws[1811], the newest; entry j = 1 is draws[1662].
        const Draw& d = draws[1812 - 150 + j - 1];
        // Selection 3 is the third-smallest main number, main[2]. Draws on other weekdays leave
        // the entry empty.
        const auto& v = DrawsBackData.DrawsBackBall[3][j];
        if (d.day == "Tue")
            ASSERT_EQ(v.value_or(-1), d.main[2]) << j;
        else
            ASSERT_FALSE(v.has_value()) << j;
    }

    // Due figures against the placement counts of the rule.
    BuildBallPositionStats();
    // The number of five-number sets that can be drawn from 50.
    const double c = 2118760.0;
    for (int k = 1; k <= 5; ++k)
        for (int n = 1; n <= 50; ++n) {
            const double count = double(PlacementCount(5, 50, n, k));
            const int32_t interval = count > 0 ? RoundHalfAwayFromZero(c / count) : 0;
            // The draws since are subtracted before the single rounding. A placement with no sets
            // gives 0 for both figures.
            const int32_t countdown = count > 0 ? RoundHalfAwayFromZero(c / count - ds[k][n]) : 0;
            ASSERT_EQ(PositionDue.DueInterval[k][n], interval) << k << "/" << n;
            ASSERT_EQ(PositionDue.DueCountdown[k][n], countdown) << k << "/" << n;
        }

    // Chart arrays mirror the counts.
    ASSERT_TRUE(BuildNumberArrays());
    for (int n = 1; n <= 50; ++n) {
        // Selection 0 counts all main numbers, selection 5 the largest main number, and selection
        // 14 the second bonus ball.
        EXPECT_EQ(GraphCounts.GraphData[n], ac[0][n]);
        EXPECT_EQ(GraphCounts.GraphBall[5][n], ac[5][n]);
        EXPECT_EQ(GraphCounts.GraphBonusBall2[n], ac[14][n]);
    }
}

} // namespace
} // namespace ixo::test
