// The number sets and the number boxes of the wheels window: the set list of
// the chosen category fills the boxes, the boxes shown, read and coloured.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "core/core_state.h"
#include "database/draw_stats.h"
#include "wheels/frm_wheels.h"

namespace ixo {

// Copies each visible edit's text into boxes_, so the model catches up with typing before anything
// reads or recolours it.
void Frm_Wheels::pullBoxes()
{
    for (int i = 0; i < kVisibleNumberBoxes; ++i)
        boxes_[size_t(i)].text = boxEdits_[size_t(i)]->text();
}

// The reverse of pullBoxes: writes the text, background and boldness from boxes_ into the edits.
// Text is cut to two characters to match the edit's maximum length.
void Frm_Wheels::pushBoxes()
{
    for (int i = 0; i < kVisibleNumberBoxes; ++i) {
        NumberBoxEdit* e = boxEdits_[size_t(i)];
        const NumberBox& b = boxes_[size_t(i)];
        {
            // Signals are blocked so that setting the text does not fire textChanged handlers
            // during a refresh.
            QSignalBlocker block(e);
            e->setText(b.text.left(2));
        }
        // Set by hand because the blocked textChanged no longer refreshes the tooltip.
        e->setToolTip(QStringLiteral("Ball Number ") + e->text());
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, QColor(b.back));
        pal.setColor(QPalette::Text, Qt::black);
        e->setPalette(pal);
        QFont f = e->font();
        f.setBold(b.bold);
        e->setFont(f);
    }
}

void Frm_Wheels::recolour()
{
    // The order matters: pull first so ChangeColors sees what the user typed, then push the new
    // colours back.
    pullBoxes();
    ChangeColors(boxes_, CurrentWheel.Wheel_Pool);
    pushBoxes();
}

void Frm_Wheels::showNumberBoxes(int count)
{
    for (int i = 0; i < kVisibleNumberBoxes; ++i) {
        // Boxes at or above count are hidden together with their labels. For example, count 6
        // shows boxes 0 to 5.
        const bool on = i < count;
        boxEdits_[size_t(i)]->setVisible(on);
        boxLabels_[size_t(i)]->setVisible(on);
    }
}

void Frm_Wheels::fillSetList()
{
    // The caption and the sets of the chosen category, for the game in use.
    setWindowTitle(WheelsCaption(CurrentGame.Pick, CurrentGame.Pool));
    QStringList entries;
    // The list is rebuilt only when CategoryEntries reports success; otherwise the old entries
    // stay.
    if (CategoryEntries(cmbFilters_->currentText(), CurrentGame.Pick, CurrentGame.Pool, CurrentWheel.Wheel_Pick,
                        &entries)) {
        QSignalBlocker block(list1_);
        list1_->clear();
        list1_->addItems(entries);
    }
}

void Frm_Wheels::CmbFilters_Click()
{
    fillSetList();
    // With no set in the category, the boxes keep their contents and no tickets follow.
    if (list1_->count() == 0)
        return;
    List1_Click(0);
}

void Frm_Wheels::List1_Click(int row)
{
    // If wheels are listed but none is chosen, the first wheel is chosen first. List2_Click runs
    // CmbFilters_Click, which may refill list1_, so a row past the new end falls back to 0.
    if (list2_->count() > 0 && list2_->currentRow() < 0) {
        List2_Click(0);
        if (row >= list1_->count())
            row = 0;
    }
    if (row >= 0 && row < list1_->count()) {
        QSignalBlocker b(list1_);
        list1_->setCurrentRow(row);
    } else if (list1_->count() > 0 && list1_->currentRow() < 0) {
        QSignalBlocker b(list1_);
        list1_->setCurrentRow(0);
    }
    pullBoxes();
    if (QListWidgetItem* item = list1_->currentItem()) {
        // A zero code means the entry is no strategy, and the boxes keep their pulled text.
        // Otherwise MostCommonLocal fills boxes_ from the set for the wheel chosen in list2_.
        if (const int code = StrategyCode(item->text())) {
            NumberSetInputs in;
            in.gamePick = CurrentGame.Pick;
            in.gamePool = CurrentGame.Pool;
            in.wheelPool = CurrentWheel.Wheel_Pool;
            in.lists = &lists_;
            in.sinceLastSeen = DrawStats.DrawsSinceLastSeen[0].data();
            const QString title = list2_->currentItem() ? list2_->currentItem()->text() : QString();
            bool showTickets = false;
            MostCommonLocal(code, title, boxes_, in, &showTickets);
            if (showTickets)
                lstWheel_->show();
        }
    }
    // The boxes are recoloured and pushed whether or not a set applied. followBoxes then makes or
    // clears the tickets for the new contents.
    ChangeColors(boxes_, CurrentWheel.Wheel_Pool);
    pushBoxes();
    followBoxes();
}

} // namespace ixo
