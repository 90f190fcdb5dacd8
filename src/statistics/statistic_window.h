#pragma once
// The statistics window: small appearance bar charts of the loaded draws, one
// per position, bonus ball and all numbers, on a scrolled surface, with the
// description of the bar under the mouse below them.
#include <QWidget>
#include <array>

#include "statistics/bar_description.h"
#include "statistics/statistic_layout.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTextEdit;

namespace ixo {

namespace chartkit { class ChartViewer; }

class StatisticWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticWindow(QWidget* parent = nullptr);

    // Places and draws every chart from the current statistics. The main
    // window's ball selection and chart style are left as they were.
    void CreateTheGraphs();

    QString LastHotSpot() const { return describer_.LastHotSpot; }

    // Controls (named as on the window's form).
    QWidget* PicBack = nullptr;
    QWidget* PicFrame = nullptr;
    QWidget* PicFront = nullptr;
    std::array<chartkit::ChartViewer*, kStatisticViewers> ChartViewer1{};
    QScrollBar* VScroll1 = nullptr;
    QTextEdit* RTB2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* NoticeLabel = nullptr;   // over the charts' opening: why it holds no chart

    void ChartViewer1_MouseMoveHotSpot(int index, const QString& title);
    void VScroll1_Scroll();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BarDescriber describer_;
    int ChartTop = 0;   // twips: top of the chart placed last
};

} // namespace ixo
