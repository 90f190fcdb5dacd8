/*
 * A two-character line edit for one ball number. It lets only digits and editing keys through, and
 * it pads a single digit with a leading zero when focus leaves. It accepts drops of any kind and
 * keeps only the digits it finds at a fixed place in the dropped text. It emits focused when focus
 * arrives. It emits entered when an entry ends, either by losing focus to another control or by a
 * drop.
 */
#include "wheels/number_box_edit.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace ixo {

// Keeps only the digits among the fifth and sixth characters of the dropped text. For example,
// "abcd07x" gives "07", "abcd7" gives "7", and text of four characters or fewer gives "".
QString DroppedBoxText(const QString& dropped)
{
    QString out;
    for (QChar c : dropped.mid(4, 2)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

NumberBoxEdit::NumberBoxEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    // Keeps the tooltip in step with every text change, including changes made in code.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& t) { setToolTip(QStringLiteral("Ball Number ") + t); });
    setToolTip(QStringLiteral("Ball Number "));
}

void NumberBoxEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Return, Enter and Space move the focus to the next control instead of typing.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        focusNextChild();
        return;
    }
    const QString t = event->text();
    const bool digit = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
    const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
                         key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Tab ||
                         key == Qt::Key_Backtab || event->matches(QKeySequence::SelectAll) ||
                         event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
    // Keys that produce no text, such as modifiers, pass to the base class. Any other non-digit
    // character beeps and is dropped.
    if (digit || editing || t.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QApplication::beep();
}

void NumberBoxEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focused();
}

void NumberBoxEdit::focusOutEvent(QFocusEvent* event)
{
    // A single digit is padded, so "7" becomes "07". Empty or two-character text is left as it is.
    if (text().size() == 1)
        setText(QStringLiteral("0") + text());
    QLineEdit::focusOutEvent(event);
    // A popup or another application taking the focus does not end the entry.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit entered();
}

void NumberBoxEdit::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void NumberBoxEdit::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void NumberBoxEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    setText(DroppedBoxText(data && data->hasText() ? data->text() : QString()));
    event->acceptProposedAction();
    // Emitted after the text is set, so handlers read the dropped number.
    emit entered();
}

} // namespace ixo
