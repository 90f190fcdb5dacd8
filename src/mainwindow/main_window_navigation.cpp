// The main window's navigation buttons, draw range boxes and weekday filter.
#include "mainwindow/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>

#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draws_back.h"
#include "kit/change_notice.h"
#include "mainwindow/draw_list.h"
#include "mainwindow/draw_list_model.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/main_window_internal.h"
#include "platform/messages.h"

namespace ixo {

using namespace main_window_internal;

// ---------------------------------------------------------------- navigation

void MainWindow::setLabelDrawId(const QString& text)
{
    labelDrawId_->setText(text);
}

// Every control in the list is switched to the same state. The four move buttons also lose any
// bold font on each call, whether the buttons are being enabled or disabled.
void MainWindow::EnableTheButtons(bool on)
{
    Trace(QStringLiteral("EnableTheButtons(") + (on ? QStringLiteral("True") : QStringLiteral("False"))
          + QStringLiteral(")"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdscan_, cmdFirst_, cmdPrev_, cmdNext_, cmdLast_,
                                                      comboDayFilter_, cmbEnd_, cmbStart_})
        w->setEnabled(on);
    for (QToolButton* b : {cmdLast_, cmdNext_, cmdPrev_, cmdFirst_}) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
}

// Navigate decides the move from the row count and the selected row, and the outcome fields are
// then applied in order. A message is shown only after the buttons may already have been
// re-enabled, and it returns before any selection change.
void MainWindow::applyNav(NavCommand command)
{
    const NavOutcome out = Navigate(command, DrawRowCount(), SelectedRow());
    if (!out.acted)
        return;
    if (out.enableButtons) {
        cmdscan_->setText(QStringLiteral("Scan"));
        cmdscan_->setEnabled(true);
        EnableTheButtons(true);
    }
    if (!out.message.isEmpty()) {
        platform::MsgBox(out.message);
        return;
    }
    // Only a positive row moves the selection. Zero or below leaves the current row in place but
    // still lets the label, index and first-line steps below run.
    if (out.selectRow > 0) {
        SelectRow(out.selectRow);
        if (out.refill)
            FillFromListView();
        if (command == NavCommand::Last)
            listView1_->viewport()->update();
    }
    // The label shows the selected row whenever one is selected after the move, even when this
    // command selected nothing new.
    if (SelectedRow() > 0)
        setLabelDrawId(QString::number(SelectedRow()));
    if (out.setIndexOne)
        SelectedDraw.SelectedDrawIndex = 1;
    if (out.shortFirstLine)
        labFirstDraw_->setText(FirstDrawShortLine(drawModel_->Row(0)));
    // Last re-enables Scan even when the outcome did not ask for the buttons to be enabled.
    if (command == NavCommand::Last)
        cmdscan_->setEnabled(true);
}

void MainWindow::cmdFirst_Click()
{
    Trace(QStringLiteral("cmdFirst_Click()"));
    applyNav(NavCommand::First);
}

void MainWindow::cmdPrev_Click()
{
    Trace(QStringLiteral("cmdPrev_Click()"));
    applyNav(NavCommand::Prev);
}

void MainWindow::cmdNext_Click()
{
    Trace(QStringLiteral("cmdNext_Click()"));
    applyNav(NavCommand::Next);
}

void MainWindow::cmdLast_Click()
{
    Trace(QStringLiteral("cmdLast_Click()"));
    applyNav(NavCommand::Last);
}

void MainWindow::LoadFilters()
{
    Trace(QStringLiteral("LoadFilters()"));
    // Both boxes are refilled with blocked signals, so setting their models and texts emits no
    // change signals. The default range is the whole file: 500 rows give start 1 and end 500.
    const int rows = DrawRowCount();
    QSignalBlocker b1(cmbStart_);
    QSignalBlocker b2(cmbEnd_);
    startModel_->SetCount(rows);
    endModel_->SetCount(rows);
    QString start = QStringLiteral("1");
    QString end = QString::number(rows);
    // The range saved with the settings survives the first load after a restart
    // while it names draws of the file.
    if (!keptEnd_.isEmpty() && RangeRefusal(keptStart_, keptEnd_, rows).isEmpty()) {
        start = keptStart_.trimmed();
        end = keptEnd_.trimmed();
    }
    // The kept values are cleared whether or not they were used, so they apply at most once.
    keptStart_.clear();
    keptEnd_.clear();
    cmbStart_->setCurrentIndex(RangeEntryIndex(start, rows));
    cmbStart_->setEditText(start);
    cmbEnd_->setCurrentIndex(RangeEntryIndex(end, rows));
    cmbEnd_->setEditText(end);
    // The range taken here is what restoreRangeEntries puts back later.
    takenStart_ = start;
    takenEnd_ = end;
    // The day filter does no reload until this flag is set by a load.
    rangeLoaded_ = true;
}

void MainWindow::restoreRangeEntries()
{
    SetStartDrawText(takenStart_);
    SetEndDrawText(takenEnd_);
}

QString MainWindow::StartDrawText() const
{
    return cmbStart_->currentText();
}

QString MainWindow::EndDrawText() const
{
    return cmbEnd_->currentText();
}

QString MainWindow::DayFilterText() const
{
    return comboDayFilter_->currentText();
}

void MainWindow::SetStartDrawText(const QString& text)
{
    QSignalBlocker b(cmbStart_);
    // A text that is not a list entry gives a negative index. The current index then stays as it
    // was, and only the edit text changes. The blocker keeps this from running the box's click
    // handler.
    const int i = RangeEntryIndex(text, startModel_->Count());
    if (i >= 0)
        cmbStart_->setCurrentIndex(i);
    cmbStart_->setEditText(text);
}

void MainWindow::SetEndDrawText(const QString& text)
{
    QSignalBlocker b(cmbEnd_);
    const int i = RangeEntryIndex(text, endModel_->Count());
    if (i >= 0)
        cmbEnd_->setCurrentIndex(i);
    cmbEnd_->setEditText(text);
}

void MainWindow::CmbStart_Click()
{
    Trace(QStringLiteral("CmbStart_Click()"));
    // The end box's position of its own text is passed along with the row count. A message does
    // not stop the rest of the outcome from being applied.
    const RangeOutcome out = StartDrawChosen(StartDrawText(), EndDrawText(), endModel_->Count(),
                                             RangeEntryIndex(EndDrawText(), endModel_->Count()));
    if (!out.message.isEmpty())
        platform::MsgBox(out.message);
    if (out.endText)
        SetEndDrawText(*out.endText);
    if (out.drawId)
        setLabelDrawId(*out.drawId);
    if (out.save && graph_)
        graph_->SaveFormSetting();
}

void MainWindow::CmbEnd_Click()
{
    Trace(QStringLiteral("CmbEnd_Click()"));
    // This mirrors the start handler, without the end entry's index.
    const RangeOutcome out = EndDrawChosen(StartDrawText(), EndDrawText(), endModel_->Count());
    if (!out.message.isEmpty())
        platform::MsgBox(out.message);
    if (out.endText)
        SetEndDrawText(*out.endText);
    if (out.save && graph_)
        graph_->SaveFormSetting();
}

void MainWindow::ComboDayFilter_Click()
{
    Trace(QStringLiteral("ComboDayFilter_Click()"));
    // The prediction charts' window of past draws follows the chosen weekday at once.
    if (rangeLoaded_)
        TrapStep([this] {
            LoadDatabaseFiltered(int32_t(Val(StartDrawText())), int32_t(Val(EndDrawText())),
                                 DayFilterText().left(3));
        });
    // After the optional reload, the window scans, saves the settings and notifies others, in that
    // order.
    cmdscan_Click();
    if (graph_)
        graph_->SaveFormSetting();
    // sendingNotice_ is true only while Send runs, so code reached during the send can tell that
    // the notice came from here.
    sendingNotice_ = true;
    ChangeNotice::Instance().Send(DrawsChange::FilteredReload);
    sendingNotice_ = false;
}

} // namespace ixo
