#include "manager_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

#include "core/ini.h"
#include "frame/frm_main.h"
#include "mainwindow/main_window.h"
#include "manager/database_window.h"
#include "manager/draw_files.h"
#include "database/draw_loader.h"
#include "platform/shell.h"

namespace ixo::manager {
namespace {

using test::DrawFileBytes;
using test::GameHeader;

// Saves a picture of the window when IXO_SHOT_DIR names a folder (to look at it).
void Shot(QWidget& w, const char* name)
{
    const QString dir = qEnvironmentVariable("IXO_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + "/" + name + ".png");
}

// A mouse click (press and release) on the entry of fileName, as the user makes it.
void ClickEntry(QListWidget* list, const QString& fileName)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() != fileName)
            continue;
        QWidget* port = list->viewport();
        const QPointF at = list->visualItemRect(list->item(i)).center();
        const QPointF global = port->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(port, &release);
        QCoreApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "not listed: " << fileName.toStdString();
}

// Lets every posted layout request and resize run.
void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The input controls shown on the window's current page (a box's own editor aside).
QList<QWidget*> ShownControls(const DataBaseWindow& w)
{
    QList<QWidget*> out;
    for (QWidget* c : w.pages()->currentWidget()->findChildren<QWidget*>())
        if (c->isVisible() && !qobject_cast<QComboBox*>(c->parentWidget()) &&
            (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)))
            out << c;
    return out;
}

// A control is in reach when it shows whole, at least at its smallest size, inside
// every widget around it up to window, once the scroll bars of any scroll area it
// lies in are moved to it.
bool InReach(QWidget* control, const QWidget* window)
{
    for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            const QPoint at = control->mapTo(scroll->widget(), QPoint(0, 0));
            scroll->horizontalScrollBar()->setValue(at.x());
            scroll->verticalScrollBar()->setValue(at.y());
            break;
        }
    Settle();
    if (control->width() < control->minimumSizeHint().width() ||
        control->height() < control->minimumSizeHint().height())
        return false;
    for (const QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (!p->rect().contains(QRect(control->mapTo(p, QPoint(0, 0)), control->size())))
            return false;
        if (p == window)
            break;
    }
    return true;
}

class DrawFiles : public test::ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        writeDraw("511.ixodb", DrawFileBytes(GameHeader("511", "Euro Millions", "United Kingdom"),
                                             {"01 02 03 04 05 01 02 02/01/09 Fri", "06 07 08 09 10 03 04 09/01/09 Fri"}));
        // Lotto: irregular stored values that a selection must not write back.
        writeDraw("510.ixodb", DrawFileBytes({"ID=510", "Name=Lotto", "Region=United Kingdom", "Pick=6", "Pool=49",
                                              "DateFormat=DD/MM/YYYY"},
                                             {"01 02 03 04 05 06 07 01/01/20 Wed"}));
        QStringList thunder;
        for (int d = 1; d <= 28; ++d)
            thunder << QStringLiteral("%1 %2 %3 %4 %5 01 02 %6/02/20 Sat")
                           .arg(d % 9 + 1, 2, 10, QChar('0')).arg(d % 9 + 11).arg(d % 9 + 21).arg(d % 9 + 30)
                           .arg(39).arg(d, 2, 10, QChar('0'));
        writeDraw("512.ixodb", DrawFileBytes(GameHeader("512", "Thunderball", "United Kingdom", 5, 39), thunder));
        writeDraw("noheader.ixodb", QByteArray("[Draw Start]\r\n01 02 03\r\n"));
        writeDraw("900_1.ixodbc", DrawFileBytes(GameHeader("511", "Euro Millions", "United Kingdom") << "Custom=1",
                                                {"01 02 03 04 05 01 02 02/01/09 Fri"}));
        platform::SaveSetting(RegAppName, "DataBase", "DrawFileName", "511.ixodb");
        GetINIDetails();
    }
};

