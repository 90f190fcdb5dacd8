/*
 * Tests the moving and global reports, which write into a QTextDocument from shared globals:
 * BallFilters picks the section (AllNumbers, a position in Ball[], or BonusBall1, each switched on
 * with -1), while DrawStats, GraphOptions, CurrentGame and StartDraw/EndDraw supply the figures
 * and range. Each test sets those globals and then calls a report function or WriteCommandReport,
 * and checks the plain text, the colours and the tab columns through the ReportTest helpers. The
 * expected lines are built from the same DrawStats counts the report reads, not from fixed
 * numbers. The default game is five of 50 over 89 draws, with bonus ball 1 counted in DrawStats
 * row 13. A test that changes a global such as the date format choice resets it itself.
 */
#include "report_fixture.h"
#include "common/tab_columns_probe.h"
#include "core/core_state.h"
#include "core/date_choice.h"
#include "kit/report_commands.h"
#include "kit/rtf_writer.h"
#include "mainwindow/reports_panel.h"
#include "reports/moving_reports.h"
#include "reports/prediction_reports.h"
#include "charts/lowess_charts.h"
#include "charts/trend_chart.h"
#include "database/draws_back.h"
#include "reports/report_routines.h"

#include <QDir>
#include <QRegularExpression>
#include <cstring>
#include <functional>
#include <QSaveFile>

