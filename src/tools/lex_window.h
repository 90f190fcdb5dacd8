#pragma once
// The lexicographic index converter window: wiring only (the conversions are
// in lex_index).
#include <QWidget>

class QComboBox;
class QLabel;
class QTextEdit;

namespace ixo {

class FrmLexicographical : public QWidget {
    Q_OBJECT
public:
    explicit FrmLexicographical(QWidget* parent = nullptr);

    void DoCombos();               // the range line for the lists' Pick and Pool
    void ConvertCombinations();    // GenerateiT: combinations to indices
    void ConvertIndices();         // LexVConvert: indices to combinations

    QComboBox* pickBox() const { return pick_; }
    QComboBox* poolBox() const { return pool_; }
    QLabel* rangeLabel() const { return range_; }
    QTextEdit* numbersBox() const { return numbers_; }
    QTextEdit* indexBox() const { return index_; }
    QTextEdit* helpBox() const { return help_; }
    QTextEdit* outputBox() const { return output_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setNumbersTall(bool tall);
    QComboBox* pick_ = nullptr;
    QComboBox* pool_ = nullptr;
    QLabel* range_ = nullptr;
    QTextEdit* numbers_ = nullptr;
    QTextEdit* index_ = nullptr;
    QTextEdit* help_ = nullptr;
    QTextEdit* output_ = nullptr;
};

} // namespace ixo