TEST_F(DrawFiles, ListingReadsHeadersInFileOrderAndFindsTheActiveFile)
{
    const auto entries = ListDrawFiles(db, DrawFileKind::Default);
    QStringList names, labels;
    for (const auto& e : entries) {
        names << e.fileName;
        labels << e.label();
    }
    EXPECT_EQ(names, QStringList({"510.ixodb", "511.ixodb", "512.ixodb", "noheader.ixodb"}));
    EXPECT_EQ(labels, QStringList({"United Kingdom Lotto", "United Kingdom Euro Millions",
                                   "United Kingdom Thunderball", ""}));
    EXPECT_EQ(ActiveEntryIndex(entries, "511.ixodb", "511"), 1);
    // Not listed by name: the ID decides, in any case and with blanks.
    EXPECT_EQ(ActiveEntryIndex(entries, "gone.ixodb", " 512 "), 2);
    EXPECT_EQ(ActiveEntryIndex(entries, "gone.ixodb", "999"), -1);
    // An empty label shows the file name; equal labels show their file names.
    const auto custom = ListDrawFiles(db, DrawFileKind::Custom);
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].label(), "United Kingdom Euro Millions 1");
    std::vector<DrawFileEntry> twins = {entries[1], entries[1], entries[3]};
    twins[1].fileName = "other.ixodb";
    EXPECT_EQ(DisplayLines(twins), QStringList({"United Kingdom Euro Millions (511.ixodb)",
                                                "United Kingdom Euro Millions (other.ixodb)", "noheader.ixodb"}));
}

TEST_F(DrawFiles, OpeningAndSelectingEveryLineWritesNothing)
{
    const auto before = snapshot();
    {
        DataBaseWindow w;
        w.show();
        EXPECT_EQ(w.SelectedFileName(), "511.ixodb");
        for (int i = 0; i < w.list()->count(); ++i)
            w.list()->setCurrentRow(i);
        w.ShowCustomDraws(true);
        EXPECT_EQ(w.list()->count(), 1);
        w.list()->setCurrentRow(0);
        w.close();
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DrawFiles, DeleteRefusesTheDefaultActiveUnsafeAndEmptyNames)
{
    EXPECT_TRUE(DeleteRefusal("511.ixodb", "512.ixodb").contains("You can delete any file but the Euro Millions"));
    EXPECT_TRUE(DeleteRefusal("512.ixodb", "512.ixodb").startsWith("This is the active database"));
    EXPECT_EQ(DeleteRefusal("", "511.ixodb"), "Please select a database from the list to delete.");
    EXPECT_FALSE(DeleteRefusal("../Settings/DrawSettings.ini", "511.ixodb").isEmpty());
    EXPECT_EQ(DeleteRefusal("512.ixodb", "511.ixodb"), "");
    EXPECT_FALSE(DeleteDrawFile(db, "../Settings/DrawSettings.ini"));
    EXPECT_TRUE(QFile::exists(root + "Settings/DrawSettings.ini"));

    test::ScriptedMessages answers(platform::MsgResult::Yes);
    DataBaseWindow w;
    ASSERT_TRUE(w.SelectFile("512.ixodb"));
    w.DeleteDraw();
    EXPECT_FALSE(QFile::exists(db + "512.ixodb"));
    EXPECT_FALSE(w.SelectFile("512.ixodb"));
    ASSERT_TRUE(w.SelectFile("511.ixodb"));   // the active file stays
    w.DeleteDraw();
    EXPECT_TRUE(QFile::exists(db + "511.ixodb"));
}

TEST_F(DrawFiles, SiteAddressOpensOnlyWebAddresses)
{
    EXPECT_EQ(SiteAddress("https://example.org/x"), "https://example.org/x");
    EXPECT_EQ(SiteAddress(" http://a.b "), "http://a.b");
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "http:/", "short"})
        EXPECT_EQ(SiteAddress(bad), "") << bad;
}