namespace ixo::test {
namespace {

class MovingReports : public ReportTest {};

// Zero-fills to the report's width, for example Pad(7, 3) gives "007".
QString Pad(int v, int width) { return QString::number(v).rightJustified(width, '0'); }

TEST_F(MovingReports, NumberFrequencyOfTheDefaultGame)
{
    BallFilters.AllNumbers = -1;
    BallFrequancysMainWindow(&box);
    const QString text = box.toPlainText();
    EXPECT_TRUE(text.startsWith("\nIxo ball frequency results: Range draw 1 to draw 89\n"));
    EXPECT_EQ(EndDraw, 1);  // printed as it stood, then made 1
    int max = 0, maxNumber = 0;
    // A strict ">" keeps the lowest number among equal counts, so the top line found here is the
    // one the report colours.
    for (int n = 1; n <= 50; ++n)
        if (DrawStats.AppearanceCounts[0][n] > max)
            max = DrawStats.AppearanceCounts[0][n], maxNumber = n;
    const int seven = DrawStats.AppearanceCounts[0][7];
    EXPECT_TRUE(text.contains(QStringLiteral("Ball  07 has appeared  %1 times in 89 draws.\n").arg(Pad(seven, 3))));
    const QString top = QStringLiteral("Ball  %1 has appeared  %2").arg(Pad(maxNumber, 2), Pad(max, 3));
    EXPECT_EQ(FormatOf(box, top).colour, Colour(0, 0, 255));
    EXPECT_TRUE(text.contains(QString(15, ' ') + "Created "));

    QTextDocument third;
    MakeAllBallFiltersFalse();
    BallFilters.Ball[3] = -1;
    BallFrequancysMainWindow(&third);
    const QString t = third.toPlainText();
    EXPECT_TRUE(t.contains("Ixo Ball Frequency Results Ball 3: Range draw 1 to draw 89"));
    EXPECT_TRUE(t.contains(QStringLiteral("Ball  01 has appeared as the 3rd ball  000 times in 89 draws.")));
    // Ball 1 can never be the third of a sorted draw, so its count is 000 and the line takes the
    // light grey.
    EXPECT_EQ(FormatOf(third, "Ball  01 has").colour, Colour(200, 200, 200));
}

TEST_F(MovingReports, MovingHotWarmColdClassesAndSections)
{
    GraphOptions.LimitCold = 8;
    GraphOptions.HotLimit = 24;
    BallFilters.AllNumbers = -1;
    BallFilters.Ball[1] = -1;
    BallFilters.BonusBall1 = -1;
    PrintHWC(&box);
    const QString text = box.toPlainText();
    // With LimitCold 8 and HotLimit 24, cold runs to 7, warm covers 8 to 24 and hot starts at 25.
    EXPECT_TRUE(text.contains("Cold Limit\t 0 - 7\nWarm Range\t8 - 24\nHot Limit\t25+\n"));
    // The legend's bounds and the class words stand in columns clear of the words before them.
    const auto legend = [](const QString& t) { return t.contains(QRegularExpression("^(Cold Limit|Warm Range|Hot Limit)\t")); };
    EXPECT_EQ(ColumnsMisalign(box, legend), "");
    for (QTextBlock b = box.begin(); b.isValid(); b = b.next()) {
        if (!legend(b.text()))
            continue;
        // Measures, in layout x units, how far the first tab cell starts past the end of the
        // legend word.
        const QList<double> starts = CellStarts(box, b);
        const double labelEnd = b.layout()->lineAt(0).cursorToX(int(b.text().indexOf('\t')));
        EXPECT_GE(starts.value(0) - labelEnd, 10.0) << b.text().toStdString();
    }
    EXPECT_EQ(ColumnsMisalign(box, [](const QString& t) { return t.startsWith("Number ") && t.contains(" draws ago \t"); }), "");
    const int v = DrawStats.DrawsSinceLastSeen[0][7];
    // Uses the same bounds as the legend; the class words carry the trailing spaces the report
    // writes.
    const QString cls = v > 24 ? "Hot " : v >= 8 ? "Warm" : "Cold ";
    EXPECT_TRUE(text.contains(QStringLiteral("Number 7 was last seen %1 draws ago \t%2\t%3 \t\n")
                                  .arg(Pad(v, 2), cls, MakeBar(v))));
    // Position 1 of 5 out of 50: 47 to 50 can never be the lowest number.
    EXPECT_TRUE(text.contains("Number 47 can never appear as the 1st ball\t\n"));
    const int b = DrawStats.DrawsSinceLastSeen[13][3];
    // The bonus section uses its own fixed bounds of 5 and 10, not GraphOptions.
    const QString bonus = b > 10 ? "Hot" : b >= 5 ? "Warm" : "Cold";
    EXPECT_TRUE(text.contains(QStringLiteral("Number 3 was last seen as bonus ball 1 %1 draws ago [ %2 ]\n").arg(b).arg(bonus)));
    EXPECT_TRUE(text.contains("Ixo Statistics: Hot Warm Cold Report (Bonus Ball 1)"));
    // The footer does not deny the bonus section just written.
    EXPECT_FALSE(text.contains("excludes data from any bonus balls"));
    EXPECT_TRUE(text.contains("The bonus ball sections count draws as bonus ball only"));

    QTextDocument ninth;
    MakeAllBallFiltersFalse();
    CurrentGame.Pick = 12;
    CurrentGame.Pool = 50;
    BallFilters.Ball[9] = -1;
    // A cold limit of 0 leaves no cold band, so the legend says "none" and warm starts at 0.
    GraphOptions.LimitCold = 0;
    PrintHWC(&ninth);
    const QString n = ninth.toPlainText();
    EXPECT_TRUE(n.contains("Cold Limit\t none\nWarm Range\t0 - 24\n"));
    // Rows above the loaded game's Pick hold 0: counter lines, not "never drawn".
    EXPECT_TRUE(n.contains("B9: Number 10 was last seen 000 draws ago \tWarm\t| \t\n"));
    // With no bonus section chosen, the footer says so.
    EXPECT_TRUE(n.contains("This report excludes data from any bonus balls"));
}

// Every range line names the draws the figures count: all loaded draws, or the
// draws of a draw filter in force, never a range the counts did not follow.
TEST_F(MovingReports, RangeLinesNameTheDrawsCounted)
{
    // Each case pairs a chosen StartDraw/EndDraw with the range line the reports must print; a
    // start and end of 0 mean no range was chosen.
    const struct {
        int start, end;
        bool filtered;
        QString range;
        QString period;
    } cases[] = {
        {0, 0, false, "1 to draw 89", "a 89 draw period"},
        {1, 89, false, "1 to draw 89", "a 89 draw period"},
        {1, 100, false, "1 to draw 89 (all draws counted, not the chosen range 1 to 100)", "a 89 draw period"},
        {5, 40, false, "1 to draw 89 (all draws counted, not the chosen range 5 to 40)", "a 89 draw period"},
        {1, 89, true, "1 to draw 11 (Draw filter in force: 11 of 89 draws, Ball 17)", "a 11 draw period"},
    };
    // Restored at the start of each case, so the filter fields set by the filtered case do not
    // carry into the others.
    const DrawStatsRecord loaded = DrawStats;
    BallFilters.AllNumbers = -1;
    for (const auto& c : cases) {
        DrawStats = loaded;
        if (c.filtered) {
            // Only the counted draw count changes: the line must name 11 of the file's 89 draws
            // and the filter text.
            DrawStats.DrawCount = 11;
            DrawStats.Filtered = true;
            DrawStats.FileDraws = 89;
            DrawStats.FilterText = "Ball 17";
        }
        const struct {
            void (*report)(QTextDocument*);
            QString lead;
        } reports[] = {{BallFrequancysMainWindow, "Range draw "},
                       {PrintHWC, "Range= draw "},
                       {NumbersDueToAppear, "Report; calculated from draw "},
                       {AppearanceAverages, "Appearance Averages: calculated from draw "}};
        for (const auto& r : reports) {
            // Set again before every report, because Number Frequency rewrites EndDraw after
            // printing.
            StartDraw = c.start;
            EndDraw = c.end;
            QTextDocument doc;
            r.report(&doc);
            const QString text = doc.toPlainText();
            EXPECT_TRUE(text.contains(r.lead + c.range + "\n")) << r.lead.toStdString() << c.range.toStdString() << "\n"
                                                                << text.left(300).toStdString();
            if (r.report == NumbersDueToAppear)
                EXPECT_TRUE(text.contains("calculations from " + c.period)) << c.period.toStdString();
        }
    }
}

TEST_F(MovingReports, DueFiguresKeepEveryWholeDigit)
{
    const struct {
        int64_t draws, count;
        QString gap;
    } gaps[] = {{89, 17, "5.23"}, {89, 9, "9.88"}, {100, 8, "12.5"}, {1000, 7, "142."}, {89, 1, "89"},
                {12345, 1, "12345"}, {100000, 3, "33333"}, {5, 0, "0"}};
    for (const auto& g : gaps)
        EXPECT_EQ(DueAverageGapText(g.draws, g.count), g.gap) << g.draws << "/" << g.count;
    const struct {
        QString gap;
        int64_t since;
        QString remaining;
    } rest[] = {{"5.23", 2, "2.23"}, {"5.23", 4, "0.23"}, {"5.23", 12, "-7.7"}, {"10", 1160, "-1151"},
                {"12345", 0, "12344"}, {"142.", 0, "141"}, {"2", 0, "1"}};
    for (const auto& r : rest)
        EXPECT_EQ(DueRemainingText(r.gap, r.since), r.remaining) << r.gap.toStdString() << " " << r.since;
}

TEST_F(MovingReports, NumbersDueParagraphs)
{
    BallFilters.AllNumbers = -1;
    NumbersDueToAppear(&box);
    const QString text = box.toPlainText();
    EXPECT_TRUE(text.startsWith("\nIxo Numbers Due To Appear Report; calculated from draw 1 to draw 89\n\n"
                                "This reports shows the most likly numbers to choose based on calculations from a 89 draw period"));
    const int count = DrawStats.AppearanceCounts[0][7];
    const int since = DrawStats.DrawsSinceLastSeen[0][7];
    ASSERT_GT(count, 0);
    const QString gap = DueAverageGapText(89, count);
    const QString left = DueRemainingText(gap, since);
    // The report shows since + 1 as "draws ago", the same count DueRemainingText subtracts.
    EXPECT_TRUE(text.contains(QStringLiteral("appeared %1 draws ago and over a 89 draw period appeared %2 times. \t"
                                             "(89/%2) = %3  (%3 - %1) = %4\n")
                                  .arg(since + 1)
                                  .arg(count)
                                  .arg(gap, left)));
    // A remainder of at least one draw reads as a prediction; anything less reads as overdue by
    // that many draws.
    const bool due = Val(left) >= 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Mathematically Ball 7 %1 %2 %3 ")
                                  .arg(due ? "will appear in" : "should have appeared", left, due ? "draws time" : "draws ago")));
    EXPECT_TRUE(text.endsWith("-------------------Report End--------------------"));

