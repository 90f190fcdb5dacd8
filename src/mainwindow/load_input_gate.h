#pragma once
// While a window's own long work yields with user input allowed, the window
// takes no commands: clicks, keys and wheel turns aimed at it or its children
// are dropped, as a disabled window drops them. Scroll bars still scroll.
// Input to every other window goes through.
#include <QObject>
#include <QPointer>

class QWidget;

namespace ixo {

class LoadInputGate : public QObject {
public:
    explicit LoadInputGate(QWidget* window);
    ~LoadInputGate() override;
    LoadInputGate(const LoadInputGate&) = delete;
    LoadInputGate& operator=(const LoadInputGate&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True for the input events the gate drops when aimed at its window.
    static bool IsCommandInput(const QEvent* event);

private:
    QPointer<QWidget> window_;
};

} // namespace ixo
