#pragma once
// The odds calculator window: wiring only (the table is in odds_calculator).
#include <QWidget>

class QCheckBox;
class QComboBox;
class QTextEdit;

namespace ixo {

struct CalculatorChoice;

class FrmCalculator : public QWidget {
    Q_OBJECT
public:
    explicit FrmCalculator(QWidget* parent = nullptr);

    // Recomputes the output from the controls (kept as it is while they hold
    // something that cannot be computed).
    void DoEquation();
    void HideBB(bool first, bool second);

    QComboBox* poolBox() const { return pool_; }
    QComboBox* pickBox() const { return pick_; }
    QComboBox* countBox() const { return count_; }
    QComboBox* bb1Box() const { return bb1_; }
    QComboBox* bb2Box() const { return bb2_; }
    QCheckBox* separatePool1() const { return sep1_; }
    QCheckBox* separatePool2() const { return sep2_; }
    QCheckBox* roundBox() const { return round_; }
    QTextEdit* outputBox() const { return output_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CalculatorChoice choice() const;
    void poolChanged();
    void countChosen();
    void hideForCount();
    QComboBox* pool_ = nullptr;
    QComboBox* pick_ = nullptr;
    QComboBox* count_ = nullptr;
    QComboBox* bb1_ = nullptr;
    QComboBox* bb2_ = nullptr;
    QCheckBox* sep1_ = nullptr;
    QCheckBox* sep2_ = nullptr;
    QCheckBox* round_ = nullptr;
    QTextEdit* output_ = nullptr;
};

} // namespace ixo
