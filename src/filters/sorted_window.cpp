/*
 * The Sorted Draws window: combo boxes for the number, weekday, day, month and year filters, a
 * report selector, the list of passing draws and the report text. Generate reads the boxes into
 * DrawFilterSettings, checks them with DrawFilterRefusal, runs the filtered reload, hands it to
 * the list model and rebuilds the report. Form_Load runs once, queued after the first show, and
 * Form_Activate on each activation of its MDI subwindow. A load or game switch elsewhere resets
 * the filters and drops the list. reloading_ keeps a reload from starting while one runs, and
 * loaded_ keeps change notices out before the first load.
 */
#include "core/twips.h"
#include "filters/sorted_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/rich_text.h"
#include "core/run_flags.h"
#include "database/custom_draw_files.h"
#include "database/sum_range.h"
#include "core/date_choice.h"
#include "filters/custom_draw_writer.h"
#include "filters/filtered_draws_model.h"
#include "kit/change_notice.h"
#include "kit/frame_state.h"
#include "kit/shell.h"
#include "kit/frm_wheel.h"
#include "platform/messages.h"

namespace ixo {
namespace {

const QString kAll = QStringLiteral("All");

QComboBox* makeCombo(QWidget* parent, const QString& name, int widthPx)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Typed text is never added to the list, so a box can hold text that is none of its items;
    // DrawFilterRefusal catches that before a run.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(widthPx);
    return c;
}

QToolButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QString& tip,
                        QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

void setItems(QComboBox* c, const QStringList& items, const QString& text)
{
    // Signals are blocked so refilling a box does not run CmbBF_Click or CmbReport_Click for the
    // passing texts.
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(items);
    c->setCurrentText(text);
}

} // namespace

