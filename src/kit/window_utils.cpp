/*
 * Tracks, restyles, moves, fades, fits and closes the program's windows. TrackWindowOrder installs
 * one application-wide event filter that stamps each top-level window with a serial number at its
 * first show, and CloseAll sorts by those stamps to close the newest window first. FitOnScreen,
 * FitPlacementOnScreen, DecorationMargins, StoredPlacement and StorePlacement work together to
 * restore a window's client rectangle from twips in the settings store and keep it, with its
 * frame, on a screen. KeepToListEntries limits an editable combo box to its list by pairing a
 * private validator with an edit-finished handler, and marks the box with a property so a second
 * call adds nothing.
 */
#include "kit/window_utils.h"

#include "core/run_flags.h"
#include "core/twips.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QValidator>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ixo {
namespace {
// Last serial handed out; it only grows, so a larger stamp always means a later first show.
qint64 g_serial = 0;
constexpr char kSerialProp[] = "ixoOpenSerial";

class OrderTracker : public QObject {
public:
    using QObject::QObject;
    // Sees the events of every object in the application. A window gets a stamp only once, so
    // hiding and showing it again keeps its first place. Returning false lets every event go on to
    // its target.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && !w->property(kSerialProp).isValid())
                w->setProperty(kSerialProp, ++g_serial);
        }
        return false;
    }
};
// A QPointer, so TrackWindowOrder can tell whether the filter already exists and installs it only
// once.
QPointer<OrderTracker> g_tracker;
} // namespace

void TrackWindowOrder()
{
    // Without a running application there is nothing to filter, and nothing is installed.
    if (!g_tracker && qApp)
        qApp->installEventFilter(g_tracker = new OrderTracker(qApp));
}

void DoFocus(QWidget* box, uint32_t backColour, int16_t appearance)
{
    if (!box)
        return;
    if (auto* frame = qobject_cast<QFrame*>(box))
        frame->setFrameShadow(appearance == 0 ? QFrame::Plain : QFrame::Sunken);
    // The dynamic property records the flat look for style sheets or code that ask for it,
    // including on widgets that are not frames.
    box->setProperty("ixoFlat", appearance == 0);
    QPalette pal = box->palette();
    // backColour holds red in the low byte, then green, then blue: for example 65280 (0x00FF00)
    // gives red 0, green 255, blue 0. Bits above the third byte are ignored.
    pal.setColor(QPalette::Base, QColor(int(backColour & 0xFF), int((backColour >> 8) & 0xFF),
                                        int((backColour >> 16) & 0xFF)));
    box->setPalette(pal);
    // Without auto-fill the new Base colour would not be painted behind widgets that do not fill
    // themselves.
    box->setAutoFillBackground(true);
}

bool DragPicture(QWidget* control)
{
    IXO_TRACE("ModFunctions", "DragPicture()");
    if (!control)
        return false;
    QWidget* top = control->window();
    // An active mouse grab, such as the control's own from the press, would keep the window system
    // from taking over the drag.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow* handle = top->windowHandle();
    // windowHandle is null until the native window exists, and startSystemMove fails where the
    // platform cannot move windows itself.
    return handle && handle->startSystemMove();
}

int32_t SetTransparency(QWidget* window, int alpha)
{
    if (alpha < 0 || alpha > 255)
        return 1;
    // A null window still counts as success and returns 0. For example, alpha 128 gives an opacity
    // of about 0.502.
    if (window)
        window->setWindowOpacity(alpha / 255.0);
    return 0;
}

void CloseAll(QWidget* except)
{
    IXO_TRACE("ModFunctions", "CloseAll()");
    // Newest first by the order of first showing (TrackWindowOrder).
    QList<QPointer<QWidget>> windows;
    // Hidden windows and the caller's own window are left open.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != except && w->isWindow() && !w->isHidden())
            windows << w;
    }
    // A window never seen by the tracker reads as serial 0 and sorts as oldest. The stable sort
    // keeps the list's own order among equal serials.
    std::stable_sort(windows.begin(), windows.end(), [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
        return a->property(kSerialProp).toLongLong() < b->property(kSerialProp).toLongLong();
    });
    // Walking from the end closes the highest serial first. The QPointer check skips a window
    // deleted while an earlier one was closing.
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        if (windows[i])
            windows[i]->close();
    }
}

} // namespace ixo

namespace ixo {

QRect FitOnScreen(const QRect& client, const QMargins& decoration, const QRect& available)
{
    // An invalid screen area or an empty client rectangle is returned unchanged.
    if (!available.isValid() || client.isEmpty())
        return client;
    const QRect inner = available.marginsRemoved(decoration);
    QRect r = client;
    // The client is first shrunk to the room left inside the decoration, so the clamp bounds below
    // are never reversed while that room is not empty.
    r.setWidth(std::min(r.width(), inner.width()));
    r.setHeight(std::min(r.height(), inner.height()));
    // Example: available 1920x1080 at 0,0 with decoration 8,31,8,8 gives inner left 8 and right
    // 1911. A 400-wide client at left 1800 is clamped to 1911-400+1 = 1512.
    r.moveLeft(std::clamp(r.left(), inner.left(), inner.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), inner.top(), inner.bottom() - r.height() + 1));
    return r;
}

