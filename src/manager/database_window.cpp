/*
 * A single window that lists the draw files of the databases folder, either default or custom
 * kind. It shows the selected file's settings as a read-only summary and lets the user edit and
 * save them in a scrolling form. It can also make the selected file the active draw file. The
 * flags filling_, shownThisEvent_, editing_ and switched_ coordinate list rebuilding, selection
 * handling, the edit mode and relisting after a switch. Draw-change notices, window activation and
 * showing the window all list the files again. An edit in progress holds off relisting; it is
 * abandoned only by a new selection, the kind switch or a switch of draw file.
 */
#include "manager/database_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <QVBoxLayout>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini_details.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/draw_loader.h"
#include "kit/frame_state.h"
#include "kit/change_notice.h"
#include "kit/shell.h"
#include "kit/window_utils.h"
#include "core/main_window_state.h"
#include "manager/download_window.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace ixo::manager {

namespace {

// QPointer becomes null when the window is destroyed, so OpenDataBaseWindow then returns null.
QPointer<DataBaseWindow> g_window;

// The combos are editable, so values outside the listed range can be typed.
QComboBox* numberCombo(int from, int to, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    return c;
}

QComboBox* listCombo(const QStringList& items, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(items);
    return c;
}

// When an entry matches, the selector points at it. The final setEditText makes the edit field
// read exactly the given text either way, including when no entry matches and the index stays as
// it was.
void setComboText(QComboBox* c, const QString& text)
{
    c->setEditText(text);
    const int i = c->findText(text, Qt::MatchExactly);
    if (i >= 0)
        c->setCurrentIndex(i);
    c->setEditText(text);
}

// The settings form's page: it asks for room for the whole form (a plain
// scroll area asks for a few lines) and scrolls only in a smaller window.
class FormPage : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // The hint is the form's own hint plus the frame on both sides.
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }

    // The wheel over a box that is not being edited scrolls the form and leaves
    // the box's value alone.
    void keepWheelFrom(QComboBox* box)
    {
        // With StrongFocus the wheel alone does not focus the box, so a box only takes the wheel
        // after a click or Tab.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true keeps the wheel from the unfocused box, and the ignored event is passed
        // on to the parent widgets. A focused box still gets the wheel.
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box && event->type() == QEvent::Wheel && !box->hasFocus()) {
            event->ignore();   // on to the form, which scrolls
            return true;
        }
        return QScrollArea::eventFilter(watched, event);
    }
};

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

} // namespace

// This is null when no database window exists.
DataBaseWindow* OpenDataBaseWindow() { return g_window; }