SortedWindow::SortedWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SortedWindow"));
    setWindowTitle(QStringLiteral("Sorted Draws"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(TwipsToPixels(11400), TwipsToPixels(8895));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 4);

    // Top: numbers, weekday, dates (with the report selector under the dates).
    auto* top = new QHBoxLayout;
    auto* numbers = new QGroupBox(QStringLiteral("Filter Numbers"), this);
    auto* numbersLayout = new QVBoxLayout(numbers);
    auto* numberRow = new QHBoxLayout;
    for (int i = 0; i < kNumberSelectors; ++i) {
        cmbBF_[size_t(i)] = makeCombo(numbers, QStringLiteral("CmbBF(%1)").arg(i), 58);
        numberRow->addWidget(cmbBF_[size_t(i)]);
        // A number box change only recounts the set selectors for the one-line checkbox; nothing
        // is filtered until Generate.
        connect(cmbBF_[size_t(i)], &QComboBox::currentTextChanged, this, [this] { CmbBF_Click(); });
    }
    numbersLayout->addLayout(numberRow);
    chkLine_ = new QCheckBox(QStringLiteral("All selected numbers on one line"), numbers);
    chkLine_->setObjectName(QStringLiteral("ChkLine"));
    chkLine_->setToolTip(QStringLiteral("Tick to filter all numbers per line"));
    // Stays disabled until at least two number boxes are set.
    chkLine_->setEnabled(false);
    numbersLayout->addWidget(chkLine_);
    top->addWidget(numbers);

    auto* days = new QGroupBox(QStringLiteral("Filter Days"), this);
    auto* daysLayout = new QVBoxLayout(days);
    combo8_ = makeCombo(days, QStringLiteral("Combo8"), 110);
    combo8_->setToolTip(QStringLiteral("Selects a day to filter from the results"));
    daysLayout->addWidget(combo8_);
    daysLayout->addStretch();
    top->addWidget(days);

    auto* right = new QVBoxLayout;
    auto* dates = new QGroupBox(QStringLiteral("Filter Dates"), this);
    auto* datesLayout = new QHBoxLayout(dates);
    auto addDate = [&](const QString& label, QComboBox*& combo, const QString& name) {
        auto* l = new QLabel(label, dates);
        datesLayout->addWidget(l);
        combo = makeCombo(dates, name, 56);
        datesLayout->addWidget(combo);
    };
    addDate(QStringLiteral("DD"), combo2_, QStringLiteral("Combo2"));
    addDate(QStringLiteral("MM"), combo3_, QStringLiteral("Combo3"));
    addDate(QStringLiteral("YY"), combo4_, QStringLiteral("Combo4"));
    right->addWidget(dates);
    cmbReport_ = new QComboBox(this);
    cmbReport_->setObjectName(QStringLiteral("CmbReport"));
    cmbReport_->setEditable(true);
    cmbReport_->setInsertPolicy(QComboBox::NoInsert);
    right->addWidget(cmbReport_);
    // Choosing a report only records its kind; the report text is rebuilt on the next Generate.
    connect(cmbReport_, &QComboBox::currentTextChanged, this, [this] { CmbReport_Click(); });
    top->addLayout(right, 1);
    root->addLayout(top);

    // Middle: the filtered draws and the report.
    auto* middle = new QHBoxLayout;
    auto* leftCol = new QVBoxLayout;
    leftCol->addWidget(new QLabel(QStringLiteral("New Filtered Database"), this));
    list5_ = new QListView(this);
    list5_->setObjectName(QStringLiteral("List5"));
    list5_->setUniformItemSizes(true);
    list5_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model is owned by the list view and gets a whole new reload on each run.
    drawsModel_ = new FilteredDrawsModel(list5_);
    list5_->setModel(drawsModel_);
    leftCol->addWidget(list5_);
    middle->addLayout(leftCol, 3);
    auto* rightCol = new QVBoxLayout;
    rightCol->addWidget(new QLabel(QStringLiteral("New Database Filtered results"), this));
    txtResultsBox_ = new QPlainTextEdit(this);
    txtResultsBox_->setObjectName(QStringLiteral("TxtResultsBox"));
    txtResultsBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtResultsBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResultsBox_->setTabStopDistance(TwipsToPixels(1440));
    rightCol->addWidget(txtResultsBox_);
    middle->addLayout(rightCol, 5);
    root->addLayout(middle, 1);

    // Bottom tool bar.
    auto* bar = new QHBoxLayout;
    cmdShowReport_ = makeButton(this, QStringLiteral("Cmd_Show_Report"), QStringLiteral("View Report"),
                                QStringLiteral("View Report"), QStyle::SP_FileDialogDetailedView);
    generateiT_ = makeButton(this, QStringLiteral("GenerateiT"), QStringLiteral("Generate"),
                             QStringLiteral("Generate The Wheel"), QStyle::SP_BrowserReload);
    chkCutNPaste_ = new QCheckBox(QStringLiteral("Cut 'N' Paste Format"), this);
    chkCutNPaste_->setObjectName(QStringLiteral("ChkCutNPaste"));
    saveDatabase_ = makeButton(this, QStringLiteral("Picture_Save_Database"),
                               QStringLiteral("Create New Database from results"),
                               QStringLiteral("Create New Database from results"), QStyle::SP_DialogSaveButton);
    bar->addWidget(generateiT_);
    bar->addWidget(cmdShowReport_);
    bar->addWidget(chkCutNPaste_);
    bar->addStretch();
    bar->addWidget(saveDatabase_);
    root->addLayout(bar);
    connect(generateiT_, &QToolButton::clicked, this, [this] { GenerateiT_Click(); });
    connect(cmdShowReport_, &QToolButton::clicked, this, [this] { Cmd_Show_Report_Click(); });
    connect(saveDatabase_, &QToolButton::clicked, this, [this] { Picture_Save_Database_Click(); });

    // Lists that do not depend on the game.
    setItems(combo8_, {QStringLiteral("All Days"), QStringLiteral("Saturday"), QStringLiteral("Sunday"),
                       QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                       QStringLiteral("Thursday"), QStringLiteral("Friday")},
             QStringLiteral("All Days"));
    QStringList dd, mm;
    for (int d = 1; d <= 31; ++d)
        dd << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    for (int m = 1; m <= 12; ++m)
        mm << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    // Here "All" comes after the days and months, while the weekday list starts with its open
    // choice.
    setItems(combo2_, dd << kAll, kAll);
    setItems(combo3_, mm << kAll, kAll);
    // The first name is "All Reports", matching the All kind Form_Load sets.
    setItems(cmbReport_, FilterReportNames(), FilterReportNames().first());

    // A load or a switch elsewhere replaces the draws this window filtered.
    OnDrawsChanged(this, [this](DrawsChange change) {
        if (change == DrawsChange::Load || change == DrawsChange::GameSwitch)
            DrawsReplaced();
        else if (change == DrawsChange::Settings)
            setWindowTitle(QStringLiteral("Sorted Draws ") + CurrentGame.DrawName);   // a rename
    });
}

SortedWindow::~SortedWindow() = default;

void SortedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hooking is tried on every show, as the window may not yet sit in an MDI area on the first
    // one.
    hookActivation();
    if (!firstShowDone_) {
        firstShowDone_ = true;
        // Queued so Form_Load and the first Form_Activate run after the show event has returned
        // and the subwindow is in place.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!loaded_)
                    Form_Load();
                Form_Activate();
            },
            Qt::QueuedConnection);
    }
}

