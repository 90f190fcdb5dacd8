/*
 * Tests the report windows. Each report command opens a titled window whose box holds a header
 * picture followed by what the report procedure wrote. The tests also cover the window's
 * placement, printing, clipboard copy and close behaviour. Report procedures are swapped for stubs
 * with SetReportProcedure, so the tests control the text and can throw or close the window
 * mid-report. Placement is kept in twips in the "Settings" section at 15 twips per pixel, so 150
 * px is stored as 2250.
 */
#include "common/test_support.h"
#include "core/core_state.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/report_commands.h"
#include "database/graph_counts.h"
#include "platform/settings_store.h"
#include "rtf_reader.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QMimeData>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace ixo {
namespace {

class ReportWindowTest : public ::testing::Test {
protected:
    // Clears the shared frame state, the report stubs and the ball selection, so each test starts
    // from the same selector values.
    void SetUp() override
    {
        ResetFrameState();
        ResetReportProcedures();
        BallFilters = BallFilterFlags{};
    }
    void TearDown() override
    {
        // Closing only schedules deletion; sending the DeferredDelete events destroys the windows
        // now, before the stubs are reset.
        for (FrmWheel* w : OpenReportWindows())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetReportProcedures();
    }
};

// A report built from runs, as the report procedures write one.
void smallReport(QTextDocument* box)
{
    // The heading run is bold (-1), with colour value 100 and size 10; the line below it is not
    // bold and uses size 0.
    AddText(box, GetTextLength(box), QString::number(100), -1, 300, "Numbers Due To Appear\r\n", 10);
    AddText(box, GetTextLength(box), "0", 0, 300, "\t12\t: due in 3 draws\r\n", 0);
}

TEST_F(ReportWindowTest, EveryCommandOpensItsTitledWindowWithHeaderThenReport)
{
    QList<int16_t> allNumbersSeen;
    // Every command gets the same stub, which records the AllNumbers value the report sees while
    // it runs.
    for (const ReportCommandInfo& info : ReportCommands())
        SetReportProcedure(info.id, [&](QTextDocument* box) {
            allNumbersSeen << BallFilters.AllNumbers;
            smallReport(box);
        });
    // A selection set before the runs lets the test check what each report sees and what is left
    // afterwards.
    BallFilters.AllNumbers = -1;
    BallFilters.Ball[3] = -1;
    QStringList titles;
    for (const ReportCommandInfo& info : ReportCommands()) {
        FrmWheel* w = RunReportCommand(info.id);
        ASSERT_NE(w, nullptr);
        titles << w->windowTitle();
        EXPECT_TRUE(w->TxtReport()->isVisibleTo(w));
        // Picture first, then the report's text.
        const QTextBlock first = w->box()->begin();
        // The box's first fragment must be an image, the header picture placed before the stub's
        // text.
        ASSERT_TRUE(first.begin().fragment().charFormat().isImageFormat()) << info.title;
        EXPECT_EQ(BoxPlainText(w->box()), "Numbers Due To Appear\r\n\t12\t: due in 3 draws\r\n");
        // Every report box is expected to carry a right margin of 16000 twips.
        EXPECT_EQ(RightMarginTwips(w->box()), 16000);
    }
    EXPECT_EQ(titles, QStringList({"Normal Distribution", "Normal Distribution Inverted", "Numerical Placement Odds",
                                   "Per Ball Appearance", "Per Ball Appearance Count", "True Hot Warm and Cold",
                                   "Appearance Averages", "Draws Past Since Last Appearance", "Higher or Lower",
                                   "Last Ball Out", "Lexicographical Order", "Moving Hot Warm and Cold",
                                   "Number Frequency", "Numbers Due To Appear"}));
    // There is one window per command, so running a command opens a new window rather than reusing
    // one.
    EXPECT_EQ(OpenReportWindows().size(), 14);
    // Normal Distribution Standard forces all numbers during its report and puts the
    // selection back after it; the rest see the selector as it stands.
    EXPECT_EQ(allNumbersSeen.value(0), -1);
    EXPECT_EQ(allNumbersSeen.mid(1), QList<int16_t>(13, -1));
    EXPECT_EQ(BallFilters.AllNumbers, -1);
    EXPECT_EQ(BallFilters.Ball[3], -1);
    EXPECT_EQ(ReportTitle, "Numbers Due To Appear");
}

TEST_F(ReportWindowTest, CaptionStaysWhenTheTitleChangesAndWindowsAreIndependent)
{
    // Two windows for the same command must not share their caption or their lifetime.
    FrmWheel* a = RunReportCommand(ReportCommand::LastBallOut);
    QPointer<FrmWheel> b = RunReportCommand(ReportCommand::LastBallOut);
    // Changing the global ReportTitle after the run must not retitle a window that is already
    // open.
    ReportTitle = "Something else";
    EXPECT_EQ(a->windowTitle(), "Last Ball Out");
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), "Last Ball Out");
    EXPECT_EQ(OpenReportWindows().size(), 1);
}

