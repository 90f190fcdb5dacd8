#include "core/main_window_state.h"

namespace ixo {

int16_t SettingsBusy = 0;
int16_t FormLoading = 0;
int16_t LimitListsBusy = 0;
int16_t DrawsReloadPending = -1;
int16_t MainWindowOpen = 0;
int16_t ReportBusy = 0;

std::array<int16_t, 21> WinCheckNumbers{};
int16_t WinCheckBonus1 = 0;
int16_t WinCheckBonus2 = 0;

SelectedDrawRecord SelectedDraw;

void ResetMainWindowState()
{
    SettingsBusy = 0;
    FormLoading = 0;
    LimitListsBusy = 0;
    DrawsReloadPending = -1;
    MainWindowOpen = 0;
    ReportBusy = 0;
    WinCheckNumbers.fill(0);
    WinCheckBonus1 = 0;
    WinCheckBonus2 = 0;
    SelectedDraw = SelectedDrawRecord{};
}

} // namespace ixo