TEST_F(DrawFiles, LoadDrawSwitchesTheGameAndTheMainWindowReloads)
{
    Recents = {"A.ixodb", "512.ixodb", "B.ixodb", "C.ixodb", "D.ixodb", "E.ixodb"};
    FrmMain frame;
    frame.show();
    frame.ShowWindow(FrameWindow::MainWindow);
    frame.action("MnuDatabasewindow")->trigger();   // closes the main window
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.loadedWindow(FrameWindow::MainWindow), nullptr);
    auto* w = qobject_cast<DataBaseWindow*>(frame.ShowWindow(FrameWindow::DataBaseWindow));
    ASSERT_NE(w, nullptr);
    // Click 1: the line; click 2: Load Draw (a double-click does both).
    ASSERT_TRUE(w->SelectFile("512.ixodb"));
    ASSERT_TRUE(w->LoadDraw(false));
    EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "512.ixodb");
    EXPECT_EQ(DataPaths.DrawFileName, "512.ixodb");
    EXPECT_EQ(CurrentGame.DrawName, "Thunderball");
    EXPECT_EQ(CurrentGame.Pool, 39);
    EXPECT_EQ(CurrentGameRecord.GameName, "Thunderball");
    // The choice moves to the front and no entry is lost.
    EXPECT_EQ(Recents, (RecentSlots{"512.ixodb", "A.ixodb", "B.ixodb", "C.ixodb", "D.ixodb", "E.ixodb"}));
    EXPECT_EQ(platform::GetSetting(RegAppName, "Recents", "6"), "E.ixodb");
    EXPECT_EQ(frame.windowTitle(), "Ixoran United Kingdom Thunderball");
    EXPECT_FALSE(w->isVisible());
    auto* main = qobject_cast<MainWindow*>(frame.loadedWindow(FrameWindow::MainWindow));
    ASSERT_NE(main, nullptr);
    for (int i = 0; i < 20 && main->DrawRowCount() == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(main->DrawRowCount(), 28) << messages.texts.join("|").toStdString();
    // The window comes back with the new active line.
    frame.ShowWindow(FrameWindow::DataBaseWindow);
    EXPECT_EQ(w->SelectedFileName(), "512.ixodb");
}