    // A position above Pick: nothing was drawn there, every number is a no-show.
    QTextDocument sixth;
    MakeAllBallFiltersFalse();
    BallFilters.Ball[6] = -1;
    NumbersDueToAppear(&sixth);
    EXPECT_TRUE(sixth.toPlainText().contains("Ball 50\t50 N/A\nNo Show\n"));
    EXPECT_FALSE(sixth.toPlainText().contains("overdue"));
}

TEST_F(MovingReports, AppearanceAveragesLabels)
{
    MakeAllBallFiltersFalse();
    BallFilters.Ball[1] = -1;
    AppearanceAverages(&box);
    const QString text = box.toPlainText();
    // "#num#" is a placeholder that must be replaced in every line.
    EXPECT_FALSE(text.contains("#num#"));
    const int count = DrawStats.AppearanceCounts[1][2];
    ASSERT_GT(count, 0);
    // The report shows the average gap as the first five characters of the general number text.
    const QString figure = GeneralNumberText(89.0 / count).left(5);
    EXPECT_TRUE(text.contains(QStringLiteral("Ball number 02 appears as ball 1 on average every %1 draws\n").arg(figure)));
    // Position 1 is labelled "lowest"; 50 can never be the lowest of five sorted numbers.
    EXPECT_TRUE(text.contains("Ball number 50 has never appeared as the lowest ball \n"));
    EXPECT_TRUE(text.contains("Appearance Averages: calculated from draw 1 to draw 89\n"));

    // Positions without a label of their own still say what the figure is.
    QTextDocument third;
    MakeAllBallFiltersFalse();
    BallFilters.Ball[3] = -1;
    AppearanceAverages(&third);
    EXPECT_TRUE(third.toPlainText().contains(" appears as ball 3 on average every "));
    EXPECT_TRUE(third.toPlainText().contains("Ball number 01 has never appeared as the 3rd ball \n"));
}

