#include "common/test_support.h"
#include "core/rich_text.h"
#include "frame/frm_main.h"
#include "frame/frm_wheel.h"
#include "frame/report_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

TEST(FrameCommands, ChildWindowsAreLoadedOnceAndPlacedTopLeft)
{
    int made = 0;
    SetWindowFactory(FrameWindow::StatisticWindow, [&] {
        ++made;
        return new QLabel("statistics");
    });
    FrmMain frame;
    frame.show();
    frame.action("MnuStatsWin")->trigger();
    QWidget* w = frame.loadedWindow(FrameWindow::StatisticWindow);
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    sub->move(40, 30);
    frame.action("MnuStatsWin")->trigger();   // already open: moved back, not made again
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), sub);
    frame.UnloadWindow(FrameWindow::StatisticWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.loadedWindow(FrameWindow::StatisticWindow), nullptr);
    SetWindowFactory(FrameWindow::StatisticWindow, {});
    // A window whose subsystem is not built in shows a placeholder, not nothing.
    frame.action("MnuSortedWindow")->trigger();
    EXPECT_NE(frame.loadedWindow(FrameWindow::SortedWindow), nullptr);
}

TEST(FrameCommands, ReportEntryRunsItsCommand)
{
    SetReportProcedure(ReportCommand::TrueHotWarmCold, [](QTextDocument* box) {
        AddText(box, GetTextLength(box), "0", -1, 300, "True Hot Warm Cold Report For All Numbers\r\n", 10);
    });
    FrmMain frame;
    frame.action("MnuHWC")->trigger();
    ASSERT_EQ(OpenReportWindows().size(), 1);
    FrmWheel* w = OpenReportWindows().first();
    EXPECT_EQ(w->windowTitle(), "True Hot Warm and Cold");
    EXPECT_EQ(BoxPlainText(w->box()), "True Hot Warm Cold Report For All Numbers\r\n");
    w->close();
    ResetReportProcedures();
}

} // namespace
} // namespace ixo