TEST_F(DrawFiles, ASettingsSaveOfTheActiveGameRenamesItEverywhere)
{
    FrmMain frame;
    frame.show();
    QWidget* sorted = frame.ShowWindow(FrameWindow::SortedWindow);
    ASSERT_NE(sorted, nullptr);
    auto* w = qobject_cast<DataBaseWindow*>(frame.ShowWindow(FrameWindow::DataBaseWindow));
    ASSERT_NE(w, nullptr);
    QLabel* loaded = nullptr;
    for (QGroupBox* box : w->findChildren<QGroupBox*>())
        if (box->title() == "Currently Loaded Draw")
            loaded = box->findChildren<QLabel*>().value(0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(w->SelectedFileName(), "511.ixodb");
    const QByteArray stored = test::ReadBytes(db + "511.ixodb");

    // A blank name is refused, naming the box: nothing written, nothing renamed.
    w->EditOrSave();
    w->nameEdit()->setText("  ");
    messages.texts.clear();
    w->EditOrSave();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Name may not be empty")) << messages.texts[0].toStdString();
    EXPECT_TRUE(w->Editing());
    EXPECT_EQ(test::ReadBytes(db + "511.ixodb"), stored);
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions");

    w->nameEdit()->setText("Euro Millions Plus");
    messages.texts.clear();
    w->EditOrSave();
    EXPECT_EQ(messages.texts, QStringList{"Save Completed"});
    EXPECT_EQ(CurrentGame.DrawName, "Euro Millions Plus");
    EXPECT_EQ(frame.windowTitle(), "Ixoran United Kingdom Euro Millions Plus");
    EXPECT_EQ(loaded->text(), "United Kingdom Euro Millions Plus");
    EXPECT_EQ(sorted->windowTitle(), "Sorted Draws Euro Millions Plus");
    Shot(frame, "renamed_game");
}

// A game the catalogue has no record of: the panel shows the header's region,
// and a save of a new name keeps it.
TEST_F(DrawFiles, EditSettingsWithoutARecordKeepsTheHeaderRegion)
{
    writeDraw("703.ixodb", test::DrawFileBytes({"ID=703", "Name=Lotto", "Region=Germany", "Pick=6", "Pool=49", "BB1=0",
                                                "BB2=0", "DateFormat=DD/MM/YY"},
                                               {"01 02 03 04 05 06 01/01/20 Wed"}));
    test::ScriptedMessages messages;
    DataBaseWindow w;
    w.resize(830, 610);
    w.show();
    ASSERT_TRUE(w.SelectFile("703.ixodb"));
    EXPECT_EQ(w.noteLabel()->text(),
              "The game catalogue has no record for draw ID 703: a save stores the draw file's header only.");
    w.EditOrSave();
    ASSERT_TRUE(w.Editing());
    EXPECT_EQ(w.PanelForm().regionName, "Germany");
    Shot(w, "database_panel_no_record");
    w.nameEdit()->setText("Lotto 6 aus 49");
    w.EditOrSave();
    ASSERT_FALSE(w.Editing()) << messages.texts.join("|").toStdString();
    const IniSnapshot head = IniSnapshot::Load(db + "703.ixodb");
    EXPECT_EQ(head.value("Game Information", "Name"), "Lotto 6 aus 49");
    EXPECT_EQ(head.value("Game Information", "Region"), "Germany");
}

// A catalogue saved as UTF-16: the status line and the save name it as the
// cause, and the catalogue stays as it is.
TEST_F(DrawFiles, ACatalogueThatIsNotTextIsTheStatusLineAndTheSavesCause)
{
    const QByteArray utf16 = test::Utf16Bytes(test::ReadBytes(DataPaths.DrawSettingsPath));
    ASSERT_TRUE(test::WriteBytes(DataPaths.DrawSettingsPath, utf16));
    DataBaseWindow w;
    ASSERT_TRUE(w.SelectFile("512.ixodb"));
    const QString notText = "The game catalogue " + DataPaths.DrawSettingsPath +
                            " is not saved as plain text (it is saved as UTF-16)";
    EXPECT_TRUE(w.noteLabel()->text().startsWith(notText + ", so its record for draw ID 512 cannot be read"))
        << w.noteLabel()->text().toStdString();
    EXPECT_FALSE(w.noteLabel()->text().contains("has no record")) << w.noteLabel()->text().toStdString();
    w.EditOrSave();
    w.nameEdit()->setText("Thunderball Plus");
    messages.texts.clear();
    w.EditOrSave();
    EXPECT_FALSE(w.Editing());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("The draw file was saved, but the game catalogue could not be written.\r\n" +
                                             notText))
        << messages.texts[0].toStdString();
    EXPECT_EQ(ReadIni("Game Information", "Name", {}, db + "512.ixodb"), "Thunderball Plus");
    EXPECT_TRUE(test::ReadBytes(DataPaths.DrawSettingsPath) == utf16);
}

TEST_F(DrawFiles, LoadDrawAsksAndRefuses)
{
    test::ScriptedMessages answers(platform::MsgResult::No);
    DataBaseWindow w;
    w.list()->setCurrentRow(-1);
    w.list()->clearSelection();
    EXPECT_FALSE(w.LoadDraw());
    ASSERT_TRUE(w.SelectFile("510.ixodb"));
    EXPECT_FALSE(w.LoadDraw());   // "No" at the question
    ASSERT_TRUE(w.SelectFile("511.ixodb"));
    EXPECT_FALSE(w.LoadDraw());   // the active file: asks to re-load, "No"
    EXPECT_EQ(answers.texts, QStringList({
        "Please select a database from the database list.",
        "This will change Ixo's database file to United Kingdom Lotto, are you sure?.",
        "This is the active database, it is already loaded, do you want Ixo to re-load it?"}));
    EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb");
    EXPECT_EQ(Recents, RecentSlots{});
}

