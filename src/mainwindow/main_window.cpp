// The main window: construction, the life cycle (load, activation, scan,
// unload) and the readers tests and the frame use.
#include "mainwindow/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "charts/count_charts.h"
#include "charts/graph_options.h"
#include "core/about_info.h"
#include "core/core_state.h"
#include "core/date_choice.h"
#include "core/event_yield.h"
#include "core/ini.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "core/twips.h"
#include "database/core_adapter.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "database/sorted_columns.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "kit/graph_windows.h"
#include "kit/shell.h"
#include "mainwindow/draw_dates.h"
#include "mainwindow/draw_list.h"
#include "mainwindow/draw_list_model.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/load_input_gate.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/prediction_wiring.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace ixo {

using namespace main_window_internal;

namespace {

MainWindow* g_instance = nullptr;

} // namespace

MainWindow* MainWindow::Instance()
{
    return g_instance;
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    g_instance = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Voda6"));
    static const bool predictionReports = (InstallPredictionReports(), true);
    Q_UNUSED(predictionReports);
    buildUi();
    Form_Load();
    // A draw filter rebuilt the counts: the caption, the chart and its report follow
    // them, from the event loop once the filter's own work is done. A settings
    // save may rename the game it shows.
    OnDrawsChanged(this, [this](DrawsChange change) {
        if (change == DrawsChange::FilteredReload && !sendingNotice_)
            QMetaObject::invokeMethod(this, [this] { countsChanged(); }, Qt::QueuedConnection);
        else if (change == DrawsChange::Settings)
            setCaption();
    });
}

void MainWindow::countsChanged()
{
    if (!rangeLoaded_ || inActivate_)
        return;
    // Every filter open again gives the load's own counts: nothing to draw anew.
    if (!DrawStats.Filtered && !filterShown_)
        return;
    setCaption();
    if (graph_)
        graph_->SelectBalls();
}

MainWindow::~MainWindow()
{
    if (g_instance == this)
        g_instance = nullptr;
}

// ---------------------------------------------------------------- life cycle

void MainWindow::Form_Load()
{
    Trace(QStringLiteral("Form_Load()"));
    if (graph_)
        graph_->HideLists();
    ProcessEventsSafely();
    refreshGame();
    ProcessEventsSafely();
    ChangeControlsLanguage();
    ProcessEventsSafely();
    GraphOptions.DrawsBack = 70;
    GraphOptions.Smoothness = 0.25;
    GraphOptions.LowessCaption = GetLanguage(215, QStringLiteral("Avg"), 0);
    GraphOptions.LowessUseAvg = -1;
    // Option values the activation used to reset: set once here, before the
    // saved settings, so the controls and the charts agree.
    GraphOptions.AutoScale = -1;
    GraphOptions.ConfidenceBand = 0.85;
    GraphOptions.HotLimit = 24;
    GraphOptions.LimitCold = 8;
    GraphOptions.ShowNumberMarkers = -1;
    if (graph_) {
        graph_->LoadFormSetting();
        if (graph_->FrameDrawsBack)
            graph_->FrameDrawsBack->hide();
    }
    // The saved range goes back into the range boxes.
    if (!MainWindowSettings.StartDraw.isEmpty())
        SetStartDrawText(MainWindowSettings.StartDraw);
    if (!MainWindowSettings.EndDraw.isEmpty())
        SetEndDrawText(MainWindowSettings.EndDraw);
    keptStart_ = MainWindowSettings.StartDraw;
    keptEnd_ = MainWindowSettings.EndDraw;
    MainWindowOpen = true;
    drawModel_->Clear();
    listView1_->show();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    hookActivation();
    if (!firstShowDone_) {
        firstShowDone_ = true;
        childActive_ = true;  // the frame shows a new child as its active one
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    }
}

void MainWindow::hookActivation()
{
    if (activationHooked_)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    activationHooked_ = true;
    QPointer<QMdiSubWindow> own(sub);
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, own](QMdiSubWindow* w) {
        if (!w)
            return;  // the frame lost the focus; its active child stays the same
        if (w != own) {
            childActive_ = false;
            return;
        }
        if (childActive_)
            return;  // the frame came back to the front with this child still active
        childActive_ = true;
        if (firstShowDone_)
            Form_Activate();
    });
}

