/*
 * Builds the syndicate manager window and wires its widgets to the member store. The constructor
 * lays out the tab labels, the tab strip picture and six stacked panels, and ChooseTab raises one
 * of them. The Members panel holds a read-only report and a member form with a members list; the
 * management panel holds a syndicate form. OpenMemberForm sets the form's mode, which decides what
 * SaveMemberForm does, and in Edit mode the section loaded by ChooseListedMember is the one saved.
 * eventFilter clears the highlighted close pictures and lets both small forms be dragged by their
 * title strips.
 */
#include "tools/syndicate_window.h"

#include "core/core_state.h"
#include "core/number_text.h"
#include "core/twips.h"
#include "platform/messages.h"
#include "tools/tool_pictures.h"
#include "tools/tool_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

namespace ixo {
namespace {

// Indexed by Tab values, which start at 1; the loops run from Status to FormsAndInformation, so
// row 0 of this table and of kTabPlaces is never read.
const char* const kTabNames[] = {"", "Status", "Numbers", "History", "Members", "Managment", "Forms and Information"};
// Tab label places in twips: left, top, width.
const int kTabPlaces[7][3] = {{0, 0, 0},          {60, 60, 3165},   {3255, 80, 3210}, {6480, 75, 3210},
                              {60, 330, 3195},    {3240, 330, 3270}, {6465, 345, 3240}};

// Passing bold = false gives the regular weight, which the window's base font and the unchosen tab
// labels use.
QFont ArialBold(double points, bool bold = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Without autoFillBackground the palette colour would not be painted and the parent would show
// through.
QFrame* Panel(QWidget* parent, const QColor& colour)
{
    auto* w = new QFrame(parent);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}

// A tool bar strip: a soft gradient with a caption in its middle.
QLabel* ToolBarStrip(QWidget* bar)
{
    auto* strip = new QLabel(bar);
    strip->setGeometry(0, 0, TwipsToPixels(11490), TwipsToPixels(570));
    QImage img(strip->size(), QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(214, 220, 232));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(180, 186, 200));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.end();
    strip->setPixmap(QPixmap::fromImage(img));
    strip->setToolTip(QStringLiteral("Send Email"));
    return strip;
}

// The Members panel keeps the returned label so that its tool images can write their hover text
// into it.
QLabel* BarCaption(QWidget* bar)
{
    auto* c = new QLabel(QStringLiteral("Ixo Syndicate Manager"), bar);
    c->setFont(ArialBold(8.25));
    c->setAlignment(Qt::AlignCenter);
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 64));
    c->setPalette(pal);
    PlaceTwips(c, 3240, 150, 4665, 240);
    return c;
}

// A click target of picture size, 420 × 345 twips; the caller sets its pixmap.
ClickLabel* ToolImage(QWidget* parent, int left, int top, const QString& tip)
{
    auto* img = new ClickLabel(parent);
    PlaceTwips(img, left, top, 420, 345);
    img->setAlignment(Qt::AlignCenter);
    img->setToolTip(tip);
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// Small glyph pictures of the tools that only decorate (e-mail, print, information).
QPixmap Glyph(const QString& text)
{
    // Drawn at the 28 × 23 size of the tool pictures, so glyphs and tool pictures fill the same
    // targets alike.
    QImage img(28, 23, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 80, 120));
    p.setBrush(QColor(235, 240, 250));
    p.drawRoundedRect(QRectF(3.5, 2.5, 21, 18), 3, 3);
    p.setFont(ArialBold(8));
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return QPixmap::fromImage(img);
}

// The caption column ends just before the edit at 1980 twips, so rows whose tops are 360 twips
// apart line up as a form.
QLineEdit* FormRow(QWidget* form, const QString& caption, int top)
{
    auto* label = new QLabel(caption, form);
    label->setFont(ArialBold(8.25));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(label, 195, top, 1600, 300);
    auto* edit = new QLineEdit(form);
    PlaceTwips(edit, 1980, top, 3375, 300);
    return edit;
}