// The title says "most common to least common": the lines follow the counts.
TEST_F(MovingReports, AppearanceAveragesListMostCommonFirst)
{
    for (int row : {0, 2, 13}) {
        MakeAllBallFiltersFalse();
        if (row == 0) BallFilters.AllNumbers = -1;
        else if (row == 2) BallFilters.Ball[2] = -1;
        else BallFilters.BonusBall1 = -1;
        QTextDocument doc;
        AppearanceAverages(&doc);
        std::vector<int> counts;
        // Reads the number from each line and looks up the count of the section being tested, in
        // the order the lines appear.
        for (const QString& line : Lines(doc))
            if (line.startsWith("Ball number "))
                counts.push_back(DrawStats.AppearanceCounts[row][line.mid(12, 2).toInt()]);
        ASSERT_EQ(counts.size(), 50u) << row;
        // Checking the reversed list for ascending order proves the counts never rise down the
        // report.
        EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << row;
        // Rules out a list that only passes because every count is equal.
        EXPECT_GT(counts.front(), counts.back()) << row;
        // Position 2 is the second ball, never a bonus ball.
        if (row == 2) {
            EXPECT_TRUE(doc.toPlainText().contains(" appears as ball 2 on average every "));
            EXPECT_FALSE(doc.toPlainText().contains("bonus"));
        }
    }
    // With no numbers there is nothing to order.
    EXPECT_EQ(MostCommonFirst(0, 0), std::vector<int>{});
}