void SortedWindow::hookActivation()
{
    if (activationHooked_)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without an MDI subwindow nothing is set and activationHooked_ stays false, so a later show
    // tries again.
    if (!sub || !sub->mdiArea())
        return;
    activationHooked_ = true;
    // A fixed dialog border: no minimize or maximize button, no resizing.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    sub->adjustSize();  // the window's fixed size and the frame around it
    sub->setFixedSize(sub->size());
    // Changing a visible widget's window flags hides it, so the subwindow is shown again.
    sub->show();
    // The QPointer turns null when the subwindow is deleted, so a stale pointer never matches an
    // activated window.
    QPointer<QMdiSubWindow> own(sub);
    connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, own](QMdiSubWindow* w) {
        if (w && w == own && loaded_)
            Form_Activate();
    });
}

void SortedWindow::Form_Load()
{
    IXO_TRACE("SortedWindow", "Form_Load()");
    // Set before the reload, so change notices and activations are handled from here on.
    loaded_ = true;
    QWidget* outer = parentWidget() ? parentWidget() : this;
    outer->move(0, 0);
    ProcessEventsSafely();
    reportKind_ = FilterReportKind::All;
    openNumberFilters();
    // Runs with the number and year boxes opened just above.
    LoadDatabasex();
    // The years of the draws, from the dates the reload read.
    setItems(combo4_, QStringList{kAll} + DrawYears(reload_.draws), kAll);
}

void SortedWindow::openNumberFilters()
{
    QStringList numbers{kAll};
    // Pool is clamped to 0..99, so the list stays within two-digit balls; a pool of 0 leaves just
    // "All".
    const int pool = std::clamp<int>(CurrentGame.Pool, 0, 99);
    for (int n = 1; n <= pool; ++n)
        numbers << QString::number(n);
    for (QComboBox* c : cmbBF_)
        setItems(c, numbers, kAll);
    {
        // setItems blocks the number boxes' signals, so CmbBF_Click does not run and the checkbox
        // is reset here instead.
        const QSignalBlocker block(chkLine_);
        chkLine_->setChecked(false);
        chkLine_->setEnabled(false);
    }
    // Years go back to "All" alone; Form_Load fills them from the draws read.
    setItems(combo4_, QStringList{kAll}, kAll);
}

void SortedWindow::DrawsReplaced()
{
    // Skipped before the first load and during this window's own reload.
    if (!loaded_ || reloading_)
        return;
    // The shared counts are the new load's; only this window's list and report
    // are dropped, so they never show draws that are no longer loaded.
    openNumberFilters();
    reload_ = FilteredReload{};
    drawsModel_->SetReload(reload_);
    txtResultsBox_->setPlainText(QStringLiteral("The draws changed since the last filter. "
                                                "Press Generate to filter the draws now loaded."));
    // Re-applies the enabled number boxes for the new game's Pick.
    Form_Activate();
}

void SortedWindow::Form_Activate()
{
    IXO_TRACE("SortedWindow", "Form_Activate()");
    DoDistrubution();
    const int pick = CurrentGame.Pick;
    // Pick 3 and Pick 4 games enable only that many boxes; any other Pick enables all five.
    const int enabled = pick == 3 ? 3 : pick == 4 ? 4 : kNumberSelectors;
    for (int i = 0; i < kNumberSelectors; ++i)
        cmbBF_[size_t(i)]->setEnabled(i < enabled);
    setWindowTitle(QStringLiteral("Sorted Draws ") + CurrentGame.DrawName);
    // Only a reload that read a file carries a date format for the rows.
    if (reload_.fileRead)
        drawsModel_->SetShownOrder(ShownDateOrder(reload_.dateFormat));
}

DrawFilterSettings SortedWindow::Settings() const
{
    DrawFilterSettings s;
    s.weekday = combo8_->currentText().trimmed();
    s.day = combo2_->currentText().trimmed();
    s.month = combo3_->currentText().trimmed();
    s.year = combo4_->currentText().trimmed();
    for (int i = 0; i < kNumberSelectors; ++i)
        s.numbers[size_t(i)] = cmbBF_[size_t(i)]->currentText().trimmed();
    s.oneLine = chkLine_->isChecked();
    return s;
}

