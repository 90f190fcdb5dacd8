/*
 * Report windows: each FrmWheel shows a read-only QTextEdit whose document is the report,
 * registers itself in g_windows and may become ReportToSave. A report is made in order:
 * OpenReportWindow, write into box() (with setWriting(true) when the writer may yield), then
 * FinishReportWindow. A close asked for while writing is held and replayed afterwards. Placement
 * is read from and stored to the W keys of Settings, fitted to a screen both times. Print, Save
 * File and Copy send the box's contents to print_report, the save dialog and the clipboard.
 */
#include "core/twips.h"
#include "kit/frm_wheel.h"

#include "core/core_state.h"
#include "core/language.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "kit/frame_state.h"
#include "kit/frm_save.h"
#include "kit/print_report.h"
#include "kit/save_report.h"
#include "kit/report_images.h"
#include "kit/rtf_writer.h"
#include "kit/wheel_report.h"
#include "kit/window_utils.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextDocument>

namespace ixo {

// Reads null once that window is deleted.
QPointer<FrmWheel> ReportToSave;

namespace {

// QPointers, so entries of deleted windows read null; OpenReportWindows skips them.
QList<QPointer<FrmWheel>> g_windows;
// Empty means the real print dialog is used.
PrinterChooser g_printerChooser;

// Stored under Settings/WLeft, WTop, WWidth and WHeight.
const QString kPlacementPrefix = QStringLiteral("W");

// 1000, 1000, 8535 x 6555 twips: where a report window opens with nothing stored.
QRect DefaultPlacement()
{
    return QRect(TwipsToPixels(1000), TwipsToPixels(1000), TwipsToPixels(8535), TwipsToPixels(6555));
}

// A placement as stored (the frame's top left, the client size) fitted to a
// screen, as the frame's own placement is fitted.
QRect FittedPlacement(const QRect& stored, const QMargins& decoration)
{
    const QPoint frame(decoration.left(), decoration.top());
    // The stored point is the frame's corner, so the decoration offset is added to reach the
    // client area and removed afterwards. With margins left 8 and top 31, (100,100) is fitted as
    // (108,131) and returned as a corner again.
    const QRect client = FitPlacementOnScreen(stored.translated(frame), decoration);
    return client.translated(-frame);
}

} // namespace

FrmWheel::FrmWheel(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmWheel"));
    setWindowTitle(ReportTitle);

    auto* central = new QWidget(this);
    central->setAutoFillBackground(true);
    setCentralWidget(central);
    label1_ = new QLabel(QStringLiteral("Please Wait while loading"), central);
    QFont lf(QStringLiteral("Arial"));
    lf.setPointSizeF(9.75);
    label1_->setFont(lf);
    label1_->adjustSize();
    label1_->move(TwipsToPixels(570), TwipsToPixels(540));

    txtReport_ = new QTextEdit(central);
    txtReport_->setObjectName(QStringLiteral("TxtReport"));
    txtReport_->setReadOnly(true);
    txtReport_->setTextInteractionFlags(Qt::TextSelectableByMouse);   // no caret shown
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(8.25);
    txtReport_->document()->setDefaultFont(base);
    // Tab stops every 720 twips, converted to pixels.
    txtReport_->setTabStopDistance(720 / kTwipsPerPixel);
    txtReport_->setUndoRedoEnabled(false);

    QMenu* file = menuBar()->addMenu(QStringLiteral("Options"));
    file->setObjectName(QStringLiteral("MnuFile"));
    auto add = [&](const char* name, const char* caption, auto fn) {
        QAction* a = file->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        // The window is the context, so the action's connection ends with the window.
        connect(a, &QAction::triggered, this, fn);
    };
    add("MnuPrint", "Print", [this] { Print(); });
    add("MnuSave", "Save File", [this] { SaveFile(); });
    add("CTCBXLF", "Copy to Clipboard", [this] { CopyToClipboard(); });
    add("MnuExit", "Exit", [this] { close(); });

    // A stored placement off every screen or too small to use is fitted to a screen.
    QRect placement = StoredPlacement(RegAppName, kPlacementPrefix);
    // An empty rectangle (nothing stored, or zero width or height) takes the default placement.
    if (placement.isEmpty())
        placement = DefaultPlacement();
    placement = FittedPlacement(placement, DecorationMargins(this));
    move(placement.topLeft());
    resize(placement.size());
    // Appended last, so OpenReportWindows lists windows oldest first.
    g_windows.append(this);
}

FrmWheel::~FrmWheel()
{
    // Removes this window's entry, still non-null inside the destructor, and any entries of
    // windows already gone.
    g_windows.removeAll(QPointer<FrmWheel>(this));
    g_windows.removeAll(QPointer<FrmWheel>());
}

QTextDocument* FrmWheel::box() const { return txtReport_->document(); }

void FrmWheel::layoutBox()
{
    QWidget* c = centralWidget();
    // A window shorter than 920 twips leaves the box where it is.
    if (!c || height() * kTwipsPerPixel < 920)
        return;
    // A one-pixel inset on each side, never smaller than 1 by 1.
    txtReport_->setGeometry(1, 1, qMax(1, c->width() - 2), qMax(1, c->height() - 2));
}

void FrmWheel::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutBox();
}