TEST_F(MovingReports, LastOutAndDrawsPastTables)
{
    DoLastBallOut(&box);
    const QString text = box.toPlainText();
    EXPECT_TRUE(text.contains("All numbers that equal the draw count 89 have not appeared."));
    EXPECT_TRUE(text.contains("Position \t1\t2\t3\t4\t5\n"));
    const QStringList ball1 = CellsOf(box, "Ball 1 : ");
    // The label cell plus one cell for each of five positions, plus one more cell.
    ASSERT_EQ(ball1.size(), 7);
    EXPECT_EQ(ball1[1], QString::number(DrawStats.DrawsSinceLastSeen[1][1]));
    // In a sorted draw 1 can only come first, so its second-position cell stays blank.
    EXPECT_EQ(ball1[2], "");  // 1 is never the second number
    EXPECT_EQ(CellFormatOf(box, "Ball 1 : ", 1).colour, Colour(240, 240, 240));

    QTextDocument past;
    DoDrawsPastSinceLastAppearance(&past);
    const QString p = past.toPlainText();
    EXPECT_TRUE(p.contains(QStringLiteral("Using the chart below you can see that %1 draws have past since ball 1 last "
                                          "appeared in the Euro Millions")
                               .arg(DrawStats.DrawsSinceLastSeen[0][1])));
    const QStringList header = CellsOf(past, "Position ");
    EXPECT_EQ(header, QStringList({"Position", "1", "2", "3", "4", "5", "Newest", ""}));
    const QStringList row = CellsOf(past, "Ball 50 : ");
    ASSERT_EQ(row.size(), 8);
    // 50 can never be the lowest number, so its first-position gap equals all 89 draws.
    EXPECT_EQ(row[1], "89");  // 50 is never the lowest number
    EXPECT_EQ(CellFormatOf(past, "Ball 50 : ", 0).colour, Colour(240, 240, 240));
}

TEST_F(MovingReports, LexicographicalOrderNewestFirst)
{
    LoadDraws(6, 49,
              {"01 02 03 04 05 06 01/01/20 Wed", "44 45 46 47 48 49 08/01/20 Wed", "01 02 03 04 05 07 15/01/20 Wed"},
              true);
    ASSERT_EQ(DrawStats.DrawCount, 3);
    DoLexicographicalOrder(&box);
    const QStringList lines = Lines(box);
    // The draw rows follow the first dash rule; rule > 0 proves the rule was found with a header
    // above it.
    const int rule = int(lines.indexOf(GetDashLine(6)));
    ASSERT_GT(rule, 0);
    // 01–05, 07 is the second of the C(49,6) = 13,983,816 ordered combinations, so its position is
    // 2 and it rounds to 0%.
    EXPECT_EQ(lines[rule + 1], "15/01/20 \t01\t02\t03\t04\t05\t07\t0%\t2" + QString(13, ' '));
    // 44–49 is the last combination, so 100%; the last column is the position in the row above
    // minus this one: 2 − 13,983,816 = −13,983,814.
    EXPECT_EQ(lines[rule + 2], "08/01/20 \t44\t45\t46\t47\t48\t49\t100%\t13,983,816" + QString(3, ' ') + "\t- 13,983,814");
    // 13,983,816 − 1 = +13,983,815 against the row above.
    EXPECT_EQ(lines[rule + 3], "01/01/20 \t01\t02\t03\t04\t05\t06\t0%\t1" + QString(13, ' ') + "\t+ 13,983,815");
    EXPECT_EQ(lines[rule + 4], "\t" + GetDashLine(6));
    EXPECT_EQ(FormatOf(box, "100%").colour, "255");
    EXPECT_EQ(FormatOf(box, "0%").colour, Colour(0, 0, 255));
    EXPECT_EQ(FormatOf(box, "08/01/20").colour, Colour(140, 140, 140));
    const QString text = box.toPlainText();
    EXPECT_TRUE(text.contains("real position in the 13,983,816 combinations"));
    EXPECT_TRUE(text.contains("numbered the list 1 to 13983816\n"));
    EXPECT_TRUE(text.contains("Draws Used = 3 from 13,983,816 draws"));

    // Seven of ninety passes the 32-bit range.
    QTextDocument big;
    UseGame(7, 90);
    DoLexicographicalOrder(&big);
    // C(90,7) = 7,471,375,560, which only fits in 64-bit arithmetic.
    EXPECT_TRUE(big.toPlainText().contains("real position in the 7,471,375,560 combinations"));
    EXPECT_TRUE(big.toPlainText().contains("numbered the list 1 to 7471375560\n"));
}

