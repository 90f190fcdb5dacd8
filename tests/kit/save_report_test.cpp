/*
 * Tests saving a report as RTF: the rules that turn a typed name into a file name, and the
 * proposed name built from game, report and date. It also covers the case-blind search for an
 * existing file, that a failed write leaves the old file untouched, and the save dialog opened
 * from a report window. SaveDialogTest opens a report window with one line of text, calls SaveFile
 * and takes the dialog from SaveDialog, with LastSaveFolder set to a fresh temporary folder.
 */
#include "common/test_support.h"
#include "core/core_state.h"
#include "core/rich_text.h"
#include "kit/frame_state.h"
#include "kit/frm_save.h"
#include "kit/frm_wheel.h"
#include "kit/save_report.h"
#include "platform/settings_store.h"
#include "rtf_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTextDocument>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace ixo {
namespace {

TEST(SaveReport, FileNameRules)
{
    // In these cases only a lowercase ".rtf" is removed, wherever it stands, so "a.rtf.b" gives
    // "a.b.RTF". An exact ".RTF" ending is kept, while a mixed-case ".Rtf" is left in place and
    // ".RTF" is appended. Slashes, backslashes and tabs become '_'.
    const std::pair<const char*, const char*> cases[] = {
        {"report", "report.RTF"},
        {"report.rtf", "report.RTF"},
        {"report.RTF", "report.RTF"},
        {"a.rtf.b", "a.b.RTF"},
        {"report.Rtf", "report.Rtf.RTF"},
        {"   ", "   .RTF"},
        {"../../etc/x", ".._.._etc_x.RTF"},
        {"a\\b\tc", "a_b_c.RTF"},
    };
    for (const auto& [typed, saved] : cases)
        EXPECT_EQ(SaveFileName(QString::fromLatin1(typed)), QString::fromLatin1(saved)) << typed;
}

TEST(SaveReport, ProposedNames)
{
    const QDate day(2010, 9, 9);
    EXPECT_EQ(ProposedSaveName("Euro Millions", "Numbers Due To Appear", 0, 0, 0, day),
              "Euro Millions - Numbers Due To Appear - 2010-09-September");
    // With an empty report title the name is built from the three numbers instead, as (Tk), (Pk)
    // and (Po) parts.
    EXPECT_EQ(ProposedSaveName("Lotto", "", 10, 6, 20, day), "Lotto(Tk10)-(Pk6)-(Po20) 2010-09-September");
    // A game name from a draw file cannot steer the save into another folder.
    EXPECT_EQ(ProposedSaveName("A/B\\C\x01", "R", 0, 0, 0, day), "A_B_C_ - R - 2010-09-September");
}

TEST(SaveReport, ExistingNameMatchesIgnoringCase)
{
    // The match ignores case and is returned as it is spelt in the list; no match gives an empty
    // string.
    EXPECT_EQ(FindExistingName({"x.rtf", "REPORT.rtf"}, "report.RTF"), "REPORT.rtf");
    EXPECT_EQ(FindExistingName({"x.rtf"}, "report.RTF"), "");
}

TEST(SaveReport, FailedWriteKeepsTheOldFile)
{
    const QString dir = test::MakeTempDir("save");
    const QString path = dir + "/old.RTF";
    ASSERT_TRUE(test::WriteBytes(path, "{\\rtf1 old}"));
    QTextDocument doc;
    AddText(&doc, 0, "0", 0, 0, QString(200000, QChar('x')), 0);
    // A file size limit makes the write fail half way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 4096 bytes is far below the 200000 characters of text, so the write stops part way.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved = SaveReportRtf(&doc, path, &error);
    // The limit is put back before any check, so later writes in the process are not cut short.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(test::ReadBytes(path), "{\\rtf1 old}");
    // Only the original file remains, so the failed save leaves nothing else in the folder.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"old.RTF"});   // no temporary left
    // A closed report window saves nothing.
    EXPECT_FALSE(SaveReportRtf(nullptr, path, &error));
}

class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameState();
        dir = test::MakeTempDir("reports");
        // The dialog is expected to open in this folder.
        platform::SaveSetting(RegAppName, "Settings", "LastSaveFolder", dir);
        CurrentGame.DrawName = "Euro Millions";
        window = OpenReportWindow("Numbers Due To Appear");
        AddText(window->box(), GetTextLength(window->box()), "0", -1, 300, "Numbers due\r\n", 10);
        FinishReportWindow(window);
        window->SaveFile();
        dialog = SaveDialog();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        if (dialog)
            dialog->close();
        if (window)
            window->close();
    }
    QString dir;
    // QPointer members become null when their object is deleted, so TearDown skips windows that
    // are already gone.
    QPointer<FrmWheel> window;
    QPointer<FrmSave> dialog;
};

