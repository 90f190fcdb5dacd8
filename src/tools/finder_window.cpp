/*
 * Builds the fixed-size finder dialog, placed in twips: a numbers box with a go picture, six lists
 * for 2 to 7 ball combinations, and a read-only summary. The go picture and Return both call
 * Generate, which runs RunCombinationFinder and refills the lists; a double click on a list copies
 * it. The constructor fills in default numbers for the current game's Pick and runs one quiet
 * pass.
 */
#include "tools/finder_window.h"

#include "core/core_state.h"
#include "core/twips.h"
#include "tools/combination_finder.h"
#include "tools/tool_pictures.h"
#include "tools/tool_widgets.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTextEdit>

namespace ixo {

FormCombinationFinder::FormCombinationFinder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Combination_Finder"));
    setWindowTitle(QStringLiteral("Ixo Lotto Tools Combination Finder"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(10395), TwipsToPixels(8625));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    arial.setBold(true);

    auto* caption = new QLabel(QStringLiteral("Lottery Numbers"), this);
    QFont nine = arial;
    nine.setPointSizeF(9);
    caption->setFont(nine);
    caption->adjustSize();
    caption->move(TwipsToPixels(5550), TwipsToPixels(180));

    numbers_ = new QLineEdit(this);
    QFont big = arial;
    big.setPointSizeF(9.75);
    numbers_->setFont(big);
    numbers_->setAlignment(Qt::AlignCenter);
    PlaceTwips(numbers_, 7110, 120, 2505, 330);
    auto* go = new ClickLabel(this);
    PlaceTwips(go, 9750, 120, 420, 330);
    go->setPixmap(QPixmap::fromImage(ToolGoButton(go->width(), go->height())));
    go->setCursor(Qt::PointingHandCursor);
    connect(go, &ClickLabel::clicked, this, &FormCombinationFinder::Generate);
    connect(numbers_, &QLineEdit::returnPressed, this, &FormCombinationFinder::Generate);

    // The three arrays are indexed by k-2 for k = 2..7; the lists widen as their entries grow
    // longer.
    const int lefts[] = {210, 1230, 2640, 4200, 5910, 7890};
    const int widths[] = {975, 1365, 1515, 1665, 1935, 2295};
    const int labelLefts[] = {450, 1590, 3090, 4770, 6540, 8760};
    for (int k = 2; k <= 7; ++k) {
        auto* label = new QLabel(QStringLiteral("%1 Ball").arg(k), this);
        label->setFont(arial);
        label->adjustSize();
        label->move(TwipsToPixels(labelLefts[k - 2]), TwipsToPixels(690));
        auto* list = new QListWidget(this);
        list->setObjectName(QStringLiteral("List1_%1").arg(k));
        list->setFont(arial);
        list->setToolTip(QStringLiteral("Double click to copy to the clipboard"));
        PlaceTwips(list, lefts[k - 2], 930, widths[k - 2], 5070);
        // k is captured by value, so each list copies its own size.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, k] { CopyList(k); });
        // Slots 0 and 1 stay null; list(0) and list(1) return null.
        lists_[size_t(k)] = list;
    }
    summary_ = new QTextEdit(this);
    summary_->setReadOnly(true);
    PlaceTwips(summary_, 210, 6060, 9975, 2445);

    numbers_->setText(FinderDefaultNumbers(CurrentGame.Pick));
    // Quiet pass: no message box; numbers it cannot break up leave a hint in the summary.
    generate(false);   // opens quietly, whatever the game
}

void FormCombinationFinder::Generate() { generate(true); }

void FormCombinationFinder::generate(bool asked)
{
    SubCombinationLists found;
    // A false result means repeated numbers in an asked run; the lists keep their old entries.
    if (!RunCombinationFinder(numbers_->text(), found, summary_->document(), asked))
        return;
    for (int k = 2; k <= 7; ++k) {
        lists_[size_t(k)]->clear();
        lists_[size_t(k)]->addItems(found[size_t(k)]);
    }
    // Lets pending non-input events such as repaints run now, while typed input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FormCombinationFinder::CopyList(int size)
{
    // Guard: only sizes 2..7 have a list widget.
    if (size < 2 || size > 7)
        return;
    QStringList entries;
    QListWidget* list = lists_[size_t(size)];
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    // The clipboard is checked for null before use.
    if (QClipboard* clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(ListClipboardText(entries));
    }
}

void FormCombinationFinder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(238, 243, 250));
    g.setColorAt(1, QColor(214, 226, 242));
    p.fillRect(rect(), g);
    p.setPen(QColor(224, 224, 224));
    // A light rule under the input row, across the form.
    p.drawLine(TwipsToPixels(240), TwipsToPixels(570), TwipsToPixels(10170), TwipsToPixels(570));
}

} // namespace ixo