DataBaseWindow::DataBaseWindow(QWidget* parent) : QWidget(parent)
{
    // The instance registers itself before anything else. buildUi has to run before
    // fillActiveLabels and LoadDraws, because both use its widgets.
    g_window = this;
    setObjectName(QStringLiteral("DataBaseWindow"));
    setWindowTitle(QStringLiteral("Ixo Database Window"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    buildUi();
    fillActiveLabels();
    LoadDraws();
    // Another load lists again with the active file chosen.
    OnDrawsChanged(this, [this] {
        fillActiveLabels();
        // Relisting during an edit would select an entry again and abandon the edit, so it waits.
        if (!editing_)
            LoadDraws();
    });
}

void DataBaseWindow::ListAgain()
{
    fillActiveLabels();
    if (editing_)
        return;  // the edit in progress stays; Save lists again
    // The file name is read before refreshList clears the selection, then selected again by name.
    // If it is missing, LoadDraws selects the active entry instead.
    const QString chosen = SelectedFileName();
    refreshList();
    if (chosen.isEmpty() || !SelectFile(chosen))
        LoadDraws();
}

DataBaseWindow::~DataBaseWindow() = default;

QString DataBaseWindow::folder() const { return DatabasesFolder(); }

void DataBaseWindow::buildUi()
{
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* current = new QGroupBox(QStringLiteral("Currently Loaded Draw"), this);
    auto* cl = new QHBoxLayout(current);
    for (auto*& l : active_) {
        l = new QLabel(current);
        cl->addWidget(l);
    }
    top->addWidget(current, 1);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("Combo_DrawTypes"));
    kind_->addItems({QStringLiteral("Default Draws"), QStringLiteral("My Custom Draws")});
    // activated fires only on the user's choice, not on setCurrentIndex. Index 1 is the custom
    // kind.
    connect(kind_, &QComboBox::activated, this, [this](int i) { ShowCustomDraws(i == 1); });
    top->addWidget(kind_);
    root->addLayout(top);

    auto* body = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setMinimumWidth(240);
    list_->setToolTip(QStringLiteral("Double-click a draw to make it the active draw"));
    // A selection (keys, a click on another entry, code) shows the entry; a
    // click on the entry already selected changes no selection and shows it too.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // Selection changes caused by rebuilding the list are ignored.
        if (filling_)
            return;
        onSelection();
        shownThisEvent_ = true;
        // The flag holds only until the event loop runs again, so the itemPressed of the same
        // click does not show the entry a second time.
        QTimer::singleShot(0, this, [this] { shownThisEvent_ = false; });
    });
    connect(list_, &QListWidget::itemPressed, this, [this] {
        // A press on the entry that is already selected changes no selection, so this is the only
        // path that shows it again.
        if (!shownThisEvent_)
            onSelection();
    });
    // A double-click loads without the confirmation question that the Load Draw button asks.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { LoadDraw(false); });
    body->addWidget(list_);

    pages_ = new QStackedWidget(this);
    summary_ = new QTextEdit(pages_);
    summary_->setObjectName(QStringLiteral("RTB1"));
    summary_->setReadOnly(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    summary_->document()->setDefaultFont(f);
    pages_->addWidget(summary_);

    // The form scrolls in a window made smaller than it, so every control stays in reach.
    auto* formPage = new FormPage(pages_);
    // formPage keeps its FormPage type for keepWheelFrom below, while formPage_ is used for page
    // switching.
    formPage_ = formPage;
    formPage_->setObjectName(QStringLiteral("SettingsScroll"));
    formPage_->setFrameShape(QFrame::NoFrame);
    formPage_->setWidgetResizable(true);
    panel_ = new QGroupBox(QStringLiteral("DataBase Settings"), formPage_);
    panel_->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(panel_);
    int row = 0;
    // The label goes in column col and the widget in col + 1, on the current row, which is
    // captured by reference. The label is returned so a caller can hide it.
    auto add = [&](const char* caption, QWidget* w, int col = 0) {
        auto* label = new QLabel(QLatin1String(caption), panel_);
        g->addWidget(label, row, col);
        g->addWidget(w, row, col + 1);
        return label;
    };
    name_ = new QLineEdit(panel_);
    add("Name", name_);
    website_ = new QLineEdit(panel_);
    add("Official Website", website_, 2);
    ++row;
    // Pick offers 3 to 12, and the pools offer 3 to 99.
    pick_ = numberCombo(3, 12, panel_);
    add("Pick", pick_);
    pool_ = numberCombo(3, 99, panel_);
    add("Pool", pool_, 2);
    ++row;
    dateFormat_ = listCombo({QStringLiteral("MM/DD/YY"), QStringLiteral("DD/MM/YY")}, panel_);
    add("Date Format", dateFormat_);
    country_ = listCombo({"USA", "UK", "EU", "AU", "CN", "ES", "IR", "NL", "PG", "PR", "SA"}, panel_);
    add("Country", country_, 2);
    ++row;
    regionName_ = new QLineEdit(panel_);
    add("Region", regionName_);
    bonusBalls_ = listCombo({"0", "1", "2"}, panel_);
    bonusBalls_->setToolTip(QStringLiteral("How Many Bonus Balls Are Drawn"));
    add("Bonus Balls", bonusBalls_, 2);
    ++row;
    bb1Name_ = new QLineEdit(panel_);
    add("BB1 Name", bb1Name_);
    bb1Pool_ = numberCombo(3, 99, panel_);
    add("BB1 Pool", bb1Pool_, 2);
    ++row;
    bb2Name_ = new QLineEdit(panel_);
    add("BB2 Name", bb2Name_);
    bb2Pool_ = numberCombo(3, 99, panel_);
    add("BB2 Pool", bb2Pool_, 2);
    ++row;
    separatePool_ = new QCheckBox(QStringLiteral("Bonus has seperate pool"), panel_);
    g->addWidget(separatePool_, row, 1);
    // Filled and saved like the others, never shown: "N" would hide the record.
    compatible_ = listCombo({"Y", "N"}, panel_);
    compatible_->setObjectName(QStringLiteral("CmbCompatible"));
    add("Ixo Compatible", compatible_, 2)->hide();
    compatible_->hide();
    ++row;
    odds_ = new QLineEdit(panel_);
    add("Odds of Prize", odds_);
    ++row;
    idLabel_ = new QLabel(panel_);
    add("Ixo Draw ID", idLabel_);
    totalLabel_ = new QLabel(panel_);
    add("Total Draws", totalLabel_, 2);
    ++row;
    lastLabel_ = new QLabel(panel_);
    add("Last Draw", lastLabel_);
    ++row;

    // Row 0 holds the column headers, and hit counts run downward from there: h 12 is on row 1 and
    // h 0 on row 13.
    auto* grid = prizeGrid_ = new QGridLayout;
    const char* columns[3] = {"MB", "BB1", "BB2"};
    for (int c = 0; c < 3; ++c) {
        columnLabels_[size_t(c)] = new QLabel(QLatin1String(columns[c]), panel_);
        grid->addWidget(columnLabels_[size_t(c)], 0, c + 1, Qt::AlignCenter);
    }
    for (int h = 12; h >= 0; --h) {
        const int r = 13 - h;
        hitLabels_[size_t(h)] = new QLabel(QStringLiteral("Hit %1").arg(h), panel_);
        grid->addWidget(hitLabels_[size_t(h)], r, 0);
        for (auto* arr : {&chkMB_, &chkBB1_, &chkBB2_}) {
            auto* box = new QCheckBox(panel_);
            (*arr)[size_t(h)] = box;
            // Column 1 is MB, column 2 is BB1 and column 3 is BB2, matching the header labels.
            const int col = arr == &chkMB_ ? 1 : arr == &chkBB1_ ? 2 : 3;
            grid->addWidget(box, r, col, Qt::AlignCenter);
        }
    }
    g->addLayout(grid, row, 0, 1, 4);
    g->setRowStretch(row + 1, 1);   // spare height goes below the form, not between its rows
    // Every combo of the panel gets the wheel filter, including the hidden compatible box.
    for (QComboBox* box : panel_->findChildren<QComboBox*>())
        formPage->keepWheelFrom(box);
    formPage_->setWidget(panel_);
    pages_->addWidget(formPage_);
    // The form stays disabled until Edit Settings is clicked.
    panel_->setEnabled(false);
    body->addWidget(pages_, 1);
    root->addLayout(body, 1);

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    root->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    // This makes one button with an object name, caption and optional tip, wires its click to a
    // member, and returns it.
    auto button = [&](const char* name, const char* caption, const char* tip, void (DataBaseWindow::*fn)()) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        if (tip)
            b->setToolTip(QLatin1String(tip));
        connect(b, &QPushButton::clicked, this, fn);
        buttons->addWidget(b);
        return b;
    };
    auto* load = new QPushButton(QStringLiteral("Load Draw"), this);
    load->setObjectName(QStringLiteral("Command15"));
    load->setToolTip(QStringLiteral("Loads the selected database"));
    // As the default button, Enter runs Load Draw with its confirmation.
    load->setDefault(true);
    connect(load, &QPushButton::clicked, this, [this] { LoadDraw(true); });
    buttons->addWidget(load);
    button("Command4", "Delete Draw", "Delete the selected draw", &DataBaseWindow::DeleteDraw);
    button("CmdEdit", "View File", "Loads the selected database in a text editor", &DataBaseWindow::ViewFile);
    button("LabFolder", "View Folder", nullptr, &DataBaseWindow::ViewFolder);
    button("Command7", "Visit Site", "Loads the website listed in the Official Website field",
           &DataBaseWindow::VisitSite);
    button("LabGetMoreDraws", "More Draws",
           "Ixo has many draws available. Click to open the draw download manager", &DataBaseWindow::MoreDraws);
    editButton_ = button("IxoButton3", "Edit Settings",
                         "Allows you to edit and save changes to the draw highlighted on the left",
                         &DataBaseWindow::EditOrSave);
    root->addLayout(buttons);
    resize(830, 610);
}

