/*
 * Starts the program with the splash-screen setting saved as "False", then saves PNG images under
 * /tmp of the splash form, a wheel window filled with a sample report, and the contact form.
 * Before each grab it runs the event loop a few times so that pending show, layout and paint work
 * has finished. The test only writes the images and checks nothing.
 */
#include "common/test_support.h"
#include "core/rich_text.h"
#include "frame/frame_state.h"
#include "frame/frm_splash.h"
#include "frame/frm_dialogs.h"
#include "frame/frm_main.h"
#include "frame/frm_wheel.h"
#include "frame/wheel_report.h"
#include "frame/startup.h"
#include "platform/settings_store.h"
#include "core/core_state.h"
#include <QApplication>
#include <QTextEdit>
#include <gtest/gtest.h>
namespace ixo {
TEST(ZzShots, Take)
{
    test::ScriptedMessages msgs;
    platform::SaveSetting(RegAppName, "Settings", "SplashScreen", "False");
    StartProgram();
    // Five passes let the queued show and layout events run before the window is grabbed.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    frmSplash()->grab().save("/tmp/h6_splash.png");
    auto* w = new FrmWheel; w->show();
    WheelReportData d; d.Wheel_Name = "12 Number Wheel"; d.Wheel_Type = "a"; d.Wheel_Pick = 6; d.Wheel_Pool = 12;
    d.Wheel_Match = 4; d.Wheel_Combos = 924; d.Wheel_tickets = 3; d.WheelCovered[0] = 50; d.WheelWaysToWin = 70;
    d.WheelNumbers = {"25","3","12","7","","44","9","1","30","31","32","33"}; d.ballStyle = true;
    // Each row is one ticket of tab-separated numbers, so the three rows match Wheel_tickets = 3.
    d.LstSorted = {"\t01 \t03 \t07 \t09 \t12 \t25 ", "\t03 \t07 \t30 \t31 \t32 \t33 ", "\t01 \t09 \t25 \t30 \t44 \t12 "};
    w->addToTxtBox(d);
    // The size is fixed before the grab, so the saved image is always 700 by 600.
    w->resize(700, 600);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    w->grab().save("/tmp/h6_wheel.png");
    ShowContactForm();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ContactForm()->grab().save("/tmp/h6_contact.png");
}
}