// When label is not null it receives the title label, so the caller can retitle the form later.
QWidget* TitleStrip(QWidget* form, int left, int top, int width, const QString& title, QLabel** label)
{
    auto* strip = Panel(form, QColor(192, 255, 255));
    PlaceTwips(strip, left, top, width, 495);
    strip->setCursor(Qt::SizeAllCursor);
    auto* t = new QLabel(title, strip);
    t->setFont(ArialBold(8.25));
    PlaceTwips(t, 810, 140, 4500, 240);
    if (label)
        *label = t;
    return strip;
}

} // namespace

// The member file comes from the argument if that is not empty, otherwise from
// DataPaths.MembersPath, otherwise from Settings/Syndicates/Members.ini under the data root.
FrmSyndicate::FrmSyndicate(QWidget* parent, const QString& membersPath)
    : QWidget(parent),
      store_(!membersPath.isEmpty() ? membersPath
             : !DataPaths.MembersPath.isEmpty() ? DataPaths.MembersPath
                                                : DataFolderInfo::Root() + QStringLiteral("Settings/Syndicates/Members.ini")),
      tools_(SyndicateToolPictures())
{
    setObjectName(QStringLiteral("FrmSyndicate"));
    setWindowTitle(QStringLiteral("Ixo Syndicate Manager"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialBold(9.75, false));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    setFixedSize(TwipsToPixels(16110), TwipsToPixels(7200));

    auto* background = Panel(this, Qt::white);
    // A white backdrop covering all of the window but its bottom strip; the tab labels, the tab
    // strip and the panels are its children.
    background->setGeometry(0, 0, width(), TwipsToPixels(6795));
    strip_ = new QLabel(background);
    // 44 pixels high to match the picture SyndicateTabStrip draws; ChooseTab passes this width to
    // it on every tab change.
    strip_->setGeometry(0, 0, 650, 44);
    for (int t = Status; t <= FormsAndInformation; ++t) {
        auto* label = new ClickLabel(background);
        label->setText(QString::fromLatin1(kTabNames[t]));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ArialBold(8.25, t == Status));
        label->setCursor(Qt::PointingHandCursor);
        PlaceTwips(label, kTabPlaces[t][0], kTabPlaces[t][1], kTabPlaces[t][2], 210);
        // The Members tab goes through ShowMembersReport, so choosing it also rewrites the report
        // from the store; every other tab only changes which panel is on top.
        connect(label, &ClickLabel::clicked, this, [this, t] {
            if (t == Members)
                ShowMembersReport();
            else
                ChooseTab(Tab(t));
        });
        tabLabels_[size_t(t)] = label;
    }
    auto* addNew = ToolImage(background, 10530, 120, QStringLiteral("Add New"));
    addNew->setPixmap(QPixmap::fromImage(tools_.picture(7)));
    auto* info = ToolImage(background, 11100, 120, QStringLiteral("Information"));
    info->setPixmap(Glyph(QStringLiteral("i")));

    // All six panels share one rectangle, so only the panel raised last is visible.
    for (int t = Status; t <= FormsAndInformation; ++t) {
        QWidget* panel = Panel(background, t == Members ? Qt::white : palette().color(QPalette::Button));
        PlaceTwips(panel, 30, 575, 11610, 6085);
        panels_[size_t(t)] = panel;
    }
    auto* statusBox = new QTextEdit(panels_[Status]);
    statusBox->setReadOnly(true);
    PlaceTwips(statusBox, 60, 60, 11445, 5925);
    buildMembersPanel(panels_[Members]);
    buildManagmentPanel(panels_[Managment]);
    // This must run after the panels exist, because ChooseTab raises panels_[tab] and redraws the
    // strip.
    ChooseTab(Status);
}