void SortedWindow::LoadDatabasex()
{
    // A run already in progress is not restarted.
    if (reloading_)
        return;
    // A box that holds what is not one of the game stops the run; the shared
    // tables and this window's lists stay as they are.
    const DrawFilterSettings settings = Settings();
    // Checked before any state changes, so a refused run leaves the list, report and shared tables
    // as they were.
    const QString refusal = DrawFilterRefusal(settings, CurrentGame.Pool);
    if (!refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    reloading_ = true;
    // Generate is disabled while the reload runs and enabled again on each way out below.
    generateiT_->setEnabled(false);
    FilteredReload reload = ixo::LoadDatabasex(DataPaths.DataBasePath, settings);
    // An unreadable file keeps the last list and report. With no path at all there is no message:
    // the empty reload replaces the list and the report is built from it.
    if (!reload.fileRead && !DataPaths.DataBasePath.isEmpty()) {
        platform::MsgBox(QStringLiteral("The active draw file could not be read:\r\n") + DataPaths.DataBasePath +
                             QStringLiteral("\r\nThe draws shown are still those of the last filter."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        generateiT_->setEnabled(true);
        reloading_ = false;
        return;
    }
    reload_ = std::move(reload);
    drawsModel_->SetReload(reload_);
    BallFreqs();
    generateiT_->setEnabled(true);
    reloading_ = false;
    // Others are told only once the list and report show the new reload.
    ChangeNotice::Instance().Send(DrawsChange::FilteredReload);
}

void SortedWindow::BallFreqs()
{
    FilterReportInput input;
    // The header names the boxes as they read now; called right after a reload, they are the ones
    // it ran with.
    input.filter = Settings();
    input.kind = reportKind_;
    input.columns = chkCutNPaste_->isChecked();
    input.draws = reload_;
    QString text;
    TrapStep([&] { text = ixo::BallFreqs(input); });
    // The report uses CR LF; the edit box gets plain newlines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtResultsBox_->setPlainText(text);
    txtResultsBox_->verticalScrollBar()->setValue(0);
}

void SortedWindow::CmbBF_Click()
{
    // Counts boxes not reading "All", disabled ones included; the text is not trimmed here.
    int chosen = 0;
    for (QComboBox* c : cmbBF_)
        if (c->currentText() != kAll)
            ++chosen;
    // Balls 7 and 12 set enable the checkbox; clearing one of them unticks and disables it, so
    // one-line filtering needs two chosen numbers.
    if (chosen >= 2) {
        chkLine_->setEnabled(true);
    } else {
        chkLine_->setChecked(false);
        chkLine_->setEnabled(false);
    }
}

void SortedWindow::CmbReport_Click()
{
    FilterReportKind kind;
    // A text that names no report leaves the last kind in force.
    if (FilterReportKindOf(cmbReport_->currentText(), &kind))
        reportKind_ = kind;
}

void SortedWindow::GenerateiT_Click() { LoadDatabasex(); }

FrmWheel* SortedWindow::Cmd_Show_Report_Click()
{
    // ReportTitle is set first, before the report window is created and finished; the window gets
    // the box's text as it stands.
    ReportTitle = FilterReportTitle(reportKind_);
    auto* w = new FrmWheel;
    w->show();
    ClearBox(w->box());
    w->box()->setPlainText(txtResultsBox_->toPlainText());
    FinishReportWindow(w);
    return w;
}

QString SortedWindow::Picture_Save_Database_Click()
{
    // An empty name is returned whenever nothing is saved.
    if (reload_.isEmpty()) {
        platform::MsgBox(QStringLiteral("There are no filtered draws to save. Generate a filter that holds draws first."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return QString();
    }
    // The file's own lines of the passing draws; nullopt means the file no longer matches the
    // reload, so the filter runs again instead of saving lines from other draws.
    const std::optional<QStringList> fileLines = FilteredFileLines(DataPaths.DataBasePath, reload_);
    if (!fileLines) {
        platform::MsgBox(QStringLiteral("The active draw file changed since the filter ran, so nothing was saved. "
                                        "The filter runs again now; save once more to keep its draws."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        LoadDatabasex();
        return QString();
    }
    const QStringList& lines = *fileLines;
    // The header is given the date order the reload read the draws in, the order the copied lines
    // hold their dates in.
    const CustomDrawHeader header = ActiveGameCustomHeader(DataPaths.DataBasePath, reload_.dateFormat);
    const QString folder = DatabasesFolderPath();
    const CustomDrawSave saved = SaveCustomDrawFile(folder, CustomDrawStem(header.id), header, lines);
    if (!saved.ok) {
        platform::MsgBox(QStringLiteral("The filtered draws could not be saved in the folder ") + folder +
                             QStringLiteral(". Nothing was written."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        return QString();
    }
    const QString question = QStringLiteral("The %1 filtered draws were saved as the custom draw file %2.\r\n"
                                            "Do you want to open it now as the active draw file?")
                                 .arg(lines.size())
                                 .arg(saved.fileName);
    if (platform::MsgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                         QStringLiteral("Create New Database from results")) == platform::MsgResult::Yes) {
        // Opening it as the active file goes through the shell; with no shell the file stays saved
        // but is not opened.
        if (Shell* frame = shell())
            frame->LoadDrawFile(saved.fileName);
    }
    return saved.fileName;
}

void SortedWindow::LSTGroups_Click(int index)
{
    // Indexes outside the list are ignored.
    if (index >= 0 && index < drawsModel_->rowCount())
        list5_->setCurrentIndex(drawsModel_->index(index));
}

} // namespace ixo