TEST_F(MovingReports, HigherOrLowerAgainstTheDrawBefore)
{
    LoadDraws(6, 49, {"05 10 15 20 25 30 01/01/20 Wed", "05 12 14 20 26 31 08/01/20 Wed"}, true);
    BallFilters.Ball[3] = -1;
    DoHigherOrLower(&box);
    // The expected right margin of this wide table, in twips.
    EXPECT_EQ(RightMarginTwips(&box), 16000);
    const QString text = box.toPlainText();
    EXPECT_TRUE(text.startsWith("\nHigher Or Lower Report For The Past 1 Draws\n"));
    EXPECT_TRUE(text.contains("Ball No \t1\t2\t3\t4\t5\t6\t1\t2\t3\t4\t5\t6\n"));
    // Each mark compares a position with the draw before: 10→12 is "+", 15→14 is "-", 20→20 is
    // "=", and the newer draw's numbers follow.
    EXPECT_TRUE(text.contains("08/01/20 \t= \t+ \t- \t= \t+ \t+ \t05\t12\t14\t20\t26\t31\t\n"));
    // The oldest draw has no draw before it, so it gets no row.
    EXPECT_FALSE(text.contains("01/01/20"));
    EXPECT_EQ(FormatOf(box, "+ \t").colour, "255");
    EXPECT_EQ(FormatOf(box, "- \t").colour, Colour(0, 0, 255));
    EXPECT_EQ(FormatOf(box, "= \t+").colour, Colour(100, 100, 252));
    EXPECT_EQ(FormatOf(box, "14\t").colour, Colour(0, 0, 255));
    // One row compares two draws; both draws were used.
    EXPECT_TRUE(text.contains("Draws Used = 2 from 13,983,816 draws"));

    // Dates are shown in the order the user chose, read in the file's.
    SaveDateFormatChoice("MM/DD/YY");
    QTextDocument monthFirst;
    DoHigherOrLower(&monthFirst);
    // Cleared before the check, so a failed expectation cannot leave the choice set for later
    // tests.
    SaveDateFormatChoice(QString());
    // The file's day-first 08/01/20 is shown month first as 01/08/20.
    EXPECT_TRUE(monthFirst.toPlainText().contains("01/08/20 \t= \t+ \t- "));

    QTextDocument empty;
    DrawStats.DrawCount = 0;
    DoHigherOrLower(&empty);
    EXPECT_TRUE(empty.toPlainText().contains("For The Past 0 Draws"));
    EXPECT_TRUE(empty.toPlainText().contains("Draws Used = 0 from"));
}

// A global report leaves the ball selection as it found it: every moving report
// written after it reads as it did before it.
TEST_F(MovingReports, MovingReportsReadTheSameAfterEveryGlobalReport)
{
    const ReportCommand moving[] = {ReportCommand::NumberFrequency, ReportCommand::NumbersDueToAppear,
                                    ReportCommand::AppearanceAverages, ReportCommand::MovingHotWarmCold};
    auto movingTexts = [&] {
        QStringList all;
        for (ReportCommand id : moving) {
            QTextDocument doc;
            WriteCommandReport(id, &doc);
            QStringList lines = doc.toPlainText().split('\n');
            // "Created" lines carry the time of writing, so they are dropped before the
            // comparison.
            lines.removeIf([](const QString& l) { return l.contains("Created"); });
            all << lines.join('\n');
        }
        return all;
    };
    const std::function<void()> selections[] = {
        [] { BallFilters.AllNumbers = -1; },
        [] { BallFilters.Ball[2] = -1; },
        [] { BallFilters.BonusBall1 = -1; },
    };
    StartDraw = 1;
    EndDraw = 89;   // Number Frequency makes an end of 0 into 1 after printing it
    for (const auto& select : selections) {
        MakeAllBallFiltersFalse();
        select();
        const BallFilterFlags chosen = BallFilters;
        const QStringList before = movingTexts();
        for (const ReportCommandInfo& info : ReportCommands()) {
            if (!QString::fromLatin1(info.menuPath).startsWith("Global Reports"))
                continue;
            QTextDocument global;
            WriteCommandReport(info.id, &global);
            // Compares the raw bytes of the flags struct, so any field the global report touched
            // and did not restore is caught.
            EXPECT_EQ(std::memcmp(&BallFilters, &chosen, sizeof chosen), 0) << info.title;
            const QStringList after = movingTexts();
            // Each moving report is compared line by line with its text from before the global
            // report.
            for (int i = 0; i < after.size(); ++i)
                EXPECT_EQ(after[i], before[i]) << info.title << " then report " << i;
        }
    }
}

