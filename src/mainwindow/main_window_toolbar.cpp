// The main window's page tabs and toolbar commands: website, direct edit,
// wheels, check for wins and the report panel's copy in a report window.
#include "mainwindow/main_window.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>

#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/ini.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/shell.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/win_check.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace ixo {

using namespace main_window_internal;

namespace {

// Copies rich text with its pictures (the picture resources travel along).
void CopyRichText(const QTextDocument* from, QTextDocument* to)
{
    // Inserting the fragment carries the text and formats. The image resources must still be
    // looked up in the source by name and added to the target.
    to->clear();
    QTextCursor cursor(to);
    cursor.insertFragment(QTextDocumentFragment(from));
    for (QTextBlock b = to->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QVariant res = from->resource(QTextDocument::ImageResource, QUrl(name));
            // Only names the source can resolve are copied; other pictures are left without a
            // resource.
            if (res.isValid())
                to->addResource(QTextDocument::ImageResource, QUrl(name), res);
        }
    }
}

} // namespace

// ---------------------------------------------------------------- tabs and toolbar

void MainWindow::Label2_Click(int index)
{
    Trace(QStringLiteral("Label2_Click(%1)").arg(index));
    // Only pages 0 to 2 exist; any other index is ignored.
    if (index < 0 || index > 2)
        return;
    pages_->setCurrentIndex(index);
    for (int i = 0; i < tabs_.size(); ++i) {
        // Blocked signals let the checks change without each tab reporting a toggle.
        QSignalBlocker b(tabs_[i]);
        tabs_[i]->setChecked(i == index);
    }
    if (index != 2)
        return;
    // The third page rereads the region, then selects the last draw and handles it as a list click
    // after pending events are processed. An empty file stops after the region.
    CurrentGame.Region = ReadIni(QStringLiteral("Game Information"), QStringLiteral("Region"), QString(),
                                 DataPaths.DataBasePath);
    if (DrawRowCount() == 0)
        return;
    SelectRow(DrawRowCount());
    ProcessEventsSafely();
    ListView1_Click();
}

int MainWindow::CurrentPage() const
{
    return pages_->currentIndex();
}

QString MainWindow::TabCaption(int index) const
{
    // An index out of range gives an empty caption.
    return index >= 0 && index < tabs_.size() ? tabs_[index]->text() : QString();
}

void MainWindow::Picture4_Click()
{
    Trace(QStringLiteral("Picture4_Click()"));
    const QString address = ReadIni(QStringLiteral("Game Information"), QStringLiteral("OfficialWebsite"),
                                    QString(), DataPaths.DataBasePath)
                                .trimmed();
    // Fewer than two characters count as no address.
    if (address.size() < 2) {
        platform::MsgBox(QStringLiteral("Ixo does not know the official website for this draw, please add "
                                        "the address in the database window before using this button"));
        return;
    }
    // Only web addresses are opened; an address without a scheme is taken as http.
    QUrl url(address, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Addresses that are not valid, have no host, or use a scheme other than http or https, such
    // as a mail scheme, are refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        platform::MsgBox(QStringLiteral("The official website address is not a web address:\r\n") + address,
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    if (!platform::OpenTarget(url.toString(), QString()))
        platform::MsgBox(QStringLiteral("No web browser could open ") + url.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
}

void MainWindow::Picture6_Click()
{
    Trace(QStringLiteral("Picture6_Click()"));
    Trace(QStringLiteral("lblbuttons_Click(1)"));
    ListView1_DblClick();
}

void MainWindow::Picture_Wheels_Click()
{
    Trace(QStringLiteral("Picture_Wheels_Click()"));
    // The button stays disabled while ShowWindow runs.
    pictureWheels_->setEnabled(false);
    if (Shell* frame = shell())
        frame->ShowWindow(FrameWindow::Frm_Wheels);
    pictureWheels_->setEnabled(true);
}

void MainWindow::Labscanwinners_Click()
{
    Trace(QStringLiteral("Labscanwinners_Click()"));
    labscanwinners_->setEnabled(false);
    // The guard re-enables the button on every return path below.
    struct Enable {
        QToolButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{labscanwinners_};

    bool ok = true;
    const QString last = platform::GetSetting(RegAppName, QStringLiteral("Settings"),
                                              QStringLiteral("LastSearchMain"), QString());
    QString typed = platform::InputBox(QStringLiteral("Please enter up to %1 numbers").arg(CurrentGame.Pick),
                                       QStringLiteral("Check for  winning numbers"), last, &ok);
    // A cancelled box clears the text, so the method returns silently at the empty check.
    if (!ok)
        typed.clear();
    const QString cleaned = CleanWinCheckInput(typed);
    if (cleaned.isEmpty())
        return;
    // Cleaned input shorter than three characters is refused with a message.
    if (cleaned.size() < 3) {
        platform::MsgBox(kWinCheckTooShort);
        return;
    }
    // The search is saved only after the checks pass, and it is offered as the default next time.
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("LastSearchMain"), cleaned);
    const QStringList items = WinCheckItems(cleaned);

    // An unreadable draw file ends the check silently.
    QFile file(DataPaths.DataBasePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = DrawFileLines(file.readAll());
    file.close();

    WinCheckGame game;
    game.pick = CurrentGame.Pick;
    game.pool = CurrentGame.Pool;
    game.bb1 = CurrentGame.BB1;
    game.bb2 = CurrentGame.BB2;
    game.region = CurrentGame.Region;
    game.drawName = CurrentGame.DrawName;
    const WinCheckResult result = ScanForWins(lines, items, game);
    // Only slots 1 to 20 are written; slot 0 is left as it was.
    for (int n = 1; n <= 20; ++n)
        WinCheckNumbers[n] = static_cast<int16_t>(result.hits[n]);
    WinCheckBonus1 = static_cast<int16_t>(result.bonus1);
    WinCheckBonus2 = static_cast<int16_t>(result.bonus2);

    // The QPointer becomes null if the window is deleted. Because writing yields, it is tested
    // again before the window is finished.
    QPointer<FrmWheel> window = OpenReportWindow(QStringLiteral("Check for Wins"));
    if (!window)
        return;
    window->setWriting(true);  // writing yields: a close waits for the end
    writeRuns(window->box(), WinCheckReportRuns(result, cleaned, game));
    if (window)
        FinishReportWindow(window);
}

void MainWindow::Cmd_Show_Report_Click()
{
    Trace(QStringLiteral("Cmd_Show_Report_Click()"));
    // The caption names the report the panel shows, whatever ran elsewhere since.
    const QString title = ReportTitle;
    if (!lastPanelReport_.isEmpty())
        ReportTitle = lastPanelReport_;
    auto* window = new FrmWheel();
    ReportTitle = title;
    // The window deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The box stays hidden while the rich text is copied into it.
    window->setBoxVisible(false);
    CopyRichText(rtb1_->document(), window->box());
    window->setBoxVisible(true);
    ProcessEventsSafely();
}

} // namespace ixo
