#pragma once
// The main window: a child of the frame's QMdiArea. Upper half: the graph area
// (class GraphArea, mainwindow/graph_area.h); lower half: the Reports, Graph
// Settings and Draw Information pages; toolbar at the bottom.
//
// Life cycle: the constructor runs the window's load; the first show and every
// later activation of its MDI sub-window run Form_Activate. With
// DrawsReloadPending set that activation loads the active draw file. Closing the
// window runs Form_Unload.
//
// The member functions live in main_window*.cpp, one file per concern: the
// life cycle, the layout, the draw list, navigation, the toolbar, the reports panel.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "database/draw_columns.h"
#include "core/main_window_state.h"
#include "mainwindow/navigation.h"
#include "mainwindow/reports_panel.h"
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTextDocument;
class QTextEdit;
class QTableView;
class QProgressBar;
class QLineEdit;
class QToolButton;
class QPushButton;
class QFrame;
class QImage;

namespace ixo {

class GraphArea;
class DrawListModel;
class DrawNumberListModel;
struct TextRun;

class MainWindow;

// The prediction reports of the panel ("Trends Report", "Lowess Predictions",
// "Lowess ND Predictions") need the graph area's chart viewer; their subsystem
// installs them here. An empty entry writes nothing. The count reports come
// from the frame's report table (kit/report_commands.h).
using PanelReportProcedure = std::function<void(MainWindow& window)>;
void SetPanelReportProcedure(PanelReport report, PanelReportProcedure procedure);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open main window, or nullptr.
    static MainWindow* Instance();

    // ---- life cycle ----
    void Form_Activate();          // part A on every call; part B while DrawsReloadPending is set
    // True while an activation runs. A second activation meanwhile is ignored;
    // a reload asked for meanwhile runs once from the event loop after it.
    bool Loading() const;
    void cmdscan_Click();          // "Scan": settings and chart data again, not the draws
    void Scan() { cmdscan_Click(); }
    void DoDatFormats();           // date order of the active game into Dates/Region and DateFormat
    void ChangeControlsLanguage(); // numbered texts of the fixed labels

    // ---- draw list ----
    void MakeColumnHeaders();
    void FillFromListView();
    void FillTextMainWindow();
    void GotLastDraw();
    void ListView1_Click();        // draw information report of the selected draw
    void ListView1_DblClick();     // direct edit of the draw file
    void LoadFilters();
    int DrawRowCount() const;
    int SelectedRow() const;       // 1-based, 0 when none
    void SelectRow(int row);       // 1-based; code-made, fires nothing

    // ---- navigation ----
    void cmdFirst_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void EnableTheButtons(bool on);

    // ---- draw range and weekday filter (texts of CmbStart, CmbEnd, ComboDayFilter) ----
    QString StartDrawText() const;
    QString EndDrawText() const;
    QString DayFilterText() const;
    void SetStartDrawText(const QString& text);  // code-made, fires nothing
    void SetEndDrawText(const QString& text);
    void CmbStart_Click();
    void CmbEnd_Click();
    void ComboDayFilter_Click();

    // ---- tabs and toolbar ----
    void Label2_Click(int index);  // 0 Reports, 1 Graph Settings, 2 Draw Information
    int CurrentPage() const;       // index of the page in front
    QString TabCaption(int index) const;
    void Picture4_Click();         // official website
    void Picture6_Click();         // direct edit
    void Picture_Wheels_Click();
    void Labscanwinners_Click();   // check for wins
    void Cmd_Show_Report_Click();  // View Report

    // ---- reports panel ----
    // CmboMakeReports: the hidden report-name box the graph dispatch writes.
    QString ReportName() const;
    void SetReportName(const QString& name);
    void ClearReportNames();       // empties the box's list and its text
    void MakeReports();
    // RTB1 shown holding only `text` (why no report can be written).
    void ShowReportNotice(const QString& text);
    QTextEdit* ReportsBox() const;        // RTB1
    QPlainTextEdit* ResultsBox() const;   // TxtResultsBox
    QTextEdit* DrawInfoBox() const;       // RTB2

    // Enabled state of the controls EnDisableCombos names beside the graph
    // selectors: the Scan button, the wheels button, the page frame and the panel.
    void SetWindowControlsEnabled(bool on);