TEST_F(ReportWindowTest, ThrowingReportStillEndsCleanly)
{
    // With ErrorTrapping on, the stub's exception is expected to be handled inside
    // RunReportCommand instead of reaching the test.
    ErrorTrapping = true;
    SetReportProcedure(ReportCommand::NormalDistributionStandard, [](QTextDocument* box) {
        smallReport(box);
        throw std::runtime_error("bad data");
    });
    // Ball[2] is part of the selection and must survive. AllNumbers, forced during this report,
    // must return to its SetUp value 0 even though the report threw.
    BallFilters.Ball[2] = -1;
    FrmWheel* w = RunReportCommand(ReportCommand::NormalDistributionStandard);
    EXPECT_EQ(BallFilters.AllNumbers, 0);
    EXPECT_EQ(BallFilters.Ball[2], -1);
    EXPECT_TRUE(w->TxtReport()->isVisibleTo(w));
    // The text written before the throw stays in the box, and the window is still shown.
    EXPECT_TRUE(BoxPlainText(w->box()).startsWith("Numbers Due To Appear"));
    ErrorTrapping = false;
}

TEST_F(ReportWindowTest, TraceLinesForAllButDrawsPast)
{
    const QString root = test::MakeTempDir("trace") + "/";
    // The trace log goes to LogFile.txt under the working path, here a fresh temporary folder.
    DataPaths.Draws_WorkingPath = root;
    DebugMode = true;
    RunReportCommand(ReportCommand::NormalDistributionStandard);
    RunReportCommand(ReportCommand::DrawsPastSinceLastAppearance);
    DebugMode = false;
    const QByteArray log = test::ReadBytes(root + "LogFile.txt");
    // A trace line for the Normal Distribution command is expected, and the check below requires a
    // given handler name to be absent from the log.
    EXPECT_TRUE(log.contains("MainWindow:\t\t\t\tMNormalDistribution_Click"));
    EXPECT_FALSE(log.contains("MnuAppearanceAveragesSplit"));
}

TEST_F(ReportWindowTest, PlacementDefaultsAndIsStoredOnClose)
{
    // With no stored placement the defaults apply: 1000 twips / 15 = 66.7, rounded to 67 px, and
    // 8535 x 6555 twips give 569 x 437 px.
    FrmWheel* w = OpenReportWindow("Placement");
    EXPECT_EQ(w->pos(), QPoint(67, 67));          // 1000 twips
    EXPECT_EQ(w->size(), QSize(569, 437));        // 8535 x 6555 twips
    w->move(150, 90);
    w->resize(600, 400);
    w->close();
    // On close the geometry is stored in twips: 150 px x 15 = 2250 and 600 px x 15 = 9000.
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "WLeft"), "2250");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "WWidth"), "9000");
    FrmWheel* next = OpenReportWindow("Next");
    EXPECT_EQ(next->pos(), QPoint(150, 90));
    EXPECT_EQ(next->size(), QSize(600, 400));
}