void DataBaseWindow::fillActiveLabels()
{
    // All three labels come from the global CurrentGame, not from the selected entry.
    active_[0]->setText(LoadedGameName());
    active_[1]->setText(QString::number(CurrentGame.Pick) + QLatin1Char('/') + QString::number(CurrentGame.Pool));
    active_[2]->setText(QStringLiteral("Ixo Draw ID: ") + CurrentGame.DrawID);
}

void DataBaseWindow::refreshList()
{
    entries_ = ListDrawFiles(folder(), custom_ ? DrawFileKind::Custom : DrawFileKind::Default);
    // Sorted by the line shown, as the user reads it.
    const QStringList lines = DisplayLines(entries_);
    std::vector<int> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // The sort is over indices and is stable, so equal lines keep the order ListDrawFiles gave.
    // Afterwards list row i matches entries_[i].
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lines[a] < lines[b]; });
    std::vector<DrawFileEntry> sorted;
    QStringList sortedLines;
    for (int i : order) {
        sorted.push_back(entries_[size_t(i)]);
        sortedLines << lines[i];
    }
    entries_ = std::move(sorted);
    // While filling_ is set, clear() and the added rows trigger no onSelection.
    filling_ = true;
    list_->clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto* item = new QListWidgetItem(sortedLines[int(i)], list_);
        item->setData(Qt::UserRole, entries_[i].fileName);
        item->setToolTip(entries_[i].fileName);
        // The active draw file is marked bold, matched by file name.
        if (entries_[i].fileName == DataPaths.DrawFileName) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    // The list is left with nothing selected, so each caller chooses what to select.
    list_->setCurrentRow(-1);
    filling_ = false;
}

