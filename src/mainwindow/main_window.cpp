#include "core/twips.h"
#include "kit/window_utils.h"
#include "mainwindow/main_window.h"
#include "kit/change_notice.h"
#include "mainwindow/prediction_wiring.h"
#include "mainwindow/load_input_gate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QTableView>
#include <QProgressBar>
#include <QListView>
#include <QUrl>
#include <QVBoxLayout>
#include <QListWidget>
#include <map>

#include "charts/count_charts.h"
#include "core/about_info.h"
#include "core/access_rights.h"
#include "core/core_state.h"
#include "core/ini.h"
#include "core/input_filters.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "database/sorted_columns.h"
#include "kit/frame_state.h"
#include "kit/shell.h"
#include "kit/frm_wheel.h"
#include "kit/graph_windows.h"
#include "kit/report_commands.h"
#include "core/date_choice.h"
#include "mainwindow/draw_dates.h"
#include "mainwindow/draw_info.h"
#include "mainwindow/draw_list.h"
#include "mainwindow/draw_list_model.h"
#include "mainwindow/graph_area.h"
#include "charts/graph_options.h"
#include "mainwindow/paste_box.h"
#include "mainwindow/text_run.h"
#include "mainwindow/win_check.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace ixo {

namespace {

MainWindow* g_instance = nullptr;

constexpr int kWidthTwips = 13000;
constexpr int kMinHeightTwips = 9800;
constexpr int kMaxHeightTwips = 15400;
constexpr int kDefaultHeightTwips = 9195;

void Trace(const QString& procedure)
{
    TraceStep(QStringLiteral("MainWindow"), procedure);
}

std::map<PanelReport, PanelReportProcedure>& PanelProcedures()
{
    static std::map<PanelReport, PanelReportProcedure> table;
    return table;
}

// Copies rich text with its pictures (the picture resources travel along).
void CopyRichText(const QTextDocument* from, QTextDocument* to)
{
    to->clear();
    QTextCursor cursor(to);
    cursor.insertFragment(QTextDocumentFragment(from));
    for (QTextBlock b = to->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QVariant res = from->resource(QTextDocument::ImageResource, QUrl(name));
            if (res.isValid())
                to->addResource(QTextDocument::ImageResource, QUrl(name), res);
        }
    }
}

// An editable range box over a list of draw numbers made when shown: no item
// per draw, no measuring of every entry, no completion scan while typing.
void UseDrawNumberList(QComboBox* box, DrawNumberListModel* model)
{
    box->setModel(model);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(7);
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
}

QToolButton* ToolbarButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

void SetPanelReportProcedure(PanelReport report, PanelReportProcedure procedure)
{
    PanelProcedures()[report] = std::move(procedure);
}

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
}

MainWindow::~MainWindow()
{
    if (g_instance == this)
        g_instance = nullptr;
}

// ---------------------------------------------------------------- layout