// A file a load refuses: the status line gives the advice the refusal gives, the
// summary shows no game, and Load Draw names the refusal at once, with no
// question and nothing switched.
TEST_F(DrawFiles, LoadDrawOfAFileTheWindowCannotLoadSaysWhyAtOnce)
{
    QByteArray pick6C = test::ReadBytes(db + "510.ixodb");
    pick6C.replace("Pick=6", "Pick=6C");
    writeDraw("701_bad.ixodb", pick6C);
    QByteArray tabMarker = test::ReadBytes(db + "510.ixodb");
    tabMarker.replace("[Draw Start]", "[Draw Start]\t");
    writeDraw("702_tab.ixodb", tabMarker);
    QByteArray bare = test::ReadBytes(db + "510.ixodb");  // draws alone: no header, no marker
    bare = bare.mid(bare.indexOf('\n', bare.indexOf("[Draw Start]")) + 1);
    writeDraw("703_bare.ixodb", bare);
    test::ScriptedMessages answers(platform::MsgResult::Yes);
    DataBaseWindow w;
    for (const char* name : {"701_bad.ixodb", "702_tab.ixodb", "703_bare.ixodb"}) {
        SCOPED_TRACE(name);
        answers.texts.clear();
        ASSERT_TRUE(w.SelectFile(name));
        EXPECT_TRUE(w.summary()->toPlainText().contains("Draw Pick \t\tnone: the file cannot be loaded"))
            << w.summary()->toPlainText().toStdString();
        // Nor the prizes and odds of the game the catalogue holds for its ID.
        EXPECT_FALSE(w.summary()->toPlainText().contains(QChar::ObjectReplacementCharacter));
        EXPECT_TRUE(w.summary()->toPlainText().contains(QRegularExpression("Odds of Prize \\s*Ixo Draw ID")))
            << w.summary()->toPlainText().toStdString();
        EXPECT_FALSE(w.LoadDraw());
        EXPECT_EQ(answers.texts, QStringList{DrawFileRefusalText(db + name)});
        EXPECT_EQ(platform::GetSetting(RegAppName, "DataBase", "DrawFileName"), "511.ixodb");
        EXPECT_EQ(Recents, RecentSlots{});
    }
    // The status line speaks of the missing marker, not of a header before it.
    EXPECT_TRUE(DrawFileRefusalText(db + "703_bare.ixodb").contains("Add the line [Draw Start]"));
    EXPECT_TRUE(w.noteLabel()->text().startsWith("No line of this draw file reads exactly [Draw Start]"))
        << w.noteLabel()->text().toStdString();
    EXPECT_FALSE(w.noteLabel()->text().contains("Edit Settings")) << w.noteLabel()->text().toStdString();
    ASSERT_TRUE(w.SelectFile("701_bad.ixodb"));
    EXPECT_TRUE(w.noteLabel()->text().endsWith(HeaderKeyAdviceText())) << w.noteLabel()->text().toStdString();
    EXPECT_TRUE(DrawFileRefusalText(db + "701_bad.ixodb").endsWith(HeaderKeyAdviceText()));
    EXPECT_TRUE(HeaderKeyAdviceText().contains("Edit Settings"));
    EXPECT_TRUE(HeaderKeyAdviceText().contains("text editor"));
}

TEST_F(DrawFiles, EveryClickOnAnEntryShowsItsSummary)
{
    DataBaseWindow w;
    w.resize(830, 610);
    w.show();
    ASSERT_EQ(w.SelectedFileName(), "511.ixodb");
    ClickEntry(w.list(), "510.ixodb");
    EXPECT_EQ(w.SelectedFileName(), "510.ixodb");
    EXPECT_EQ(w.LoadedForm().name, "Lotto");
    EXPECT_TRUE(w.summary()->toPlainText().contains("Lotto"));
    ClickEntry(w.list(), "512.ixodb");
    EXPECT_EQ(w.LoadedForm().name, "Thunderball");
    Shot(w, "database_summary");

    // A click on the entry already selected ends an edit and shows the summary again.
    w.EditOrSave();
    ASSERT_TRUE(w.Editing());
    ClickEntry(w.list(), "512.ixodb");
    EXPECT_FALSE(w.Editing());
    EXPECT_EQ(w.pages()->currentWidget(), w.summary());

    // The availability box is filled and saved like the others but never shown.
    auto* compatible = w.findChild<QComboBox*>("CmbCompatible");
    ASSERT_NE(compatible, nullptr);
    EXPECT_EQ(compatible->currentText(), "Y");
    w.EditOrSave();
    EXPECT_TRUE(compatible->isHidden());
    for (QLabel* label : w.findChildren<QLabel*>()) {
        if (label->text() == "Ixo Compatible") {
            EXPECT_TRUE(label->isHidden());
        }
    }
    EXPECT_EQ(w.PanelForm().compatible, "Y");
    Shot(w, "database_panel");
}

