/*
 * The fixed-size Wheels child window. build() lays out, in twips, the guarantee and pick combos,
 * the wheel type, the wheel and variant lists, the ticket tree, the number-set list, a grid of
 * number boxes and two result panels. The constructor then queues Load on the event loop and
 * subscribes DrawsChanged to draw-table changes. That handler ignores changes until loaded_ is
 * set, then rebuilds the lists, the boxes and possibly the tickets. Hover text reaches the status
 * line through hints_ and eventFilter. The sort, check and sort-per-line buttons go through
 * DoWheelCommand, which edits boxes_ between pullBoxes and pushBoxes. InstallWheelsWindow
 * registers a provider that copies CurrentWheel into a settings record.
 */
#include "wheels/frm_wheels.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "core/core_state.h"
#include "core/default_settings.h"
#include "core/event_yield.h"
#include "core/language.h"
#include "core/run_flags.h"
#include "core/twips.h"
#include "database/draw_stats.h"
#include "kit/change_notice.h"
#include "wheels/frm_step_by_step.h"
#include "wheels/pool_boxes.h"
#include "wheels/tickets.h"
#include "wheels/wheel_cache.h"


namespace ixo {

namespace {

// Converts each twips value to pixels separately, giving a pixel rectangle.
QRect Twips(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Builds a font from a family, a point size and an optional bold flag.
QFont Font(const QString& family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The same colour as the background in Band's style sheet, rgb(244,246,254), so bands blend with
// the window.
const QColor kWindowColour(244, 246, 254);

// A panel in the window colour with a one-pixel border.
QWidget* Band(QWidget* parent, const QRect& r, const QColor& border)
{
    // A QLabel used as a panel. It ignores the mouse, so clicks fall through to the controls over
    // it, and lower() puts it beneath its sibling widgets.
    auto* band = new QLabel(parent);
    band->setGeometry(r);
    band->setStyleSheet(QStringLiteral("QLabel { background: rgb(244,246,254); border: 1px solid %1; }")
                            .arg(border.name()));
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    band->lower();
    return band;
}

// Places a Verdana step number such as "1." at a twips position and sizes it to its text.
QLabel* StepLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setFont(Font(QStringLiteral("Verdana"), 8.25));
    l->move(TwipsToPixels(left), TwipsToPixels(top));
    l->adjustSize();
    return l;
}

// Every command button gets an object name, a tooltip, a twips rectangle and a hand cursor.
QToolButton* Button(QWidget* parent, const QString& name, const QString& text, const QString& tip, const QRect& r)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setGeometry(r);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// ---------------------------------------------------------------- window

Frm_Wheels::Frm_Wheels(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_Wheels"));
    setWindowTitle(QStringLiteral("Wheels"));
    setFixedSize(TwipsToPixels(12585), TwipsToPixels(9225));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    build();
    // singleShot(0) runs Load only once control returns to the event loop, so the constructor
    // finishes first. Until then DrawsChanged returns early.
    QTimer::singleShot(0, this, &Frm_Wheels::Load);
    // The callback is bound to this window, and every draw-table change goes to DrawsChanged.
    OnDrawsChanged(this, [this] { DrawsChanged(); });
}

Frm_Wheels::~Frm_Wheels() = default;

void Frm_Wheels::DrawsChanged()
{
    if (!loaded_)
        return;  // the queued load reads the new tables
    // The pool is held to 0..99 for the list and box work below; for example, a pool of 120 is
    // used as 99.
    const int pool = std::clamp<int>(CurrentGame.Pool, 0, 99);
    if (CurrentGame.Pick != gamePick_) {
        // Another count of numbers drawn: the wheels of the new pick, none chosen.
        gamePick_ = CurrentGame.Pick;
        cmbWheelPick_->setEditText(QString::number(gamePick_));
        // The wheels path follows the new pick before the wheels of that pick are loaded.
        DataPaths.WheelsPath = WheelFilePath(gamePick_);
        LoadWheels(gamePick_);
        clearTickets(TicketsCleared::NoWheel);
    }
    // Both list rebuilds run inside TrapStep. They read the draw count and the first row of the
    // appearance and last-seen statistics.
    TrapStep([&] {
        lists_ = DoHotWarmColdLists(pool, DrawStats.DrawCount, DrawStats.AppearanceCounts[0].data(),
                                    DrawStats.DrawsSinceLastSeen[0].data());
        MakeLists(DataPaths.WheelSettingsPath, CurrentGame.Pick, CurrentGame.Pool, CurrentGame.DrawID,
                  CurrentWheel.Wheel_ID, DrawStats.DrawsSinceLastSeen[0].data());
    });
    // The boxes are pulled before the snapshot, so `before` holds what the boxes showed before
    // this refresh.
    pullBoxes();
    const NumberBoxes before = boxes_;
    // The chosen set again, from the new lists and for the new pool.
    const int row = list1_->currentRow();
    fillSetList();
    if (row >= 0 && row < list1_->count() && list2_->currentRow() >= 0)
        List1_Click(row);
    // Numbers outside the new pool are dropped before recolouring, and only then are the boxes
    // pushed back to the edits.
    DropNumbersOutsidePool(boxes_, pool);
    ChangeColors(boxes_, CurrentWheel.Wheel_Pool);
    pushBoxes();
    // Tickets of numbers no longer shown go; Generate makes the new ones.
    if (BoxNumbersDiffer(before, boxes_, kVisibleNumberBoxes) && lstWheel_->topLevelItemCount() > 0) {
        // The tree and ticketLines_ are both emptied before writeCoverage, so the coverage panels
        // are rebuilt from no tickets. The outdated notice is the last thing written to RTB1 here.
        lstWheel_->clear();
        ticketLines_.clear();
        writeCoverage();
        WriteWheelRuns(rtb1(), TicketsOutdatedRuns());
    }
}

QTextDocument* Frm_Wheels::rtb1() const { return rtb1_->document(); }
QTextDocument* Frm_Wheels::rtb2() const { return rtb2_->document(); }

// Mouse tracking makes MouseMove arrive with no button held, which eventFilter needs to clear the
// status line over empty panel areas.
void Frm_Wheels::hint(QWidget* w, const QString& text)
{
    hints_.insert(w, text);
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

void Frm_Wheels::build()
{
    const QColor white(255, 255, 255);
    // Row 2's band border takes the palette's button colour.
    const QColor menu = palette().color(QPalette::Button);

    // Status line.
    picture7_ = new QWidget(this);
    picture7_->setGeometry(0, 0, width(), TwipsToPixels(345));
    labelInfo_ = new QLabel(QStringLiteral("ixo"), picture7_);
    labelInfo_->setObjectName(QStringLiteral("Label_Info"));
    labelInfo_->setGeometry(Twips(90, 30, 12405, 270));
    labelInfo_->setAlignment(Qt::AlignCenter);
    labelInfo_->setFont(Font(QStringLiteral("Arial"), 9.75, true));
    labelInfo_->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
    // The empty hints on the status strip and on the window clear the status line when the pointer
    // enters them.
    hint(picture7_, QString());
    hint(this, QString());

    // Row 1: guarantee and pick.
    Band(this, Twips(30, 360, 12525, 465), white);
    StepLabel(this, QStringLiteral("1."), 90, 480);
    auto* guarantee = new QLabel(QStringLiteral("Guarantee"), this);
    guarantee->setFont(Font(QStringLiteral("Arial"), 8.25, true));
    guarantee->move(TwipsToPixels(840), TwipsToPixels(480));
    guarantee->adjustSize();
    cboMatch_ = new QComboBox(this);
    cboMatch_->setObjectName(QStringLiteral("CboMatch"));
    cboMatch_->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    cboMatch_->setToolTip(QStringLiteral("Guarantee winning numbers list"));
    cboMatch_->setGeometry(Twips(1950, 420, 600, 345));
    labelMatchInAny_ = new QLabel(this);
    labelMatchInAny_->setFont(Font(QStringLiteral("Arial"), 8.25, true));
    labelMatchInAny_->move(TwipsToPixels(2640), TwipsToPixels(480));
    cmbWheelPick_ = new QComboBox(this);
    cmbWheelPick_->setObjectName(QStringLiteral("CmbWheelPick"));
    // The pick combo is editable, and DrawsChanged sets its text to the game's pick; it starts at
    // 6.
    cmbWheelPick_->setEditable(true);
    cmbWheelPick_->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    cmbWheelPick_->setEditText(QStringLiteral("6"));
    cmbWheelPick_->setToolTip(QStringLiteral("Select the number of balls drawn in your lottery"));
    cmbWheelPick_->setGeometry(Twips(4860, 420, 600, 345));
    labelPickGame_ = new QLabel(this);
    labelPickGame_->setFont(Font(QStringLiteral("Arial"), 8.25, true));
    labelPickGame_->move(TwipsToPixels(5550), TwipsToPixels(480));
    // Only indices 0, 3, 4 and 6 of picture6_ are created, and build wires those same four to
    // DoWheelCommand.
    picture6_[6] = Button(this, QStringLiteral("Picture6(6)"), GetLanguage(2704, QStringLiteral("Sort Per Line")),
                          QStringLiteral("Sorts the wheel numbers low to high"), Twips(10200, 420, 1575, 345));
    guide_ = Button(this, QStringLiteral("Guide"), QStringLiteral("?"), QString(), Twips(12030, 420, 435, 345));

    // Row 2: wheel type.
    Band(this, Twips(30, 810, 8355, 495), menu);
    StepLabel(this, QStringLiteral("2."), 90, 960);
    cmbType_ = new QComboBox(this);
    cmbType_->setObjectName(QStringLiteral("CmbType"));
    cmbType_->addItems({kTypeCommon, kTypeMixed, kTypeReduced});
    cmbType_->setCurrentText(kTypeReduced);
    cmbType_->setFont(Font(QStringLiteral("Arial"), 8.25));
    cmbType_->setGeometry(Twips(360, 885, 6675, 360));

    // Wheel and variant lists.
    Band(this, Twips(30, 1290, 8355, 2685), white);
    StepLabel(this, QStringLiteral("3."), 90, 1410);
    list2_ = new QListWidget(this);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setSortingEnabled(true);
    list2_->setFont(Font(QStringLiteral("Arial"), 8.25));
    list2_->setToolTip(QStringLiteral("Wheels"));
    list2_->setGeometry(Twips(360, 1440, 6645, 2340));
    list3_ = new QListWidget(this);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setSortingEnabled(true);
    list3_->setFont(Font(QStringLiteral("Arial"), 8.25));
    list3_->setToolTip(QStringLiteral("Varients with the same properties"));
    list3_->setGeometry(Twips(7080, 1440, 1215, 2340));
    // The wait notice covers list2_'s exact area and stays hidden until shown elsewhere.
    picWait_ = new QLabel(QStringLiteral("Please Wait While Ixo Calculates the Data"), this);
    picWait_->setAlignment(Qt::AlignCenter);
    picWait_->setFont(Font(QStringLiteral("Arial"), 9.75));
    picWait_->setAutoFillBackground(true);
    picWait_->setGeometry(list2_->geometry());
    picWait_->hide();
    listNotice_ = new QLabel(this);
    listNotice_->setObjectName(QStringLiteral("ListNotice"));
    listNotice_->setWordWrap(true);
    listNotice_->setAlignment(Qt::AlignCenter);
    listNotice_->setFont(Font(QStringLiteral("Arial"), 9.75));
    listNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The notice sits 12 pixels inside list2_ on each side and ignores the mouse, so the list
    // under it still takes clicks.
    listNotice_->setGeometry(list2_->geometry().adjusted(12, 12, -12, -12));
    listNotice_->hide();

    // Ticket list.
    lstWheel_ = new QTreeWidget(this);
    lstWheel_->setObjectName(QStringLiteral("LstWheel"));
    lstWheel_->setColumnCount(7);
    lstWheel_->setHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    lstWheel_->setRootIsDecorated(false);
    lstWheel_->setUniformRowHeights(true);
    lstWheel_->header()->setSectionsClickable(true);
    lstWheel_->header()->setMinimumSectionSize(10);
    lstWheel_->header()->setStretchLastSection(false);
    // Each of the seven columns gets a seventh of the tree width less 6 pixels. For example, a
    // 275-pixel width gives (275 - 6) / 7 = 38 pixels, so no horizontal scroll bar is needed.
    lstWheel_->header()->setDefaultSectionSize((TwipsToPixels(4125) - 6) / 7);
    lstWheel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstWheel_->setGeometry(Twips(8370, 1440, 4125, 3915));
    // A header click re-sorts the tickets through LstWheel_ColumnClick.
    connect(lstWheel_->header(), &QHeaderView::sectionClicked, this, &Frm_Wheels::LstWheel_ColumnClick);

    // Number sets.
    picture1_ = new QWidget(this);
    picture1_->setGeometry(Twips(30, 3930, 8355, 1515));
    StepLabel(picture1_, QStringLiteral("4."), 60, 30);
    auto* label13 = new QLabel(QStringLiteral("Number Sets"), picture1_);
    label13->setFont(Font(QStringLiteral("Arial"), 9.75, true));
    label13->move(TwipsToPixels(360), TwipsToPixels(120));
    label13->adjustSize();
    cmbFilters_ = new QComboBox(picture1_);
    cmbFilters_->setObjectName(QStringLiteral("CmbFilters"));
    cmbFilters_->addItems(FilterCategories());
    cmbFilters_->setCurrentText(kDefaultCategory);
    cmbFilters_->setFont(Font(QStringLiteral("Arial"), 8.25));
    cmbFilters_->setGeometry(Twips(1710, 75, 6555, 360));
    list1_ = new QListWidget(picture1_);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(Font(QStringLiteral("Arial"), 9));
    list1_->setToolTip(QStringLiteral("Number Sets"));
    list1_->setGeometry(Twips(300, 480, 7935, 930));
    // list1_ starts disabled.
    list1_->setEnabled(false);
    hint(picture1_, QString());

    // Number boxes.
    picture4_ = new QWidget(this);
    picture4_->setObjectName(QStringLiteral("Picture4"));
    picture4_->setGeometry(Twips(30, 5430, 12525, 1305));
    picture4_->setAutoFillBackground(true);
    QPalette p4 = picture4_->palette();
    p4.setColor(QPalette::Window, QColor(226, 232, 250));
    picture4_->setPalette(p4);
    StepLabel(picture4_, QStringLiteral("5."), 90, 60);
    // Boxes fill two rows of 36. Box i sits in column i % 36, 300 twips wide, on the upper row for
    // i < 36 and the lower row otherwise. For example, box 40 is in column 4, at left 390 + 1200 =
    // 1590 twips on the lower row, with its number label "41" just above it.
    for (int i = 0; i < kVisibleNumberBoxes; ++i) {
        const int col = i % 36;
        const int top = i < 36 ? 330 : 820;
        auto* box = new NumberBoxEdit(picture4_);
        box->setObjectName(QStringLiteral("TXTActiveNumbers(%1)").arg(i));
        box->setGeometry(Twips(390 + col * 300, top, 300, 300));
        box->hide();
        // Each box's index is captured by value, so entered() reports which box was confirmed.
        connect(box, &NumberBoxEdit::focused, this, [this] { recolour(); });
        connect(box, &QLineEdit::textChanged, this, [this] { boxEdited(); });
        connect(box, &NumberBoxEdit::entered, this, [this, i] { boxEntered(i); });
        boxEdits_[size_t(i)] = box;
        auto* label = new QLabel(QString::number(i + 1), picture4_);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Font(QStringLiteral("Arial"), 7));
        label->setGeometry(Twips(390 + col * 300, i < 36 ? 100 : 600, 300, 225));
        boxLabels_[size_t(i)] = label;
    }
    // Index 0 ("1-9") sorts ascending and index 4 ("9-1") descending; DoWheelCommand tells them
    // apart by index == 0.
    picture6_[0] = Button(picture4_, QStringLiteral("Picture6(0)"), QStringLiteral("1-9"),
                          QStringLiteral("Sorts the input numbers on the left"), Twips(11340, 780, 480, 345));
    picture6_[4] = Button(picture4_, QStringLiteral("Picture6(4)"), QStringLiteral("9-1"),
                          QStringLiteral("Sorts the input numbers on the left"), Twips(11880, 780, 480, 345));
    auto* sortCaption = new QLabel(GetLanguage(2703, QStringLiteral("Sort Input")), picture4_);
    sortCaption->setGeometry(Twips(11340, 420, 1020, 300));
    sortCaption->setAlignment(Qt::AlignCenter);
    hint(picture4_, QString());

    // Results.
    picture5_ = new QWidget(this);
    picture5_->setGeometry(Twips(30, 6720, 12525, 2475));
    rtb1_ = new QTextEdit(picture5_);
    rtb1_->setObjectName(QStringLiteral("RTB1"));
    rtb1_->setReadOnly(true);
    rtb1_->setGeometry(Twips(60, 60, 5505, 2325));
    rtb2_ = new QTextEdit(picture5_);
    rtb2_->setObjectName(QStringLiteral("RTB2"));
    rtb2_->setReadOnly(true);
    rtb2_->setGeometry(Twips(5610, 60, 5535, 2325));
    picture6_[3] = Button(picture5_, QStringLiteral("Picture6(3)"), GetLanguage(2705, QStringLiteral("Check Wins")),
                          QStringLiteral("Check For Wins"), Twips(11250, 210, 1200, 390));
    cmdPrint_ = Button(picture5_, QStringLiteral("CmdPrint"), GetLanguage(2706, QStringLiteral("Print Wheel")),
                       QStringLiteral("View Report"), Twips(11250, 690, 1200, 390));
    pictureReportBalls_ = Button(picture5_, QStringLiteral("Picture_Report_Balls"), QStringLiteral("Ball Report"),
                                 QStringLiteral("View Report"), Twips(11250, 1200, 1200, 390));
    generateIt_ = Button(picture5_, QStringLiteral("GenerateiT"), GetLanguage(2707, QStringLiteral("Generate")),
                         QStringLiteral("Generate The Wheel"), Twips(11250, 1950, 1200, 390));
    // Only the Generate button is bold.
    QFont gf = generateIt_->font();
    gf.setBold(true);
    generateIt_->setFont(gf);

    // Controls get their own hint text; panels registered earlier get an empty one.
    hint(cmdPrint_, QStringLiteral("View Detailed Report"));
    hint(generateIt_, QStringLiteral("Generate the Wheel"));
    hint(guide_, QStringLiteral("View step by step guide to building a wheel"));
    hint(list1_, QStringLiteral("Select number to use, double click to create wheel"));
    hint(list2_, QStringLiteral("Select a wheel to use"));
    hint(list3_, QStringLiteral("Select a varient of the selected wheel"));
    hint(lstWheel_, QStringLiteral("Generated Wheel"));
    hint(picture6_[0], QStringLiteral("Sort Input Numbers Low to High"));
    hint(picture6_[3], QStringLiteral("Check For Wins"));
    hint(picture6_[4], QStringLiteral("Sort Input Numbers High to Low"));

    // Wiring.
    connect(cboMatch_, &QComboBox::textActivated, this, &Frm_Wheels::CboMatch_Click);
    connect(cmbWheelPick_, &QComboBox::textActivated, this, &Frm_Wheels::CmbWheelPick_Click);
    connect(cmbType_, &QComboBox::textActivated, this, &Frm_Wheels::CmbType_Click);
    // The lambda drops the activated text, so CmbFilters_Click takes no argument.
    connect(cmbFilters_, &QComboBox::textActivated, this, [this] { CmbFilters_Click(); });
    // A choice by mouse or keys; code-made choices block these signals.
    connect(list2_, &QListWidget::currentRowChanged, this, &Frm_Wheels::List2_Click);
    connect(list3_, &QListWidget::currentRowChanged, this, &Frm_Wheels::List3_Click);
    // currentRowChanged reports -1 when list1_ is emptied, and that row is not passed to
    // List1_Click.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click(row);
    });
    // A double click on a number set generates the wheel at once.
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { GenerateiT_Click(); });
    connect(generateIt_, &QToolButton::clicked, this, &Frm_Wheels::GenerateiT_Click);
    for (int index : {0, 3, 4, 6}) {
        connect(picture6_[size_t(index)], &QToolButton::clicked, this, [this, index] { DoWheelCommand(index); });
    }
    // The same report is opened in two modes: false for the wheel report, true for the ball
    // report.
    connect(cmdPrint_, &QToolButton::clicked, this, [this] { ShowWheelReport(false); });
    connect(pictureReportBalls_, &QToolButton::clicked, this, [this] { ShowWheelReport(true); });
    connect(guide_, &QToolButton::clicked, this, &Frm_Wheels::Guide_Click);
}