void MainWindow::buildUi()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setFixedWidth(TwipsToPixels(kWidthTwips));
    setMinimumHeight(TwipsToPixels(kMinHeightTwips));
    setMaximumHeight(TwipsToPixels(kMaxHeightTwips));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 2, 4, 4);
    root->setSpacing(2);

    // Upper half: the graph area.
    graphHolder_ = new QWidget(this);
    auto* gl = new QVBoxLayout(graphHolder_);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(0);
    lbl_ = new QLabel(graphHolder_);
    lbl_->setObjectName(QStringLiteral("Lbl"));
    QFont bold = lbl_->font();
    bold.setBold(true);
    lbl_->setFont(bold);
    lbl_->setStyleSheet(QStringLiteral("color: rgb(0,192,192);"));
    loadProgress_ = new QProgressBar(graphHolder_);
    loadProgress_->setObjectName(QStringLiteral("LoadProgress"));
    loadProgress_->setRange(0, 100);
    loadProgress_->setMaximumWidth(TwipsToPixels(3000));
    loadProgress_->setMaximumHeight(lbl_->sizeHint().height());
    loadProgress_->hide();
    auto* statusRow = new QHBoxLayout();
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(lbl_);
    statusRow->addWidget(loadProgress_);
    statusRow->addStretch(1);
    gl->addLayout(statusRow);
    graph_ = new GraphArea(graphHolder_);
    gl->addWidget(graph_, 1);
    root->addWidget(graphHolder_, 0);

    // Lower half: tabs and pages (Picture1(0) holding Frame9).
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Picture1_0"));
    panel_->setAutoFillBackground(true);
    QPalette pp = panel_->palette();
    pp.setColor(QPalette::Window, QColor(0xA9, 0xAB, 0xC4));
    panel_->setPalette(pp);
    auto* pl = new QVBoxLayout(panel_);
    pl->setContentsMargins(4, 4, 4, 4);
    frame9_ = new QFrame(panel_);
    frame9_->setObjectName(QStringLiteral("Frame9"));
    auto* fl = new QVBoxLayout(frame9_);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(0);
    auto* tabRow = new QHBoxLayout();
    tabRow->setSpacing(2);
    const QStringList tabCaptions = {QStringLiteral("Reports"), QStringLiteral("Graph Settings"),
                                     QStringLiteral("Draw Information")};
    for (int i = 0; i < 3; ++i) {
        auto* tab = new QPushButton(tabCaptions[i], frame9_);
        tab->setObjectName(QStringLiteral("Label2_%1").arg(i));
        tab->setCheckable(true);
        tab->setFlat(true);
        tab->setCursor(Qt::PointingHandCursor);
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(8.25);
        tab->setFont(f);
        tab->setMinimumWidth(TwipsToPixels(2985));
        connect(tab, &QPushButton::clicked, this, [this, i] { Label2_Click(i); });
        tabs_ << tab;
        tabRow->addWidget(tab);
    }
    tabRow->addStretch(1);
    fl->addLayout(tabRow);

    pages_ = new QStackedWidget(frame9_);
    fl->addWidget(pages_, 1);

    // Page 0: reports.
    picReports_ = new QWidget(pages_);
    picReports_->setObjectName(QStringLiteral("PicReports"));
    {
        auto* l = new QVBoxLayout(picReports_);
        l->setContentsMargins(4, 4, 4, 4);
        rtb1_ = new QTextEdit(picReports_);
        rtb1_->setObjectName(QStringLiteral("RTB1"));
        rtb1_->setReadOnly(true);
        rtb1_->setLineWrapMode(QTextEdit::NoWrap);
        rtb1_->viewport()->installEventFilter(this);
        txtResultsBox_ = new QPlainTextEdit(picReports_);
        txtResultsBox_->setObjectName(QStringLiteral("TxtResultsBox"));
        txtResultsBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
        txtResultsBox_->hide();
        l->addWidget(rtb1_);
        l->addWidget(txtResultsBox_);
    }
    pages_->addWidget(picReports_);

    // Page 1: graph settings and the draw range.
    picMore_ = new QWidget(pages_);
    picMore_->setObjectName(QStringLiteral("PicMore"));
    {
        auto* l = new QHBoxLayout(picMore_);
        l->setContentsMargins(4, 4, 4, 4);
        graphSettingsPanel_ = new QWidget(picMore_);
        graphSettingsPanel_->setObjectName(QStringLiteral("Picture_Graph_Settings_1"));
        auto* gsl = new QVBoxLayout(graphSettingsPanel_);
        gsl->setContentsMargins(0, 0, 0, 0);
        if (graph_ && graph_->PicMore) {
            gsl->addWidget(graph_->PicMore);
            graph_->PicMore->show();
        } else
            gsl->addStretch(1);
        l->addWidget(graphSettingsPanel_, 1);

        auto* range = new QFrame(picMore_);
        range->setObjectName(QStringLiteral("Picture_Graph_Settings_0"));
        range->setFrameShape(QFrame::StyledPanel);
        auto* rl = new QVBoxLayout(range);
        auto* heading = new QLabel(QStringLiteral("Draw Range Filter"), range);
        heading->setFont(bold);
        rl->addWidget(heading);
        auto* startRow = new QHBoxLayout();
        startRow->addWidget(new QLabel(QStringLiteral("Start Draw"), range));
        cmbStart_ = new QComboBox(range);
        cmbStart_->setObjectName(QStringLiteral("CmbStart"));
        cmbStart_->setEditable(true);
        startModel_ = new DrawNumberListModel(cmbStart_);
        UseDrawNumberList(cmbStart_, startModel_);
        cmbStart_->setEditText(QStringLiteral("1"));
        cmbStart_->setMinimumWidth(80);
        startRow->addWidget(cmbStart_);
        labFirstDraw_ = new QLabel(QStringLiteral("xxxxx"), range);
        labFirstDraw_->setObjectName(QStringLiteral("LabFirstDraw"));
        startRow->addWidget(labFirstDraw_, 1);
        rl->addLayout(startRow);
        auto* endRow = new QHBoxLayout();
        endRow->addWidget(new QLabel(QStringLiteral("End Draw"), range));
        cmbEnd_ = new QComboBox(range);
        cmbEnd_->setObjectName(QStringLiteral("CmbEnd"));
        cmbEnd_->setEditable(true);
        endModel_ = new DrawNumberListModel(cmbEnd_);
        UseDrawNumberList(cmbEnd_, endModel_);
        cmbEnd_->setEditText(QStringLiteral("99999"));
        cmbEnd_->setMinimumWidth(80);
        endRow->addWidget(cmbEnd_);
        labLastDraw_ = new QLabel(QStringLiteral("xxxxx"), range);
        labLastDraw_->setObjectName(QStringLiteral("LabLastDraw"));
        endRow->addWidget(labLastDraw_, 1);
        rl->addLayout(endRow);

        auto* nav = new QHBoxLayout();
        auto navButton = [range](const QString& name, const QString& text, const QString& tip) {
            auto* b = new QToolButton(range);
            b->setObjectName(name);
            b->setText(text);
            b->setToolTip(tip);
            b->setCursor(Qt::PointingHandCursor);
            return b;
        };
        cmdFirst_ = navButton(QStringLiteral("cmdFirst"), QStringLiteral("|<"), QStringLiteral("Move to first draw"));
        cmdPrev_ = navButton(QStringLiteral("cmdPrev"), QStringLiteral("<"), QStringLiteral("Move back one draw"));
        cmdNext_ = navButton(QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Move Forward one draw"));
        cmdLast_ = navButton(QStringLiteral("cmdLast"), QStringLiteral(">|"), QStringLiteral("Move to last draw"));
        labelDrawId_ = new QLabel(QStringLiteral("0"), range);
        labelDrawId_->setObjectName(QStringLiteral("LabelDrawID"));
        labelDrawId_->setAlignment(Qt::AlignCenter);
        labelDrawId_->setMinimumWidth(60);
        nav->addWidget(cmdFirst_);
        nav->addWidget(cmdPrev_);
        nav->addWidget(labelDrawId_);
        nav->addWidget(cmdNext_);
        nav->addWidget(cmdLast_);
        nav->addStretch(1);
        rl->addLayout(nav);

        auto* dayRow = new QHBoxLayout();
        dayRow->addWidget(new QLabel(QStringLiteral("Day Filter"), range));
        comboDayFilter_ = new QComboBox(range);
        comboDayFilter_->setObjectName(QStringLiteral("ComboDayFilter"));
        comboDayFilter_->setToolTip(QStringLiteral("Filter draws that on selected days"));
        comboDayFilter_->addItems({QStringLiteral("All Days"), QStringLiteral("Saturday"),
                                   QStringLiteral("Sunday"), QStringLiteral("Monday"),
                                   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                                   QStringLiteral("Thursday"), QStringLiteral("Friday")});
        dayRow->addWidget(comboDayFilter_);
        dayRow->addStretch(1);
        rl->addLayout(dayRow);
        rl->addStretch(1);
        l->addWidget(range, 1);
    }
    pages_->addWidget(picMore_);

    // Page 2: draw information and the draw list.
    picDrawResults_ = new QWidget(pages_);
    picDrawResults_->setObjectName(QStringLiteral("PicDrawResults"));
    {
        auto* l = new QHBoxLayout(picDrawResults_);
        l->setContentsMargins(4, 4, 4, 4);
        auto* left = new QVBoxLayout();
        rtb2_ = new QTextEdit(picDrawResults_);
        rtb2_->setObjectName(QStringLiteral("RTB2"));
        rtb2_->setReadOnly(true);
        rtb2_->setLineWrapMode(QTextEdit::NoWrap);
        left->addWidget(rtb2_, 1);
        auto* current = new QHBoxLayout();
        txtBall01_ = new QLineEdit(picDrawResults_);
        txtBall01_->setObjectName(QStringLiteral("TxtBall01"));
        txtBall01_->setAlignment(Qt::AlignCenter);
        QFont bf = txtBall01_->font();
        bf.setBold(true);
        txtBall01_->setFont(bf);
        txtBall01_->installEventFilter(this);
        txtDate_ = new QLineEdit(picDrawResults_);
        txtDate_->setObjectName(QStringLiteral("txtDate"));
        txtDate_->setToolTip(QStringLiteral("Draw Date"));
        txtDate_->setAlignment(Qt::AlignCenter);
        txtDate_->setMaxLength(8);
        txtDate_->setMaximumWidth(80);
        txtDay_ = new QLineEdit(picDrawResults_);
        txtDay_->setObjectName(QStringLiteral("TxtDay"));
        txtDay_->setToolTip(QStringLiteral("Draw Day"));
        txtDay_->setAlignment(Qt::AlignCenter);
        txtDay_->setMaximumWidth(90);
        txtRecNum_ = new QLabel(QStringLiteral("0000000"), picDrawResults_);
        txtRecNum_->setObjectName(QStringLiteral("txtRecNum"));
        txtRecNum_->setToolTip(QStringLiteral("Draw Count"));
        current->addWidget(txtBall01_, 2);
        current->addWidget(txtDate_, 1);
        current->addWidget(txtDay_, 1);
        current->addWidget(txtRecNum_);
        left->addLayout(current);
        l->addLayout(left, 1);

        drawModel_ = new DrawListModel(this);
        listView1_ = new QTableView(picDrawResults_);
        listView1_->setObjectName(QStringLiteral("ListView1"));
        listView1_->setToolTip(QStringLiteral("Double click to alter record"));
        listView1_->setModel(drawModel_);
        listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
        listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
        listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        listView1_->setShowGrid(false);
        listView1_->setWordWrap(false);
        listView1_->setSortingEnabled(false);
        // Every row as high as one line of text: the view never measures rows.
        QHeaderView* rowsHeader = listView1_->verticalHeader();
        rowsHeader->hide();
        rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
        rowsHeader->setDefaultSectionSize(listView1_->fontMetrics().height() + 4);
        listView1_->horizontalHeader()->setStretchLastSection(false);
        listView1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        listView1_->horizontalHeader()->setHighlightSections(false);
        listView1_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        listView1_->installEventFilter(this);
        listView1_->setMinimumWidth(TwipsToPixels(6105));
        l->addWidget(listView1_, 1);
    }
    pages_->addWidget(picDrawResults_);
    pl->addWidget(frame9_);
    root->addWidget(panel_, 1);

    // Toolbar.
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(QStringLiteral("tbar3"));
    auto* tl = new QHBoxLayout(toolbar_);
    tl->setContentsMargins(4, 0, 4, 0);
    picture4_ = ToolbarButton(QStringLiteral("Website"), QStringLiteral("Visit the official website"), toolbar_);
    picture4_->setObjectName(QStringLiteral("Picture4"));
    picture6_ = ToolbarButton(QStringLiteral("Edit"), QStringLiteral("Edit the current draw database in notepad"), toolbar_);
    picture6_->setObjectName(QStringLiteral("Picture6"));
    labscanwinners_ = ToolbarButton(QStringLiteral("Check For Wins"), QStringLiteral("Check For Wins"), toolbar_);
    labscanwinners_->setObjectName(QStringLiteral("Labscanwinners"));
    cmdShowReport_ = ToolbarButton(QStringLiteral("View Report"), QStringLiteral("View Report"), toolbar_);
    cmdShowReport_->setObjectName(QStringLiteral("Cmd_Show_Report"));
    pictureWheels_ = ToolbarButton(QStringLiteral("Wheels"), QStringLiteral("Loads the wheels window"), toolbar_);
    pictureWheels_->setObjectName(QStringLiteral("Picture_Wheels"));
    cmdscan_ = new QPushButton(QStringLiteral("Scan"), toolbar_);
    cmdscan_->setObjectName(QStringLiteral("cmdscan"));
    cmdscan_->setToolTip(QStringLiteral("Refresh database"));
    cmdscan_->setCursor(Qt::PointingHandCursor);
    cmdscan_->setFont(QFont(QStringLiteral("Arial"), 9));
    cmdscan_->setFixedWidth(TwipsToPixels(1455));
    for (QToolButton* b : {picture4_, picture6_, labscanwinners_, cmdShowReport_, pictureWheels_})
        tl->addWidget(b);
    tl->addStretch(1);
    tl->addWidget(cmdscan_);
    root->addWidget(toolbar_, 0);

    // The report name box, never shown.
    cmboMakeReports_ = new QComboBox(this);
    cmboMakeReports_->setObjectName(QStringLiteral("CmboMakeReports"));
    cmboMakeReports_->setEditable(true);
    cmboMakeReports_->hide();

    // Wiring: user actions only (code-made changes are made under QSignalBlocker).
    connect(cmdFirst_, &QToolButton::clicked, this, &MainWindow::cmdFirst_Click);
    connect(cmdPrev_, &QToolButton::clicked, this, &MainWindow::cmdPrev_Click);
    connect(cmdNext_, &QToolButton::clicked, this, &MainWindow::cmdNext_Click);
    connect(cmdLast_, &QToolButton::clicked, this, &MainWindow::cmdLast_Click);
    connect(cmbStart_, &QComboBox::activated, this, [this](int) { CmbStart_Click(); });
    connect(cmbEnd_, &QComboBox::activated, this, [this](int) { CmbEnd_Click(); });
    connect(comboDayFilter_, &QComboBox::activated, this, [this](int) { ComboDayFilter_Click(); });
    connect(listView1_, &QTableView::clicked, this, [this] { ListView1_Click(); });
    connect(listView1_, &QTableView::doubleClicked, this, [this] { ListView1_DblClick(); });
    connect(cmdscan_, &QPushButton::clicked, this, &MainWindow::cmdscan_Click);
    connect(picture4_, &QToolButton::clicked, this, &MainWindow::Picture4_Click);
    connect(picture6_, &QToolButton::clicked, this, &MainWindow::Picture6_Click);
    connect(labscanwinners_, &QToolButton::clicked, this, &MainWindow::Labscanwinners_Click);
    connect(cmdShowReport_, &QToolButton::clicked, this, &MainWindow::Cmd_Show_Report_Click);
    connect(pictureWheels_, &QToolButton::clicked, this, &MainWindow::Picture_Wheels_Click);

    if (graph_) {
        GraphAreaHost h;
        h.startText = [this] { return StartDrawText(); };
        h.endText = [this] { return EndDrawText(); };
        h.rangeLoaded = [this] { return rangeLoaded_; };
        h.setReportVisible = [this](bool v) { rtb1_->setVisible(v); };
        h.clearReport = [this] { ClearBox(rtb1_->document()); };
        h.raiseReport = [this] {
            rtb1_->raise();
            rtb1_->show();
        };
        h.setReportName = [this](const QString& n) { SetReportName(n); };
        h.makeReports = [this] { MakeReports(); };
        h.enableHostControls = [this](bool on) { SetWindowControlsEnabled(on); };
        h.scan = [this] { cmdscan_Click(); };
        h.showLargeGraph = [this] {
            QPointer<GraphArea> area(graph_);
            LargeGraphHost large;
            large.remoteClick = [area] {
                if (area)
                    area->RemoteClick();
            };
            large.ballSelectorText = [area] { return area ? area->CmboBallSelector->currentText() : QString(); };
            ShowLargeGraphWindow(std::move(large));
        };
        h.largeViewer = [] { return LargeGraphWindowViewer(); };
        h.openSingleNumber = [](int whatBall, int whatPos) { OpenSingleNumber(whatBall, whatPos); };
        graph_->setHost(std::move(h));
    }

    pages_->setCurrentIndex(0);
    tabs_[0]->setChecked(true);
    rtb1_->hide();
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
        if (w && w == own && firstShowDone_)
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
    if (!loaded) {  // the draw file cannot be read: the list keeps the last good load
        FormLoading = false;
        lbl_->clear();
        return;
    }
    loadedOk_ = true;  // the notice goes out once the whole load has finished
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
                                     CurrentGame.BB1, DrawCount));
}

