/*
 * A lottery odds calculator window with editable combos for pool, pick, bonus count and bonus
 * pools, three check boxes and a read-only output box. Every change ends in DoEquation, which
 * reads the controls' text into a CalculatorChoice and has WriteOddsTable rewrite the output; the
 * values stay as text, so bad entries are judged there. A pool change rebuilds the pick list.
 * Choosing a pick or a bonus count presets the bonus pools and shows only the bonus controls that
 * the count needs. The Round choice is loaded at opening and saved on close.
 */
#include "tools/calculator_window.h"

#include "core/twips.h"
#include "tools/odds_calculator.h"
#include "tools/tool_widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace ixo {
namespace {

QComboBox* Combo(QWidget* parent, int l, int t, int w, const QStringList& items, const QString& text,
                 const QString& tip = QString())
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(items);
    c->setEditText(text);
    c->setToolTip(tip);
    // Every combo is editable and 315 twips high, so its edit text can differ from all of its
    // items.
    PlaceTwips(c, l, t, w, 315);
    return c;
}

// Both ends are included: Range(3, 6) gives 3, 4, 5, 6, and from > to gives an empty list.
QStringList Range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

void Caption(QWidget* parent, const QString& text, int l, int t, int w, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(align | Qt::AlignVCenter);
    PlaceTwips(label, l, t, w, 240);
}

} // namespace

FrmCalculator::FrmCalculator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCalculator"));
    setWindowTitle(QStringLiteral("Lottery Calculator"));
    setWindowFlags(Qt::Window);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(TwipsToPixels(14820), TwipsToPixels(10140));

    Caption(this, QStringLiteral("Pool"), 750, 300, 480, Qt::AlignRight);
    pool_ = Combo(this, 1350, 270, 850, Range(kCalculatorMinPool, kCalculatorMaxPool), QStringLiteral("49"),
                  QStringLiteral("How many numbers are there to choose from: Pool"));
    Caption(this, QStringLiteral("Pick"), 810, 720, 390, Qt::AlignRight);
    pick_ = Combo(this, 1350, 690, 850, Range(3, 20), QStringLiteral("6"),
                  QStringLiteral("How many numbers are selected from the pool: Pick"));
    Caption(this, QStringLiteral("Bonus Balls"), 2400, 330, 1185, Qt::AlignRight);
    count_ = Combo(this, 2460, 600, 1185, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                   QStringLiteral("0"), QStringLiteral("How many bonus numbers are in the draw"));
    Caption(this, QStringLiteral("BB1 Pool"), 3810, 330, 945, Qt::AlignCenter);
    // The starting text 0 is not in the 3..100 list; it stays until countChosen presets the pools.
    bb1_ = Combo(this, 3810, 600, 945, Range(3, 100), QStringLiteral("0"));
    Caption(this, QStringLiteral("BB2 Pool"), 4920, 330, 945, Qt::AlignCenter);
    bb2_ = Combo(this, 4920, 600, 945, Range(3, 100), QStringLiteral("0"));
    sep1_ = new QCheckBox(QStringLiteral("Bonus 1 separate pool from main pool"), this);
    PlaceTwips(sep1_, 6030, 450, 3795, 285);
    sep2_ = new QCheckBox(QStringLiteral("Bonus 2 separate pool from bonus 1"), this);
    PlaceTwips(sep2_, 6030, 810, 4035, 285);
    round_ = new QCheckBox(QStringLiteral("Round Results"), this);
    PlaceTwips(round_, 10320, 600, 1755, 285);
    output_ = new QTextEdit(this);
    output_->setReadOnly(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    output_->setFont(f);
    PlaceTwips(output_, 60, 1350, 12285, 6300);

    connect(pool_, &QComboBox::activated, this, [this] { poolChanged(); });
    // textEdited fires only when the user types, so typing a pool recomputes as it goes.
    connect(pool_->lineEdit(), &QLineEdit::textEdited, this, [this] { poolChanged(); });
    connect(pick_, &QComboBox::activated, this, [this] { countChosen(); });
    connect(count_, &QComboBox::activated, this, [this] { countChosen(); });
    connect(bb1_, &QComboBox::activated, this, [this] { DoEquation(); });
    connect(bb2_, &QComboBox::activated, this, [this] { DoEquation(); });
    // setChecked emits toggled, not clicked, so these two handlers never call each other; clearing
    // check 1 clears check 2, and checking 2 sets 1.
    connect(sep1_, &QCheckBox::clicked, this, [this] {
        hideForCount();
        if (!sep1_->isChecked())
            sep2_->setChecked(false);
        DoEquation();
    });
    connect(sep2_, &QCheckBox::clicked, this, [this] {
        if (sep2_->isChecked())
            sep1_->setChecked(true);
        hideForCount();
        DoEquation();
    });
    connect(round_, &QCheckBox::clicked, this, [this] { DoEquation(); });

    // Round is loaded before the first DoEquation so that the first output already uses it.
    round_->setChecked(LoadCalculatorRound());
    // Both bonus rows start hidden, matching the starting bonus count of 0.
    HideBB(false, false);
    DoEquation();
}