TEST_F(SaveDialogTest, ProposesTheNameAndSavesReadableRtf)
{
    EXPECT_EQ(dialog->folder(), dir);
    EXPECT_TRUE(dialog->nameText().startsWith("Euro Millions - Numbers Due To Appear - "));
    test::ScriptedMessages msgs;
    dialog->setNameText("report");
    ASSERT_TRUE(dialog->Save());
    EXPECT_EQ(msgs.texts, QStringList{"File Saved"});
    const test::RtfDoc back = test::ReadRtf(test::ReadBytes(dir + "/report.RTF"));
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(back.plainText(), "Numbers due\n");
    EXPECT_EQ(platform::GetSetting(RegAppName, "Settings", "LastSaveFolder"), dir);
}

TEST_F(SaveDialogTest, ReplacingAsksAndNoWritesNothing)
{
    // A file differing only in case counts as the same name.
    ASSERT_TRUE(test::WriteBytes(dir + "/REPORT.rtf", "old"));
    dialog->setFolder(dir);
    EXPECT_EQ(dialog->fileEntries(), QStringList{"REPORT.rtf"});
    dialog->setNameText("report");
    {
        test::ScriptedMessages no(platform::MsgResult::No);
        EXPECT_FALSE(dialog->Save());
        EXPECT_EQ(no.texts, QStringList{"File already exsists, do you wish to replace it?"});
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"REPORT.rtf"});
    test::ScriptedMessages yes(platform::MsgResult::Yes);
    ASSERT_TRUE(dialog->Save());
    // After Yes the folder holds only the new spelling, so the old file is replaced rather than
    // kept beside the new one.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"report.RTF"});
    EXPECT_NE(test::ReadBytes(dir + "/report.RTF"), "old");
}

TEST_F(SaveDialogTest, SaveFileRightAfterASaveOpensALiveDialog)
{
    test::ScriptedMessages msgs;
    dialog->setNameText("first");
    ASSERT_TRUE(dialog->Save());
    // The closed dialog waits for its deletion; asking again before the event loop runs
    // must not hand out that doomed dialog.
    window->SaveFile();
    QPointer<FrmSave> again = SaveDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    dialog = again;
}

TEST_F(SaveDialogTest, NameFollowsTheWindowBeingSaved)
{
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<FrmWheel> later = OpenReportWindow("Ball Report");
    FinishReportWindow(later);
    // The name must come from the window whose SaveFile was called, not from the newest report
    // window.
    window->SaveFile();   // the older window, after another report opened
    dialog = SaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->nameText().startsWith("Euro Millions - Numbers Due To Appear - ")) << dialog->nameText().toStdString();
    later->close();
}

TEST_F(SaveDialogTest, EmptyNameAndClosedWindowAreRefused)
{
    test::ScriptedMessages msgs;
    dialog->setNameText("");
    EXPECT_FALSE(dialog->Save());
    // Once the report window is gone, the dialog has nothing to save and must say so.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog->setNameText("gone");
    EXPECT_FALSE(dialog->Save());
    ASSERT_EQ(msgs.texts.size(), 2);
    EXPECT_EQ(msgs.texts[0], "Please enter a file name");
    EXPECT_TRUE(msgs.texts[1].startsWith("The file could not be saved"));
    EXPECT_FALSE(QFile::exists(dir + "/gone.RTF"));
}

} // namespace
} // namespace ixo