bool Frm_Wheels::eventFilter(QObject* watched, QEvent* event)
{
    // A move over a panel's own background empties the line; a move that a
    // control passed on to its panel leaves the control's hint.
    auto it = hints_.constFind(watched);
    // Only widgets registered through hint() are handled, and the event is always passed on to the
    // base filter, never consumed.
    if (it != hints_.cend()) {
        if (event->type() == QEvent::Enter) {
            labelInfo_->setText(it.value());
        } else if (event->type() == QEvent::MouseMove && it.value().isEmpty()) {
            // Every key in hints_ came in through hint(QWidget*), so the watched object is a
            // widget.
            auto* panel = static_cast<QWidget*>(watched);
            if (!panel->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                labelInfo_->setText(QString());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Frm_Wheels::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A fixed child window: close button only.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // framed_ makes the flag change happen once, and only when the parent is an MDI subwindow.
    if (framed_ || !sub)
        return;
    framed_ = true;
    sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // setWindowFlags hides the subwindow, so it has to be shown again. The flags leave out the
    // minimize and maximize buttons.
    sub->show();
}

// ---------------------------------------------------------------- commands

void Frm_Wheels::DoWheelCommand(int index)
{
    switch (index) {
    case 0:
    // Only the first min(Wheel_Pool, kVisibleNumberBoxes) boxes are sorted. For example, with a
    // pool of 10, boxes 0 to 9 are reordered and the rest stay as they are. The boxes are then
    // recoloured and pushed back, and the wheel is generated again.
    case 4: {
        pullBoxes();
        const int n = std::min(CurrentWheel.Wheel_Pool, kVisibleNumberBoxes);
        QStringList texts;
        for (int i = 0; i < n; ++i)
            texts << boxes_[size_t(i)].text;
        texts = SortBoxTexts(texts, index == 0);
        for (int i = 0; i < n; ++i)
            boxes_[size_t(i)].text = texts[i];
        ChangeColors(boxes_, CurrentWheel.Wheel_Pool);
        pushBoxes();
        GenerateiT_Click();
        break;
    }
    case 1:
        GenerateiT_Click();
        break;
    case 3:
        // With no tickets yet, the wheel is generated first, so CheckForWin has rows to check.
        if (lstWheel_->topLevelItemCount() == 0)
            GenerateiT_Click();
        CheckForWin();
        break;
    case 6: {
        // Each row's seven cells are sorted within the row for the wheel's pick. The sort state is
        // then set to column 0 ascending in sorted mode, and applyTicketSort reorders the rows.
        const int rows = lstWheel_->topLevelItemCount();
        for (int i = 0; i < rows; ++i) {
            QTreeWidgetItem* item = lstWheel_->topLevelItem(i);
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << item->text(c);
            cells = SortTicketCells(cells, CurrentWheel.Wheel_Pick);
            for (int c = 0; c < 7; ++c)
                item->setText(c, cells[c]);
        }
        // Pending events run after the cells are rewritten and before the rows are re-sorted.
        ProcessEventsSafely();
        sortColumn_ = 0;
        sortOrder_ = Qt::AscendingOrder;
        sortedMode_ = true;
        applyTicketSort();
        break;
    }
    default:
        break;
    }
}

void Frm_Wheels::Guide_Click()
{
    FrmStepByStep::ShowShared();
}

// ---------------------------------------------------------------- registration

void InstallWheelsWindow()
{
    // Each field is narrowed to the record's integer width. Only Wheel_Combos is capped first; for
    // example, 3,000,000,000 combinations are stored as INT32_MAX, 2,147,483,647.
    SetCurrentWheelProvider([] {
        UserSettingsWheel u;
        u.Wheel_ID = int16_t(CurrentWheel.Wheel_ID);
        u.Wheel_Name = CurrentWheel.Wheel_Name;
        u.Wheel_Pool = int16_t(CurrentWheel.Wheel_Pool);
        u.Wheel_Pick = int16_t(CurrentWheel.Wheel_Pick);
        u.Wheel_Match = int16_t(CurrentWheel.Wheel_Match);
        u.Wheel_Combos = int32_t(std::min<int64_t>(CurrentWheel.Wheel_Combos, INT32_MAX));
        u.Wheel_tickets = int16_t(CurrentWheel.Wheel_tickets);
        u.Wheel_NumbersUsed = int16_t(CurrentWheel.Wheel_NumbersUsed);
        u.Wheel_Type = CurrentWheel.Wheel_Type;
        return u;
    });
}

} // namespace ixo
