/*
 * Tests the wheel report by filling a WheelReportData, writing it into a QTextDocument with
 * WriteWheelReport and the header and small ball images, then reading it back as plain text
 * through BoxPlainText or counting its pictures. sixNumberWheel gives the shared starting data.
 * Each test changes a few fields (type, pick, pool, ball style, ticket count) and checks which
 * header lines, coverage lines, ticket rows and pictures appear. The last test goes through the
 * FrmWheel window instead. It shows that the window's own LstSorted supplies the tickets when the
 * data's list is empty, and that LastWheelReport records the ticket count and pool.
 */
#include "common/tab_columns_probe.h"
#include "core/rich_text.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/report_images.h"
#include "kit/wheel_report.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ixo {
namespace {

// A six-number wheel of 10 tickets over 12 numbers, as the wheels window leaves it.
WheelReportData sixNumberWheel()
{
    WheelReportData w;
    w.Wheel_Name = "12 Number Wheel";
    w.Wheel_Type = "A";
    w.Wheel_Pick = 6;
    w.Wheel_Pool = 12;
    w.Wheel_Match = 4;
    w.Wheel_Combos = 924;
    w.Wheel_tickets = 10;
    w.WheelCovered[0] = 150;
    w.WheelCovered[1] = 120;
    w.WheelCovered[2] = 58;
    w.WheelCovered[3] = 10;
    w.WheelWaysToWin = 338;
    // The fifth entry is empty. The text-style test expects "Numbers Used: 12" followed by only 11
    // numbers, sorted by value and zero-padded: 01 03 07 09 12 25 30 31 32 33 44.
    w.WheelNumbers = {"25", "3", "12", "7", "", "44", "9", "1", "30", "31", "32", "33"};
    // Ticket t holds 1 + (t + k) % 12 for k = 0..5, each as a tab, a two-digit number and a space.
    // Ticket 0 is 01..06, and ticket 9 wraps to 10 11 12 01 02 03.
    for (int t = 0; t < 10; ++t) {
        QString line;
        for (int k = 0; k < 6; ++k)
            line += "\t" + QString::number(1 + (t + k) % 12).rightJustified(2, '0') + " ";
        w.LstSorted << line;
    }
    w.when = QDateTime(QDate(2024, 1, 2), QTime(10, 30));
    return w;
}

// Sums fragment lengths rather than counting fragments, so each image character is counted even
// when neighbouring images share one fragment.
int pictureCount(const QTextDocument& doc)
{
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                n += int(it.fragment().length());
    return n;
}

TEST(WheelReport, JoinWheelNumbers)
{
    // Each of the first count entries becomes a space, its text and a space. An entry past the
    // list adds two spaces, so {"7"} with count 2 gives " 7 " plus "  ", and a count of 0 gives an
    // empty string.
    EXPECT_EQ(JoinWheelNumbers({"7", "3", "12"}, 3), " 7  3  12 ");
    EXPECT_EQ(JoinWheelNumbers({"7"}, 2), " 7   ");
    EXPECT_EQ(JoinWheelNumbers({"7"}, 0), "");
}

TEST(WheelReport, TextStyleHoldsHeaderCoverageAndTickets)
{
    QTextDocument doc;
    WriteWheelReport(&doc, sixNumberWheel(), ReportHeaderImages(), SmallBallImages());
    const QString text = BoxPlainText(&doc);
    EXPECT_EQ(pictureCount(doc), 1);   // the header only
    EXPECT_TRUE(text.contains("12 Number Wheel\r\n"));
    EXPECT_TRUE(text.contains("This wheel guarantee's a 4 match win if any 4 of your 12 numbers are drawn"));
    EXPECT_TRUE(text.contains("Match: 4\t\t: Matches needed for a win"));
    EXPECT_TRUE(text.contains("Numbers Used: 12\t: 01 03 07 09 12 25 30 31 32 33 44\r\n"));
    // 200 is 10 tickets times C(6,3) = 20 three-number subsets per ticket. The 6-ball line's 10 is
    // 10 tickets times C(6,6) = 1.
    EXPECT_TRUE(text.contains("\t3 Ball combinations: 150 out of 200 possible 3 ball combinations from 10 tickets\r\n"));
    EXPECT_TRUE(text.contains("\t6 Ball combinations: 10 out of 10 possible 6 ball combinations from 10 tickets\r\n"));
    // Coverage lines stop at the pick, so a six-number wheel has no 7-ball line.
    EXPECT_FALSE(text.contains("7 Ball combinations"));
    EXPECT_TRUE(text.contains("\tTotal Ways to Win From 10 Tickets = 338\r\n"));
    // Tickets keep their tabs for a spreadsheet, between the Start and End rules.
    const qsizetype start = text.indexOf("Start ------------------------------");
    const qsizetype end = text.indexOf("End ------------------------------");
    ASSERT_GT(start, 0);
    ASSERT_GT(end, start);
    const QString tickets = text.mid(start, end - start);
    // Exactly one ticket reads 01..06, and the ten lines ending in " \r\n" are the ten tickets,
    // each keeping its tabs.
    EXPECT_EQ(tickets.count("\t01 \t02 \t03 \t04 \t05 \t06 \r\n"), 1);
    EXPECT_EQ(tickets.count(" \r\n"), 10);
    EXPECT_TRUE(text.endsWith("The wheel has been formatted so it can be cut and pasted to spread sheets.\r\n"));
}

// Date, Pick, Pool, Match, Combos and Tickets show their ": " texts in one
// column, in the text and the ball style, with short and long figures.
TEST(WheelReport, HeaderValuesStandInOneColumn)
{
    // The second case puts an eight-digit combination count and a four-digit ticket count into
    // ball style, so alignment is checked with short and long figures in both styles.
    WheelReportData wide = sixNumberWheel();
    wide.Wheel_Combos = 13983816;
    wide.Wheel_tickets = 1234;
    for (const auto& [w, ballStyle] : {std::pair{sixNumberWheel(), false}, std::pair{wide, true}}) {
        WheelReportData data = w;
        data.ballStyle = ballStyle;
        QTextDocument doc;
        WriteWheelReport(&doc, data, ReportHeaderImages(), SmallBallImages());
        const QStringList rows = {"Date: ", "Pick: ", "Pool: ", "Match: ", "Combos: ", "Tickets: "};
        int seen = 0;
        // ColumnsMisalign returns an empty string when the chosen rows line up. The lambda both
        // picks those rows and counts them in seen.
        EXPECT_EQ(test::ColumnsMisalign(doc,
                                        [&](const QString& t) {
                                            for (const QString& r : rows)
                                                if (t.startsWith(r))
                                                    return ++seen, true;
                                            return false;
                                        },
                                        true)
                      .toStdString(),
                  "")
            << "ball style " << ballStyle;
        // Six matches prove every header row was present, so an empty misalignment text is not a
        // vacuous pass.
        EXPECT_EQ(seen, 6);
        test::SaveBoxPicture(doc, ballStyle ? "wheel_header_balls" : "wheel_header_text");
    }
}

TEST(WheelReport, TypeAndPickDecideTheSections)
{
    WheelReportData w = sixNumberWheel();
    // A lower-case type "c" with pick 3 drops the guarantee sentence, the Match line and the "are
    // as follows" section.
    w.Wheel_Type = "c";
    w.Wheel_Pick = 3;
    QTextDocument doc;
    WriteWheelReport(&doc, w, ReportHeaderImages(), SmallBallImages());
    const QString text = BoxPlainText(&doc);
    EXPECT_FALSE(text.contains("guarantee"));
    EXPECT_FALSE(text.contains("Match:"));
    EXPECT_FALSE(text.contains("are as follows"));
    // 10 tickets times C(3,3) = 1 gives 10 possible, while the covered count 150 is printed as
    // given.
    EXPECT_TRUE(text.contains("3 Ball combinations: 150 out of 10 possible"));
    EXPECT_FALSE(text.contains("4 Ball combinations"));

    w.Wheel_Type = "b";
    // Type "b" with pick 7 shows the Maximized Win Arrangement section. 350 is 10 tickets times
    // C(7,4) = 35.
    w.Wheel_Pick = 7;
    QTextDocument doc7;
    WriteWheelReport(&doc7, w, ReportHeaderImages(), SmallBallImages());
    const QString t7 = BoxPlainText(&doc7);
    EXPECT_TRUE(t7.contains("Maximized Win Arrangement"));
    EXPECT_TRUE(t7.contains("4 Ball combinations: 120 out of 350 possible"));
    // WheelCovered[4] is never set in the fixture, so the 7-ball line reports 0.
    EXPECT_TRUE(t7.contains("7 Ball combinations: 0 out of 10 possible"));
}

TEST(WheelReport, BallStyleDrawsNumbersAndTicketsAsBalls)
{
    WheelReportData w = sixNumberWheel();
    w.ballStyle = true;
    QTextDocument doc;
    WriteWheelReport(&doc, w, ReportHeaderImages(), SmallBallImages());
    // Header + 11 player's numbers (the empty entry and 44... 44 has a ball) + 60 ticket balls.
    EXPECT_EQ(pictureCount(doc), 1 + 11 + 60);
    // A pool of 55 writes the numbers as text but still draws tickets as balls.
    w.Wheel_Pool = 55;
    QTextDocument doc55;
    WriteWheelReport(&doc55, w, ReportHeaderImages(), SmallBallImages());
    EXPECT_EQ(pictureCount(doc55), 1 + 60);
    // Above 55 the tickets fall back to text lines instead of vanishing.
    w.Wheel_Pool = 56;
    QTextDocument doc56;
    WriteWheelReport(&doc56, w, ReportHeaderImages(), SmallBallImages());
    EXPECT_EQ(pictureCount(doc56), 1);
    EXPECT_TRUE(BoxPlainText(&doc56).contains("\t01 \t02 \t03 \t04 \t05 \t06 \r\n"));
}

TEST(WheelReport, LongReportIsWrittenWhole)
{
    WheelReportData w = sixNumberWheel();
    w.Wheel_tickets = 1500;
    w.LstSorted.clear();
    // Every ticket shares 01..05, and only the last number cycles through 06..45.
    for (int t = 0; t < 1500; ++t)
        w.LstSorted << "\t01 \t02 \t03 \t04 \t05 \t" + QString::number(6 + t % 40).rightJustified(2, '0') + " ";
    QTextDocument doc;
    WriteWheelReport(&doc, w, ReportHeaderImages(), SmallBallImages());
    const QString text = BoxPlainText(&doc);
    // The report is longer than 32767 characters and must still hold all 1500 tickets and the
    // closing rule.
    EXPECT_GT(text.size(), 32767);
    EXPECT_EQ(text.count("\t01 \t02 \t03 "), 1500);
    EXPECT_TRUE(text.contains("End ------------------------------"));
    // 1500 tickets times C(6,3) = 20 gives 30000.
    EXPECT_TRUE(text.contains("3 Ball combinations: 150 out of 30000 possible"));
}

TEST(WheelReport, WindowWritesFromItsTicketList)
{
    // Global frame state and ReportTitle are reset so the window title is expected to be empty.
    ResetFrameState();
    ReportTitle = "";
    auto* w = new FrmWheel;
    w->show();
    WheelReportData data = sixNumberWheel();
    // The tickets are moved into the window and cleared from the data, so any ticket in the report
    // must come from the window's LstSorted.
    w->LstSorted = data.LstSorted;
    data.LstSorted.clear();
    w->addToTxtBox(data);
    EXPECT_EQ(w->windowTitle(), "");
    EXPECT_TRUE(w->TxtReport()->isVisibleTo(w));
    EXPECT_EQ(BoxPlainText(w->box()).count("\t01 \t02 \t03 \t04 \t05 \t06 \r\n"), 1);
    // Ticket 9 is the one whose numbers wrap past 12.
    EXPECT_EQ(BoxPlainText(w->box()).count("\t10 \t11 \t12 \t01 \t02 \t03 \r\n"), 1);
    // addToTxtBox also records the last written report's ticket count and pool in LastWheelReport.
    EXPECT_EQ(LastWheelReport.tickets, 10);
    EXPECT_EQ(LastWheelReport.pool, 12);
    w->close();
}

} // namespace
} // namespace ixo