void DataBaseWindow::LoadDraws()
{
    IXO_TRACE("DataBaseWindow", "LoadDraws()");
    setWindowTitle(QStringLiteral("Current database = ") + CurrentGame.DrawName);
    refreshList();
    // A result of -1 leaves nothing selected and the panel as it was.
    const int active = ActiveEntryIndex(entries_, DataPaths.DrawFileName, CurrentGame.DrawID);
    // filling_ is false again here, so this runs onSelection.
    if (active >= 0)
        list_->setCurrentRow(active);  // runs the selection
    // The note is set only when the list is empty. Otherwise it keeps whatever it last held.
    if (entries_.empty())
        note_->setText(custom_ ? QStringLiteral("No custom draw files yet: the Draw Filters window saves them.")
                               : QStringLiteral("No draw files found in ") + folder());
}

QString DataBaseWindow::SelectedFileName() const
{
    const QListWidgetItem* item = list_->currentItem();
    // A current item that is not selected counts as no selection and gives an empty name.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

bool DataBaseWindow::SelectFile(const QString& fileName)
{
    // The first row with that file name is selected, which runs onSelection.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString() == fileName) {
            list_->setCurrentRow(i);
            return true;
        }
    return false;
}

void DataBaseWindow::ShowCustomDraws(bool custom)
{
    custom_ = custom;
    {
        // The blocker keeps the kind box's signals quiet while its index is set in code.
        const QSignalBlocker block(kind_);
        kind_->setCurrentIndex(custom ? 1 : 0);
    }
    // Switching kind ends an edit without saving it.
    endEdit();
    note_->clear();
    LoadDraws();
}

