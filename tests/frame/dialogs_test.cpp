/*
 * Drives the options dialog, the about box, the combinations plug-in and web address commands, and
 * the window helpers through their visible effects. OptionsTest gives each test a fresh data
 * folder, an emptied settings store and reset core and frame state, then reruns GetINIDetails so
 * the default game and language files exist before any dialog is built. Messages the code would
 * show are caught by test::ScriptedMessages and compared as text. After Save, the settings store,
 * the language file and the draw file are read back to see what reached them.
 */
#include "common/test_support.h"
#include "core/core_state.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "kit/window_utils.h"
#include "kit/frame_state.h"
#include "frame/frm_dialogs.h"
#include "frame/frm_main.h"
#include "frame/startup.h"
#include "mainwindow/draw_dates.h"
#include "mainwindow/draw_info.h"
#include "mainwindow/main_window.h"
#include "core/main_window_state.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

#include <QTextEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace ixo {
namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test on its own empty data folder and settings store.
        test::FreshDataHome();
        platform::DeleteSetting(RegAppName, QString());
        ResetCoreState();
        ResetFrameState();
        GetINIDetails();   // data folder, language files, default game (UK: DD/MM/YY)
        // Starts msgs empty so a test sees only the messages its own steps raise.
        msgs.texts.clear();
    }
    // Collects the texts of the messages shown during the test, for the assertions to compare.
    test::ScriptedMessages msgs;
};

TEST_F(OptionsTest, LoadShowsTheStoredChoicesAndSaveStoresThem)
{
    // The file is named lang_German.ini but announces itself as Deutsch, and the combo lists the
    // announced name. After Save the stored current file is lang_Deutsch.ini, built from that name
    // rather than from the file it came from.
    WriteIni("languages", "Lang", "Deutsch", DataPaths.LanguageFolder + "/lang_German.ini");
    // A language file saved as UTF-16 cannot be read, so it is not offered.
    ASSERT_TRUE(test::WriteBytes(DataPaths.LanguageFolder + "/lang_Wide.ini",
                                 test::Utf16Bytes("[languages]\r\nLang=Wide\r\n")));
    // The dialog reads the language folder, the splash setting and the date choice when it is
    // built, so the files must be in place first.
    auto* d = new FrmOptions;
    QStringList offered;
    for (int i = 0; i < d->CombLang()->count(); ++i)
        offered << d->CombLang()->itemText(i);
    EXPECT_EQ(offered, QStringList({"English", "Deutsch"}));
    EXPECT_EQ(d->CombLang()->currentText(), "English");
    EXPECT_TRUE(d->CheckSplash()->isChecked());
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");   // the region's order stored by GetINIDetails
    // Option 0 is the game's own date order, checked when no choice is stored.
    EXPECT_TRUE(d->OptDateFormat(0)->isChecked());

    d->OptDateFormat(1)->setChecked(true);
    d->CheckSplash()->setChecked(false);
    // The name typed into the combo's edit field is what Save takes as the chosen language.
    d->CombLang()->setEditText("Deutsch");
    d->Save();
    EXPECT_EQ(msgs.texts.value(0), "Your settings have been saved");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "SplashScreen"), "False");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Lang", "Current"), "Deutsch");
    EXPECT_EQ(ReadIni("Lcurrent", "1", "", DataPaths.EnglishLanguagePath), "lang_Deutsch.ini");
    // The choice is how dates are shown; the file is still read in its own order.
    EXPECT_EQ(DateFormatChoice(), "MM/DD/YY");
    // Save and a fresh GetINIDetails both leave the game's read order at DD/MM/YY; only
    // DateFormatChoice carries the month-first choice.
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
    GetINIDetails();
    EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY");
    // A new dialog reads the stored choice back, so option 1 is checked.
    auto* again = new FrmOptions;
    EXPECT_TRUE(again->OptDateFormat(1)->isChecked());
    again->close();
}

