#pragma once
// One number box of the wheels window.
#include <QLineEdit>

namespace ixo {

// Digits only, Enter or Space move on, a single digit gets a leading zero when
// the box is left, a drop takes the digits of the 5th and 6th characters of the
// dropped text. `entered` follows every finished entry: leaving the box or a drop.
class NumberBoxEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBoxEdit(QWidget* parent = nullptr);
signals:
    void focused();
    void entered();
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The box text a drop gives: characters 5 and 6 of the text, digits only.
QString DroppedBoxText(const QString& dropped);

} // namespace ixo
