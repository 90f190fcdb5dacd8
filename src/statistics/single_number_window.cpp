/*
 * A fixed-size dialog whose controls are placed in twips: a transparency combo, a caption, a
 * read-only report box and a chart viewer. LoadByBall makes the chart, gives it to the viewer and
 * hides the viewer, then writes the report, so the picture is seen only inside the report text.
 * OpenSingleNumberWindow makes a new window under the shell on each call, and WA_DeleteOnClose
 * frees it when it closes.
 */
#include "statistics/single_number_window.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>

#include "chartkit/chartviewer.h"
#include "core/twips.h"
#include "kit/window_utils.h"
#include "kit/shell.h"
#include "statistics/single_number.h"

namespace ixo {

FrmSP::FrmSP(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmSP"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(7755), TwipsToPixels(5040));

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(TwipsToPixels(120), TwipsToPixels(90), TwipsToPixels(1665), TwipsToPixels(315));
    // Lists 100 to 250 in steps of 10, which is sixteen items.
    for (int v = 100; v <= 250; v += 10)
        Combo1->addItem(QString::number(v));
    // The combo starts at 250, the top of the list; the window's transparency is set only when an
    // item is activated.
    Combo1->setCurrentText(QStringLiteral("250"));
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });

    Label1 = new QLabel(QStringLiteral("Set transparency , useful to overlay and compare like single number forms"), this);
    Label1->setGeometry(TwipsToPixels(1890), TwipsToPixels(120), TwipsToPixels(5685), TwipsToPixels(285));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    Label1->setFont(f);

    RTB1 = new QTextEdit(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->setReadOnly(true);
    RTB1->setGeometry(TwipsToPixels(60), TwipsToPixels(450), TwipsToPixels(7635), TwipsToPixels(4545));

    ChartViewer1 = new chartkit::ChartViewer(this);
    ChartViewer1->setGeometry(TwipsToPixels(2460), TwipsToPixels(540), TwipsToPixels(1545), TwipsToPixels(975));
}

void FrmSP::LoadByBall(int WHATBALL, int)
{
    const QImage chart = SingleNumberChart(WHATBALL);
    ChartViewer1->setPicture(chart);
    // The viewer only holds the picture; it stays hidden, and the copy pasted into the report is
    // the one shown.
    ChartViewer1->hide();
    // The caption changes only for 0..99; other numbers keep the default title, and their report
    // holds just the heading.
    if (WHATBALL >= 0 && WHATBALL <= 99)
        setWindowTitle(SingleNumberCaption(WHATBALL));
    WriteSingleNumberReport(RTB1->document(), WHATBALL, chart);
    // The report was written at the end of the document, so the view is moved back to its top.
    RTB1->moveCursor(QTextCursor::Start);
}

void FrmSP::Combo1_Click()
{
    bool ok = false;
    // Text that is not a whole number leaves the transparency as it was.
    const int alpha = Combo1->currentText().trimmed().toInt(&ok);
    if (ok)
        SetTransparency(this, alpha);
}

FrmSP* OpenSingleNumberWindow(int whatBall, int whatPos)
{
    auto* w = new FrmSP(ShellWidget());
    w->LoadByBall(whatBall, whatPos);
    w->show();
    return w;
}

} // namespace ixo