CalculatorChoice FrmCalculator::choice() const
{
    CalculatorChoice c;
    c.pool = pool_->currentText();
    c.pick = pick_->currentText();
    c.bonusCount = count_->currentText();
    c.bb1Pool = bb1_->currentText();
    c.bb2Pool = bb2_->currentText();
    c.separate1 = sep1_->isChecked();
    c.separate2 = sep2_->isChecked();
    c.round = round_->isChecked();
    return c;
}

void FrmCalculator::DoEquation()
{
    WriteOddsTable(output_->document(), choice());
}

void FrmCalculator::HideBB(bool first, bool second)
{
    sep1_->setVisible(first);
    bb1_->setVisible(first);
    sep2_->setVisible(second);
    bb2_->setVisible(second);
}

void FrmCalculator::hideForCount()
{
    const QString n = count_->currentText();
    // A count of 1 shows only the first bonus row, 2 shows both, and any other text shows neither.
    HideBB(n == QLatin1String("1") || n == QLatin1String("2"), n == QLatin1String("2"));
}

void FrmCalculator::poolChanged()
{
    // A pool entry that cannot be read leaves the pick list as it was.
    const auto pool = ReadCalculatorPool(pool_->currentText());
    if (!pool) {
        DoEquation();   // says why the entry cannot be used
        return;
    }
    // Blocks all of pick_'s signals while its items are replaced, so only the single DoEquation
    // below recomputes.
    QSignalBlocker block(pick_);
    pick_->clear();
    pick_->addItems(CalculatorPickList(*pool));
    pick_->setEditText(CalculatorDefaultPick(*pool));
    DoEquation();
}

void FrmCalculator::countChosen()
{
    CalculatorChoice c = choice();
    // PresetBonusPools fills the bonus pools in the copy, which are then written back into the
    // combos before the recompute.
    PresetBonusPools(c);
    bb1_->setEditText(c.bb1Pool);
    bb2_->setEditText(c.bb2Pool);
    hideForCount();
    DoEquation();
}

void FrmCalculator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = PixelsToTwips(height());
    // Below 2060 twips the output box keeps its size; otherwise it takes the width less 380 twips
    // and the height less 2050 twips, so the default 10140 twips gives 8090.
    if (h >= 2060)
        output_->resize(qMax(1, width() - TwipsToPixels(380)), qMax(1, TwipsToPixels(h - 2050)));
}

void FrmCalculator::closeEvent(QCloseEvent* event)
{
    // The Round choice is saved here so the next window opens with it.
    SaveCalculatorRound(round_->isChecked());
    QWidget::closeEvent(event);
}

} // namespace ixo