QRect FitPlacementOnScreen(const QRect& client, const QMargins& decoration, const QSize& minimum)
{
    // The screen under the rectangle's centre is chosen, so a window mostly on one monitor stays
    // there.
    QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return client;
    QRect r = client;
    // The size is grown before fitting, so FitOnScreen can still shrink it again on a screen
    // smaller than the minimum.
    r.setSize(r.size().expandedTo(minimum));
    return FitOnScreen(r, decoration, screen->availableGeometry());
}

QMargins DecorationMargins(const QWidget* window)
{
    // frameGeometry includes the title bar and borders, and geometry is the client area. The four
    // differences are the frame's widths on each side.
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

QSize FrameSizeForChild(const QSize& child, const QSize& chrome, int scrollBar, const QSize& room)
{
    QSize want = child + chrome;
    bool wide = false, tall = false;
    // A scroll bar on one side can make the other side too small: settle both.
    for (int pass = 0; pass < 2; ++pass) {
        if (!wide && want.width() > room.width()) {
            wide = true;
            want.rheight() += scrollBar;
        }
        if (!tall && want.height() > room.height()) {
            tall = true;
            want.rwidth() += scrollBar;
        }
    }
    return want.boundedTo(room);
}

QRect StoredPlacement(const QString& appName, const QString& prefix)
{
    int v[4] = {};
    const char* keys[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        const QString text = platform::GetSetting(appName, QStringLiteral("Settings"), prefix + QLatin1String(keys[i]));
        bool ok = false;
        const double d = text.trimmed().toDouble(&ok);
        // A missing, non-numeric or infinite value, or one beyond ten million twips, makes the
        // whole placement count as unstored.
        if (!ok || !std::isfinite(d) || std::abs(d) > 1e7)
            return {};
        v[i] = TwipsToPixels(d);
    }
    // A zero or negative size after conversion is rejected as well, so the caller always gets
    // either a usable rectangle or an empty one.
    if (v[2] <= 0 || v[3] <= 0)
        return {};
    return QRect(v[0], v[1], v[2], v[3]);
}

void StorePlacement(const QString& appName, const QString& prefix, const QRect& client)
{
    const std::pair<const char*, int> values[4] = {
        {"Left", client.x()}, {"Top", client.y()}, {"Width", client.width()}, {"Height", client.height()}};
    // The scope object is held across all four saves and released on return.
    platform::SettingsScope oneSync;
    for (const auto& [key, px] : values)
        platform::SaveSetting(appName, QStringLiteral("Settings"), prefix + QLatin1String(key),
                              QString::number(PixelsToTwips(px)));
}

void RunOnActivation(QWidget* child, std::function<void()> run)
{
    auto* sub = child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
    // The property marks a sub-window that is already hooked, so later calls, even with a
    // different run, are ignored.
    if (!sub || sub->property("ixoActivationHook").toBool())
        return;
    sub->setProperty("ixoActivationHook", true);
    // Using child as the connection's context ends the connection when the child is destroyed.
    QObject::connect(sub, &QMdiSubWindow::aboutToActivate, child, std::move(run));
}

namespace {

class ListEntryValidator : public QValidator {
public:
    explicit ListEntryValidator(QComboBox* box) : QValidator(box), box_(box) {}

    // Matching an entry exactly, with case counted, is Acceptable. A text that begins some entry,
    // ignoring case, is Intermediate, and anything else is refused. For example, with Red and
    // Green listed, "gr" and "green" are Intermediate and "Green" is Acceptable.
    State validate(QString& input, int& /*pos*/) const override
    {
        if (input.isEmpty())
            return Intermediate;
        bool begins = false;
        for (int i = 0; i < box_->count(); ++i) {
            const QString entry = box_->itemText(i);
            if (entry == input)
                return Acceptable;
            begins = begins || entry.startsWith(input, Qt::CaseInsensitive);
        }
        return begins ? Intermediate : Invalid;
    }

    // Called for text that is not Acceptable. A case-insensitive whole match takes the list's
    // spelling ("green" becomes "Green"), and otherwise the text falls back to the current entry,
    // or to empty when nothing is chosen.
    void fixup(QString& input) const override
    {
        for (int i = 0; i < box_->count(); ++i)
            if (box_->itemText(i).compare(input, Qt::CaseInsensitive) == 0) {
                input = box_->itemText(i);
                return;
            }
        // An index of -1 means no entry is chosen.
        input = box_->currentIndex() >= 0 ? box_->itemText(box_->currentIndex()) : QString();
    }

private:
    QComboBox* box_;
};

} // namespace

void KeepToListEntries(QComboBox* box)
{
    if (!box || !box->isEditable() || KeepsToListEntries(box))
        return;
    // NoInsert keeps Enter from adding typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setValidator(new ListEntryValidator(box));
    // Text left without choosing (Enter or the list) goes back to the chosen entry.
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        // Runs only when a chosen entry exists and the text differs from it.
        if (box->currentIndex() >= 0 && box->currentText() != box->itemText(box->currentIndex()))
            box->setEditText(box->itemText(box->currentIndex()));
    });
    // The marker that KeepsToListEntries reads and that stops a second setup.
    box->setProperty("ixoListOnly", true);
}

bool KeepsToListEntries(const QComboBox* box)
{
    return box && box->property("ixoListOnly").toBool();
}

bool OpenFolder(const QString& folder)
{
    // An empty result from Run is taken as success.
    if (Run(folder).isEmpty())
        return true;
    platform::MsgBox(QStringLiteral("No program could open the folder ") + QDir::toNativeSeparators(folder),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

} // namespace ixo