void DataBaseWindow::onSelection()
{
    if (editing_)
        endEdit();  // an edit in progress is abandoned
    const QString fileName = SelectedFileName();
    if (fileName.isEmpty())
        return;
    const QString path = folder() + QLatin1Char('/') + fileName;
    // form_ keeps the settings as read. PanelForm starts from this copy, so fields the form does
    // not show are saved unchanged.
    form_ = ReadDrawSettings(path, DataPaths.DrawSettingsPath);
    setWindowTitle(path);
    fillPanel(form_);
    WriteDrawSummary(form_, summary_->document());
    summary_->moveCursor(QTextCursor::Start);
    pages_->setCurrentWidget(summary_);
    note_->setText(DrawSettingsNote(form_));
}

void DataBaseWindow::fillPanel(const DrawSettingsForm& f)
{
    name_->setText(f.name);
    setComboText(pick_, f.pick);
    setComboText(pool_, f.pool);
    setComboText(dateFormat_, f.dateFormat);
    website_->setText(f.website);
    setComboText(bonusBalls_, f.bonusBalls);
    idLabel_->setText(f.drawId);
    totalLabel_->setText(f.totalDraws);
    lastLabel_->setText(f.lastDraw);
    setComboText(country_, f.countryCode);
    regionName_->setText(f.regionName);
    setComboText(compatible_, f.compatible);
    bb1Name_->setText(f.bb1Name);
    setComboText(bb1Pool_, f.bb1Pool);
    bb2Name_->setText(f.bb2Name);
    setComboText(bb2Pool_, f.bb2Pool);
    odds_->setText(f.odds);
    separatePool_->setChecked(f.separatePool);
    for (size_t h = 0; h < 13; ++h) {
        chkMB_[h]->setChecked(f.prizeMB[h]);
        chkBB1_[h]->setChecked(f.prizeBB1[h]);
        chkBB2_[h]->setChecked(f.prizeBB2[h]);
    }
    // The prize rows follow form_, not the argument; every call here passes form_.
    showPrizeRows();
}

void DataBaseWindow::showPrizeRows()
{
    // For example, a record pick of "6" shows hit rows 0 to 6. A bonus column shows only when its
    // name has more than one character.
    const int rows = int(std::lround(Val(form_.recordPick)));
    const bool bb1 = form_.bb1Name.size() > 1, bb2 = form_.bb2Name.size() > 1;
    for (int h = 0; h <= 12; ++h) {
        const bool shown = h <= rows;
        hitLabels_[size_t(h)]->setVisible(shown);
        chkMB_[size_t(h)]->setVisible(shown);
        chkBB1_[size_t(h)]->setVisible(shown && bb1);
        chkBB2_[size_t(h)]->setVisible(shown && bb2);
    }
    columnLabels_[1]->setVisible(bb1);
    columnLabels_[2]->setVisible(bb2);
    prizeGrid_->invalidate();   // measured again for the rows now shown
}

DrawSettingsForm DataBaseWindow::PanelForm() const
{
    // The copy carries path and every field not on the form into the edited result.
    DrawSettingsForm f = form_;
    f.name = name_->text();
    f.pick = pick_->currentText();
    f.pool = pool_->currentText();
    f.dateFormat = dateFormat_->currentText();
    f.website = website_->text();
    f.bonusBalls = bonusBalls_->currentText();
    f.countryCode = country_->currentText();
    f.regionName = regionName_->text();
    f.compatible = compatible_->currentText();
    f.bb1Name = bb1Name_->text();
    f.bb1Pool = bb1Pool_->currentText();
    f.bb2Name = bb2Name_->text();
    f.bb2Pool = bb2Pool_->currentText();
    f.odds = odds_->text();
    f.separatePool = separatePool_->isChecked();
    for (size_t h = 0; h < 13; ++h) {
        f.prizeMB[h] = chkMB_[h]->isChecked();
        f.prizeBB1[h] = chkBB1_[h]->isChecked();
        f.prizeBB2[h] = chkBB2_[h]->isChecked();
    }
    return f;
}