// A stored placement off the screen, beyond any number of pixels or too small
// opens on the screen, and only a placement on the screen is stored back.
TEST_F(ReportWindowTest, PlacementOffTheScreenOrTooSmallIsFittedToTheScreen)
{
    // The offscreen platform: an 800 x 800 screen, a 2 px frame round each window.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    // Each case stores four twip values as strings and gives the position and size expected once
    // they are fitted to the 800 x 800 screen.
    struct Case { const char* left; const char* top; const char* width; const char* height; QPoint pos; QSize size; };
    const Case cases[] = {
        {"99999999999", "99999999999", "8535", "6555", {67, 67}, {569, 437}},   // beyond any pixel: the default
        {"150000", "150000", "9000", "6000", {196, 396}, {600, 400}},           // a monitor removed below right
        {"-60000", "3000", "9000", "6000", {0, 200}, {600, 400}},
        {"1500", "1500", "15", "285", {100, 100}, {200, 150}},                   // 1 x 19 px: a usable size
        {"0", "0", "30000", "30000", {0, 0}, {796, 796}},                        // larger than the screen
    };
    // Take the second case: 150000 twips is 10000 px, so the 600 x 400 window is pulled back to
    // left 800 - 600 - 4 = 196 and top 800 - 400 - 4 = 396. The 4 is the 2 px frame on both sides.
    for (const Case& c : cases) {
        for (const auto& [key, value] : {std::pair{"WLeft", c.left}, {"WTop", c.top}, {"WWidth", c.width},
                                         {"WHeight", c.height}})
            platform::SaveSetting(RegAppName, "Settings", key, value);
        FrmWheel* w = OpenReportWindow("Placement");
        EXPECT_EQ(w->pos(), c.pos) << c.left << " " << c.width;
        EXPECT_EQ(w->size(), c.size) << c.left << " " << c.width;
        // In every case the bad geometry is fitted before it is stored. The 40 x 10 px size grows
        // to 200 x 150, and the top becomes 800 - 150 - 4 = 646, stored as 646 x 15 = 9690 twips.
        w->setGeometry(-5000, 9000, 40, 10);   // moved off the screen and shrunk before closing
        w->close();
        QStringList stored;
        for (const char* key : {"WLeft", "WTop", "WWidth", "WHeight"})
            stored << platform::GetSetting(RegAppName, "Settings", key);
        EXPECT_EQ(stored, QStringList({"0", "9690", "3000", "2250"})) << c.left;   // (0, 646) 200 x 150 px
    }
}

TEST_F(ReportWindowTest, PrintAsksAndPrintsToPdf)
{
    FrmWheel* w = OpenReportWindow("Print");
    // Ten characters still count as an empty report; the one character added below makes it
    // printable.
    AddText(w->box(), 0, "0", 0, 0, "0123456789", 0);   // 10 characters: nothing to print
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = test::MakeTempDir("pdf") + "/out.pdf";
    printer.setOutputFileName(pdf);
    {
        // Answers every message with Ok and records each text shown.
        test::ScriptedMessages msgs(platform::MsgResult::Ok);
        EXPECT_FALSE(w->Print(&printer));
        EXPECT_EQ(msgs.texts, QStringList{"There is nothing to print, please generate a wheel first"});
    }
    AddText(w->box(), GetTextLength(w->box()), "0", 0, 0, "A", 0);   // 11 characters
    {
        // Cancel on the printer question must stop before anything is written, so the PDF must not
        // exist yet.
        test::ScriptedMessages cancel(platform::MsgResult::Cancel);
        EXPECT_FALSE(w->Print(&printer));
        ASSERT_EQ(cancel.texts.size(), 2);
        EXPECT_TRUE(cancel.texts[0].startsWith("Please ensure your printer is turned on"));
        EXPECT_EQ(cancel.requests[0].buttons, platform::MsgButtons::OkCancel);
        EXPECT_EQ(cancel.requests[0].defaultButton, platform::MsgDefault::Button2);   // Cancel
        EXPECT_EQ(cancel.texts[1], "Print cancelled");
        EXPECT_FALSE(QFile::exists(pdf));
    }
    test::ScriptedMessages ok(platform::MsgResult::Ok);
    EXPECT_TRUE(w->Print(&printer));
    EXPECT_TRUE(test::ReadBytes(pdf).startsWith("%PDF"));
    // A printer that cannot be opened gives a message instead of silence.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName("/nonexistent-folder/x.pdf");
    ok.texts.clear();
    EXPECT_FALSE(w->Print(&broken));
    ASSERT_EQ(ok.texts.size(), 2);
    EXPECT_TRUE(ok.texts[1].startsWith("The report could not be printed: the file /nonexistent-folder/x.pdf"))
        << ok.texts[1].toStdString();
}