TEST_F(DrawFiles, EditSettingsKeepsEveryControlInReachAtTheSmallestWindowSize)
{
    // A game the catalogue does not list has a short form: one prize row.
    writeDraw("999.ixodb", DrawFileBytes({"ID=999", "Name=Unlisted Lotto", "Region=Nowhere", "Pick=7", "Pool=49"},
                                         {"01 02 03 04 05 06 07 01/01/20 Wed"}));
    QMdiArea frame;   // the frame's area at the size a first start gives it
    frame.resize(875, 690);
    frame.show();
    auto* w = new DataBaseWindow;
    QMdiSubWindow* sub = frame.addSubWindow(w);
    sub->show();
    Settle();

    // At the size it opens at, Euro Millions's form shows whole, with no scroll bar.
    ASSERT_EQ(w->SelectedFileName(), "511.ixodb");
    w->EditOrSave();
    Settle();
    const QList<QWidget*> opened = ShownControls(*w);
    ASSERT_GE(opened.size(), 30);   // the fields and the ticks of Hit 5 to Hit 0 under MB, BB1 and BB2
    for (QWidget* c : opened)
        EXPECT_TRUE(InReach(c, sub)) << c->metaObject()->className() << " " << c->objectName().toStdString();
    for (QScrollBar* bar : w->pages()->currentWidget()->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible());
    Shot(*sub, "database_edit_opened");

    // Made as small as it allows (where a drag of its corner stops) on the short form,
    // then the settings of Euro Millions: every field and tick can still be reached.
    ASSERT_TRUE(w->SelectFile("999.ixodb"));
    w->EditOrSave();
    Settle();
    sub->resize(sub->minimumSizeHint());
    Settle();
    ASSERT_TRUE(w->SelectFile("511.ixodb"));
    w->EditOrSave();
    Settle();
    const QList<QWidget*> small = ShownControls(*w);
    EXPECT_EQ(small.size(), opened.size());
    for (QWidget* c : small)
        EXPECT_TRUE(InReach(c, sub)) << c->metaObject()->className() << " " << c->objectName().toStdString();
    Shot(*sub, "database_edit_smallest");
}

TEST_F(DrawFiles, AMissingBonusKeyIsNoBonusBallWhenShownLoadedAndWritten)
{
    // 510.ixodb, Lotto 6/49, has no BB1 and no BB2.
    DataBaseWindow w;
    ASSERT_TRUE(w.SelectFile("510.ixodb"));
    EXPECT_EQ(w.LoadedForm().bonusBalls, "0");
    ASSERT_TRUE(w.LoadDraw(false));
    EXPECT_EQ(CurrentGame.DrawName, "Lotto");
    EXPECT_EQ(CurrentGame.BB1, 0);
    EXPECT_EQ(CurrentGame.BB2, 0);
    const IniSnapshot head = IniSnapshot::Load(db + "510.ixodb");
    EXPECT_EQ(head.value("Game Information", "BB1"), "0");
    EXPECT_EQ(head.value("Game Information", "BB2"), "0");
    EXPECT_EQ(ReadDrawSettings(db + "510.ixodb", DataPaths.DrawSettingsPath).bonusBalls, "0");
}

TEST_F(DrawFiles, ViewFileOpensWithTheDesktopOrSaysItCannot)
{
    QList<QUrl> opened;
    bool desktopTakes = true;
    platform::SetUrlOpener([&](const QUrl& u) {
        opened << u;
        return desktopTakes;
    });
    DataBaseWindow w;
    ASSERT_TRUE(w.SelectFile("512.ixodb"));
    w.ViewFile();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(db + "512.ixodb")});
    EXPECT_TRUE(messages.texts.isEmpty());
    desktopTakes = false;
    w.ViewFile();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("The file could not be opened")) << messages.texts[0].toStdString();
    platform::SetUrlOpener({});
}

} // namespace
} // namespace ixo::manager