// On a full disk the options are not said to be saved: the store tells the
// player once, its file stays as it was and the dialog stays open.
TEST_F(OptionsTest, AStoreThatCannotBeWrittenIsNotSaidToBeSaved)
{
    auto* d = new FrmOptions;
    d->show();
    const QString store = platform::SettingsFilePath(RegAppName);
    const QByteArray before = test::ReadBytes(store);
    ASSERT_FALSE(before.isEmpty());
    // The limit is the store's present size, so a rewrite that needs more bytes fails. The lambda
    // packs its findings into bits: 1 said saved, 2 told why exactly once, 4 dialog still shown. A
    // correct run therefore returns 6.
    const int code = test::RunWithFileSizeLimit(before.size(), [&] {
        test::ScriptedMessages shown;
        d->OptDateFormat(1)->setChecked(true);
        d->CheckSplash()->setChecked(false);
        d->Save();
        const bool toldSaved = shown.texts.contains("Your settings have been saved");
        const bool toldWhy = shown.texts.size() == 1 && shown.texts[0].startsWith("Your settings could not be saved");
        return (toldSaved ? 1 : 0) | (toldWhy ? 2 : 0) | (d->isVisible() ? 4 : 0);
    });
    EXPECT_EQ(code & 1, 0) << "said saved";
    EXPECT_EQ(code & 2, 2) << "not told why, or told more than once";
    EXPECT_EQ(code & 4, 4) << "the dialog closed";
    // A byte-for-byte compare shows the failed write left the old store untouched.
    EXPECT_TRUE(test::ReadBytes(store) == before) << "the store file changed";
    d->close();
}

// A draw file's dates are read in its header's order whatever the region says;
// the options choice changes only how they are shown, while the program runs
// and after a restart.
TEST_F(OptionsTest, DateChoiceChangesOnlyHowDatesAreShown)
{
    QDir().mkpath(DataPaths.Draws_WorkingPath + "Databases");
    // The header's Region is USA but its DateFormat is DD/MM/YY, so 10/01/25 must read as 10
    // January 2025; the header's order is the one used.
    ASSERT_TRUE(test::WriteBytes(DataPaths.Draws_WorkingPath + "Databases/dates.ixodb",
                                 "[Game Information]\r\nID=901\r\nName=Dates\r\nRegion=USA\r\nPick=5\r\n"
                                 "Pool=50\r\nBB1=0\r\nBB2=0\r\nDateFormat=DD/MM/YY\r\n[Draw Start]\r\n"
                                 "01 02 03 04 05 03/01/25 Fri\r\n06 07 08 09 10 10/01/25 Fri\r\n"));
    // Names this file as the active draw file so StartProgram loads it.
    platform::SaveSetting(RegAppName, kDataBaseSection, "DrawFileName", "dates.ixodb");
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Checks one state of the program: the read order and the selected date stay fixed, while the
    // short box text and the long date in the draw report follow the choice. The report uses an
    // English UK locale so its long date text is predictable.
    auto shown = [&](const char* when, const QString& box, const QString& longDate) {
        FrmMain* f = frmMain();
        ASSERT_NE(f, nullptr) << when;
        auto* mw = qobject_cast<MainWindow*>(f->loadedWindow(FrameWindow::MainWindow));
        ASSERT_NE(mw, nullptr) << when;
        EXPECT_EQ(CurrentGame.DateFormat, "DD/MM/YY") << when;
        EXPECT_EQ(SelectedDraw.DrawDate, "10/01/25") << when;
        EXPECT_EQ(ReadDrawDate(SelectedDraw.DrawDate, CurrentGame.DateFormat), QDate(2025, 1, 10)) << when;
        EXPECT_EQ(mw->DateText(), box) << when;
        auto* list = mw->findChild<QTableView*>("ListView1");
        ASSERT_NE(list, nullptr);
        // Row 1, column 14 of the draw list must match the date box text, so the list follows the
        // choice too.
        EXPECT_EQ(list->model()->data(list->model()->index(1, 14)).toString(), box) << when;
        QString report;
        for (const TextRun& r : DrawInfoRuns(CurrentDrawInfoGame(), SelectedDraw, english))
            report += r.text;
        EXPECT_TRUE(report.contains(longDate)) << when << ": " << report.left(400).toStdString();
    };
    // Several event turns let queued work finish, then deferred deletions are flushed so a closed
    // frame is really gone before frmMain() is checked.
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    ASSERT_TRUE(StartProgram());
    settle();
    shown("no choice", "10/01/25", "10 January 2025");

    // The draw information on show follows the choice too.
    auto* main = qobject_cast<MainWindow*>(frmMain()->loadedWindow(FrameWindow::MainWindow));
    ASSERT_NE(main, nullptr);
    // Clicking the list fills the draw information box for the selected draw.
    main->ListView1_Click();
    EXPECT_TRUE(main->DrawInfoBox()->toPlainText().contains("10 January 2025"));

    auto* d = new FrmOptions;
    EXPECT_TRUE(d->OptDateFormat(0)->isChecked());   // the file's own order
    d->OptDateFormat(1)->setChecked(true);
    d->Save();
    settle();
    // With month first, the box text becomes 01/10/25 and the long date gains the weekday.
    shown("month first chosen", "01/10/25", "Friday, January 10, 2025");
    EXPECT_TRUE(main->DrawInfoBox()->toPlainText().contains("January 10, 2025"))
        << main->DrawInfoBox()->toPlainText().left(400).toStdString();

    // Closing and restarting shows the choice is read back from the store, not kept only in
    // memory.
    frmMain()->close();
    settle();
    ASSERT_EQ(frmMain(), nullptr);
    ASSERT_TRUE(StartProgram());
    settle();
    shown("after a restart", "01/10/25", "Friday, January 10, 2025");
    auto* again = new FrmOptions;
    EXPECT_TRUE(again->OptDateFormat(1)->isChecked());
    again->close();
    frmMain()->close();
    settle();
}