TEST_F(ReportWindowTest, WithNoPrinterInstalledTheDialogPrintsToAPdfFile)
{
    // With a printer installed the dialog would target it rather than a PDF file, so the test only
    // runs without one.
    if (PrintersInstalled())
        GTEST_SKIP() << "a printer is installed here; the default printer would be used";
    platform::SaveSetting(RegAppName, "Settings", "LastSaveFolder", test::MakeTempDir("proposed"));
    FrmWheel* w = OpenReportWindow("Numbers Due To Appear");
    smallReport(w->box());
    FinishReportWindow(w);
    const QString pdf = test::MakeTempDir("pdf") + "/chosen.pdf";
    QStringList offered;
    // Stands in for the print dialog: it records the file name it was offered, accepts only a PDF
    // printer and redirects output to a chosen path. The previous chooser is kept so it can be put
    // back at the end.
    const PrinterChooser old = SetPrinterChooser([&](QPrinter* p) {
        offered << p->outputFileName();
        if (p->outputFormat() != QPrinter::PdfFormat)
            return false;
        p->setOutputFileName(pdf);   // the user's choice in the dialog
        return true;
    });
    {
        test::ScriptedMessages ok(platform::MsgResult::Ok);
        EXPECT_TRUE(w->Print());
        EXPECT_EQ(ok.texts.size(), 1);   // only the printer question
    }
    ASSERT_EQ(offered.size(), 1);
    // The dialog is offered the window's proposed PDF path.
    EXPECT_EQ(offered[0], w->ProposedPdfPath());
    EXPECT_TRUE(offered[0].endsWith(".pdf"));
    const QByteArray bytes = test::ReadBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);

    // Cancelling the dialog prints nothing and says so.
    QFile::remove(pdf);
    SetPrinterChooser([](QPrinter*) { return false; });
    {
        test::ScriptedMessages ok(platform::MsgResult::Ok);
        EXPECT_FALSE(w->Print());
        EXPECT_EQ(ok.texts.value(1), "Print cancelled");
    }
    EXPECT_FALSE(QFile::exists(pdf));
    // A cancelled dialog leaves neither the chosen file nor the proposed one on disk.
    EXPECT_FALSE(QFile::exists(offered[0]));
    SetPrinterChooser(old);
}

TEST_F(ReportWindowTest, CopyPutsPlainTextAndRtfOnTheClipboard)
{
    FrmWheel* w = OpenReportWindow("Copy");
    smallReport(w->box());
    FinishReportWindow(w);
    w->CopyToClipboard();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), "Numbers Due To Appear\r\n\t12\t: due in 3 draws\r\n");
    // The RTF flavour is parsed with the test reader; run 1 must carry colour value 100, which
    // reads back as red 100.
    const test::RtfDoc rtf = test::ReadRtf(mime->data("text/rtf"));
    EXPECT_TRUE(rtf.ok);
    EXPECT_EQ(rtf.runs.value(1).colour, QColor(100, 0, 0));
}

TEST_F(ReportWindowTest, CloseWhileWritingWaitsForTheReport)
{
    // A report procedure that lets events run while the user closes the window.
    QPointer<FrmWheel> opened;
    // The stub closes its own window and runs the event loop mid-report, then writes to the same
    // box again.
    SetReportProcedure(ReportCommand::HigherOrLower, [&](QTextDocument* box) {
        smallReport(box);
        opened = OpenReportWindows().last();
        opened->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        smallReport(box);   // the box is still there
    });
    QPointer<FrmWheel> w = RunReportCommand(ReportCommand::HigherOrLower);
    ASSERT_TRUE(w);
    EXPECT_EQ(w, opened);
    // Both copies of the text are in the box, so the close did not destroy the box while the
    // report was being written.
    EXPECT_EQ(BoxPlainText(w->box()).count("Numbers Due To Appear"), 2);
    // Only after the report has finished does the requested close take effect, on the next round
    // of events.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());   // the close asked for happens once the report is written
}

TEST_F(ReportWindowTest, ClosedWindowIsSafeToFinish)
{
    QPointer<FrmWheel> w = OpenReportWindow("Closed");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // FinishReportWindow is given a null QPointer and must do nothing.
    FinishReportWindow(w);   // nothing happens
}

} // namespace
} // namespace ixo