    // ---- what tests and the frame read ----
    QString DrawLineText() const;  // TxtBall01
    QString DateText() const;      // txtDate
    void ShowDrawDates();          // the selected draw's date into txtDate, in the order chosen to show dates
    void RefreshDrawInfo();        // the draw information shown, written again (after a change of date choice)
    QString DayText() const;       // TxtDay
    QString RecNumText() const;    // txtRecNum
    QString FirstDrawText() const; // LabFirstDraw
    QString LastDrawText() const;  // LabLastDraw
    QString DrawIdText() const;    // LabelDrawID
    QString StatusText() const;    // Lbl
    QString CellText(int row, int column) const;  // 1-based row, column 1..16
    bool IsColumnHidden(int column) const;        // column 1..16
    GraphArea* Graph() const { return graph_; }
    QWidget* GraphSettingsPanel() const;          // left half of the Graph Settings page

    // Draw-information paste box (TxtBall01) handlers.
    void TxtBall01_MouseUp();
    void SetDrawLineText(const QString& text);

    // The draws' info lines from the last load (the frame's hidden List7).
    QStringList InfoLines() const { return LoadedDraws().InfoLines(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void fillCurrentDrawControls();
    void setCaption();
    void loadStep(int percent);  // progress of the load, then a repaint
    void finishLoad();
    void refreshGame();          // GetINIDetails, then the game's date order again
    void applyGameDateOrder();
    void writeRuns(QTextDocument* box, const QList<TextRun>& runs);
    void writeDrawInfo();
    void runPanelReport(PanelReport report);
    void applyNav(NavCommand command);
    QString lastPanelReport_;
    void hookActivation();
    void setLabelDrawId(const QString& text);
    QWidget* topLevelFrameWindow() const;

    GraphArea* graph_ = nullptr;  // child widget
    QWidget* graphHolder_ = nullptr;
    QWidget* graphPlaceholder_ = nullptr;
    QLabel* lbl_ = nullptr;
    QFrame* frame9_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* panel_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QList<QPushButton*> tabs_;
    QWidget* picReports_ = nullptr;
    QWidget* picMore_ = nullptr;
    QWidget* picDrawResults_ = nullptr;
    QWidget* graphSettingsPanel_ = nullptr;
    QTextEdit* rtb1_ = nullptr;
    QPlainTextEdit* txtResultsBox_ = nullptr;
    QTextEdit* rtb2_ = nullptr;
    QTableView* listView1_ = nullptr;
    DrawListModel* drawModel_ = nullptr;
    DrawNumberListModel* startModel_ = nullptr;
    DrawNumberListModel* endModel_ = nullptr;
    QProgressBar* loadProgress_ = nullptr;
    QLineEdit* txtBall01_ = nullptr;
    QLineEdit* txtDate_ = nullptr;
    QLineEdit* txtDay_ = nullptr;
    QLabel* txtRecNum_ = nullptr;
    QLabel* labFirstDraw_ = nullptr;
    QLabel* labLastDraw_ = nullptr;
    QLabel* labelDrawId_ = nullptr;
    QComboBox* cmbStart_ = nullptr;
    QComboBox* cmbEnd_ = nullptr;
    QComboBox* comboDayFilter_ = nullptr;
    QComboBox* cmboMakeReports_ = nullptr;
    QToolButton* cmdFirst_ = nullptr;
    QToolButton* cmdPrev_ = nullptr;
    QToolButton* cmdNext_ = nullptr;
    QToolButton* cmdLast_ = nullptr;
    QPushButton* cmdscan_ = nullptr;
    QToolButton* picture4_ = nullptr;
    QToolButton* picture6_ = nullptr;
    QToolButton* labscanwinners_ = nullptr;
    QToolButton* cmdShowReport_ = nullptr;
    QToolButton* pictureWheels_ = nullptr;
    QLabel* lab1111_ = nullptr;
    QLabel* txtGraph_ = nullptr;
    bool activationHooked_ = false;
    // This child is the frame's active one; the frame losing and regaining the
    // desktop's focus does not activate it again.
    bool childActive_ = false;
    bool drawInfoBusy_ = false;
    bool inActivate_ = false;
    bool loadedOk_ = false;  // the running activation loaded the draws
    bool firstShowDone_ = false;
    bool rangeLoaded_ = false;  // the range boxes hold a load's draws
    bool sendingNotice_ = false;  // the change notice on its way is this window's own
    bool filterShown_ = false;    // the caption names a draw filter in force
    // The range saved with the settings, taken by the first load after the window's load.
    QString keptStart_;
    QString keptEnd_;
    // The range last taken by a load or a Scan; a refused entry puts it back.
    QString takenStart_;
    QString takenEnd_;
    void restoreRangeEntries();
    void countsChanged();
};

} // namespace ixo
