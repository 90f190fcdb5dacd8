#pragma once
// The draw filter window SortedWindow: a child of the frame's MDI area holding
// the filter selectors, the list of the draws that pass and the report on them.
// Wiring only; the reload, the report and the custom file writer are plain code
// (filters/draw_filter.h, filters/filter_report.h, filters/custom_draw_writer.h).
//
// Life cycle: the first show runs Form_Load (selectors filled, then the reload
// with every filter open) and Form_Activate; every later activation of its
// sub-window runs Form_Activate again. A load or a game switch elsewhere drops
// the filtered list and report until Generate runs. Closing releases the window.
#include <QWidget>
#include <array>

#include "filters/draw_filter.h"
#include "filters/filter_report.h"

class QCheckBox;
class QComboBox;
class QListView;
class QPlainTextEdit;
class QToolButton;

namespace ixo {

class FrmWheel;
class FilteredDrawsModel;

class SortedWindow : public QWidget {
    Q_OBJECT
public:
    explicit SortedWindow(QWidget* parent = nullptr);
    ~SortedWindow() override;

    void Form_Load();
    void Form_Activate();
    // After a load or a game switch elsewhere: selectors for the new game, every
    // number filter open, and the old list and report gone until Generate runs.
    void DrawsReplaced();
    // The filtered reload with the selectors' current texts, ending with the report.
    void LoadDatabasex();
    // Writes the report on the last reload into the result box.
    void BallFreqs();

    // Handlers.
    void CmbBF_Click();            // enables the one-line box for two or more numbers
    void CmbReport_Click();        // ReportKind from the selector's text
    void GenerateiT_Click();       // runs the reload
    FrmWheel* Cmd_Show_Report_Click();  // the result box in a new report window
    // Saves the filtered draws as a custom draw file; returns its base name
    // ("" when nothing was saved). Offers to open it as the active draw file.
    QString Picture_Save_Database_Click();
    void LSTGroups_Click(int index);  // selects the same row of the draw list

    // The selectors' texts and ticks as the reload reads them.
    DrawFilterSettings Settings() const;
    FilterReportKind ReportKind() const { return reportKind_; }
    const FilteredReload& LastReload() const { return reload_; }

    // Controls (tests and screenshots).
    QComboBox* CmbBF(int index) const { return cmbBF_[size_t(index)]; }
    QCheckBox* ChkLine() const { return chkLine_; }
    QComboBox* Combo8() const { return combo8_; }   // weekday
    QComboBox* Combo2() const { return combo2_; }   // day of the month
    QComboBox* Combo3() const { return combo3_; }   // month
    QComboBox* Combo4() const { return combo4_; }   // year
    QComboBox* CmbReport() const { return cmbReport_; }
    QCheckBox* ChkCutNPaste() const { return chkCutNPaste_; }
    QListView* List5() const { return list5_; }  // one row per filtered draw
    QPlainTextEdit* TxtResultsBox() const { return txtResultsBox_; }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void hookActivation();
    void openNumberFilters();
    std::array<QComboBox*, kNumberSelectors> cmbBF_{};
    QCheckBox* chkLine_ = nullptr;
    QComboBox* combo8_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QComboBox* combo4_ = nullptr;
    QComboBox* cmbReport_ = nullptr;
    QListView* list5_ = nullptr;
    FilteredDrawsModel* drawsModel_ = nullptr;
    QPlainTextEdit* txtResultsBox_ = nullptr;
    QToolButton* cmdShowReport_ = nullptr;
    QToolButton* generateiT_ = nullptr;
    QToolButton* saveDatabase_ = nullptr;
    QCheckBox* chkCutNPaste_ = nullptr;
    FilterReportKind reportKind_ = FilterReportKind::All;
    FilteredReload reload_;
    bool loaded_ = false;
    bool firstShowDone_ = false;
    bool activationHooked_ = false;
    bool reloading_ = false;
};

} // namespace ixo
