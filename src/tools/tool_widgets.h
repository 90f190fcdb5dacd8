#pragma once
// Small widgets the tool windows share: a picture or caption that reacts to
// clicks and hovering, and placement in twips.
#include <QLabel>

namespace ixo {

// Places a widget at left, top with width and height given in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// A label used as a button: emits clicked and hovered (mouse moves over it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
signals:
    void clicked();
    void doubleClicked();
    void hovered();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

} // namespace ixo
