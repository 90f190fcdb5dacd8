// The reports of the wheels window: the check for wins on the tickets and the
// wheel and ball reports.
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>

#include "core/core_state.h"
#include "core/language.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/wheel_report.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "wheels/frm_wheels.h"
#include "wheels/tickets.h"
#include "wheels/wheel_win_check.h"

namespace ixo {

void Frm_Wheels::CheckForWin()
{
    const QString title = QStringLiteral("Check for win");
    // Tickets are counted from the tree itself, not from ticketLines_.
    if (lstWheel_->topLevelItemCount() == 0) {
        platform::MsgBox(QStringLiteral("There are no tickets to check. Choose a wheel, fill the number boxes and "
                                        "press Generate."));
        return;
    }
    // The count of numbers to ask for is the wheel's pick, or the game's pick when the wheel pick
    // is zero or below.
    const int count = CurrentWheel.Wheel_Pick > 0 ? CurrentWheel.Wheel_Pick : CurrentGame.Pick;
    // The last saved search is offered as the default, shaped to count by WheelWinPrefill.
    const QString last = WheelWinPrefill(
        platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("LastSearch")), count);
    bool ok = true;
    QString typed = platform::InputBox(WheelWinPrompt(QString::number(count)), title, last, &ok);
    // A cancel or an empty answer ends the check quietly.
    if (!ok || typed.isEmpty())
        return;
    QString cleaned = CleanWheelWinEntry(typed);
    // If cleaning leaves fewer than three characters, the user gets one more prompt, prefilled
    // with the cleaned text. If that second entry also cleans to empty, the check ends; any
    // non-empty result goes on.
    if (cleaned.size() < 3) {
        platform::MsgBox(QStringLiteral("Sorry you did not supply not enough information to check for wins with"));
        typed = platform::InputBox(QStringLiteral("please paste or type your numbers in to the text box below"), title,
                                   cleaned, &ok);
        if (!ok)
            return;
        cleaned = CleanWheelWinEntry(typed);
        if (cleaned.isEmpty())
            return;
    }
    // Only the cleaned entry is saved, so the next prefill starts from it.
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("LastSearch"), cleaned);

    const WheelWinReport report =
        MakeWheelWinReport(ticketRows(), cleaned, CurrentGame.DrawName,
                           list2_->currentItem() ? list2_->currentItem()->text() : QString(),
                           GetLanguage(13799, QString(), 0), QDateTime::currentDateTime());
    // The QPointer turns null if the window is destroyed while the report is written, and the
    // check before FinishReportWindow relies on that.
    QPointer<FrmWheel> window = OpenReportWindow(QStringLiteral("Check for Wins"));
    if (!window)
        return;
    window->setWriting(true);
    WriteWheelWinReport(window->box(), report);
    if (window)
        FinishReportWindow(window);
}

FrmWheel* Frm_Wheels::ShowWheelReport(bool balls)
{
    // A non-empty noWheelFile_ means no wheel can be chosen for the pick. Its message is shown and
    // no window opens.
    if (!noWheelFile_.isEmpty()) {
        platform::MsgBox(noWheelFile_, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return nullptr;
    }
    ReportTitle = balls ? QStringLiteral("Ball Report") : QStringLiteral("Wheel Report");
    WheelReportData data;
    const CurrentWheelRecord& w = CurrentWheel;
    data.Wheel_Name = w.Wheel_Name;
    data.Wheel_Type = w.Wheel_Type;
    data.Wheel_Pick = w.Wheel_Pick;
    data.Wheel_Pool = w.Wheel_Pool;
    data.Wheel_Match = w.Wheel_Match;
    data.Wheel_Combos = w.Wheel_Combos;
    data.Wheel_tickets = w.Wheel_tickets;
    for (size_t i = 0; i < 5; ++i)
        data.WheelCovered[i] = w.WheelCovered[i];
    data.WheelWaysToWin = w.WheelWaysToWin;
    data.WheelNumbers = WheelNumbers;
    // Each ticket row of the tree becomes one report line, built with the wheel's pick.
    for (const QStringList& cells : ticketRows())
        data.LstSorted << WheelReportLine(cells, w.Wheel_Pick);
    data.ballStyle = balls;
    auto* window = new FrmWheel;
    window->LstSorted = data.LstSorted;
    window->show();
    // The guard makes the method return null to the caller if the window is gone after
    // addToTxtBox.
    QPointer<FrmWheel> guard(window);
    window->addToTxtBox(data);
    return guard;
}

} // namespace ixo
