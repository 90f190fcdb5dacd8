// The main window's controls: the graph area above, the Reports, Graph
// Settings and Draw Information pages below, the toolbar, and their wiring.
#include "mainwindow/main_window.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/rich_text.h"
#include "core/twips.h"
#include "kit/graph_windows.h"
#include "mainwindow/navigation.h"
#include "mainwindow/draw_list_model.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/main_window_internal.h"

namespace ixo {

using namespace main_window_internal;

namespace {

// An editable range box over a list of draw numbers made when shown: no item
// per draw, no measuring of every entry, no completion scan while typing.
void UseDrawNumberList(QComboBox* box, DrawNumberListModel* model)
{
    // Typed draw numbers never become items (NoInsert), and the box is sized from 7 characters of
    // content rather than its longest entry, so a five-digit number such as 99999 fits.
    box->setModel(model);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(7);
    // The uniform-size hint applies only when the popup's view is a QListView; any other view
    // keeps its own sizing.
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
}

QToolButton* ToolbarButton(const QString& text, const QString& tip, QWidget* parent)
{
    // Text-only, flat until hovered (auto-raise), with a pointing cursor; the parent widget owns
    // the button.
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// ---------------------------------------------------------------- layout

void MainWindow::buildUi()
{
    // The width is fixed at kWidthTwips, while the height may vary only between kMinHeightTwips
    // and kMaxHeightTwips, each converted from twips to pixels.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setFixedWidth(TwipsToPixels(kWidthTwips));
    setMinimumHeight(TwipsToPixels(kMinHeightTwips));
    setMaximumHeight(TwipsToPixels(kMaxHeightTwips));

    // Three rows top to bottom: the graph holder and the toolbar are added at stretch 0 and the
    // page panel at stretch 1, so spare height goes to the panel.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 2, 4, 4);
    root->setSpacing(2);

    // Upper half: the graph area.
    graphHolder_ = new QWidget(this);
    auto* gl = new QVBoxLayout(graphHolder_);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(0);
    // Lbl is the status text StatusText() returns; it shares its row with the load progress bar,
    // and a stretch keeps both at the left.
    lbl_ = new QLabel(graphHolder_);
    lbl_->setObjectName(QStringLiteral("Lbl"));
    QFont bold = lbl_->font();
    bold.setBold(true);
    lbl_->setFont(bold);
    lbl_->setStyleSheet(QStringLiteral("color: rgb(0,192,192);"));
    // Progress runs 0..100 as a percentage (loadStep takes a percent) and starts hidden; its
    // height is capped at the label's so the status row does not grow.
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
    // The graph area takes all the holder's height below the status row (stretch 1).
    graph_ = new GraphArea(graphHolder_);
    gl->addWidget(graph_, 1);
    root->addWidget(graphHolder_, 0);

    // Lower half: tabs and pages (Picture1(0) holding Frame9).
    panel_ = new QWidget(this);
    // The panel holds Frame9, which holds the tab row and the stacked pages;
    // SetWindowControlsEnabled switches both the frame and the panel.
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
    // Each lambda captures its own i, so tab i calls Label2_Click(i); i matches the order pages
    // are added below: 0 Reports, 1 Graph Settings, 2 Draw Information.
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

    // The stack's indexes follow the order of the addWidget calls below; the tab indexes rely on
    // that order, so inserting or moving a page shifts every later index.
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
        // The filter sits on the viewport because a QTextEdit's mouse events arrive there;
        // eventFilter turns a double-click on it into View Report and consumes it.
        rtb1_->viewport()->installEventFilter(this);
        txtResultsBox_ = new QPlainTextEdit(picReports_);
        txtResultsBox_->setObjectName(QStringLiteral("TxtResultsBox"));
        txtResultsBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
        // The plain results box shares page 0 with RTB1 and starts hidden.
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
        // The graph area's PicMore panel, when there is one, is moved into this left half and
        // shown; otherwise a stretch keeps the half empty.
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
        // Editable, so a draw number can be typed as well as picked from the list.
        cmbStart_->setEditable(true);
        // Each range box has its own model, parented to that box, so the model is destroyed with
        // it.
        startModel_ = new DrawNumberListModel(cmbStart_);
        UseDrawNumberList(cmbStart_, startModel_);
        // Before any load the range reads 1 to 99999, and the first and last draw labels show
        // placeholder text.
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
        // navButton makes one range-frame button with a name, a symbol and a tip; unlike
        // ToolbarButton it sets no auto-raise.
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
        // The draw ID label sits between the back and forward buttons and reads 0 until a draw is
        // chosen.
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
        // Index 0 is "All Days", then the seven days from Saturday to Friday, so index 1 is
        // Saturday and index 7 Friday.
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
        // The window's eventFilter sees this box's key presses, focus-in and mouse releases before
        // the line edit does.
        txtBall01_->installEventFilter(this);
        txtDate_ = new QLineEdit(picDrawResults_);
        txtDate_->setObjectName(QStringLiteral("txtDate"));
        txtDate_->setToolTip(QStringLiteral("Draw Date"));
        txtDate_->setAlignment(Qt::AlignCenter);
        // The date box takes at most 8 characters.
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

        // The model's parent is the window rather than the view, so it belongs to the window.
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
        // With sorting off, view row n is model row n, the mapping SelectedRow, SelectRow and
        // CellText rely on when they add or subtract 1.
        listView1_->setSortingEnabled(false);
        // Every row as high as one line of text: the view never measures rows.
        QHeaderView* rowsHeader = listView1_->verticalHeader();
        rowsHeader->hide();
        rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
        // A font 15 pixels high gives rows 19 pixels high.
        rowsHeader->setDefaultSectionSize(listView1_->fontMetrics().height() + 4);
        listView1_->horizontalHeader()->setStretchLastSection(false);
        // Columns stay user-resizable; MakeColumnHeaders later sets their widths and hides those
        // whose width is zero or less.
        listView1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        listView1_->horizontalHeader()->setHighlightSections(false);
        listView1_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Key releases on the list reach eventFilter, which refills the draw fields from the new
        // row.
        listView1_->installEventFilter(this);
        listView1_->setMinimumWidth(TwipsToPixels(6105));
        l->addWidget(listView1_, 1);
    }
    pages_->addWidget(picDrawResults_);
    pl->addWidget(frame9_);
    root->addWidget(panel_, 1);

    // Toolbar.
    toolbar_ = new QWidget(this);
    // The toolbar is added last, so it sits below the page panel at stretch 0.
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
    // Scan is a push button of fixed width (1455 twips), unlike the auto-raise tool buttons beside
    // it.
    cmdscan_ = new QPushButton(QStringLiteral("Scan"), toolbar_);
    cmdscan_->setObjectName(QStringLiteral("cmdscan"));
    cmdscan_->setToolTip(QStringLiteral("Refresh database"));
    cmdscan_->setCursor(Qt::PointingHandCursor);
    cmdscan_->setFont(QFont(QStringLiteral("Arial"), 9));
    cmdscan_->setFixedWidth(TwipsToPixels(1455));
    // The five tool buttons sit left to right in this order, and the stretch after them pushes
    // Scan to the right end.
    for (QToolButton* b : {picture4_, picture6_, labscanwinners_, cmdShowReport_, pictureWheels_})
        tl->addWidget(b);
    tl->addStretch(1);
    tl->addWidget(cmdscan_);
    root->addWidget(toolbar_, 0);

    // The report name box, never shown.
    cmboMakeReports_ = new QComboBox(this);
    // The box is a child of the window but never laid out or shown; ReportName and SetReportName
    // go through its text.
    cmboMakeReports_->setObjectName(QStringLiteral("CmboMakeReports"));
    cmboMakeReports_->setEditable(true);
    cmboMakeReports_->hide();

    // Wiring: user actions only (code-made changes are made under QSignalBlocker).
    connect(cmdFirst_, &QToolButton::clicked, this, &MainWindow::cmdFirst_Click);
    connect(cmdPrev_, &QToolButton::clicked, this, &MainWindow::cmdPrev_Click);
    connect(cmdNext_, &QToolButton::clicked, this, &MainWindow::cmdNext_Click);
    connect(cmdLast_, &QToolButton::clicked, this, &MainWindow::cmdLast_Click);
    // activated is emitted only for user choices, not for code-made index changes, so code that
    // fills these boxes does not run their handlers.
    connect(cmbStart_, &QComboBox::activated, this, [this](int) { CmbStart_Click(); });
    connect(cmbEnd_, &QComboBox::activated, this, [this](int) { CmbEnd_Click(); });
    connect(comboDayFilter_, &QComboBox::activated, this, [this](int) { ComboDayFilter_Click(); });
    // The index the view passes is ignored; ListView1_Click and ListView1_DblClick read the
    // selection themselves.
    connect(listView1_, &QTableView::clicked, this, [this] { ListView1_Click(); });
    connect(listView1_, &QTableView::doubleClicked, this, [this] { ListView1_DblClick(); });
    connect(cmdscan_, &QPushButton::clicked, this, &MainWindow::cmdscan_Click);
    connect(picture4_, &QToolButton::clicked, this, &MainWindow::Picture4_Click);
    connect(picture6_, &QToolButton::clicked, this, &MainWindow::Picture6_Click);
    connect(labscanwinners_, &QToolButton::clicked, this, &MainWindow::Labscanwinners_Click);
    connect(cmdShowReport_, &QToolButton::clicked, this, &MainWindow::Cmd_Show_Report_Click);
    connect(pictureWheels_, &QToolButton::clicked, this, &MainWindow::Picture_Wheels_Click);

    if (graph_) {
        // The host lambdas let the graph area read the range texts and drive the report box, the
        // window's controls and Scan; each captures this, and graph_ is a descendant of the
        // window, so the two are destroyed together.
        GraphAreaHost h;
        h.startText = [this] { return StartDrawText(); };
        h.endText = [this] { return EndDrawText(); };
        // keptEndText passes the current start and end texts and the end list's count to
        // KeptEndDraw.
        h.keptEndText = [this] { return KeptEndDraw(StartDrawText(), EndDrawText(), endModel_->Count()); };
        h.rangeLoaded = [this] { return rangeLoaded_; };
        h.setReportVisible = [this](bool v) { rtb1_->setVisible(v); };
        h.clearReport = [this] { ClearBox(rtb1_->document()); };
        h.raiseReport = [this] {
            rtb1_->raise();
            rtb1_->show();
        };
        h.showReportNotice = [this](const QString& text) { ShowReportNotice(text); };
        h.setReportName = [this](const QString& n) { SetReportName(n); };
        h.makeReports = [this] { MakeReports(); };
        h.enableHostControls = [this](bool on) { SetWindowControlsEnabled(on); };
        h.scan = [this] { cmdscan_Click(); };
        h.showLargeGraph = [this] {
            // The large graph window gets a QPointer rather than graph_ itself, so once the graph
            // area is gone remoteClick does nothing and ballSelectorText returns an empty string.
            QPointer<GraphArea> area(graph_);
            LargeGraphHost large;
            large.remoteClick = [area] {
                if (area)
                    area->RemoteClick();
            };
            large.ballSelectorText = [area] { return area ? area->CmboBallSelector->currentText() : QString(); };
            ShowLargeGraphWindow(std::move(large));
        };
        // No capture: the viewer is looked up from the large graph window at each call.
        h.largeViewer = [] { return LargeGraphWindowViewer(); };
        h.openSingleNumber = [](int whatBall, int whatPos) { OpenSingleNumber(whatBall, whatPos); };
        graph_->setHost(std::move(h));
    }

    // The window starts on the Reports page with its tab checked; RTB1 stays hidden until the
    // graph area's setReportVisible or raiseReport callback shows it.
    pages_->setCurrentIndex(0);
    tabs_[0]->setChecked(true);
    rtb1_->hide();
}

} // namespace ixo