void MainWindow::Form_Activate()
{
    if (inActivate_)
        return;
    inActivate_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inActivate_};
    Trace(QStringLiteral("Form_Activate()"));

    if (Shell* frame = shell())
        frame->SetIxoFolderEntryVisible(!ErrorTrapping);
    QWidget* outer = parentWidget() ? parentWidget() : this;
    outer->move(0, 0);
    GraphOptions.MaxDrawsBack = 150;
    ProcessEventsSafely();
    // The copy into the enlarged window goes on while that window is open.
    GraphOptions.LargeGraphOpen = LargeGraphWindowViewer() != nullptr;
    if (graph_) {
        if (graph_->LstConfidenceBand)
            graph_->LstConfidenceBand->hide();
        if (graph_->LstPredictionBand)
            graph_->LstPredictionBand->hide();
    }
    {
        const QString stored = platform::GetSetting(RegAppName, QStringLiteral("Settings"),
                                                    QStringLiteral("MainWindowHeight"),
                                                    QString::number(kDefaultHeightTwips));
        bool ok = false;
        double twips = stored.trimmed().toDouble(&ok);
        if (ok) {
            if (twips < kDefaultHeightTwips)
                twips = kDefaultHeightTwips;
            twips = std::clamp<double>(twips, kMinHeightTwips, kMaxHeightTwips);
            const int h = TwipsToPixels(twips);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->resize(sub->width(), h + (sub->height() - height()));
            else
                resize(width(), h);
        }
    }
    Label2_Click(0);

    if (!DrawsReloadPending) {
        FormLoading = false;
        return;
    }

    DoDatFormats();
    DrawsReloadPending = false;
    // Input is handled while the draws load; this window takes no commands
    // meanwhile, and the frame's commands wait for the load's end.
    GuardedWork guarded;
    LoadInputGate gate(this);
    // The load shows its progress; a reload asked for while it runs follows it.
    struct LoadRun {
        MainWindow* window;
        ~LoadRun() { window->finishLoad(); }
    } run{this};
    loadProgress_->setValue(0);
    loadProgress_->show();
    lbl_->setText(QStringLiteral("Activating database"));
    loadStep(2);
    txtRecNum_->setText(QStringLiteral("1"));
    lbl_->setText(QStringLiteral("Loading ") + CurrentGame.DrawName + QStringLiteral(" database"));
    loadStep(5);

    bool loaded = true;
    TrapStep([&] { loaded = LoadDatabase(DataPaths.DataBasePath); });
    if (!loaded) {  // the draw file cannot be used: the last good load stays
        const bool recentsBack = PutBackRecentsOfRefusedLoad();  // the refused file is not listed
        if (Shell* frame = shell()) {
            frame->SetCaption(FrameCaption());  // the game of that load, not the one refused
            if (recentsBack)
                frame->MakeRecntsMenus();
        }
        // A window that shows it keeps it; a new one (a Load Draw) is built from it.
        if (DrawRowCount() > 0 || LoadedDrawsPath().isEmpty() || LoadedDrawsPath() != DataPaths.DataBasePath) {
            FormLoading = false;
            lbl_->clear();
            return;
        }
    } else {
        ForgetRecentsOfSwitch();
        loadedOk_ = true;  // the notice goes out once the whole load has finished
    }
    applyGameDateOrder();  // the loader's refresh derived the order from the region again
    drawModel_->SetDateOrders(CurrentGame.DateFormat, DateFormatChoice());
    drawModel_->SetSource(MakeColumnsSource(LoadedDraws()));
    loadStep(40);
    if (graph_)
        graph_->LoadDefaultGraphSettings(true);
    TrapStep([] { BuildBallPositionStats(); });
    setCaption();
    loadStep(55);
    BallFilters.AllNumbers = -1;
    GraphOptions.GraphStyle = QStringLiteral("Bar");
    picture4_->setToolTip(QStringLiteral("Visit the official website for the ") + CurrentGame.DrawName
                          + QStringLiteral(" lotto"));
    picture6_->setToolTip(QStringLiteral("Edit the ") + CurrentGame.DrawName
                          + QStringLiteral(" draw file in Notepad."));
    loadStep(60);
    // The graph selection at the end draws the chart; here only when it is held back.
    if (graph_ && SettingsBusy)
        TrapStep([this] { graph_->ShowCountChart(MakeChart_Bar_Graph_Total_Appearances(800, 240, 660, 150)); });
    MakeColumnHeaders();
    loadStep(70);
    LoadFilters();
    loadStep(72);
    FillTextMainWindow();
    GotLastDraw();
    loadStep(75);
    TrapStep([] { LoadSortedDrawColumns(); });
    FormLoading = false;
    lbl_->clear();
    loadStep(85);
    if (!rangeLoaded_)
        return;
    TrapStep([this] {
        LoadDatabaseFiltered(int32_t(Val(StartDrawText())), int32_t(Val(EndDrawText())),
                             DayFilterText().left(3));
    });
    applyGameDateOrder();
    if (graph_)
        graph_->CmbGraphSelection_Click();
}

void MainWindow::loadStep(int percent)
{
    loadProgress_->setValue(percent);
    ProcessEventsSafely();
}

