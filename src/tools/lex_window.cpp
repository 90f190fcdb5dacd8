/*
 * Builds the fixed-size converter dialog: editable Pick and Pool lists with a range line, a
 * numbers box and an index box each with a go picture, and read-only help and output boxes. Each
 * conversion reads the game from the two lists through ReadLexGame, shows a message if it is
 * invalid, and otherwise hands the text to the lex_index functions. The numbers box grows tall
 * when the mouse enters it and goes back to one row when the mouse moves over the output or the
 * form, or when a conversion starts. The constructor loads the current game's Pick and Pool, the
 * range line and the help text.
 */
#include "tools/lex_window.h"

#include "core/core_state.h"
#include "core/rich_text.h"
#include "core/twips.h"
#include "platform/messages.h"
#include "tools/lex_index.h"
#include "tools/tool_pictures.h"
#include "tools/tool_widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>

namespace ixo {
namespace {

// Bold Arial, centred and placed in twips; 9 points unless another size is given.
QLabel* Caption(QWidget* parent, const QString& text, int l, int t, int w, int h, double points = 9)
{
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    PlaceTwips(label, l, t, w, h);
    return label;
}

QTextEdit* Box(QWidget* parent, int l, int t, int w, int h, const QString& tip = QString())
{
    auto* box = new QTextEdit(parent);
    // Plain text only, so pasted formatting never enters the numbers or index text.
    box->setAcceptRichText(false);
    box->setToolTip(tip);
    PlaceTwips(box, l, t, w, h);
    return box;
}

ClickLabel* GoButton(QWidget* parent, int l, int t)
{
    auto* b = new ClickLabel(parent);
    PlaceTwips(b, l, t, 420, 330);
    b->setPixmap(QPixmap::fromImage(ToolGoButton(b->width(), b->height())));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Box heights in twips: one input row, or tall enough to reach down over the boxes below it.
constexpr int kShortHeight = 345;
constexpr int kTallHeight = 4155;

} // namespace

FrmLexicographical::FrmLexicographical(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmLexicographical"));
    setWindowTitle(QStringLiteral("Lexicographical"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(11025), TwipsToPixels(6390));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    setMouseTracking(true);

    auto* title = Caption(this, QStringLiteral("Ixo Lotto Tools Lexicographical Index"), 360, 255, 3150, 210, 8.25);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Caption(this, QStringLiteral("Pick"), 840, 870, 390, 225);
    pick_ = new QComboBox(this);
    pick_->setEditable(true);
    // Both lists are editable, so values outside 3..7 and 9..100 can be typed; ReadLexGame takes
    // any Pick from 1.
    for (int i = 3; i <= 7; ++i)
        pick_->addItem(QString::number(i));
    PlaceTwips(pick_, 1350, 840, 915, 315);
    Caption(this, QStringLiteral("Pool"), 2760, 870, 390, 225);
    pool_ = new QComboBox(this);
    pool_->setEditable(true);
    for (int i = 9; i <= 100; ++i)
        pool_->addItem(QString::number(i));
    PlaceTwips(pool_, 3270, 840, 915, 315);
    range_ = Caption(this, QStringLiteral("Possible Lexicographical Range = "), 300, 1290, 4530, 240, 8.25);

    Caption(this, QStringLiteral("Lottery Numbers"), 5460, 840, 1440, 225);
    numbers_ = Box(this, 6990, 780, 3105, kShortHeight, QStringLiteral("Enter one set of numbers per line"));
    ClickLabel* toIndex = GoButton(this, 10230, 780);
    Caption(this, QStringLiteral("Lexicographical ID"), 5310, 1260, 1590, 225);
    index_ = Box(this, 6990, 1200, 3105, 315,
                 QStringLiteral("Enter a lex index, separate multiple lex values with a space"));
    ClickLabel* toNumbers = GoButton(this, 10230, 1200);
    help_ = Box(this, 180, 1740, 4770, 4485);
    output_ = Box(this, 5025, 1740, 5835, 4485);
    for (QTextEdit* b : {help_, output_})
        b->setReadOnly(true);
    numbers_->installEventFilter(this);
    // Mouse moves over a QTextEdit arrive at its viewport, so that is the object being watched.
    output_->viewport()->installEventFilter(this);
    output_->viewport()->setMouseTracking(true);
    // Keeps the numbers box above the index box when it grows over it.
    numbers_->raise();

    connect(toIndex, &ClickLabel::clicked, this, &FrmLexicographical::ConvertCombinations);
    connect(toNumbers, &ClickLabel::clicked, this, &FrmLexicographical::ConvertIndices);
    // activated fires only when an item is chosen, so typing into a list does not refresh the
    // range line; conversions read the typed text directly.
    connect(pick_, &QComboBox::activated, this, [this] { DoCombos(); });
    connect(pool_, &QComboBox::activated, this, [this] { DoCombos(); });

    // Load: the loaded game's Pick and Pool, the range line and the help text.
    ClearBox(help_->document());
    pool_->setEditText(QString::number(CurrentGame.Pool));
    pick_->setEditText(QString::number(CurrentGame.Pick));
    // If the current game is outside the accepted limits, the range line shows no value.
    DoCombos();
    WriteLexHelp(help_->document());
}

void FrmLexicographical::DoCombos()
{
    const auto game = ReadLexGame(pick_->currentText(), pool_->currentText());
    range_->setText(game ? LexRangeLine(*game) : QStringLiteral("Possible Lex Range = "));
}

void FrmLexicographical::setNumbersTall(bool tall)
{
    const int h = TwipsToPixels(tall ? kTallHeight : kShortHeight);
    // Hover and move events arrive often; the early return avoids resizing to the same height
    // again.
    if (numbers_->height() == h)
        return;
    numbers_->resize(numbers_->width(), h);
    // Raised only when growing; the short box needs no new stacking order.
    if (tall)
        numbers_->raise();
}

void FrmLexicographical::ConvertCombinations()
{
    const auto game = ReadLexGame(pick_->currentText(), pool_->currentText());
    if (!game) {
        platform::MsgBox(kLexGameMessage);
        return;
    }
    // Shrinks the box first so the output box is not covered when results appear.
    setNumbersTall(false);
    CombinationsToIndices(*game, numbers_->toPlainText(), output_->document());
}

void FrmLexicographical::ConvertIndices()
{
    const auto game = ReadLexGame(pick_->currentText(), pool_->currentText());
    if (!game) {
        platform::MsgBox(kLexGameMessage);
        return;
    }
    setNumbersTall(false);
    QString text = index_->toPlainText();
    IndicesToCombinations(*game, text, output_->document());
    // Puts the cleaned text, labels and marks removed, back into the index box.
    index_->setPlainText(text);
    // Lets pending non-input events such as repaints run now, while typed input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FrmLexicographical::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == numbers_ && (event->type() == QEvent::Enter || event->type() == QEvent::HoverMove))
        setNumbersTall(true);
    else if (watched == output_->viewport() && event->type() == QEvent::MouseMove)
        setNumbersTall(false);
    // The base filter lets each event carry on to its widget.
    return QWidget::eventFilter(watched, event);
}

void FrmLexicographical::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so moves without a button pressed also land here and shrink the
    // numbers box.
    setNumbersTall(false);
    QWidget::mouseMoveEvent(event);
}

void FrmLexicographical::paintEvent(QPaintEvent*)
{
    // Soft panels behind the title and the two input rows.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Panels in twips: the title strip, the Pick and Pool row, and the numbers and index rows.
    const QRect panels[] = {
        QRect(TwipsToPixels(240), TwipsToPixels(180), TwipsToPixels(10545), TwipsToPixels(375)),
        QRect(TwipsToPixels(210), TwipsToPixels(660), TwipsToPixels(4695), TwipsToPixels(975)),
        QRect(TwipsToPixels(5070), TwipsToPixels(660), TwipsToPixels(5745), TwipsToPixels(975)),
    };
    for (const QRect& r : panels) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(236, 242, 250));
        g.setColorAt(1, QColor(208, 222, 240));
        p.setPen(QColor(170, 190, 215));
        p.setBrush(g);
        p.drawRoundedRect(r, 6, 6);
    }
}

} // namespace ixo
