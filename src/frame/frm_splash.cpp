/*
 * Builds the frameless start window, runs the start-up steps and then either shows the window or
 * goes straight on to the main frame. The constructor places child widgets at fixed twip positions
 * and wires the three buttons to the click methods, while the banner and notice labels get their
 * clicks through eventFilter. Load must be called after construction: it sets the version text,
 * runs DoSe and both write tests, then reads the SplashScreen setting. A file-level QPointer lets
 * other code reach the live splash through frmSplash and reads null once the window is deleted.
 */
#include "core/number_text.h"
#include "core/twips.h"
#include "frame/frm_splash.h"

#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/run_flags.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "kit/report_images.h"
#include "frame/startup.h"
#include "core/rich_text.h"
#include "core/main_window_state.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace ixo {

namespace {
// QPointer clears itself when the splash is destroyed, so frmSplash() returns null after the
// window closes and deletes itself.
QPointer<FrmSplash> g_splash;

} // namespace

FrmSplash* frmSplash() { return g_splash; }

FrmSplash::FrmSplash(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
{
    g_splash = this;
    // Closing the window deletes it, which also clears g_splash.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Ixoran"));
    setStyleSheet(QStringLiteral("FrmSplash { background: rgb(212,208,200); }"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    // Sizes are given in twips and converted one by one; the panel sits inside the 8040 by 4080
    // twip window that Load sets.
    panel->setGeometry(TwipsToPixels(60), TwipsToPixels(30), TwipsToPixels(7845), TwipsToPixels(3915));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    banner_ = new QLabel(panel);
    banner_->setObjectName(QStringLiteral("Picture2"));
    banner_->setGeometry(TwipsToPixels(150), TwipsToPixels(150), TwipsToPixels(7425), TwipsToPixels(1275));
    // The banner is drawn when the splash is first shown (most starts skip it).
    banner_->setAlignment(Qt::AlignCenter);
    banner_->installEventFilter(this);

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    auto* notice = new QLabel(QStringLiteral("Ixoran, lottery statistics for players. Click here to visit our web site."),
                              panel);
    notice->setFont(bold);
    notice->move(TwipsToPixels(330), TwipsToPixels(1620));
    notice->adjustSize();
    notice->setCursor(Qt::PointingHandCursor);
    notice->installEventFilter(this);
    notice->setObjectName(QStringLiteral("LabNotice"));

    version_ = new QLabel(panel);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setFont(bold);
    version_->setAlignment(Qt::AlignRight);
    // The pixel adjustments after conversion widen the label by 60 px to the left while keeping
    // its right edge at TwipsToPixels(5550) + TwipsToPixels(2040), and move it 16 px down with 4
    // px more height.
    version_->setGeometry(TwipsToPixels(5550) - 60, TwipsToPixels(1620) + 16, TwipsToPixels(2040) + 60, TwipsToPixels(210) + 4);

    auto* help = new QPushButton(QStringLiteral("Help"), panel);
    help->setObjectName(QStringLiteral("LabHelp"));
    help->setGeometry(TwipsToPixels(330), TwipsToPixels(3330), TwipsToPixels(1395), TwipsToPixels(375));
    connect(help, &QPushButton::clicked, this, [this] { LabHelp_Click(); });
    auto* enter = new QPushButton(QStringLiteral("Enter"), panel);
    enter->setObjectName(QStringLiteral("CmdEnter"));
    enter->setGeometry(TwipsToPixels(6150), TwipsToPixels(3330), TwipsToPixels(1455), TwipsToPixels(375));
    connect(enter, &QPushButton::clicked, this, [this] { CmdEnter_Click(); });
    // The close glyph belongs to the window, not the white panel; plain close() leaves without
    // entering the program.
    auto* closer = new QPushButton(QStringLiteral("X"), this);
    closer->setObjectName(QStringLiteral("Picture_Close"));
    closer->setFlat(true);
    closer->setGeometry(TwipsToPixels(7290), TwipsToPixels(90), TwipsToPixels(420), TwipsToPixels(335));
    connect(closer, &QPushButton::clicked, this, [this] { close(); });
}

QString FrmSplash::versionText() const { return version_->text(); }

bool FrmSplash::Load()
{
    SetColorPallette();
    DrawsReloadPending = true;
    version_->setText(VersionText() + QStringLiteral(" - Build id 01"));
    DoSe();
    PopulateRecents();
    // Both tests run before either result is checked, so WriteTestMessage can name both stores;
    // each returns -1 when it passes.
    const bool registryOk = CanIxoWriteToRegistry() == -1;
    const bool iniOk = CanIxoWriteToINIs() == -1;
    if (!registryOk || !iniOk) {
        platform::MsgBox(WriteTestMessage(registryOk, iniOk), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        // Returning false tells the caller the program must end; close() deletes the splash.
        close();
        return false;
    }
    // An absent setting reads as "True", so by default the splash is never shown and the main
    // frame opens at once.
    const QString splash = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("SplashScreen"),
                                                QStringLiteral("True"));
    if (TextReadsTrue(splash)) {
        CmdEnter_Click();
        return true;
    }
    // Only reached when the setting reads false: the window is sized, centred in the primary
    // screen's available area when a primary screen exists, and shown.
    resize(TwipsToPixels(8040), TwipsToPixels(4080));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    return true;
}

void FrmSplash::CmdEnter_Click()
{
    IXO_TRACE("frmSplash", "CmdEnter_Click()");
    // The frame has no parent, so it is not deleted with the splash; it is shown before its Load
    // runs.
    auto* frame = new FrmMain;
    frame->show();
    frame->Load();
    close();
}

void FrmSplash::LabHelp_Click() { ShowContactForm(); }

void FrmSplash::NoticeClick() { OpenEndpointAddress(EndpointTable[EndpointTableRecord::SplashLinkAddress]); }

void FrmSplash::Picture2_DblClick()
{
    IXO_TRACE("frmSplash", "Picture2_DblClick()");
    // Double-clicks 1 to 10 only count; the 11th and each later one repeats the message, turns
    // error trapping off, sets DebugMode and logs the data paths again. Nothing here resets the
    // count.
    ++dblClickCount_;
    if (dblClickCount_ <= 10)
        return;
    platform::MsgBox(QStringLiteral("Ixo is now in debug mode, Ixo will run slow while in debug mode\r\n"
                                    "Simple restart Ixo to get out of debug mode"));
    ErrorTrapping = false;
    DebugMode = true;
    TraceLog(QStringLiteral("Draws_WorkingPath"), DataPaths.Draws_WorkingPath);
    TraceLog(QStringLiteral("DrawSettingsPath"), DataPaths.DrawSettingsPath);
    TraceLog(QStringLiteral("WheelsPath"), DataPaths.WheelsPath);
    TraceLog(QStringLiteral("Wheels_HLP"), DataPaths.Wheels_HLP);
    TraceLog(QStringLiteral("MainWindow_HLP"), DataPaths.MainWindow_HLP);
    TraceLog(QStringLiteral("DrawFileName"), DataPaths.DrawFileName);
    TraceLog(QStringLiteral("DataBasePath"), DataPaths.DataBasePath);
}

void FrmSplash::showEvent(QShowEvent* event)
{
    if (banner_->pixmap().isNull())
        banner_->setPixmap(QPixmap::fromImage(ReportHeaderImages().picture(1).scaled(
            banner_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    QWidget::showEvent(event);
}

bool FrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // The banner is matched by pointer and the notice by object name; returning true consumes the
    // event so the label itself never sees it.
    if (watched == banner_ && event->type() == QEvent::MouseButtonDblClick) {
        Picture2_DblClick();
        return true;
    }
    // The link opens on button release, not press.
    if (watched->objectName() == QLatin1String("LabNotice") && event->type() == QEvent::MouseButtonRelease) {
        NoticeClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
