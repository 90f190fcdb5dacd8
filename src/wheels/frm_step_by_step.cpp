/*
 * A frameless tool window that pages through a WheelGuide. Forward and Back ask guide_ for a
 * GuideView, and the private show(GuideView) writes that view's runs into the read-only text box,
 * sets the step caption, enables or disables the two arrows and stores the view's picture on the
 * navigator label. A single instance is held in a function-local QPointer. ShowShared builds it
 * with delete-on-close when none exists, and closeEvent clears the pointer so the next call builds
 * a fresh guide. With no title bar, a press on the window body, the coloured strip or its title
 * starts a system move instead.
 */
#include "wheels/frm_step_by_step.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include "core/rich_text.h"
#include "core/twips.h"

namespace ixo {

namespace {

// The QPointer turns null by itself once the widget is destroyed, so callers never get a dangling
// guide.
QPointer<FrmStepByStep>& sharedGuide()
{
    static QPointer<FrmStepByStep> g;
    return g;
}

// Converts each of the four twips values to pixels separately, giving a pixel rectangle.
QRect Twips(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace

FrmStepByStep::FrmStepByStep(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("FrmStepByStep"));
    setWindowTitle(QStringLiteral("Making A Wheel Guide"));
    // The size is fixed before the strip is laid out, so width() below already returns the final
    // width.
    setFixedSize(TwipsToPixels(6555), TwipsToPixels(3375));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    strip_ = new QWidget(this);
    strip_->setGeometry(0, 0, width(), TwipsToPixels(435));
    strip_->setAutoFillBackground(true);
    QPalette sp = strip_->palette();
    sp.setColor(QPalette::Window, QColor(40, 90, 140));
    strip_->setPalette(sp);
    // The filter on the strip and on the title lets presses on them drag the window, as
    // eventFilter does.
    strip_->installEventFilter(this);

    title_ = new QLabel(QStringLiteral("Making A Wheel Guide"), strip_);
    QFont tf(QStringLiteral("Verdana"));
    tf.setPointSizeF(8.25);
    tf.setBold(true);
    title_->setFont(tf);
    title_->setStyleSheet(QStringLiteral("color: white"));
    title_->move(TwipsToPixels(180), TwipsToPixels(90));
    title_->adjustSize();
    title_->installEventFilter(this);

    auto* close = new QToolButton(strip_);
    close->setObjectName(QStringLiteral("Label6"));
    close->setText(QStringLiteral("Close"));
    close->setAutoRaise(true);
    close->setStyleSheet(QStringLiteral("color: white"));
    // clicked goes to QWidget::close, which runs closeEvent and so releases the shared pointer.
    close->setGeometry(Twips(5760, 60, 735, 315));
    connect(close, &QToolButton::clicked, this, &QWidget::close);

    rtb3_ = new QTextEdit(this);
    rtb3_->setObjectName(QStringLiteral("RTB3"));
    rtb3_->setReadOnly(true);
    rtb3_->setGeometry(Twips(90, 510, 6345, 2295));

    navigator_ = new QLabel(this);
    navigator_->setGeometry(Twips(4680, 2880, 1635, 400));
    navigator_->setFrameShape(QFrame::StyledPanel);
    back_ = new QToolButton(navigator_);
    back_->setObjectName(QStringLiteral("cmdwizardp1"));
    back_->setArrowType(Qt::LeftArrow);
    back_->setAutoRaise(true);
    // The navigator is split into three parts: the back arrow on the left 435 twips, the caption
    // in the middle 1635 - 870 = 765 twips, and the forward arrow starting at 1635 - 435 = 1200
    // twips.
    back_->setGeometry(0, 0, TwipsToPixels(435), navigator_->height());
    caption_ = new QLabel(QStringLiteral("Step 1"), navigator_);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setGeometry(TwipsToPixels(435), 0, TwipsToPixels(1635 - 870), navigator_->height());
    forward_ = new QToolButton(navigator_);
    forward_->setObjectName(QStringLiteral("cmdwizardp0"));
    forward_->setArrowType(Qt::RightArrow);
    forward_->setAutoRaise(true);
    forward_->setGeometry(TwipsToPixels(1635 - 435), 0, TwipsToPixels(435), navigator_->height());
    connect(back_, &QToolButton::clicked, this, &FrmStepByStep::Back);
    connect(forward_, &QToolButton::clicked, this, &FrmStepByStep::Forward);

    // Calls the member show(GuideView), which hides QWidget::show, to display the introduction
    // page.
    show(guide_.Introduction());
}

FrmStepByStep* FrmStepByStep::shared() { return sharedGuide(); }

FrmStepByStep* FrmStepByStep::ShowShared()
{
    QPointer<FrmStepByStep>& g = sharedGuide();
    if (!g) {
        g = new FrmStepByStep;
        g->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Qualified with QWidget because the member show(const GuideView&) hides the base show().
    g->QWidget::show();
    g->raise();
    g->activateWindow();
    return g;
}

void FrmStepByStep::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the event, so the pointer is cleared only when the close really
    // goes ahead and this window is the shared one.
    QWidget::closeEvent(event);
    // Closed, it only waits for its deletion: the next show builds a new guide.
    if (event->isAccepted() && sharedGuide() == this)
        sharedGuide() = nullptr;
}

void FrmStepByStep::Forward() { show(guide_.Forward()); }

void FrmStepByStep::Back() { show(guide_.Back()); }

void FrmStepByStep::show(const GuideView& view)
{
    // The old runs are cleared first and the cursor is moved to the start, so each page opens
    // scrolled to the top.
    ClearBox(rtb3_->document());
    WriteWheelRuns(rtb3_->document(), view.runs);
    rtb3_->moveCursor(QTextCursor::Start);
    // An empty caption leaves the previous step caption in place.
    if (!view.caption.isEmpty())
        caption_->setText(view.caption);
    back_->setEnabled(view.backEnabled);
    forward_->setEnabled(view.forwardEnabled);
    // The picture is only stored as the dynamic property "picture" on the navigator label.
    navigator_->setProperty("picture", view.picture);
}

void FrmStepByStep::mousePressEvent(QMouseEvent* event)
{
    // windowHandle() is null until the native window exists, so the move is skipped then.
    if (windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

bool FrmStepByStep::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == strip_ || watched == title_) && event->type() == QEvent::MouseButtonPress && windowHandle()) {
        windowHandle()->startSystemMove();
        // Returning true consumes the press, so the strip and the title do not also handle it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