void FrmWheel::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Framed now: the title bar too is kept on the screen.
    const QRect fitted = FitPlacementOnScreen(geometry(), DecorationMargins(this));
    if (fitted != geometry())
        setGeometry(fitted);
    layoutBox();
}

void FrmWheel::setBoxVisible(bool visible)
{
    if (visible) {
        // A right margin above zero (16000 twips from RunReportCommand) fixes the wrap width, so
        // lines wrap there whatever the window's width.
        const int margin = RightMarginTwips(box());
        if (margin > 0) {
            txtReport_->setLineWrapMode(QTextEdit::FixedPixelWidth);
            txtReport_->setLineWrapColumnOrWidth(TwipsToPixels(margin));
        } else {
            txtReport_->setLineWrapMode(QTextEdit::WidgetWidth);
        }
    }
    txtReport_->setVisible(visible);
}

void FrmWheel::setWriting(bool writing)
{
    writing_ = writing;
    if (!writing && closeRequested_) {
        closeRequested_ = false;
        // Queued, so the close runs once control is back in the event loop, not inside the code
        // that ended writing.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void FrmWheel::closeEvent(QCloseEvent* event)
{
    // The close is refused but remembered; setWriting(false) replays it.
    if (writing_) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    // A minimized window stores nothing. A maximized one stores its normal geometry, so the next
    // window does not open at full-screen size.
    if (!isMinimized()) {
        // Only a placement on a screen is kept for the next report window.
        const QMargins decoration = DecorationMargins(this);
        const QRect client = isMaximized() ? normalGeometry() : geometry();
        StorePlacement(RegAppName, kPlacementPrefix,
                       FittedPlacement(client.translated(-decoration.left(), -decoration.top()), decoration));
    }
    event->accept();
}

void FrmWheel::addToTxtBox(const WheelReportData& data)
{
    WheelReportData w = data;
    // An empty list in data falls back to this window's LstSorted.
    if (w.LstSorted.isEmpty())
        w.LstSorted = LstSorted;
    // Recorded before writing, so the save dialog and the PDF proposal name the report after this
    // wheel.
    LastWheelReport = {w.Wheel_tickets, w.Wheel_Pick, w.Wheel_Pool};
    setWriting(true);
    setBoxVisible(false);
    // The box stays hidden and writing stays set while the writer runs, so the waiting label shows
    // and a close waits.
    TrapStep([&] { WriteWheelReport(box(), w, ReportHeaderImages(), SmallBallImages()); });
    setBoxVisible(true);
    setWriting(false);
    txtReport_->moveCursor(QTextCursor::Start);
    txtReport_->verticalScrollBar()->setValue(0);
}

bool FrmWheel::Print(QPrinter* printer)
{
    // The test chooser when set, else a modal QPrintDialog; true only when it was accepted.
    const PrinterChooser chooser = g_printerChooser ? g_printerChooser : [this](QPrinter* target) {
        QPrintDialog dialog(target, this);
        dialog.setWindowTitle(QStringLiteral("Print"));
        return dialog.exec() == QDialog::Accepted;
    };
    return PrintReportText(BoxPlainText(box()), printer, chooser, ProposedPdfPath());
}

QString FrmWheel::ProposedPdfPath() const
{
    QString folder = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("LastSaveFolder"));
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = SaveFileName(ProposedSaveName(CurrentGame.DrawName, windowTitle(), LastWheelReport.tickets,
                                                 LastWheelReport.pick, LastWheelReport.pool, QDate::currentDate()));
    name.chop(4);   // ".RTF"
    // A proposal of "X.RTF" becomes "X.pdf" in LastSaveFolder, or in the home folder when that
    // folder is unset or missing.
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

PrinterChooser SetPrinterChooser(PrinterChooser chooser)
{
    // The old chooser is returned so a test can put it back.
    PrinterChooser old = std::move(g_printerChooser);
    g_printerChooser = std::move(chooser);
    return old;
}

void FrmWheel::SaveFile()
{
    // Remembered so the dialog saves this window even when another report opens later.
    ReportToSave = this;
    ShowSaveDialog();
}

void FrmWheel::CopyToClipboard()
{
    auto* mime = new QMimeData;
    mime->setText(BoxPlainText(box()));
    mime->setHtml(box()->toHtml());
    const QByteArray rtf = WriteRtf(box());
    // The same RTF bytes go under both MIME types, so a receiver looking for either finds them.
    mime->setData(QStringLiteral("text/rtf"), rtf);
    mime->setData(QStringLiteral("application/rtf"), rtf);
    // The clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(mime);
}

FrmWheel* OpenReportWindow(const QString& title, int rightMarginTwips)
{
    // Set before construction, because the constructor takes its caption from ReportTitle.
    ReportTitle = title;
    auto* w = new FrmWheel;
    // Shown before writing, so the waiting label is visible while the box is hidden.
    w->show();
    ClearBox(w->box());
    if (rightMarginTwips > 0)
        SetRightMargin(w->box(), rightMarginTwips);
    w->setBoxVisible(false);
    PasteImageListPicture(ReportHeaderImages(), 1, w->box());
    return w;
}

void FinishReportWindow(FrmWheel* window)
{
    // A QPointer whose window has closed arrives as null and does nothing.
    if (!window)
        return;
    window->setBoxVisible(true);
    window->setWriting(false);
    window->TxtReport()->moveCursor(QTextCursor::Start);
    window->TxtReport()->verticalScrollBar()->setValue(0);
}

FrmWheel* RunReportCommand(ReportCommand id)
{
    const ReportCommandInfo& info = ReportCommandOf(id);
    if (info.traced)
        TraceStep(QStringLiteral("MainWindow"), QString::fromLatin1(info.control) + QStringLiteral("_Click"));
    // Held in a QPointer, so FinishReportWindow receives null if the window is deleted by the time
    // it runs.
    QPointer<FrmWheel> w = OpenReportWindow(QString::fromUtf8(info.title), 16000);
    // Set before writing, so a close asked for while the writer yields waits for
    // FinishReportWindow.
    w->setWriting(true);
    TrapStep([&] { WriteCommandReport(id, w->box()); });
    FinishReportWindow(w);
    return w;
}

QList<FrmWheel*> OpenReportWindows()
{
    QList<FrmWheel*> out;
    for (const auto& p : g_windows)
        if (p)
            out << p.data();
    return out;
}

} // namespace ixo