void MainWindow::cmdscan_Click()
{
    Trace(QStringLiteral("cmdscan_Click()"));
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

// ---------------------------------------------------------------- draw list

int MainWindow::DrawRowCount() const
{
    return drawModel_->rowCount();
}

int MainWindow::SelectedRow() const
{
    const QModelIndex current = listView1_->currentIndex();
    if (!current.isValid() || !listView1_->selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

void MainWindow::SelectRow(int row)
{
    if (row < 1 || row > DrawRowCount())
        return;
    QSignalBlocker block(listView1_);
    listView1_->selectionModel()->setCurrentIndex(drawModel_->index(row - 1, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString MainWindow::CellText(int row, int column) const
{
    return drawModel_->Cell(row - 1, column - 1);
}

bool MainWindow::IsColumnHidden(int column) const
{
    return listView1_->isColumnHidden(column - 1);
}

void MainWindow::MakeColumnHeaders()
{
    Trace(QStringLiteral("MakeColumnHeaders()"));
    listView1_->hide();
    for (int c = 1; c <= kDrawListColumns; ++c) {
        const double w = ColumnWidthTwips(c, CurrentGame.Pick, CurrentGame.BB1, CurrentGame.BB2);
        listView1_->setColumnHidden(c - 1, w <= 0);
        if (w > 0)
            listView1_->setColumnWidth(c - 1, std::max(TwipsToPixels(w) + 8, 30));
    }
    listView1_->show();
}

void MainWindow::FillFromListView()
{
    Trace(QStringLiteral("FillFromListView()"));
    const int rows = DrawRowCount();
    if (rows == 0) {
        // Only the message: reloading from inside a click would re-enter the load.
        platform::MsgBox(QStringLiteral("An error has occurred loading the draw results\r\n"
                                        "Ixo will now attempt to reload the buffers"),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         QStringLiteral("Buffers are empty"));
        return;
    }
    const int r = SelectedRow();
    if (r == 0)
        return;
    listView1_->scrollTo(drawModel_->index(r - 1, 0));
    const DrawRow row = drawModel_->Row(r - 1);
    const std::optional<QString> line = FillCurrentDraw(row, r, rows, CurrentGame.Pick, CurrentGame.BB1,
                                                        CurrentGame.BB2, SelectedDraw);
    for (int k = 0; k <= 13; ++k)
        CurrentDraw.DrawNumbers[k + 1] = SelectedDraw.DrawNumbers[k];
    DrawCount = rows;
    if (line)
        txtBall01_->setText(*line);
    ShowDrawDates();
    txtDay_->setText(SelectedDraw.DrawDay);
    txtRecNum_->setText(QString::number(SelectedDraw.SelectedDrawIndex));
    labFirstDraw_->setText(FirstDrawLine(drawModel_->Row(0), CurrentGame.Pick));
    labLastDraw_->setText(LastDrawLine(drawModel_->Row(rows - 1)));
}

void MainWindow::FillTextMainWindow()
{
    Trace(QStringLiteral("FillTextMainWindow()"));
    txtBall01_->hide();
    SelectedDrawRecord shown = SelectedDraw;
    for (int k = 0; k <= 8; ++k)
        shown.DrawNumbers[k] = CurrentDraw.DrawNumbers[k + 1];
    txtBall01_->setText(NineSlotLine(shown));
    txtDay_->setText(SelectedDraw.DrawDay);
    ShowDrawDates();
    if (CurrentGame.Pick > 2)
        txtBall01_->show();
    ProcessEventsSafely();
}

void MainWindow::GotLastDraw()
{
    Trace(QStringLiteral("GotLastDraw()"));
    const int rows = DrawRowCount();
    if (rows == 0) {
        platform::MsgBox(QStringLiteral("No draws selected"));
        return;
    }
    SelectRow(rows);
    FillFromListView();
}

void MainWindow::ListView1_Click()
{
    Trace(QStringLiteral("ListView1_Click()"));
    if (drawInfoBusy_)
        return;  // a second click while the report is written
    drawInfoBusy_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{drawInfoBusy_};
    SelectedDraw.SelectedDrawIndex = static_cast<int32_t>(DrawRowCount() + 1);
    FillFromListView();
    if (DrawRowCount() == 0)
        return;  // the fill has shown its message; no report of a draw that is not there
    writeDrawInfo();
    setLabelDrawId(QString::number(SelectedDraw.SelectedDrawIndex));
}

void MainWindow::writeDrawInfo()
{
    rtb2_->hide();
    QList<TextRun> runs;
    TrapStep([&] { runs = DrawInfoRuns(CurrentDrawInfoGame(), SelectedDraw); });
    ClearBox(rtb2_->document());
    writeRuns(rtb2_->document(), runs);
    rtb2_->show();
    QTextCursor top(rtb2_->document());
    top.movePosition(QTextCursor::Start);
    rtb2_->setTextCursor(top);
    rtb2_->ensureCursorVisible();
}

void MainWindow::RefreshDrawInfo()
{
    // Only a draw's information already shown is written again (its dates may read otherwise now).
    if (!rtb2_->document()->isEmpty() && DrawRowCount() > 0 && !drawInfoBusy_)
        writeDrawInfo();
}

void MainWindow::ListView1_DblClick()
{
    Trace(QStringLiteral("ListView1_DblClick()"));
    platform::MsgBox(DirectEditMessage(CurrentGame.BB1), platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, QStringLiteral("Ixo Direct database edit"));
    refreshGame();
    GrantEveryoneOnDrawFile(DataPaths.DrawFileName);
    ProcessEventsSafely();
    OpenDrawFileInEditor(DataPaths.DataBasePath);
}

void MainWindow::writeRuns(QTextDocument* box, const QList<TextRun>& runs)
{
    for (const TextRun& run : runs) {
        AddText(box, GetTextLength(box), run.colourText(), run.bold, run.indent, run.text, 0, 0);
        ProcessEventsSafely();
    }
}

// ---------------------------------------------------------------- navigation

void MainWindow::setLabelDrawId(const QString& text)
{
    labelDrawId_->setText(text);
}

void MainWindow::EnableTheButtons(bool on)
{
    Trace(QStringLiteral("EnableTheButtons(") + (on ? QStringLiteral("True") : QStringLiteral("False"))
          + QStringLiteral(")"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdscan_, cmdFirst_, cmdPrev_, cmdNext_, cmdLast_,
                                                      comboDayFilter_, cmbEnd_, cmbStart_})
        w->setEnabled(on);
    for (QToolButton* b : {cmdLast_, cmdNext_, cmdPrev_, cmdFirst_}) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
}

void MainWindow::applyNav(NavCommand command)
{
    const NavOutcome out = Navigate(command, DrawRowCount(), SelectedRow());
    if (!out.acted)
        return;
    if (out.enableButtons) {
        cmdscan_->setText(QStringLiteral("Scan"));
        cmdscan_->setEnabled(true);
        EnableTheButtons(true);
    }
    if (!out.message.isEmpty()) {
        platform::MsgBox(out.message);
        return;
    }
    if (out.selectRow > 0) {
        SelectRow(out.selectRow);
        if (out.refill)
            FillFromListView();
        if (command == NavCommand::Last)
            listView1_->viewport()->update();
    }
    if (SelectedRow() > 0)
        setLabelDrawId(QString::number(SelectedRow()));
    if (out.setIndexOne)
        SelectedDraw.SelectedDrawIndex = 1;
    if (out.shortFirstLine)
        labFirstDraw_->setText(FirstDrawShortLine(drawModel_->Row(0)));
    if (command == NavCommand::Last)
        cmdscan_->setEnabled(true);
}

void MainWindow::cmdFirst_Click()
{
    Trace(QStringLiteral("cmdFirst_Click()"));
    applyNav(NavCommand::First);
}

void MainWindow::cmdPrev_Click()
{
    Trace(QStringLiteral("cmdPrev_Click()"));
    applyNav(NavCommand::Prev);
}

void MainWindow::cmdNext_Click()
{
    Trace(QStringLiteral("cmdNext_Click()"));
    applyNav(NavCommand::Next);
}

void MainWindow::cmdLast_Click()
{
    Trace(QStringLiteral("cmdLast_Click()"));
    applyNav(NavCommand::Last);
}

void MainWindow::LoadFilters()
{
    Trace(QStringLiteral("LoadFilters()"));
    const int rows = DrawRowCount();
    QSignalBlocker b1(cmbStart_);
    QSignalBlocker b2(cmbEnd_);
    startModel_->SetCount(rows);
    endModel_->SetCount(rows);
    cmbStart_->setCurrentIndex(rows > 0 ? 0 : -1);
    cmbStart_->setEditText(QStringLiteral("1"));
    cmbEnd_->setCurrentIndex(rows - 1);
    cmbEnd_->setEditText(QString::number(rows));
    rangeLoaded_ = true;
}

QString MainWindow::StartDrawText() const
{
    return cmbStart_->currentText();
}

QString MainWindow::EndDrawText() const
{
    return cmbEnd_->currentText();
}

QString MainWindow::DayFilterText() const
{
    return comboDayFilter_->currentText();
}

void MainWindow::SetStartDrawText(const QString& text)
{
    QSignalBlocker b(cmbStart_);
    const int i = RangeEntryIndex(text, startModel_->Count());
    if (i >= 0)
        cmbStart_->setCurrentIndex(i);
    cmbStart_->setEditText(text);
}

void MainWindow::SetEndDrawText(const QString& text)
{
    QSignalBlocker b(cmbEnd_);
    const int i = RangeEntryIndex(text, endModel_->Count());
    if (i >= 0)
        cmbEnd_->setCurrentIndex(i);
    cmbEnd_->setEditText(text);
}

void MainWindow::CmbStart_Click()
{
    Trace(QStringLiteral("CmbStart_Click()"));
    const RangeOutcome out = StartDrawChosen(StartDrawText(), EndDrawText(), endModel_->Count(),
                                             RangeEntryIndex(EndDrawText(), endModel_->Count()));
    if (!out.message.isEmpty())
        platform::MsgBox(out.message);
    if (out.endText)
        SetEndDrawText(*out.endText);
    if (out.drawId)
        setLabelDrawId(*out.drawId);
    if (out.save && graph_)
        graph_->SaveFormSetting();
}

void MainWindow::CmbEnd_Click()
{
    Trace(QStringLiteral("CmbEnd_Click()"));
    const RangeOutcome out = EndDrawChosen(StartDrawText(), EndDrawText(), endModel_->Count());
    if (!out.message.isEmpty())
        platform::MsgBox(out.message);
    if (out.endText)
        SetEndDrawText(*out.endText);
    if (out.save && graph_)
        graph_->SaveFormSetting();
}

void MainWindow::ComboDayFilter_Click()
{
    Trace(QStringLiteral("ComboDayFilter_Click()"));
    // The prediction charts' window of past draws follows the chosen weekday at once.
    if (rangeLoaded_)
        TrapStep([this] {
            LoadDatabaseFiltered(int32_t(Val(StartDrawText())), int32_t(Val(EndDrawText())),
                                 DayFilterText().left(3));
        });
    cmdscan_Click();
    if (graph_)
        graph_->SaveFormSetting();
    ChangeNotice::Instance().Send(DrawsChange::FilteredReload);
}

// ---------------------------------------------------------------- tabs and toolbar

void MainWindow::Label2_Click(int index)
{
    Trace(QStringLiteral("Label2_Click(%1)").arg(index));
    if (index < 0 || index > 2)
        return;
    pages_->setCurrentIndex(index);
    for (int i = 0; i < tabs_.size(); ++i) {
        QSignalBlocker b(tabs_[i]);
        tabs_[i]->setChecked(i == index);
    }
    if (index != 2)
        return;
    CurrentGame.Region = ReadIni(QStringLiteral("Game Information"), QStringLiteral("Region"), QString(),
                                 DataPaths.DataBasePath);
    if (DrawRowCount() == 0)
        return;
    SelectRow(DrawRowCount());
    ProcessEventsSafely();
    ListView1_Click();
}

int MainWindow::CurrentPage() const
{
    return pages_->currentIndex();
}

QString MainWindow::TabCaption(int index) const
{
    return index >= 0 && index < tabs_.size() ? tabs_[index]->text() : QString();
}

void MainWindow::Picture4_Click()
{
    Trace(QStringLiteral("Picture4_Click()"));
    const QString address = ReadIni(QStringLiteral("Game Information"), QStringLiteral("OfficialWebsite"),
                                    QString(), DataPaths.DataBasePath)
                                .trimmed();
    if (address.size() < 2) {
        platform::MsgBox(QStringLiteral("Ixo does not know the official website for this draw, please add "
                                        "the address in the database window before using this button"));
        return;
    }
    // Only web addresses are opened; an address without a scheme is taken as http.
    QUrl url(address, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        platform::MsgBox(QStringLiteral("The official website address is not a web address:\r\n") + address,
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    if (!platform::OpenTarget(url.toString(), QString()))
        platform::MsgBox(QStringLiteral("No web browser could open ") + url.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
}

void MainWindow::Picture6_Click()
{
    Trace(QStringLiteral("Picture6_Click()"));
    Trace(QStringLiteral("lblbuttons_Click(1)"));
    ListView1_DblClick();
}

void MainWindow::Picture_Wheels_Click()
{
    Trace(QStringLiteral("Picture_Wheels_Click()"));
    pictureWheels_->setEnabled(false);
    if (Shell* frame = shell())
        frame->ShowWindow(FrameWindow::Frm_Wheels);
    pictureWheels_->setEnabled(true);
}

void MainWindow::Labscanwinners_Click()
{
    Trace(QStringLiteral("Labscanwinners_Click()"));
    labscanwinners_->setEnabled(false);
    struct Enable {
        QToolButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{labscanwinners_};

    bool ok = true;
    const QString last = platform::GetSetting(RegAppName, QStringLiteral("Settings"),
                                              QStringLiteral("LastSearchMain"), QString());
    QString typed = platform::InputBox(QStringLiteral("Please enter up to %1 numbers").arg(CurrentGame.Pick),
                                       QStringLiteral("Check for  winning numbers"), last, &ok);
    if (!ok)
        typed.clear();
    const QString cleaned = CleanWinCheckInput(typed);
    if (cleaned.isEmpty())
        return;
    if (cleaned.size() < 3) {
        platform::MsgBox(kWinCheckTooShort);
        return;
    }
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("LastSearchMain"), cleaned);
    const QStringList items = WinCheckItems(cleaned);

    QFile file(DataPaths.DataBasePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = DrawFileLines(file.readAll());
    file.close();

    WinCheckGame game;
    game.pick = CurrentGame.Pick;
    game.pool = CurrentGame.Pool;
    game.bb1 = CurrentGame.BB1;
    game.bb2 = CurrentGame.BB2;
    game.region = CurrentGame.Region;
    game.drawName = CurrentGame.DrawName;
    const WinCheckResult result = ScanForWins(lines, items, game);
    for (int n = 1; n <= 20; ++n)
        WinCheckNumbers[n] = static_cast<int16_t>(result.hits[n]);
    WinCheckBonus1 = static_cast<int16_t>(result.bonus1);
    WinCheckBonus2 = static_cast<int16_t>(result.bonus2);

    QPointer<FrmWheel> window = OpenReportWindow(QStringLiteral("Check for Wins"));
    if (!window)
        return;
    window->setWriting(true);  // writing yields: a close waits for the end
    writeRuns(window->box(), WinCheckReportRuns(result, cleaned, game));
    if (window)
        FinishReportWindow(window);
}

void MainWindow::Cmd_Show_Report_Click()
{
    Trace(QStringLiteral("Cmd_Show_Report_Click()"));
    // The caption names the report the panel shows, whatever ran elsewhere since.
    const QString title = ReportTitle;
    if (!lastPanelReport_.isEmpty())
        ReportTitle = lastPanelReport_;
    auto* window = new FrmWheel();
    ReportTitle = title;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->setBoxVisible(false);
    CopyRichText(rtb1_->document(), window->box());
    window->setBoxVisible(true);
    ProcessEventsSafely();
}

// ---------------------------------------------------------------- reports panel

QString MainWindow::ReportName() const
{
    return cmboMakeReports_->currentText();
}

void MainWindow::SetReportName(const QString& name)
{
    QSignalBlocker b(cmboMakeReports_);
    cmboMakeReports_->setEditText(name);
}

void MainWindow::ClearReportNames()
{
    QSignalBlocker b(cmboMakeReports_);
    cmboMakeReports_->clear();
    cmboMakeReports_->setEditText(QString());
}

void MainWindow::MakeReports()
{
    const QString name = ReportName();
    Trace(QStringLiteral("MakeReports(") + name + QStringLiteral(" )"));
    MakeReportsSteps steps;
    steps.processEvents = [] { ProcessEventsSafely(); };
    steps.enableSelectors = [this](bool on) {
        if (graph_)
            graph_->EnDisableCombos(on);
        else
            SetWindowControlsEnabled(on);
    };
    steps.run = [this](PanelReport report) { runPanelReport(report); };
    const int start = rtb1_->document()->characterCount() - 1;
    if (RunMakeReports(name, steps))
        lastPanelReport_ = name;
    // A new report is read from its title down: its first line is the top one.
    QTextDocument* doc = rtb1_->document();
    QTextCursor first(doc);
    first.setPosition(std::clamp(start, 0, doc->characterCount() - 1));
    rtb1_->setTextCursor(first);
    const qreal top = doc->documentLayout()->blockBoundingRect(first.block()).top() - doc->documentMargin();
    rtb1_->verticalScrollBar()->setValue(std::max(0, qRound(top)));
    rtb1_->horizontalScrollBar()->setValue(0);
}

void MainWindow::runPanelReport(PanelReport report)
{
    QTextDocument* box = rtb1_->document();
    auto runCommand = [box](ReportCommand id) {
        if (ReportProcedure p = GetReportProcedure(id)) {
            BoxEditBlock laidOutOnce(box);
            TrapStep([&] { p(box); });
        }
    };
    if (report == PanelReport::HotWarmCold && graph_ && graph_->FrameSetHotWarmColdLimits)
        graph_->FrameSetHotWarmColdLimits->show();
    if (const std::optional<ReportCommand> id = PanelReportCommand(report)) {
        runCommand(*id);
        return;
    }
    auto it = PanelProcedures().find(report);
    if (it != PanelProcedures().end() && it->second)
        TrapStep([&] { it->second(*this); });
}

QTextEdit* MainWindow::ReportsBox() const
{
    return rtb1_;
}

QPlainTextEdit* MainWindow::ResultsBox() const
{
    return txtResultsBox_;
}

QTextEdit* MainWindow::DrawInfoBox() const
{
    return rtb2_;
}

void MainWindow::SetWindowControlsEnabled(bool on)
{
    cmboMakeReports_->setEnabled(on);
    cmdscan_->setEnabled(on);
    pictureWheels_->setEnabled(on);
    frame9_->setEnabled(on);
    panel_->setEnabled(on);
}

// ---------------------------------------------------------------- readers

QString MainWindow::DrawLineText() const { return txtBall01_->text(); }
QString MainWindow::DateText() const { return txtDate_->text(); }

void MainWindow::ShowDrawDates()
{
    // Read in the file's order, shown in the order the user chose.
    const QString shown = DateFormatChoice();
    txtDate_->setText(ShownDrawDate(SelectedDraw.DrawDate, CurrentGame.DateFormat, shown));
    drawModel_->SetDateOrders(CurrentGame.DateFormat, shown);
}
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

// ---------------------------------------------------------------- paste box

void MainWindow::SetDrawLineText(const QString& text)
{
    txtBall01_->setText(text);
}

void MainWindow::TxtBall01_MouseUp()
{
    Trace(QStringLiteral("TxtBall01_MouseUp()"));
    ProcessEventsSafely();
    const PasteOutcome out = ParsePastedLine(txtBall01_->text(), CurrentGame.DateFormat);
    if (out.date)
        txtDate_->setText(ShownDrawDate(*out.date, CurrentGame.DateFormat, DateFormatChoice()));
    if (out.day)
        txtDay_->setText(*out.day);
    txtBall01_->setText(out.box);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBall01_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            int16_t code = 0;
            if (key->key() == Qt::Key_Backspace)
                code = 8;
            else if (!text.isEmpty() && text.at(0).unicode() >= 32)
                code = static_cast<int16_t>(text.at(0).unicode() > 255 ? 0 : text.at(0).unicode());
            else
                return QWidget::eventFilter(watched, event);  // navigation keys pass
            Trace(QStringLiteral("TxtBall01_KeyPress()"));
            const QString before = txtBall01_->text();
            IsFirstNumberHigh(before, code);
            const bool tab = CheckKeys(code);
            if (code != 0)
                txtBall01_->event(event);
            if (tab || (code != 8 && CountAscii(before)))
                focusNextChild();
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            Trace(QStringLiteral("TxtBall01_GotFocus()"));
            txtBall01_->setFrame(false);
            txtBall01_->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QMetaObject::invokeMethod(this, [this] { TxtBall01_MouseUp(); }, Qt::QueuedConnection);
        }
    } else if (watched == listView1_ && event->type() == QEvent::KeyRelease) {
        Trace(QStringLiteral("ListView1_KeyUp()"));
        FillFromListView();
    } else if (rtb1_ && watched == rtb1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Trace(QStringLiteral("RTB1_DblClick()"));
        Cmd_Show_Report_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
