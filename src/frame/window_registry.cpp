// The windows of the other subsystems that the frame's menus open. An entry is
// added here when its subsystem is built in; until then the frame shows a
// placeholder for it. Tests may replace entries through SetWindowFactory.
#include "filters/sorted_window.h"
#include "frame/frm_main.h"
#include "manager/database_window.h"
#include "manager/live_update_window.h"
#include "statistics/large_graph_window.h"
#include "statistics/statistic_window.h"
#include "tools/calculator_window.h"
#include "tools/finder_window.h"
#include "tools/lex_window.h"
#include "tools/syndicate_window.h"
#include "wheels/frm_wheels.h"

namespace ixo {

void InstallBuiltInWindows()
{
    SetWindowFactory(FrameWindow::StatisticWindow, [] { return new StatisticWindow; });
    SetWindowFactory(FrameWindow::SortedWindow, [] { return new SortedWindow; });
    SetWindowFactory(FrameWindow::DataBaseWindow, [] { return new manager::DataBaseWindow; });
    SetWindowFactory(FrameWindow::frmLiveUpdate, [] { return new manager::FrmLiveUpdate; });
    SetWindowFactory(FrameWindow::Form_Combination_Finder, [] { return new FormCombinationFinder; });
    SetWindowFactory(FrameWindow::FrmCalculator, [] { return new FrmCalculator; });
    SetWindowFactory(FrameWindow::FrmLexicographical, [] { return new FrmLexicographical; });
    SetWindowFactory(FrameWindow::FrmSyndicate, [] { return new FrmSyndicate; });
    SetWindowFactory(FrameWindow::Frm_Wheels, [] { return new Frm_Wheels; });
    InstallWheelsWindow();
    InstallGraphWindows();
}

} // namespace ixo
