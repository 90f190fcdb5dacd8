// The ticket list of the wheels window: generation from the boxes, the
// tickets following every change of the boxes, coverage and column sort.
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "core/core_state.h"
#include "core/rich_text.h"
#include "platform/messages.h"
#include "wheels/coverage.h"
#include "wheels/frm_wheels.h"
#include "wheels/tickets.h"

namespace ixo {

int Frm_Wheels::wheelBoxCount() const
{
    // The number of boxes the wheel uses is its pool, limited to 0..kVisibleNumberBoxes. A larger
    // pool is capped at the visible count, and a negative pool gives 0.
    return std::clamp(CurrentWheel.Wheel_Pool, 0, kVisibleNumberBoxes);
}

QString Frm_Wheels::ticketSource() const
{
    // Reads the edits directly rather than boxes_, so it reflects typing not yet pulled. It builds
    // a key from the wheel title, the variant and the box texts, and ticketSource_ is compared
    // with that key.
    QStringList texts;
    for (int i = 0; i < wheelBoxCount(); ++i)
        texts << boxEdits_[size_t(i)]->text();
    return TicketSource(list2_->currentItem() ? list2_->currentItem()->text() : QString(),
                        list3_->currentItem() ? list3_->currentItem()->text() : QString(), texts, wheelBoxCount());
}

// After a step that changed the boxes (or the wheel): the tickets of the boxes,
// or an empty list that says why.
void Frm_Wheels::followBoxes()
{
    // Tickets already made from exactly the current wheel, variant and boxes are kept, so a
    // repeated refresh does not regenerate them.
    if (!ticketSource_.isEmpty() && ticketSource_ == ticketSource())
        return;
    pullBoxes();
    QStringList texts;
    for (int i = 0; i < wheelBoxCount(); ++i)
        texts << boxes_[size_t(i)].text;
    const QString refused = RefusedBoxesMessage(texts, wheelBoxCount(), CurrentGame.Pool);
    const int blanks = BlankBoxCount(boxes_, wheelBoxCount());
    // The checks run in order: no wheel or no boxes, then refused numbers, then blanks. Tickets
    // are made only when all pass. For example, two empty boxes give BlankBoxes with the detail
    // "2".
    if (!list2_->currentItem() || wheelBoxCount() == 0)
        clearTickets(TicketsCleared::NoWheel);
    else if (!refused.isEmpty())
        clearTickets(TicketsCleared::RefusedBoxes, refused);
    else if (blanks > 0)
        clearTickets(TicketsCleared::BlankBoxes, QString::number(blanks));
    else
        GenerateiT_Click();
}

// A box's text changed: tickets of other numbers leave the list.
void Frm_Wheels::boxEdited()
{
    // Only existing tickets that no longer match the boxes are cleared; with no tickets, nothing
    // happens.
    if (!ticketSource_.isEmpty() && ticketSource_ != ticketSource())
        clearTickets(TicketsCleared::BoxesChanged);
}

// An entry finished in a box: a number the game does not hold is refused.
void Frm_Wheels::boxEntered(int index)
{
    NumberBoxEdit* box = boxEdits_[size_t(index)];
    // A number the game's pool accepts leaves the box untouched.
    if (!BoxRefused(box->text(), CurrentGame.Pool))
        return;
    // The text is kept before clear() so the message can name the refused entry. The box number in
    // the message is one-based.
    const QString text = box->text();
    box->clear();
    platform::MsgBox(RefusedEntryMessage(index + 1, text, CurrentGame.Pool), platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
}

void Frm_Wheels::clearTickets(TicketsCleared why, const QString& detail)
{
    // The tree, the lines and the source key are emptied together so followBoxes and boxEdited see
    // no tickets. writeCoverage then recomputes coverage from the empty lines.
    lstWheel_->clear();
    ticketLines_.clear();
    ticketSource_.clear();
    writeCoverage();
    ClearBox(rtb1());
    // An empty wheel list offers no wheel to choose: say why it is empty.
    if (why == TicketsCleared::NoWheel && !noWheelFile_.isEmpty())
        WriteWheelRuns(rtb1(), TicketsClearedRuns(TicketsCleared::NoWheelFile, noWheelFile_));
    else
        WriteWheelRuns(rtb1(), TicketsClearedRuns(why, detail));
}

QList<QStringList> Frm_Wheels::ticketRows() const
{
    QList<QStringList> rows;
    for (int i = 0; i < lstWheel_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstWheel_->topLevelItem(i);
        QStringList cells;
        // Reads the first seven columns of each row and drops trailing empty cells, so a ticket
        // with fewer numbers gives a shorter list.
        for (int c = 0; c < 7; ++c)
            cells << item->text(c);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells;
    }
    return rows;
}

void Frm_Wheels::GenerateiT_Click()
{
    ticketLines_.clear();
    // The source key is cleared first and set again only when tickets are made, so the check at
    // the end tells success from failure.
    ticketSource_.clear();
    if (!noWheelFile_.isEmpty()) {
        platform::MsgBox(noWheelFile_, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        clearTickets(TicketsCleared::NoWheelFile, noWheelFile_);
        return;
    }
    if (DataPaths.WheelsPath.isEmpty())
        return;
    lstWheel_->clear();
    // The wheel file is read again and the wheel is looked up by type and title. A missing or
    // refused wheel skips generation and ends with the NoWheel reason.
    sections_ = ReadWheelSections(DataPaths.WheelsPath);
    const QString title = list2_->currentItem() ? list2_->currentItem()->text() : QString();
    const WheelSection* w = FindWheel(sections_, cmbType_->currentText(), title);
    if (w && WheelRefusal(*w).isEmpty()) {
        SetCurrentWheel(w, title);
        const QString variant = list3_->currentItem() ? list3_->currentItem()->text() : QString();
        const QString ranks = ReadVariant(DataPaths.WheelsPath, w->id, variant);
        pullBoxes();
        QStringList boxTexts;
        for (int i = 0; i < w->summary.numbers; ++i)
            boxTexts << boxes_[size_t(i)].text;
        // Checked here as well because List3_Click calls this method directly, without the checks
        // in followBoxes.
        const QString refused = RefusedBoxesMessage(boxTexts, int(boxTexts.size()), CurrentGame.Pool);
        if (!refused.isEmpty()) {
            platform::MsgBox(refused, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
            clearTickets(TicketsCleared::RefusedBoxes, refused);
            return;
        }
        // The box numbers used become WheelNumbers, which the wheel report reads.
        WheelNumbers = boxTexts;
        const TicketGeneration g =
            GenerateTickets(ranks, w->summary.numbers, w->summary.pick, boxTexts, w->summary.tickets);
        QList<QTreeWidgetItem*> items;
        for (const QStringList& row : g.rows)
            items << new QTreeWidgetItem(row);
        lstWheel_->addTopLevelItems(items);
        // Sorting is applied to the new rows before the source key is set, so a column sort the
        // user chose carries over.
        applyTicketSort();
        ticketLines_ = g.lines;
        ticketSource_ = ticketSource();
        if (g.shortTicket)
            platform::MsgBox(kShortTicketMessage);
    }
    if (ticketSource_.isEmpty())
        clearTickets(TicketsCleared::NoWheel);
    else
        writeCoverage();
    lstWheel_->raise();
}

void Frm_Wheels::writeCoverage()
{
    // The coverage counts and ways to win are stored in CurrentWheel, which ShowWheelReport copies
    // into the report.
    CurrentWheel.WheelCovered = CoverageCounts(ticketLines_, CurrentWheel.Wheel_Pick);
    const CoveragePanels p = MakeCoveragePanels(CurrentWheel);
    CurrentWheel.WheelWaysToWin = p.waysToWin;
    ClearBox(rtb1());
    WriteWheelRuns(rtb1(), p.rtb1);
    rtb1_->moveCursor(QTextCursor::Start);
    ClearBox(rtb2());
    WriteWheelRuns(rtb2(), p.rtb2);
    rtb2_->moveCursor(QTextCursor::Start);
}

void Frm_Wheels::applyTicketSort()
{
    // Until a column is clicked, the rows keep generation order and no indicator shows.
    if (sortedMode_)
        lstWheel_->sortItems(sortColumn_, sortOrder_);
    lstWheel_->header()->setSortIndicatorShown(sortedMode_);
    if (sortedMode_)
        lstWheel_->header()->setSortIndicator(sortColumn_, sortOrder_);
}

void Frm_Wheels::LstWheel_ColumnClick(int column)
{
    sortColumn_ = column;
    // Each click flips the order, even on a new column. Because the order starts ascending, the
    // first click ever sorts descending.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortedMode_ = true;
    applyTicketSort();
}

} // namespace ixo
