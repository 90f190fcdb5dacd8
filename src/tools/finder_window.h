#pragma once
// The combination finder window: wiring only (the listing is in combination_finder).
#include <QWidget>
#include <array>

class QLineEdit;
class QListWidget;
class QTextEdit;

namespace ixo {

class FormCombinationFinder : public QWidget {
    Q_OBJECT
public:
    explicit FormCombinationFinder(QWidget* parent = nullptr);

    void Generate();           // GenerateiT: split, check, list and summarise
    void CopyList(int size);   // double click on list `size` (2..7)

    QLineEdit* numbersBox() const { return numbers_; }
    QListWidget* list(int size) const { return lists_[size_t(size)]; }
    QTextEdit* summaryBox() const { return summary_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void generate(bool asked);

    QLineEdit* numbers_ = nullptr;
    std::array<QListWidget*, 8> lists_{};
    QTextEdit* summary_ = nullptr;
};

} // namespace ixo