void DataBaseWindow::endEdit()
{
    editing_ = false;
    editButton_->setText(QStringLiteral("Edit Settings"));
    panel_->setEnabled(false);
    pages_->setCurrentWidget(summary_);
}

void DataBaseWindow::EditOrSave()
{
    // Both a selected entry and settings read from a file are required.
    if (SelectedFileName().isEmpty() || form_.path.isEmpty()) {
        MsgBox(QStringLiteral("Please select a draw to edit first"));
        return;
    }
    // The first click switches to the form; the next click saves it.
    if (!editing_) {
        editing_ = true;
        editButton_->setText(QStringLiteral("Save"));
        pages_->setCurrentWidget(formPage_);
        panel_->setEnabled(true);
        return;
    }
    const DrawSettingsForm edited = PanelForm();
    const SaveOutcome out = SaveDrawSettings(edited, DataPaths.DrawSettingsPath);
    if (!out.ok) {
        // Stay in the editor so nothing typed is lost.
        MsgBox(out.message, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const QString fileName = QFileInfo(edited.path).fileName();
    // The active file is matched by canonical paths, so different spellings of one path agree.
    const bool active = QFileInfo(edited.path).canonicalFilePath() ==
                        QFileInfo(DataPaths.DataBasePath).canonicalFilePath();
    // endEdit comes first so that the reselection below runs onSelection and shows the saved
    // settings rather than being held off.
    endEdit();
    refreshList();
    SelectFile(fileName);
    // The save message takes the exclamation icon when catalogueNotText is set.
    MsgBox(out.message, MsgButtons::Ok, out.catalogueNotText ? MsgIcon::Exclamation : MsgIcon::None);
    if (active)
        activeGameSaved(fileName);
}

// The active game's settings were saved: what its draws are read with changed
// loads them again; a new name or region reaches every window by the notice.
void DataBaseWindow::activeGameSaved(const QString& fileName)
{
    // The snapshot is compared after the refresh. TrapStep wraps RefreshActiveGame.
    const CurrentGameRecordType before = CurrentGame;
    TrapStep([] { RefreshActiveGame(); });
    const CurrentGameRecordType& now = CurrentGame;
    const bool drawsRead = before.Pick != now.Pick || before.Pool != now.Pool || before.BB1 != now.BB1 ||
                           before.BB2 != now.BB2 || before.BB1Pool != now.BB1Pool || before.BB2Pool != now.BB2Pool ||
                           before.DateFormat != now.DateFormat;
    // Changes to the fields the draws are read with reload the file through the frame. Other
    // changes, or no frame, only send the settings notice.
    if (drawsRead) {
        DrawsReloadPending = true;
        if (Shell* frame = shell()) {
            frame->LoadDrawFile(fileName);
            return;
        }
    }
    ChangeNotice::Instance().Send(DrawsChange::Settings);
}

bool DataBaseWindow::LoadDraw(bool confirm)
{
    IXO_TRACE("DataBaseWindow", "Command15_Click()");
    Shell* frame = shell();
    // This runs before any check below, so every later return leaves the main window unloaded.
    if (frame)
        frame->UnloadWindow(FrameWindow::MainWindow);  // saves its settings under the old game
    const QString fileName = SelectedFileName();
    if (fileName.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("Please select a database from the database list."));
        return false;
    }
    // A file a load would refuse is named at once, before any question.
    if (const QString refusal = DrawFileRefusalText(folder() + QLatin1Char('/') + fileName); !refusal.isEmpty()) {
        QApplication::beep();
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Reloading the active file always asks Yes or No, whatever confirm is.
    if (fileName == DataPaths.DrawFileName) {
        QApplication::beep();
        if (MsgBox(QStringLiteral("This is the active database, it is already loaded, do you want Ixo to re-load it?"),
                   MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    } else if (confirm) {
        const QString line = list_->currentItem() ? list_->currentItem()->text() : QString();
        if (MsgBox(QStringLiteral("This will change Ixo's database file to ") + line + QStringLiteral(", are you sure?."),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("DataBase Change")) != MsgResult::Yes)
            return false;
    }
    if (!MakeActiveDrawFile(fileName)) {
        MsgBox(QStringLiteral("The draw file could not be opened: ") + fileName, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // switched_ makes the next showEvent end any edit and list again.
    switched_ = true;
    fillActiveLabels();
    DrawsReloadPending = true;
    if (frame) {
        // Inside an MDI subwindow the outer frame is hidden; otherwise the window hides itself.
        if (QWidget* outer = parentWidget(); qobject_cast<QMdiSubWindow*>(outer))
            outer->hide();
        else
            hide();
        frame->SetCaption(FrameCaption());
        frame->MakeRecntsMenus();
        frame->ShowWindow(FrameWindow::MainWindow);
    }
    return true;
}

void DataBaseWindow::DeleteDraw()
{
    const QString fileName = SelectedFileName();
    const QString refusal = DeleteRefusal(fileName, DataPaths.DrawFileName);
    if (!refusal.isEmpty()) {
        // One file name gets the refusal without the beep.
        if (fileName != QLatin1String("511.ixodb"))
            QApplication::beep();
        MsgBox(refusal);
        return;
    }
    if (MsgBox(QStringLiteral("This will delete the database file! ") + fileName + QStringLiteral(", are you sure!."),
               MsgButtons::YesNo, MsgIcon::None, QStringLiteral("DataBase Delete")) != MsgResult::Yes)
        return;
    if (!DeleteDrawFile(folder(), fileName))
        MsgBox(QStringLiteral("The file could not be deleted: ") + fileName, MsgButtons::Ok, MsgIcon::Exclamation);
    // The list is rebuilt after a failed delete too, which leaves nothing selected.
    refreshList();
}

void DataBaseWindow::ViewFile()
{
    const QString fileName = SelectedFileName();
    // A missing or refused name returns without any message.
    if (fileName.isEmpty() || !IsSafeBaseName(fileName))
        return;
    const QString path = folder() + QLatin1Char('/') + fileName;
    if (!platform::OpenInEditor(path))
        MsgBox(platform::NoTextProgramMessage(path), MsgButtons::Ok, MsgIcon::Exclamation);
}

void DataBaseWindow::ViewFolder()
{
    const QString fileName = SelectedFileName();
    if (fileName.isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("Please select a database from the database list."));
        return;
    }
    MsgBox(QStringLiteral("Current File Name = ") + fileName);
    OpenFolder(folder());
}

void DataBaseWindow::VisitSite()
{
    const QString text = website_->text().trimmed();
    // Texts under 7 characters are ignored silently. SiteAddress returns empty for anything the
    // message below refuses.
    if (text.size() < 7)
        return;
    const QString url = SiteAddress(text);
    if (url.isEmpty()) {
        MsgBox(QStringLiteral("Only http and https addresses can be opened: ") + text);
        return;
    }
    Run(url);
}

void DataBaseWindow::MoreDraws() { ShowDownloadWindow(); }

void DataBaseWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Files added or removed meanwhile show up when the window comes to the front.
    RunOnActivation(this, [this] { ListAgain(); });
    fillActiveLabels();
    // The flag is used once and cleared, so only the first show after a switch resets the list.
    if (switched_) {
        switched_ = false;
        endEdit();
        LoadDraws();
    }
}

void DataBaseWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Brings the main window back, unless the frame itself is closing.
    ShowMainWindowAgainLater();
}

} // namespace ixo::manager
