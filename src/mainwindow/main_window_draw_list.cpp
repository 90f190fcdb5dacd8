// The main window's draw list and the Draw Information page: the list, the
// selected draw's fields and report, and the paste box of a draw line.
#include "mainwindow/main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "core/access_rights.h"
#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/event_yield.h"
#include "core/input_filters.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "core/twips.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "mainwindow/draw_info.h"
#include "mainwindow/draw_list.h"
#include "mainwindow/draw_list_model.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/paste_box.h"
#include "mainwindow/text_run.h"
#include "platform/messages.h"

namespace ixo {

using namespace main_window_internal;

// ---------------------------------------------------------------- draw list

int MainWindow::DrawRowCount() const
{
    return drawModel_->rowCount();
}

int MainWindow::SelectedRow() const
{
    // A row counts only when it is both current and selected; a current index with no selection
    // gives 0. The result is 1-based, so model row 4 gives 5.
    const QModelIndex current = listView1_->currentIndex();
    if (!current.isValid() || !listView1_->selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

void MainWindow::SelectRow(int row)
{
    // Rows outside 1..DrawRowCount() are ignored rather than clearing the choice, so SelectRow(0)
    // leaves the earlier row selected.
    if (row < 1 || row > DrawRowCount())
        return;
    // The view's own signals, clicked and doubleClicked among them, stay blocked while the row is
    // made current.
    QSignalBlocker block(listView1_);
    // ClearAndSelect with Rows replaces any earlier choice by the whole row, so SelectedRow()
    // afterwards returns this row.
    listView1_->selectionModel()->setCurrentIndex(drawModel_->index(row - 1, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString MainWindow::CellText(int row, int column) const
{
    // Both arguments are 1-based and shifted to the model's 0-based cell, so CellText(1, 1) reads
    // model cell (0, 0).
    return drawModel_->Cell(row - 1, column - 1);
}

bool MainWindow::IsColumnHidden(int column) const
{
    return listView1_->isColumnHidden(column - 1);
}

void MainWindow::MakeColumnHeaders()
{
    Trace(QStringLiteral("MakeColumnHeaders()"));
    listView1_->hide();
    for (int c = 1; c <= kDrawListColumns; ++c) {
        // The width in twips comes from the active game's Pick, BB1 and BB2; zero or less hides
        // the column instead of sizing it.
        const double w = ColumnWidthTwips(c, CurrentGame.Pick, CurrentGame.BB1, CurrentGame.BB2);
        listView1_->setColumnHidden(c - 1, w <= 0);
        // A shown column gets its pixel width plus 8, never under 30: a width converting to 15
        // pixels becomes max(23, 30) = 30.
        if (w > 0)
            listView1_->setColumnWidth(c - 1, std::max(TwipsToPixels(w) + 8, 30));
    }
    listView1_->show();
}

void MainWindow::FillFromListView()
{
    Trace(QStringLiteral("FillFromListView()"));
    const int rows = DrawRowCount();
    if (rows == 0) {
        // Only the message: reloading from inside a click would re-enter the load.
        platform::MsgBox(QStringLiteral("An error has occurred loading the draw results\r\n"
                                        "Ixo will now attempt to reload the buffers"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         QStringLiteral("Buffers are empty"));
        return;
    }
    // With rows present but none selected nothing is filled, so the draw fields keep their earlier
    // text.
    const int r = SelectedRow();
    if (r == 0)
        return;
    listView1_->scrollTo(drawModel_->index(r - 1, 0));
    const DrawRow row = drawModel_->Row(r - 1);
    const std::optional<QString> line = FillCurrentDraw(row, r, rows, CurrentGame.Pick, CurrentGame.BB1,
                                                        CurrentGame.BB2, SelectedDraw);
    // Fourteen numbers move one slot up: SelectedDraw slot 0 goes to CurrentDraw slot 1 and slot
    // 13 to slot 14; CurrentDraw slot 0 is left as it was.
    for (int k = 0; k <= 13; ++k)
        CurrentDraw.DrawNumbers[k + 1] = SelectedDraw.DrawNumbers[k];
    // The counts of a draw filter in force cover its draws, not the list's rows.
    if (!DrawStats.Filtered)
        DrawCount = rows;
    // Without a returned line the paste box keeps its earlier text.
    if (line)
        txtBall01_->setText(*line);
    ShowDrawDates();
    txtDay_->setText(SelectedDraw.DrawDay);
    txtRecNum_->setText(QString::number(SelectedDraw.SelectedDrawIndex));
    // The first and last labels always read the list's first and last rows, whichever row is
    // selected.
    labFirstDraw_->setText(FirstDrawLine(drawModel_->Row(0), CurrentGame.Pick));
    labLastDraw_->setText(LastDrawLine(drawModel_->Row(rows - 1)));
}

void MainWindow::FillTextMainWindow()
{
    Trace(QStringLiteral("FillTextMainWindow()"));
    txtBall01_->hide();
    // A copy, so SelectedDraw keeps its own numbers; CurrentDraw slots 1..9 fill the copy's slots
    // 0..8, the reverse of the shift in FillFromListView.
    SelectedDrawRecord shown = SelectedDraw;
    for (int k = 0; k <= 8; ++k)
        shown.DrawNumbers[k] = CurrentDraw.DrawNumbers[k + 1];
    txtBall01_->setText(NineSlotLine(shown));
    txtDay_->setText(SelectedDraw.DrawDay);
    ShowDrawDates();
    // The line box, hidden above, is shown again only for a Pick above 2.
    if (CurrentGame.Pick > 2)
        txtBall01_->show();
    ProcessEventsSafely();
}

void MainWindow::GotLastDraw()
{
    Trace(QStringLiteral("GotLastDraw()"));
    const int rows = DrawRowCount();
    if (rows == 0) {
        if (!LoadToldWhyNoDraws())  // the load has said why already
            platform::MsgBox(QStringLiteral("No draws selected"));
        return;
    }
    // The last row is selected by code, then the fields are filled from it as after a click, but
    // no draw information report is written.
    SelectRow(rows);
    FillFromListView();
}

void MainWindow::ListView1_Click()
{
    Trace(QStringLiteral("ListView1_Click()"));
    if (drawInfoBusy_)
        return;  // a second click while the report is written
    drawInfoBusy_ = true;
    // The guard clears drawInfoBusy_ on every way out, the early return after an empty fill
    // included, so a later click is never locked out.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{drawInfoBusy_};
    // Starts one past the row count, e.g. 121 with 120 rows; the draw ID label shows whatever
    // value it holds once the fill has run.
    SelectedDraw.SelectedDrawIndex = static_cast<int32_t>(DrawRowCount() + 1);
    FillFromListView();
    if (DrawRowCount() == 0)
        return;  // the fill has shown its message; no report of a draw that is not there
    // Runs only after the fill, so the report is built from the SelectedDraw the fill has just
    // written.
    writeDrawInfo();
    setLabelDrawId(QString::number(SelectedDraw.SelectedDrawIndex));
}

void MainWindow::writeDrawInfo()
{
    // The box stays hidden while it is cleared and rewritten, then is shown with its cursor at the
    // start so the report opens at its top.
    rtb2_->hide();
    QList<TextRun> runs;
    // The runs are built under TrapStep; clearing and writing the box follow with whatever runs
    // holds afterwards.
    TrapStep([&] { runs = DrawInfoRuns(CurrentDrawInfoGame(), SelectedDraw); });
    ClearBox(rtb2_->document());
    writeRuns(rtb2_->document(), runs);
    AlignDrawInfoLabels(rtb2_->document());
    rtb2_->show();
    QTextCursor top(rtb2_->document());
    top.movePosition(QTextCursor::Start);
    rtb2_->setTextCursor(top);
    rtb2_->ensureCursorVisible();
}

void MainWindow::RefreshDrawInfo()
{
    // Only a draw's information already shown is written again (its dates may read otherwise now).
    if (!rtb2_->document()->isEmpty() && DrawRowCount() > 0 && !drawInfoBusy_)
        writeDrawInfo();
}

void MainWindow::ListView1_DblClick()
{
    Trace(QStringLiteral("ListView1_DblClick()"));
    platform::MsgBox(DirectEditMessage(CurrentGame.BB1), platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, QStringLiteral("Ixo Direct database edit"));
    // The game's details are read again, rights on the draw file granted and pending events run,
    // and only then is the database path opened in the editor.
    refreshGame();
    GrantEveryoneOnDrawFile(DataPaths.DrawFileName);
    ProcessEventsSafely();
    OpenDrawFileInEditor(DataPaths.DataBasePath);
}

void MainWindow::writeRuns(QTextDocument* box, const QList<TextRun>& runs)
{
    for (const TextRun& run : runs) {
        // Each run is appended at the document's current length, so runs appear in list order;
        // pending events run after every run.
        AddText(box, GetTextLength(box), run.colourText(), run.bold, run.indent, run.text, 0, 0);
        ProcessEventsSafely();
    }
}

void MainWindow::ShowDrawDates()
{
    // Read in the file's order, shown in the order the user chose.
    const QString shown = DateFormatChoice();
    // The date is read in the game's DateFormat and shown in the chosen order; the list model gets
    // the same pair so its dates read like the box.
    txtDate_->setText(ShownDrawDate(SelectedDraw.DrawDate, CurrentGame.DateFormat, shown));
    drawModel_->SetDateOrders(CurrentGame.DateFormat, shown);
}

// ---------------------------------------------------------------- paste box

void MainWindow::SetDrawLineText(const QString& text)
{
    txtBall01_->setText(text);
}

void MainWindow::TxtBall01_MouseUp()
{
    Trace(QStringLiteral("TxtBall01_MouseUp()"));
    ProcessEventsSafely();
    // The date and the day are each optional and overwrite their boxes only when found; the paste
    // box always takes out.box.
    const PasteOutcome out = ParsePastedLine(txtBall01_->text(), CurrentGame.DateFormat);
    if (out.date)
        txtDate_->setText(ShownDrawDate(*out.date, CurrentGame.DateFormat, DateFormatChoice()));
    if (out.day)
        txtDay_->setText(*out.day);
    txtBall01_->setText(out.box);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBall01_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Backspace maps to 8 and a printable character to its code, codes above 255 to 0: 'A'
            // gives 65. Keys without printable text go on unhandled.
            int16_t code = 0;
            if (key->key() == Qt::Key_Backspace)
                code = 8;
            else if (!text.isEmpty() && text.at(0).unicode() >= 32)
                code = static_cast<int16_t>(text.at(0).unicode() > 255 ? 0 : text.at(0).unicode());
            else
                return QWidget::eventFilter(watched, event);  // navigation keys pass
            Trace(QStringLiteral("TxtBall01_KeyPress()"));
            const QString before = txtBall01_->text();
            IsFirstNumberHigh(before, code);
            const bool tab = CheckKeys(code);
            // The key reaches the line edit only with a non-zero code after the checks above; a
            // zero code drops it.
            if (code != 0)
                txtBall01_->event(event);
            // Focus moves on when CheckKeys reports a tab, or for any key but backspace when
            // CountAscii of the text before the key is true.
            if (tab || (code != 8 && CountAscii(before)))
                focusNextChild();
            // The press is consumed either way: it was handed to the edit by hand or dropped.
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            Trace(QStringLiteral("TxtBall01_GotFocus()"));
            txtBall01_->setFrame(false);
            txtBall01_->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Queued, so TxtBall01_MouseUp runs after the line edit has handled the release
            // itself.
            QMetaObject::invokeMethod(this, [this] { TxtBall01_MouseUp(); }, Qt::QueuedConnection);
        }
    } else if (watched == listView1_ && event->type() == QEvent::KeyRelease) {
        Trace(QStringLiteral("ListView1_KeyUp()"));
        // A key release refills the draw fields, so moving through the list with keys updates them
        // as a click would, but without the report.
        FillFromListView();
    } else if (rtb1_ && watched == rtb1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Trace(QStringLiteral("RTB1_DblClick()"));
        Cmd_Show_Report_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