// Under a German locale every figure of every report follows the locale: a
// decimal comma, grouping points; no figure keeps the plain "." decimals.
TEST_F(MovingReports, EveryReportFigureFollowsTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LoadSortedDrawColumns();
    QList<std::pair<QString, QString>> reports;
    for (const ReportCommandInfo& info : ReportCommands()) {
        for (int select : {0, 2}) {
            MakeAllBallFiltersFalse();
            if (select == 0) BallFilters.AllNumbers = -1;
            else BallFilters.Ball[select] = -1;
            QTextDocument doc;
            WriteCommandReport(info.id, &doc);
            reports.append({QString::fromLatin1(info.title), doc.toPlainText()});
        }
    }
    MakeAllBallFiltersFalse();
    BallFilters.Ball[2] = -1;
    GraphOptions.LowessUseAvg = -1;
    // Each lowess chart is made just before the prediction report that follows it.
    QTextDocument trends, lowess, nd;
    TrendsReport(&trends);
    MakeChart_Lowess_Past_50_Draws(900, 280, 760, 175, 30);
    LowessPredictions(&lowess, QImage());
    MakeChart_Lowess_Past_ND(900, 280, 760, 175, 30);
    LowessNDPredictions(&nd, QImage());
    reports.append({"Trends", trends.toPlainText()});
    reports.append({"Lowess", lowess.toPlainText()});
    reports.append({"Lowess ND", nd.toPlainText()});

    static const QRegularExpression date(QStringLiteral("\\b\\d{1,2}[./]\\d{1,2}[./]\\d{2,4}\\b"));
    // Matches a point with one, two, or four or more digits after it; exactly three digits is a
    // German grouping point, as in 13.983.816, and is allowed.
    static const QRegularExpression plainDecimal(QStringLiteral("\\d\\.(\\d{1,2}|\\d{4,})(?!\\d)"));
    static const QRegularExpression commaDecimal(QStringLiteral("\\d,\\d"));
    int commas = 0;
    for (const auto& [title, text] : reports) {
        QString figures = text;
        // Dates use points or slashes as separators and would otherwise match as decimals.
        figures.remove(date);
        const QRegularExpressionMatch m = plainDecimal.match(figures);
        EXPECT_FALSE(m.hasMatch()) << title.toStdString() << ": "
                                   << figures.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60).toStdString();
        // Counts the reports that show at least one decimal comma.
        commas += figures.contains(commaDecimal);
    }
    EXPECT_GE(commas, 8);   // percentages, averages, gaps and predictions all took the comma
}

TEST_F(MovingReports, PoolsAboveTheTablesGiveANotice)
{
    UseGame(6, 120);
    BallFilters.AllNumbers = -1;
    for (const ReportCommandInfo& info : ReportCommands()) {
        if (info.id == ReportCommand::HigherOrLower)
            continue;  // reads the sorted draws only
        QTextDocument doc;
        WriteCommandReport(info.id, &doc);
        const QString text = doc.toPlainText();
        EXPECT_TRUE(text.contains("has a pool of 120")) << info.title;
        // Beyond the pool the tables cover, no number of 100 or more gets a row.
        EXPECT_FALSE(text.contains("Ball 100")) << info.title;
    }
}