void FrmSyndicate::buildMembersPanel(QWidget* panel)
{
    report_ = new QTextEdit(panel);
    report_->setReadOnly(true);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse);   // no caret in the report
    PlaceTwips(report_, 90, 90, 11355, 5295);
    // Mouse moves over the report reach eventFilter, which uses them to clear the close image's
    // highlight while the form is open; tracking delivers moves without a pressed button.
    report_->viewport()->installEventFilter(this);
    report_->viewport()->setMouseTracking(true);

    auto* bar = new QWidget(panel);
    PlaceTwips(bar, 120, 5460, 11295, 540);
    ToolBarStrip(bar);
    caption_ = BarCaption(bar);
    ToolImage(bar, 180, 90, QStringLiteral("Send Email"))->setPixmap(Glyph(QStringLiteral("@")));
    ToolImage(bar, 720, 90, QStringLiteral("Print All"))->setPixmap(Glyph(QStringLiteral("P")));
    // Each tool carries its place, its tooltip, its picture number, the form mode it opens and the
    // text the bar caption shows while the mouse is over it.
    struct Tool { int left; const char* tip; int picture; MemberFormMode mode; const char* hover; };
    const Tool tools[] = {
        {9660, "Delete member", 12, MemberFormMode::Delete, "Delete selected syndicate member"},
        {10200, "Edit member details", 9, MemberFormMode::Edit, "Edit syndicate members settings"},
        {10740, "Add new member", 7, MemberFormMode::Add, "Add a new syndicate member"},
    };
    for (const Tool& t : tools) {
        ClickLabel* img = ToolImage(bar, t.left, 90, QString::fromLatin1(t.tip));
        img->setPixmap(QPixmap::fromImage(tools_.picture(t.picture)));
        // The tools array lives only while this function runs, so the lambdas capture copies of
        // the mode and the hover text.
        const MemberFormMode mode = t.mode;
        const QString hover = QString::fromLatin1(t.hover);
        connect(img, &ClickLabel::clicked, this, [this, mode] { OpenMemberForm(mode); });
        connect(img, &ClickLabel::hovered, this, [this, hover] { caption_->setText(hover); });
    }

    form_ = Panel(panel, Qt::white);
    form_->setFrameShape(QFrame::Box);
    PlaceTwips(form_, 2070, 780, 6315, 4155);
    form_->hide();
    form_->installEventFilter(this);
    form_->setMouseTracking(true);
    // The negative offsets and a width beyond the form's 6315 twips make the form clip the strip,
    // so it fills the whole top edge.
    formTitleStrip_ = TitleStrip(form_, -270, -30, 7395, MemberFormTitle(MemberFormMode::Add), &formTitle_);
    formTitleStrip_->installEventFilter(this);
    formTitleStrip_->setMouseTracking(true);
    auto* icon = new QLabel(formTitleStrip_);
    icon->setPixmap(QPixmap::fromImage(tools_.picture(7)));
    PlaceTwips(icon, 300, 60, 420, 345);
    formClose_ = ToolImage(formTitleStrip_, 6060, 70, QStringLiteral("Close this window"));
    // setPicture stores the number as well; 8 is the plain close picture, hovering swaps in 10,
    // and eventFilter swaps it back.
    setPicture(formClose_, 8);
    connect(formClose_, &ClickLabel::clicked, form_, &QWidget::hide);
    connect(formClose_, &ClickLabel::hovered, this, [this] { setPicture(formClose_, 10); });

    // address_ holds address, street, city and zip in this order, and formMember and setFormMember
    // rely on that order.
    name_ = FormRow(form_, QStringLiteral("Name:"), 660);
    email_ = FormRow(form_, QStringLiteral("Email:"), 1020);
    phone_ = FormRow(form_, QStringLiteral("Phone:"), 1380);
    address_[0] = FormRow(form_, QStringLiteral("Address:"), 1740);
    address_[1] = FormRow(form_, QStringLiteral("Street:"), 2100);
    address_[2] = FormRow(form_, QStringLiteral("City:"), 2460);
    address_[3] = FormRow(form_, QStringLiteral("Zip/Post code:"), 2820);
    admin_ = new QCheckBox(QStringLiteral("Syndicate administrator"), form_);
    PlaceTwips(admin_, 1980, 3240, 3405, 255);
    active_ = new QCheckBox(QStringLiteral("Activate Member"), form_);
    PlaceTwips(active_, 1980, 3540, 3405, 255);
    save_ = ToolImage(form_, 5730, 3630, QStringLiteral("Add New"));
    setPicture(save_, 11);
    connect(save_, &ClickLabel::clicked, this, &FrmSyndicate::SaveMemberForm);

    // The list covers the edit rows of the same form; it is shown for Edit and Delete and hidden
    // once a member is picked for editing.
    list_ = new QListWidget(form_);
    list_->setFont(ArialBold(8.25));
    PlaceTwips(list_, 180, 600, 5385, 3390);
    list_->hide();
    list_->viewport()->installEventFilter(this);
    list_->viewport()->setMouseTracking(true);
    // ChooseListedMember ignores clicks outside Edit mode, so in Delete mode a click only selects
    // the entry that SaveMemberForm then reads.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ChooseListedMember(list_->row(item));
    });
}