TEST_F(OptionsTest, LanguageNameCannotLeaveTheLanguageFolder)
{
    auto* d = new FrmOptions;
    d->show();
    const QString before = ReadIni("Lcurrent", "1", "", DataPaths.EnglishLanguagePath);
    // A name that climbs out of the language folder must be refused with a message before anything
    // is written.
    d->CombLang()->setEditText("../../../../tmp/evil");
    d->Save();
    EXPECT_EQ(msgs.texts, QStringList{"Please choose a language from the list."});
    EXPECT_EQ(ReadIni("Lcurrent", "1", "", DataPaths.EnglishLanguagePath), before);
    EXPECT_TRUE(d->isVisible());   // the dialog stays open, nothing lost
    d->close();
}

TEST(AboutBox, CaptionAndVersion)
{
    ShowAboutBox();
    ASSERT_NE(AboutBox(), nullptr);
    EXPECT_EQ(AboutBox()->windowTitle(), "About Voda6");
    EXPECT_EQ(AboutBox()->versionText(), "Version 6.0.8");
    AboutBox()->close();
}

TEST(FrameCommands, PluginAbsentGivesAMessage)
{
    test::ScriptedMessages msgs;
    EXPECT_FALSE(StartCombinationsPlugin());
    ASSERT_EQ(msgs.texts.size(), 1);
    EXPECT_TRUE(msgs.texts[0].startsWith("The combinations program is not installed"));
    // Looked for under the data folder, without a Windows extension.
    EXPECT_EQ(CombinationsPluginPath(), DataFolderInfo::Root() + "Plugins/combinations/combinations");
    EXPECT_TRUE(msgs.texts[0].contains(CombinationsPluginPath()));
    EXPECT_FALSE(msgs.texts[0].contains(QCoreApplication::applicationDirPath()));

    // A plug-in put there starts.
    QDir().mkpath(DataFolderInfo::Root() + "Plugins/combinations");
    // A shell script that exits with status 0 is enough to be started; the owner execute
    // permission set next is needed for that.
    ASSERT_TRUE(test::WriteBytes(CombinationsPluginPath(), "#!/bin/sh\nexit 0\n"));
    QFile::setPermissions(CombinationsPluginPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    msgs.texts.clear();
    EXPECT_TRUE(StartCombinationsPlugin());
    EXPECT_TRUE(msgs.texts.isEmpty());
    QFile::remove(CombinationsPluginPath());
}

TEST(FrameCommands, EmptyWebAddressesGetANotice)
{
    test::ScriptedMessages msgs;
    QStringList opened;
    // SetUrlOpener returns the previous opener, which is put back at the end; the recording opener
    // always reports success.
    auto old = platform::SetUrlOpener([&](const QUrl& u) { opened << u.toString(); return true; });
    // An address of spaces only counts as empty: the call returns false, one notice is shown and
    // nothing is opened.
    EXPECT_FALSE(OpenEndpointAddress("  "));
    ASSERT_EQ(msgs.texts.size(), 1);
    EXPECT_TRUE(msgs.texts[0].startsWith("No web address is set"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(OpenEndpointAddress("https://example.org/"));
    EXPECT_EQ(opened, QStringList{"https://example.org/"});
    platform::SetUrlOpener(old);
}

TEST(WindowUtils, TransparencyRange)
{
    QWidget w;
    struct Case { int alpha; int32_t status; double opacity; };
    // Out-of-range alphas 256 and -1 return status 1 and leave opacity at 1.0. In range, the
    // opacity is alpha/255, so 128 gives about 0.502.
    const Case cases[] = {{256, 1, 1.0}, {-1, 1, 1.0}, {255, 0, 1.0}, {0, 0, 0.0}, {128, 0, 128 / 255.0}};
    for (const Case& c : cases) {
        // Reset before each case so an unchanged opacity can be told apart from one that was set.
        w.setWindowOpacity(1.0);
        EXPECT_EQ(SetTransparency(&w, c.alpha), c.status) << c.alpha;
        EXPECT_NEAR(w.windowOpacity(), c.opacity, 0.01) << c.alpha;
    }
    // A null widget also returns status 1.
    EXPECT_EQ(SetTransparency(nullptr, 300), 1);
}

TEST(WindowUtils, CloseAllClosesNewestFirstThroughTheirOwnHandlers)
{
    TrackWindowOrder();
    QStringList closed;
    class Win : public QWidget {
    public:
        Win(QString n, QStringList* log) : name(std::move(n)), log(log) {}
        // Logging in closeEvent shows each window is closed through its own handler.
        void closeEvent(QCloseEvent* e) override { *log << name; QWidget::closeEvent(e); }
        QString name;
        QStringList* log;
    };
    // Constructed as keep, a, b, c but shown as keep, b, a, c. The expected close order c, a, b
    // follows the showing, newest first, and skips the window passed in.
    Win keep("keep", &closed), a("a", &closed), b("b", &closed), c("c", &closed);
    keep.show();
    b.show();
    a.show();
    c.show();
    CloseAll(&keep);
    EXPECT_EQ(closed, QStringList({"c", "a", "b"}));
    EXPECT_TRUE(keep.isVisible());
    closed.clear();
    CloseAll(&keep);   // nothing left but the caller
    EXPECT_TRUE(closed.isEmpty());
}

TEST(WindowUtils, DoFocusSetsBackground)
{
    QLineEdit box;
    // The colour is packed as red + 256·green + 65536·blue, so 192, 255, 255 here must become the
    // Base colour QColor(192, 255, 255).
    DoFocus(&box, 192 + 256 * 255 + 65536 * 255, 0);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(192, 255, 255));
    // A null target is passed only to check the call returns without a widget.
    DoFocus(nullptr, 0, 0);
}

} // namespace
} // namespace ixo
