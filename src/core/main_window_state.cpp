/*
 * Defines the main window's shared flags, check-for-wins tallies and selected-draw record;
 * ResetMainWindowState returns each to the values these definitions start with, DrawsReloadPending
 * true and everything else cleared.
 */
#include "core/main_window_state.h"

namespace ixo {

bool SettingsBusy = false;
bool FormLoading = false;
bool LimitListsBusy = false;
bool DrawsReloadPending = true;
bool MainWindowOpen = false;
bool ReportBusy = false;

std::array<int16_t, 21> WinCheckNumbers{};
int16_t WinCheckBonus1 = 0;
int16_t WinCheckBonus2 = 0;

SelectedDrawRecord SelectedDraw;

void ResetMainWindowState()
{
    SettingsBusy = false;
    FormLoading = false;
    LimitListsBusy = false;
    DrawsReloadPending = true;
    MainWindowOpen = false;
    ReportBusy = false;
    WinCheckNumbers.fill(0);
    WinCheckBonus1 = 0;
    WinCheckBonus2 = 0;
    SelectedDraw = SelectedDrawRecord{};
}

} // namespace ixo
