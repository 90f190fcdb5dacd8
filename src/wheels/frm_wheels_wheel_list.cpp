// The wheel list of the wheels window: the load sequence, the guarantee, pick
// and type selectors, the wheels and their variants.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <cmath>

#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "database/draw_stats.h"
#include "platform/messages.h"
#include "wheels/frm_wheels.h"
#include "wheels/wheel_cache.h"

namespace ixo {

namespace {

int RoundedNumber(const QString& text)
{
    // Rounds the text's value and clamps it to the 16-bit signed range. For example, "6.5" gives
    // 7, because std::round rounds halves away from zero, and "40000" gives 32767.
    const double v = std::round(Val(text));
    return v > 32767 ? 32767 : v < -32768 ? -32768 : int(v);
}

} // namespace

void Frm_Wheels::Load()
{
    // The sequence runs once per window; later calls return at once.
    if (loaded_)
        return;
    loaded_ = true;
    // The set gate belongs to one window: a new window applies its first set.
    LastStrategyCode = 0;
    LastStrategyTitle.clear();
    gamePick_ = CurrentGame.Pick;
    TrapStep([&] {
        cmbWheelPick_->setEditText(QString::number(CurrentGame.Pick));
        labelMatchInAny_->setText(GetLanguage(2701, QString(), 0));
        labelMatchInAny_->adjustSize();
        labelPickGame_->setText(GetLanguage(2702, QString(), 0));
        labelPickGame_->adjustSize();
    });
    ClearBox(rtb2());
    ClearBox(rtb1());
    TrapStep([&] {
        // The pool is limited to 0..99 before it sizes the hot, warm and cold lists.
        const int pool = std::clamp<int>(CurrentGame.Pool, 0, 99);
        lists_ = DoHotWarmColdLists(pool, DrawStats.DrawCount, DrawStats.AppearanceCounts[0].data(),
                                    DrawStats.DrawsSinceLastSeen[0].data());
        // Boxes from 0 up to and including the pool get a white background, limited to
        // kNumberBoxCount entries.
        for (int i = 0; i <= pool && i < kNumberBoxCount; ++i)
            boxes_[size_t(i)].back = qRgb(255, 255, 255);
    });
    ProcessEventsSafely();
    // The wheel file of the game's pick; a pick without wheels leaves no path.
    DataPaths.WheelsPath = WheelFilePath(CurrentGame.Pick);
    // This is only a warning; loading goes on, and LoadWheels then shows the no-wheel notice.
    if (DataPaths.WheelsPath.isEmpty())
        platform::MsgBox(NoWheelsMessage(CurrentGame.Pool, CurrentGame.Pick));
    TrapStep([&] {
        MakeLists(DataPaths.WheelSettingsPath, CurrentGame.Pick, CurrentGame.Pool, CurrentGame.DrawID,
                  CurrentWheel.Wheel_ID, DrawStats.DrawsSinceLastSeen[0].data());
    });
    // The wheels are listed for the text in the pick box, which was set to the game's pick above.
    LoadWheels(RoundedNumber(cmbWheelPick_->currentText()));
}

void Frm_Wheels::LoadWheels(int tpick)
{
    // list1_ stays disabled until List2_Click or CmbType_Click enables it.
    list1_->setEnabled(false);
    // Blocked so that clearing and refilling list2_ does not fire its row handler. The block lasts
    // until the method returns.
    QSignalBlocker block(list2_);
    list2_->clear();
    if (DataPaths.WheelsPath.isEmpty()) {
        // No wheel file serves this pick: no wheels of another pick stay listed.
        sections_ = {};
        noWheelFile_ = NoWheelsMessage(CurrentGame.Pool, tpick);
        listNotice_->setText(noWheelFile_);
        listNotice_->setVisible(true);
        listNotice_->raise();
        return;
    }
    QString refusal;
    sections_ = ReadWheelSections(DataPaths.WheelsPath, &refusal);
    list2_->addItems(ListWheels(sections_, cmbType_->currentText(), cboMatch_->currentText(), tpick, CurrentGame.Pool));
    // No wheel is preselected, so the user must click one before tickets are made.
    list2_->setCurrentRow(-1);
    list2_->clearSelection();
    list2_->show();
    // A refusal from reading the file comes first. Otherwise a path that does not exist on disk
    // gets the missing-file notice. The notice shows only when it is non-empty.
    if (refusal.isEmpty() && !QFileInfo::exists(DataPaths.WheelsPath))
        refusal = MissingWheelFileNotice(tpick);
    noWheelFile_ = refusal;
    listNotice_->setText(noWheelFile_);
    listNotice_->setVisible(!noWheelFile_.isEmpty());
    listNotice_->raise();
}

void Frm_Wheels::CboMatch_Click(const QString& text)
{
    // The pick in use (and so the wheel file in use) stays.
    const QString pick = cmbWheelPick_->currentText();
    cmbWheelPick_->clear();
    cmbWheelPick_->addItems(PicksForGuarantee(text));
    cmbWheelPick_->setEditText(pick);
    LoadWheels(RoundedNumber(pick));
}

void Frm_Wheels::CmbWheelPick_Click(const QString& text)
{
    const int pick = RoundedNumber(text);
    // A path is looked up only if the trimmed text is exactly a whole number. For example, " 6 "
    // finds the file for 6, while "6.5" rounds to 7 but gets no path, so the old path stays and a
    // message is shown.
    const QString path = text.trimmed() == QString::number(pick) ? WheelFilePath(pick) : QString();
    if (!path.isEmpty())
        DataPaths.WheelsPath = path;
    else
        platform::MsgBox(NoWheelsMessage(CurrentGame.Pool, CurrentGame.Pick));
    LoadWheels(pick);
}

void Frm_Wheels::CmbType_Click(const QString& text)
{
    picWait_->raise();
    picWait_->show();
    cmbFilters_->setEnabled(true);
    list1_->setEnabled(true);
    picture4_->setEnabled(true);
    // A type change resets every visible box to its own number, 1 up to kVisibleNumberBoxes.
    // Clearing LastStrategyCode and LastStrategyTitle then lets the next set apply.
    for (int j = 0; j < kVisibleNumberBoxes; ++j) {
        boxEdits_[size_t(j)]->setEnabled(true);
        boxes_[size_t(j)].text = QString::number(j + 1);
    }
    pushBoxes();
    LastStrategyCode = 0;
    LastStrategyTitle.clear();
    // The guarantee selector and its label show only for reduced wheels.
    const bool reduced = text == kTypeReduced;
    cboMatch_->setVisible(reduced);
    labelMatchInAny_->setVisible(reduced);
    LoadWheels(RoundedNumber(cmbWheelPick_->currentText()));
    // The wheel list was rebuilt with no selection, so the tickets are cleared with the no-wheel
    // reason.
    clearTickets(TicketsCleared::NoWheel);
    picWait_->hide();
}

void Frm_Wheels::List2_Click(int row)
{
    // Rows outside the list are ignored.
    if (row < 0 || row >= list2_->count())
        return;
    {
        QSignalBlocker b(list2_);
        list2_->setCurrentRow(row);
    }
    picWait_->raise();
    picWait_->show();
    const QString title = list2_->item(row)->text();
    LastWheelTitle = title;
    // The file is read again on each click, so sections_ matches the file at that moment.
    sections_ = ReadWheelSections(DataPaths.WheelsPath);
    const WheelSection* w = FindWheel(sections_, cmbType_->currentText(), title);
    if (w) {
        const QString refusal = WheelRefusal(*w);
        // A refused wheel becomes null before SetCurrentWheel, so the current wheel is set as if
        // none were found.
        if (!refusal.isEmpty()) {
            platform::MsgBox(refusal);
            w = nullptr;
        }
    }
    SetCurrentWheel(w, title);
    {
        QSignalBlocker block(list3_);
        list3_->clear();
    }
    if (w) {
        QSignalBlocker block(list3_);
        list3_->addItems(VariantEntries(w->variants));
        // The first variant is chosen when any exist.
        list3_->setCurrentRow(list3_->count() > 0 ? 0 : -1);
    }
    list3_->raise();
    // The number of boxes shown is the wheel's pool, capped at the visible count.
    showNumberBoxes(std::min(CurrentWheel.Wheel_Pool, kVisibleNumberBoxes));
    list1_->setEnabled(true);
    // The number set fills the boxes; the tickets are made of what they then hold.
    CmbFilters_Click();
    // If list1_ is empty, CmbFilters_Click returns before List1_Click, and this call is the one
    // that makes or clears the tickets. Otherwise List1_Click has already called followBoxes, and
    // this call usually returns at once on the matching key.
    followBoxes();
    picWait_->hide();
}

void Frm_Wheels::List3_Click(int row)
{
    if (row < 0 || row >= list3_->count())
        return;
    {
        QSignalBlocker b(list3_);
        list3_->setCurrentRow(row);
    }
    // Choosing a variant regenerates directly, without the blank-box checks in followBoxes.
    // GenerateiT_Click still does its own refused-number check.
    GenerateiT_Click();
}

} // namespace ixo
