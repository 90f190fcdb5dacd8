#include "core/tab_columns.h"

#include "core/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

namespace ixo {
namespace {

// Widths (pixels) of the cells of one paragraph that a tab follows.
std::vector<double> cellWidths(const QTextDocument* box, const QTextBlock& b)
{
    std::vector<double> cells;
    double width = 0;
    const QPaintDevice* device = box->documentLayout() ? box->documentLayout()->paintDevice() : nullptr;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat f = frag.charFormat();
        if (f.isImageFormat()) {
            width += f.toImageFormat().width();
            continue;
        }
        const QFontMetricsF fm(f.font().resolve(box->defaultFont()), device);
        const QString text = frag.text();
        qsizetype from = 0;
        for (;;) {
            const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
            width += fm.horizontalAdvance(text.mid(from, tab < 0 ? -1 : tab - from));
            if (tab < 0)
                break;
            cells.push_back(width);
            width = 0;
            from = tab + 1;
        }
    }
    return cells;
}

} // namespace

void AlignTabColumns(QTextDocument* box, int firstBlock, int lastBlock, int gapTwips)
{
    if (!box || firstBlock > lastBlock)
        return;
    const double gap = std::max(0, gapTwips) / kTwipsPerPixel;
    struct Row {
        QTextBlock block;
        double margin;
        std::vector<double> cells;
    };
    std::vector<Row> rows;
    for (int n = std::max(0, firstBlock); n <= lastBlock; ++n) {
        const QTextBlock b = box->findBlockByNumber(n);
        if (!b.isValid())
            break;
        if (!b.text().contains(QLatin1Char('\t')))
            continue;
        rows.push_back({b, b.blockFormat().leftMargin(), cellWidths(box, b)});
    }
    // Stops from the box's left edge: each column starts where the one before
    // ended, wide enough for its widest cell.
    std::vector<double> stops;
    for (size_t c = 0;; ++c) {
        double end = -1;
        for (const Row& r : rows)
            if (c < r.cells.size())
                end = std::max(end, (c == 0 ? r.margin : stops[c - 1]) + r.cells[c]);
        if (end < 0)
            break;
        stops.push_back(end + gap);
    }
    QTextCursor cursor(box);
    cursor.beginEditBlock();
    for (const Row& r : rows) {
        QList<QTextOption::Tab> tabs;
        for (double s : stops)
            if (s - r.margin > 0)
                tabs << QTextOption::Tab(s - r.margin, QTextOption::LeftTab);
        QTextBlockFormat bf = r.block.blockFormat();
        bf.setTabPositions(tabs);
        cursor.setPosition(r.block.position());
        cursor.setBlockFormat(bf);
    }
    cursor.endEditBlock();
}

TabColumns::TabColumns(QTextDocument* box, int gapTwips)
    : box_(box), first_(box ? box->blockCount() - 1 : 0), gap_(gapTwips)
{
}

TabColumns::~TabColumns() { finish(); }

void TabColumns::finish()
{
    if (done_ || !box_)
        return;
    done_ = true;
    AlignTabColumns(box_, first_, box_->blockCount() - 1, gap_);
}

} // namespace ixo