void MainWindow::finishLoad()
{
    loadProgress_->hide();
    loadProgress_->setValue(0);
    if (loadedOk_) {
        loadedOk_ = false;
        ChangeNotice::Instance().SendLoaded(DataPaths.DataBasePath);
    }
    // Asked for again while this load ran (the active draw file changed, say):
    // load once more from the event loop, never from inside this load.
    if (DrawsReloadPending && MainWindowOpen && isVisible())
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

bool MainWindow::Loading() const
{
    return inActivate_;
}

void MainWindow::setCaption()
{
    setWindowTitle(MainWindowCaption(kVersionMajor, kVersionMinor, kVersionRevision,
                                     CurrentGame.DrawName, CurrentGame.Pick, CurrentGame.Pool,
                                     CurrentGame.BB1, DrawCount, DrawFilterNote()));
    filterShown_ = DrawStats.Filtered;
}

void MainWindow::cmdscan_Click()
{
    Trace(QStringLiteral("cmdscan_Click()"));
    // A range box that holds no draw number stops the Scan before anything changes.
    if (rangeLoaded_) {
        const QString refusal = RangeRefusal(StartDrawText(), EndDrawText(), endModel_->Count());
        if (!refusal.isEmpty()) {
            platform::MsgBox(refusal);
            restoreRangeEntries();
            return;
        }
        takenStart_ = StartDrawText().trimmed();
        takenEnd_ = EndDrawText().trimmed();
    }
    QString stepBack;
    if (graph_ && graph_->LstStepBack && graph_->LstStepBack->currentItem())
        stepBack = graph_->LstStepBack->currentItem()->text();
    GraphOptions.DrawsBack = ToInt16HalfEven(Val(stepBack));
    refreshGame();
    MakeColumnHeaders();
    if (GraphOptions.DrawsBack == 0)
        GraphOptions.DrawsBack = 100;
    const RangeTexts range = RepairRange(StartDrawText(), EndDrawText());
    SetEndDrawText(range.end);
    SetStartDrawText(range.start);
    setCaption();
    setLabelDrawId(QString::number(SelectedRow()));
    bool ok = false;
    TrapStep([&] { ok = DoData(CurrentGame.Pool); });
    if (!ok) {
        platform::MsgBox(QStringLiteral("Database ") + DataPaths.DrawFileName
                             + QStringLiteral(" has not loaded correctly"));
        return;
    }
    FillTextMainWindow();
    GotLastDraw();
    if (SelectedRow() > 0)
        setLabelDrawId(QString::number(SelectedRow()));  // the draw Scan made current
    if (graph_)
        graph_->SelectBalls();
}

void MainWindow::DoDatFormats()
{
    Trace(QStringLiteral("DoDatFormats()"));
    applyGameDateOrder();
}

void MainWindow::refreshGame()
{
    RefreshGameState();
    applyGameDateOrder();
}

void MainWindow::applyGameDateOrder()
{
    const QString header = ReadIni(QStringLiteral("Game Information"), QStringLiteral("DateFormat"),
                                   QString(), DataPaths.DataBasePath);
    const QString order = GameDateOrder(header, CurrentGame.DateFormat);
    platform::SaveSetting(RegAppName, QStringLiteral("Dates"), QStringLiteral("Region"), order);
    CurrentGame.DateFormat = order;
}

void MainWindow::ChangeControlsLanguage()
{
    Trace(QStringLiteral("ChangeControlsLanguage()"));
    auto apply = [](int number, const QString& deflt, auto setter) {
        const QString text = GetLanguage(int16_t(number), deflt, 0);
        if (!text.trimmed().isEmpty())
            setter(text);
    };
    apply(48, QStringLiteral("Scan"), [this](const QString& t) { cmdscan_->setText(t); });
    apply(2600, QStringLiteral("Reports"), [this](const QString& t) { tabs_[0]->setText(t); });
    // Each tab takes the text that names its own page.
    apply(2602, QStringLiteral("Graph Settings / Search"), [this](const QString& t) { tabs_[1]->setText(t); });
    apply(2601, QStringLiteral("Draws and Information"), [this](const QString& t) { tabs_[2]->setText(t); });
    if (graph_ && graph_->TxtGraph)
        apply(2603, QStringLiteral(""), [this](const QString& t) { graph_->TxtGraph->setText(t); });
    if (graph_ && graph_->Lab1111)
        apply(2604, QStringLiteral("Graph Settings"), [this](const QString& t) { graph_->Lab1111->setText(t); });
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void MainWindow::Form_Resize()
{
    // Width and height limits are the widget's size constraints; the layouts
    // give the lower pages and the toolbar the rest.
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void MainWindow::Form_Unload()
{
    Trace(QStringLiteral("Form_Unload()"));
    if (graph_) {
        graph_->SaveFormSetting();
        graph_->SaveSettingList();
    }
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("MainWindowHeight"),
                          QString::number(PixelsToTwips(height())));
    DrawsReloadPending = true;
    MainWindowOpen = false;
}

// ---------------------------------------------------------------- readers

QString MainWindow::DrawLineText() const { return txtBall01_->text(); }
QString MainWindow::DateText() const { return txtDate_->text(); }
QString MainWindow::DayText() const { return txtDay_->text(); }
QString MainWindow::RecNumText() const { return txtRecNum_->text(); }
QString MainWindow::FirstDrawText() const { return labFirstDraw_->text(); }
QString MainWindow::LastDrawText() const { return labLastDraw_->text(); }
QString MainWindow::DrawIdText() const { return labelDrawId_->text(); }
QString MainWindow::StatusText() const { return lbl_->text(); }
QWidget* MainWindow::GraphSettingsPanel() const { return graphSettingsPanel_; }

QWidget* MainWindow::topLevelFrameWindow() const
{
    return window();
}

} // namespace ixo