void FrmSyndicate::buildManagmentPanel(QWidget* panel)
{
    auto* box = new QTextEdit(panel);
    box->setReadOnly(true);
    PlaceTwips(box, 90, 60, 11355, 5325);
    auto* bar = new QWidget(panel);
    PlaceTwips(bar, 120, 5460, 11295, 540);
    ToolBarStrip(bar);
    BarCaption(bar);
    ToolImage(bar, 180, 90, QStringLiteral("Send Email"))->setPixmap(Glyph(QStringLiteral("@")));
    ToolImage(bar, 720, 90, QStringLiteral("Print All"))->setPixmap(Glyph(QStringLiteral("P")));
    ToolImage(bar, 9660, 90, QStringLiteral("Delete member"))->setPixmap(QPixmap::fromImage(tools_.picture(12)));
    ToolImage(bar, 10200, 90, QStringLiteral("Edit member details"))->setPixmap(QPixmap::fromImage(tools_.picture(9)));
    ClickLabel* create = ToolImage(bar, 10740, 90, QStringLiteral("Add new member"));
    create->setPixmap(QPixmap::fromImage(tools_.picture(7)));

    // Hidden until the create image shows it; eventFilter drags it by its title strip like the
    // member form.
    synForm_ = Panel(panel, palette().color(QPalette::Base));
    synForm_->setFrameShape(QFrame::Box);
    PlaceTwips(synForm_, 1050, 1050, 8355, 4185);
    synForm_->hide();
    synTitleStrip_ = TitleStrip(synForm_, -90, -30, 8955, QStringLiteral("Create a New Syndicate"), nullptr);
    synTitleStrip_->installEventFilter(this);
    synClose_ = ToolImage(synTitleStrip_, 7890, 75, QStringLiteral("Close this window"));
    setPicture(synClose_, 8);
    connect(synClose_, &ClickLabel::clicked, synForm_, &QWidget::hide);
    connect(synClose_, &ClickLabel::hovered, this, [this] { setPicture(synClose_, 10); });
    // The close image is reset to 8 first, because its highlighted picture 10 may still be set
    // from the last time the mouse crossed it.
    connect(create, &ClickLabel::clicked, this, [this] {
        setPicture(synClose_, 8);
        synForm_->show();
        synForm_->raise();
    });

    // Adds only the right-aligned caption of a row; each caller creates its own input beside it at
    // 2190 twips.
    auto row = [this](const QString& caption, int top) {
        auto* label = new QLabel(caption, synForm_);
        label->setFont(ArialBold(8.25));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(label, 195, top, 1900, 330);
    };
    row(QStringLiteral("Syndicate Title:"), 570);
    auto* title = new QLineEdit(synForm_);
    title->setToolTip(QStringLiteral("Please enter the name for this syndicate"));
    PlaceTwips(title, 2190, 570, 5745, 330);
    row(QStringLiteral("Draw to Play:"), 990);
    auto* region = new QComboBox(synForm_);
    region->addItems({"AU", "BE", "BR", "CA", "CH", "DE", "ES", "FI", "FR", "GR", "HK", "IE", "IT",
                      "JP", "MX", "NZ", "PL", "PR", "RO", "SE", "TR", "TW", "UK", "USA", "ZA", "ZW"});
    PlaceTwips(region, 2190, 990, 1275, 315);
    auto* draws = new QComboBox(synForm_);
    PlaceTwips(draws, 3540, 990, 4425, 315);
    row(QStringLiteral("Syndicate Members:"), 1440);
    auto* members = new QComboBox(synForm_);
    PlaceTwips(members, 2190, 1440, 5145, 315);
    auto* addMember = ToolImage(synForm_, 7440, 1440, QStringLiteral("Add a new member"));
    addMember->setPixmap(QPixmap::fromImage(tools_.picture(7)));
    auto* listed = new QListWidget(synForm_);
    listed->setSortingEnabled(true);
    PlaceTwips(listed, 2190, 1830, 5745, 1710);
    auto* saveSyn = ToolImage(synForm_, 7740, 3720, QStringLiteral("Add New"));
    setPicture(saveSyn, 11);
}

