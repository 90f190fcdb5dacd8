#pragma once
// The step-by-step wheel guide: a small borderless window paged by two arrows.
#include <QWidget>

#include "wheels/wheel_guide.h"

class QLabel;
class QTextEdit;
class QToolButton;

namespace ixo {

class FrmStepByStep : public QWidget {
    Q_OBJECT
public:
    explicit FrmStepByStep(QWidget* parent = nullptr);

    // The open guide, created and shown when none is open.
    static FrmStepByStep* ShowShared();
    static FrmStepByStep* shared();

    void Forward();
    void Back();
    QTextEdit* rtb3() const { return rtb3_; }
    QToolButton* backArrow() const { return back_; }
    QToolButton* forwardArrow() const { return forward_; }
    QLabel* stepCaption() const { return caption_; }
    int page() const { return guide_.page(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show(const GuideView& view);
    WheelGuide guide_;
    QTextEdit* rtb3_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* navigator_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* strip_ = nullptr;
};

} // namespace ixo