// Every report of the menu, on the default game, saved the way the report
// window saves it. IXO_REPORT_RTF_DIR keeps the files for a look;
// IXO_REPORT_DRAW_FILE runs them on another draw file.
TEST_F(MovingReports, EveryMenuReportWritesAndSavesAsRtf)
{
    QString dir = qEnvironmentVariable("IXO_REPORT_RTF_DIR");
    if (dir.isEmpty())
        dir = MakeTempDir(QStringLiteral("rtf"));
    QDir().mkpath(dir);
    // Another draw file given in the environment replaces the default game for this run.
    if (const QString other = qEnvironmentVariable("IXO_REPORT_DRAW_FILE"); !other.isEmpty())
        LoadGameForCharts(other);
    LoadSortedDrawColumns();
    for (const ReportCommandInfo& info : ReportCommands()) {
        BallFilters.AllNumbers = -1;
        QTextDocument doc;
        WriteCommandReport(info.id, &doc);
        const QString text = doc.toPlainText();
        // A report shorter than this has written little past its heading.
        EXPECT_GT(text.size(), 500) << info.title;
        EXPECT_TRUE(text.contains("Report Generated By Ixoran") || text.contains("Created") || text.contains("Report End"))
            << info.title;
        const QByteArray rtf = WriteRtf(&doc);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << info.title;
        // The title with spaces turned into underscores names the file; QSaveFile only replaces
        // the file when commit succeeds.
        QSaveFile f(dir + "/" + QString::fromUtf8(info.title).replace(' ', '_') + ".rtf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf);
        ASSERT_TRUE(f.commit());
    }
}

TEST_F(MovingReports, RealHistoryHitsTheRowCaps)
{
    LoadGameForCharts(TestDataFile("euromillions_2004_2023.ixodb"));
    LoadSortedDrawColumns();
    ASSERT_GT(DrawStats.DrawCount, 400);
    DoLexicographicalOrder(&box);
    // 2,118,760 is C(50,5); only 351 of the over 400 draws are listed.
    EXPECT_TRUE(box.toPlainText().contains("Draws Used = 351 from 2,118,760 draws"));
    QTextDocument hl;
    DoHigherOrLower(&hl);
    // Higher or Lower stops at 200 rows on the same history.
    EXPECT_TRUE(hl.toPlainText().startsWith("\nHigher Or Lower Report For The Past 200 Draws\n"));
    // The newest draw comes first in both.
    const QString newest = SortedDrawColumns.Date(0);
    // The first row after the dash line holds the newest date.
    EXPECT_TRUE(box.toPlainText().contains(GetDashLine(5) + "\n" + newest + " \t"));
    EXPECT_TRUE(hl.toPlainText().contains(GetDashLine(5) + "\n" + newest + " \t"));
}

TEST(ReportsPanel, EveryPanelNameReachesItsReport)
{
    const struct {
        const char* name;
        PanelReport report;
        std::optional<ReportCommand> command;
    } cases[] = {
        {"Numerical Placement Odds", PanelReport::NumericalPlacementOdds, ReportCommand::NumericalPlacementOdds},
        {"Per Ball Appearance - Ball", PanelReport::PerBallAppearanceBall, ReportCommand::PerBallAppearanceByNumber},
        {"Per Ball Appearance - Count", PanelReport::PerBallAppearanceCount, ReportCommand::PerBallAppearanceByCount},
        {"True Hot Warm Cold", PanelReport::TrueHotWarmCold, ReportCommand::TrueHotWarmCold},
        {"Appearance Averages", PanelReport::AppearanceAverages, ReportCommand::AppearanceAverages},
        {"Higher or Lower", PanelReport::HigherOrLower, ReportCommand::HigherOrLower},
        {"Normal Layered Distribution", PanelReport::NormalLayered, ReportCommand::NormalDistributionStandard},
        {"Hot Warm Cold", PanelReport::HotWarmCold, ReportCommand::MovingHotWarmCold},
        {"Lowess Predictions", PanelReport::Lowess, std::nullopt},
    };
    // Each panel name maps to its panel report and then to its menu command; the lowess panel has
    // no command, so no procedure lookup is made for it.
    for (const auto& c : cases) {
        EXPECT_EQ(PanelReportOf(c.name), c.report) << c.name;
        EXPECT_EQ(PanelReportCommand(c.report), c.command) << c.name;
        if (c.command)
            EXPECT_TRUE(GetReportProcedure(*c.command)) << c.name;
    }
}

} // namespace
} // namespace ixo::test