// Records the number in the "picture" property, so the picture shown can be read back from the
// widget.
void FrmSyndicate::setPicture(ClickLabel* image, int number)
{
    image->setPixmap(QPixmap::fromImage(tools_.picture(number)));
    image->setProperty("picture", number);
}

// MemberField::None and any other value give null, which SaveMemberForm checks before setting
// focus.
QLineEdit* FrmSyndicate::field(MemberField which) const
{
    switch (which) {
    case MemberField::Name: return name_;
    case MemberField::Email: return email_;
    case MemberField::Phone: return phone_;
    case MemberField::None: break;
    }
    return nullptr;
}

// tab indexes panels_ and tabLabels_, so it must be one of the six Tab values; only the chosen
// label is bold and only its cell is lit.
void FrmSyndicate::ChooseTab(Tab tab)
{
    tab_ = tab;
    panels_[size_t(tab)]->raise();
    strip_->setPixmap(QPixmap::fromImage(SyndicateTabStrip(int(tab), strip_->width())));
    for (int t = Status; t <= FormsAndInformation; ++t)
        tabLabels_[size_t(t)]->setFont(ArialBold(8.25, t == int(tab)));
}

void FrmSyndicate::ShowMembersReport()
{
    ChooseTab(Members);
    WriteMembersReport(report_->document(), store_, tools_);
}

// Clearing loadedSection_ means an Edit save is refused until a member is chosen from the list
// again.
void FrmSyndicate::OpenMemberForm(MemberFormMode mode)
{
    mode_ = mode;
    loadedSection_ = 0;
    formTitle_->setText(MemberFormTitle(mode));
    // Indexed by the mode's integer value, so this order has to follow the order of
    // MemberFormMode.
    const char* tips[] = {"Save New Member", "Save Settings", "Delete Member"};
    save_->setToolTip(QString::fromLatin1(tips[int(mode)]));
    // Every opening puts the form back at its start position, which undoes any drag.
    PlaceTwips(form_, 2370, 780, 6315, 4155);
    // Edit and Delete reload the list from the store on each opening, so it shows changes made
    // since the last one.
    if (mode == MemberFormMode::Add) {
        list_->hide();
    } else {
        if (mode == MemberFormMode::Delete)
            setPicture(save_, 12);
        store_.ResetMemberCount();   // list IDs are then the section numbers
        list_->clear();
        list_->addItems(store_.LoadMembersList());
        list_->show();
        list_->raise();
    }
    form_->show();
    form_->raise();
}

// The check boxes become the texts "1" and "0", which setFormMember reads back with Val.
SyndicateMember FrmSyndicate::formMember() const
{
    SyndicateMember m;
    m.name = name_->text();
    m.email = email_->text();
    m.phone = phone_->text();
    m.address = address_[0]->text();
    m.street = address_[1]->text();
    m.city = address_[2]->text();
    m.zip = address_[3]->text();
    m.admin = admin_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    m.status = active_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return m;
}

void FrmSyndicate::setFormMember(const SyndicateMember& m)
{
    name_->setText(m.name);
    email_->setText(m.email);
    phone_->setText(m.phone);
    address_[0]->setText(m.address);
    address_[1]->setText(m.street);
    address_[2]->setText(m.city);
    address_[3]->setText(m.zip);
    admin_->setChecked(Val(m.admin) != 0);
    active_->setChecked(Val(m.status) != 0);
}

