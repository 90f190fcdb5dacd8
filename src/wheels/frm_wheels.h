#pragma once
// The wheels window Frm_Wheels: wiring of the wheel list, the number boxes, the
// number sets, the tickets, the coverage panels, the check for wins and the
// wheel report to the plain code of this folder.
// Members live by concern in frm_wheels.cpp (build, hints, draws changed,
// commands) and frm_wheels_{wheel_list,boxes,tickets,reports}.cpp.
#include <QPointer>
#include <QWidget>
#include <array>

#include "wheels/number_box_edit.h"
#include "wheels/number_sets.h"
#include "wheels/wheel_boxes.h"
#include "wheels/wheel_file.h"

class QComboBox;
class QLabel;
class QListWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTextDocument;

namespace ixo {

class FrmWheel;
class FrmStepByStep;

class Frm_Wheels : public QWidget {
    Q_OBJECT
public:
    explicit Frm_Wheels(QWidget* parent = nullptr);
    ~Frm_Wheels() override;

    // The load sequence (runs once; the constructor queues it).
    void Load();
    // The draws changed: hot, warm and cold lists, number sets and boxes of the
    // loaded game; tickets of numbers that changed are cleared.
    void DrawsChanged();

    // Selectors and lists.
    void LoadWheels(int tpick);
    void CboMatch_Click(const QString& text);
    void CmbWheelPick_Click(const QString& text);
    void CmbType_Click(const QString& text);
    void List2_Click(int row);
    void List3_Click(int row);
    void CmbFilters_Click();
    void List1_Click(int row = -1);

    // Commands.
    void GenerateiT_Click();
    void DoWheelCommand(int index);   // 0 sort up, 4 sort down, 3 check for wins, 6 sort tickets, 1 generate
    void CheckForWin();
    FrmWheel* ShowWheelReport(bool balls);
    void Guide_Click();
    void LstWheel_ColumnClick(int column);

    // What tests and the report read.
    QComboBox* cboMatch() const { return cboMatch_; }
    QComboBox* cmbWheelPick() const { return cmbWheelPick_; }
    QComboBox* cmbType() const { return cmbType_; }
    QComboBox* cmbFilters() const { return cmbFilters_; }
    QListWidget* list1() const { return list1_; }
    QListWidget* list2() const { return list2_; }
    QListWidget* list3() const { return list3_; }
    QTreeWidget* lstWheel() const { return lstWheel_; }
    QTextDocument* rtb1() const;
    QTextDocument* rtb2() const;
    QLabel* labelInfo() const { return labelInfo_; }
    QLabel* listNotice() const { return listNotice_; }
    NumberBoxEdit* numberBox(int i) const { return i >= 0 && i < kVisibleNumberBoxes ? boxEdits_[size_t(i)] : nullptr; }
    QStringList ticketLines() const { return ticketLines_; }
    QList<QStringList> ticketRows() const;
    const NumberBoxes& boxes() const { return boxes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void pullBoxes();
    void pushBoxes();
    void recolour();
    void showNumberBoxes(int count);
    int wheelBoxCount() const;
    QString ticketSource() const;
    void followBoxes();
    void boxEdited();
    void boxEntered(int index);
    void clearTickets(TicketsCleared why, const QString& detail = QString());
    void writeCoverage();
    void fillSetList();
    void applyTicketSort();
    void hint(QWidget* w, const QString& text);

    bool loaded_ = false;
    int gamePick_ = 0;  // the game's pick the wheel list was made for
    bool framed_ = false;
    QList<WheelSection> sections_;
    QString noWheelFile_;   // why no wheel can be chosen (no wheel file for the pick); "" with one
    PoolLists lists_;
    NumberBoxes boxes_{};
    QStringList ticketLines_;
    QString ticketSource_;   // what the tickets shown were made of; "" without tickets
    bool sortedMode_ = false;
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QHash<QObject*, QString> hints_;

    QLabel* labelInfo_ = nullptr;
    QComboBox* cboMatch_ = nullptr;
    QComboBox* cmbWheelPick_ = nullptr;
    QComboBox* cmbType_ = nullptr;
    QComboBox* cmbFilters_ = nullptr;
    QLabel* labelMatchInAny_ = nullptr;
    QLabel* labelPickGame_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QListWidget* list3_ = nullptr;
    QLabel* picWait_ = nullptr;
    QLabel* listNotice_ = nullptr;
    QTreeWidget* lstWheel_ = nullptr;
    QWidget* picture1_ = nullptr;
    QWidget* picture4_ = nullptr;
    QWidget* picture5_ = nullptr;
    QWidget* picture7_ = nullptr;
    QTextEdit* rtb1_ = nullptr;
    QTextEdit* rtb2_ = nullptr;
    std::array<NumberBoxEdit*, kVisibleNumberBoxes> boxEdits_{};
    std::array<QLabel*, kVisibleNumberBoxes> boxLabels_{};
    std::array<QToolButton*, 7> picture6_{};
    QToolButton* cmdPrint_ = nullptr;
    QToolButton* pictureReportBalls_ = nullptr;
    QToolButton* generateIt_ = nullptr;
    QToolButton* guide_ = nullptr;
};

// Lets the settings files read the wheel in use (the frame registers the window itself).
void InstallWheelsWindow();

} // namespace ixo
