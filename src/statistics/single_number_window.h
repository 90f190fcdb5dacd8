#pragma once
// The single-number window: one number's appearances per position of the draw
// line, as a chart picture and a table, filled once when it opens. Any number
// of them can be open; a combo box sets each one's transparency.
#include <QWidget>

class QComboBox;
class QLabel;
class QTextEdit;

namespace ixo {

namespace chartkit { class ChartViewer; }

class FrmSP : public QWidget {
    Q_OBJECT
public:
    explicit FrmSP(QWidget* parent = nullptr);

    // Fills the window for the number WHATBALL (WHATPOS is not read).
    void LoadByBall(int WHATBALL, int WHATPOS);
    void Combo1_Click();

    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QTextEdit* RTB1 = nullptr;
    chartkit::ChartViewer* ChartViewer1 = nullptr;
};

// A new window for the number, filled and shown (the main window's right click).
FrmSP* OpenSingleNumberWindow(int whatBall, int whatPos);

} // namespace ixo
