#pragma once
// Shared records of the main window (draw list, navigation, reports panel).
// Plain data: logic code and the graph area read and write them without
// including any widget header.
#include <QString>
#include <array>
#include <cstdint>

namespace ixo {

// Guard flags, true while set. Each is one flag, not a count: whoever
// clears it clears it for everybody.
extern bool SettingsBusy;        // settings being loaded, saved or refilled; selection steps
extern bool FormLoading;         // the frame is opening the window; kind list refill
extern bool LimitListsBusy;      // hot-limit pick list being refilled
extern bool DrawsReloadPending;  // the next activation loads the active draw file
extern bool MainWindowOpen;      // from the window's load to its unload
extern bool ReportBusy;          // MakeReports is writing a report

// Check for wins tallies: WinCheckNumbers[n] (n = 1..20) draws with exactly n
// main hits; index 0 unused. The bonus tallies count draws whose bonus ball
// equals one of the typed numbers.
extern std::array<int16_t, 21> WinCheckNumbers;
extern int16_t WinCheckBonus1;
extern int16_t WinCheckBonus2;

// The draw selected in the draw list, as the last fill left it.
struct SelectedDrawRecord {
    std::array<QString, 16> DrawNumbers;  // 0..11 positions, 12/13 bonus balls, 14 date, 15 weekday
    QString DrawDate;
    QString DrawDay;
    int32_t SelectedDrawIndex = 0;        // 1-based row number in the draw list
    std::array<double, 13> BallValue{};   // 1..12 (index 0 unused)
    std::array<double, 3> BonusValue{};   // 1..2 (index 0 unused)
};
extern SelectedDrawRecord SelectedDraw;

// Every record above back to its start state (DrawsReloadPending set, the rest clear).
void ResetMainWindowState();

} // namespace ixo