// On a validation problem the message is shown, the named field gets focus if there is one, and
// nothing is saved.
void FrmSyndicate::SaveMemberForm()
{
    SyndicateMember form = formMember();
    MemberField focus = MemberField::None;
    const QString problem = CheckMemberForm(mode_, form, &focus);
    if (!problem.isEmpty()) {
        platform::MsgBox(problem);
        if (QLineEdit* f = field(focus))
            f->setFocus();
        return;
    }
    // Cancelled is the default, so a path that stores nothing still refreshes the report at the
    // end; only Failed skips the refresh.
    MemberStore::Result result = MemberStore::Result::Cancelled;
    switch (mode_) {
    case MemberFormMode::Add:
        result = store_.SaveUser(form);
        if (result == MemberStore::Result::Stored) {
            setFormMember(form);   // the stored, padded texts
            setPicture(save_, 11);
            form_->hide();
        }
        break;
    case MemberFormMode::Edit:
        // Only ChooseListedMember sets loadedSection_ and OpenMemberForm resets it to 0, so a
        // value below 1 means no member was picked.
        if (loadedSection_ < 1) {
            platform::MsgBox(QStringLiteral("Please choose the member to edit from the list."));
            return;
        }
        result = store_.SaveEditUser(loadedSection_, form);
        break;
    case MemberFormMode::Delete: {
        QListWidgetItem* item = list_->currentItem();
        // The section comes from the selected entry's text; with no selection it is 0 and the
        // delete is refused.
        const int section = item ? MemberSectionOfItem(item->text()) : 0;
        if (section < 1) {
            platform::MsgBox(QStringLiteral("Please choose the member to delete from the list."));
            return;
        }
        result = store_.DeleteUser(section, item->text());
        if (result == MemberStore::Result::Stored) {
            // The list is refilled from the store so that the removed entry disappears while the
            // form stays open.
            ShowMembersReport();
            list_->clear();
            list_->addItems(store_.LoadMembersList());
            platform::MsgBox(QStringLiteral("User has been deleted"), platform::MsgButtons::Ok,
                             platform::MsgIcon::None, QStringLiteral("Delete Syndicate Member"));
        }
        break;
    }
    }
    if (result != MemberStore::Result::Failed)   // the failure has been reported once
        ShowMembersReport();
}

// Hiding the list uncovers the edit rows that the loaded member fills; rows out of range and every
// mode but Edit are ignored.
void FrmSyndicate::ChooseListedMember(int row)
{
    if (mode_ != MemberFormMode::Edit || row < 0 || row >= list_->count())
        return;
    list_->hide();
    loadedSection_ = MemberSectionOfItem(list_->item(row)->text());
    setFormMember(store_.Member(loadedSection_));
    ShowMembersReport();
}

bool FrmSyndicate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A move over any of these widgets means the mouse has left the close image, so its
    // highlighted picture 10 goes back to 8.
    if (type == QEvent::MouseMove &&
        (watched == list_->viewport() || watched == form_ ||
         (form_->isVisible() && (watched == report_->viewport() || watched == formTitleStrip_))))
        setPicture(formClose_, 8);
    if (type == QEvent::MouseMove && watched == synTitleStrip_)
        setPicture(synClose_, 8);

    // Dragging the two small forms by their title strips; each stays whole inside its panel.
    if (watched == formTitleStrip_ || watched == synTitleStrip_) {
        QWidget* form = watched == formTitleStrip_ ? static_cast<QWidget*>(form_) : synForm_;
        // The cast is used only after the checks below have confirmed a mouse press or move.
        auto* me = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            // Both positions move together while dragging, so this offset stays fixed; subtracting
            // it from later global positions gives the form's new place in its panel.
            dragOffset_ = me->globalPosition().toPoint() - form->pos();
            return true;
        }
        if (type == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
            QPoint to = me->globalPosition().toPoint() - dragOffset_;
            const QWidget* panel = form->parentWidget();
            // right and bottom are the largest positions that keep the form whole; taking the max
            // with 0 keeps them valid when the form is larger than its panel.
            const int right = std::max(0, panel->width() - form->width());
            const int bottom = std::max(0, panel->height() - form->height());
            if (form == form_) {
                // Each bound is capped by right or bottom, so clamp never gets a low bound above
                // its high one; for example, with right = 200 pixels and 4410 twips worth more
                // than that, x can reach at most 200.
                to.setX(std::clamp(to.x(), std::min(TwipsToPixels(60), right), std::min(TwipsToPixels(4410), right)));
                to.setY(std::clamp(to.y(), std::min(TwipsToPixels(570), bottom), bottom));
            } else {
                to.setX(std::clamp(to.x(), 0, right));
                to.setY(std::clamp(to.y(), 0, bottom));
            }
            form->move(to);
            // Consuming the press and the moves keeps the title label under the cursor from
            // handling them.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ixo
