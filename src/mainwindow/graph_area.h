#pragma once
// The main window's graph area: graph family, kind and ball selectors, the
// parameter pick lists, the option list, the chart viewer with its hover line,
// and the selection chain that ends in DoTheGraph. The main window embeds one
// GraphArea and connects it to its own controls through GraphAreaHost.
// Its members live by concern in graph_area.cpp (controls and wiring),
// graph_area_selectors.cpp, graph_area_pick_lists.cpp, graph_area_settings.cpp
// and graph_area_viewer.cpp.
#include <QWidget>
#include <functional>

#include "charts/graph_options.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QCheckBox;
class QFrame;

namespace ixo {

namespace chartkit { class ChartViewer; }
struct ChartResult;

// What the graph area needs of the rest of the main window. Every member may be
// left empty; an empty hook is skipped.
struct GraphAreaHost {
    std::function<QString()> startText;            // text of CmbStart
    std::function<QString()> endText;              // text of CmbEnd ("99999" until loaded)
    std::function<QString()> keptEndText;          // the end draw as the settings keep it
    std::function<bool()> rangeLoaded;             // the range boxes hold a load's draws
    std::function<void(bool)> setReportVisible;    // show / hide RTB1
    std::function<void()> clearReport;             // empty RTB1
    std::function<void()> raiseReport;             // bring RTB1 to the front
    std::function<void(const QString&)> showReportNotice;  // RTB1 shown holding only this notice
    std::function<void(const QString&)> setReportName;  // text of CmboMakeReports
    std::function<void()> makeReports;             // MakeReports
    std::function<void(bool)> enableHostControls;  // CmboMakeReports, cmdscan, Picture_Wheels, Frame9, Picture1(0)
    std::function<void(bool)> enableSettingsList;  // CmboSettings
    std::function<void()> scan;                    // cmdscan_Click
    std::function<void()> showLargeGraph;          // show FrmLargeGraph (not modal)
    std::function<chartkit::ChartViewer*()> largeViewer;  // ChrtVr1 of the enlarged window, or null
    std::function<void(int whatBall, int whatPos)> openSingleNumber;  // new FrmSP + LoadByBall + show
};

class GraphArea : public QWidget {
    Q_OBJECT
public:
    explicit GraphArea(QWidget* parent = nullptr);
    ~GraphArea() override;

    void setHost(GraphAreaHost host);
    GraphAreaHost& host() { return host_; }

    // Selection chain.
    void CmbGraphSelection_Click();
    void CmbGraph_Click();
    void CmboBallSelector_Click();
    void SelectMode();
    void MakeReportsList(const QString& WhatsTheReportType);
    void SelectType();
    void SelectionType(const QString& WhatsTheSelection);
    void SelectBalls();
    void DoTheGraph();
    void EnDisableCombos(bool EnbleThem);
    void ResetGraphSettings();

    // Ball selector.
    void LoadDefaultGraphSettings(bool AddAllNumbers);
    void DoBallSelector();

    // Option list and saved settings.
    void PopulateTheGraphLists();
    void LstMainWinSettings_ItemCheck(int index);
    void SaveSettingList();
    void LoadFormSetting();
    void SaveFormSetting();

    // Parameter lists.
    void HideLists();
    void LabDrawsBack_Click();
    void LabSmootness_Click();
    void LabIrritations_Click();
    void LabRegressionType_Click();
    void LstStepBack_Click();
    void LstSmoothNess_Click();
    void LstIrritations_Click();
    void LstRegressionType_Click();
    void LstPickList_MouseDown(QListWidget* list);
    void LabConfidenceBand_Click();
    void LabPredictionBand_Click();
    void LstConfidenceBand_Click();
    void LstPredictionBand_Click();
    void CmbRegressionType_Click();
    void LabelHotLimit_Click();
    void LabelColdLimit_Click();
    void ListHotLimit_Click();
    void ListLimitCold_Click();

    // Viewer events, bands and the enlarged window.
    void ChartViewer1_Click();
    void ChartViewer1_ClickHotSpot(const QString& title, Qt::MouseButton button);
    void ChartViewer1_DblClick();
    void ChartViewer1_MouseMoveHotSpot(const QString& title);
    void ChckConfidenceBand_Click();
    void ChckPredictionBand_Click();
    void PicShowGraph_Click();
    void PicShowGraph_MouseMove();
    void RemoteClick();

    // Hover sentence builders (write TxtGraph's caption).
    void DoTrend(const QString& Spl1, const QString& Spl2, const QString& TheNum);
    void DoLBall(const QString& Spl1, const QString& Spl2, const QString& TheNum);
    void DoDue(const QString& WhatsTheBallPos, int16_t BTotal, int16_t BLastOut,
               const QString& Spl1Val, const QString& Spl2Val, const QString& LastString);
    void AddCation(const QString& M, const QString& Num, const QString& Num2);

    // Puts a count chart's pictures into ChartViewer1 and the enlarged window.
    void ShowCountChart(const ChartResult& result);
    // Empties both viewers, the hover line and the notice before a new chart.
    void ClearChart();
    // The draw ID whose section the settings were last read from.
    QString SettingsSection() const { return loadedSection_; }

    // Controls (named as on the window's form).
    QComboBox* CmbGraphSelection = nullptr;
    QComboBox* CmbGraph = nullptr;
    QComboBox* CmboBallSelector = nullptr;
    QComboBox* CmbRegressionType = nullptr;
    QCheckBox* ChckConfidenceBand = nullptr;
    QCheckBox* ChckPredictionBand = nullptr;
    QLabel* LabConfidenceBand = nullptr;
    QLabel* LabPredictionBand = nullptr;
    QLabel* LabDrawsBack = nullptr;
    QLabel* LabSmootness = nullptr;
    QLabel* LabIrritations = nullptr;
    QLabel* LabRegressionType = nullptr;
    QLabel* LabelHotLimit = nullptr;
    QLabel* LabelColdLimit = nullptr;
    QListWidget* LstStepBack = nullptr;
    QListWidget* LstSmoothNess = nullptr;
    QListWidget* LstIrritations = nullptr;
    QListWidget* LstRegressionType = nullptr;
    QListWidget* LstConfidenceBand = nullptr;
    QListWidget* LstPredictionBand = nullptr;
    QListWidget* ListHotLimit = nullptr;
    QListWidget* ListLimitCold = nullptr;
    QListWidget* LstMainWinSettings = nullptr;  // option list with check boxes
    QLabel* Lab1111 = nullptr;                  // option panel title
    QWidget* FrameDrawsBack = nullptr;
    QWidget* PicTrendHolder = nullptr;
    QWidget* FrameSetHotWarmColdLimits = nullptr;
    QWidget* PicMore = nullptr;                 // graph settings panel (holds the option list)
    chartkit::ChartViewer* ChartViewer1 = nullptr;
    QLabel* TxtGraph = nullptr;
    QLabel* PicShowGraph = nullptr;
    QLabel* ChartNoticeLabel = nullptr;         // over the viewer: why it is empty

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireControls();
    QString graphKey() const;
    void selectBallText(const QString& text);
    void refillHotList();
    void refillColdList();
    void showChartNotice(const QString& text);
    GraphAreaHost host_;
    QString loadedSection_;
    bool settingsLoaded_ = false;
};

} // namespace ixo
