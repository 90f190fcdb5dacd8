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

// Widths (pixels) of the cells of one paragraph, the last one (no tab after
// it) included.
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
    cells.push_back(width);
    return cells;
}

bool isBlank(const QString& cell)
{
    return std::all_of(cell.begin(), cell.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// Column of each cell: the next one along, or with joined tab runs the same one
// as the empty (or blank) cell before it.
std::vector<int> cellColumns(const QString& text, bool joinTabRuns)
{
    const QStringList cells = text.split(QLatin1Char('\t'));
    std::vector<int> columns(size_t(cells.size()), 0);
    for (qsizetype i = 1; i < cells.size(); ++i) {
        const bool joined = joinTabRuns && i > 1 && isBlank(cells[i - 1]);
        columns[size_t(i)] = columns[size_t(i - 1)] + (joined ? 0 : 1);
    }
    return columns;
}

} // namespace

void AlignTabColumns(QTextDocument* box, int firstBlock, int lastBlock, int gapTwips, bool joinTabRuns)
{
    if (!box || firstBlock > lastBlock)
        return;
    const double gap = std::max(0, gapTwips) / kTwipsPerPixel;
    struct Row {
        QTextBlock block;
        double margin;
        std::vector<double> cells;   // width of each cell that a tab follows
        std::vector<int> columns;    // column of each cell
    };
    std::vector<Row> rows;
    for (int n = std::max(0, firstBlock); n <= lastBlock; ++n) {
        const QTextBlock b = box->findBlockByNumber(n);
        if (!b.isValid())
            break;
        if (!b.text().contains(QLatin1Char('\t')))
            continue;
        std::vector<double> cells = cellWidths(box, b);
        cells.pop_back();
        rows.push_back({b, b.blockFormat().leftMargin(), std::move(cells), cellColumns(b.text(), joinTabRuns)});
    }
    // Stops from the box's left edge: each column starts where the one before
    // ended, wide enough for its widest cell. A blank cell of a joined tab run
    // is added to the cell before it (an empty one takes no room).
    int columnCount = 0;
    for (const Row& r : rows)
        if (!r.cells.empty())
            columnCount = std::max(columnCount, r.columns[r.cells.size() - 1] + 1);
    std::vector<double> stops;
    for (int c = 0; c < columnCount; ++c) {
        double end = c == 0 ? 0 : stops[size_t(c - 1)];
        for (const Row& r : rows)
            for (size_t i = 0; i < r.cells.size(); ++i)
                if (r.columns[i] == c && !(i > 0 && r.columns[i] == r.columns[i + 1])) {   // not a joined cell
                    double width = r.cells[i];
                    for (size_t j = i + 1; j < r.cells.size() && r.columns[j] == r.columns[j + 1]; ++j)
                        width += r.cells[j];
                    end = std::max(end, (c == 0 ? r.margin : stops[size_t(c - 1)]) + width);
                }
        stops.push_back(end + gap);
    }
    QTextCursor cursor(box);
    cursor.beginEditBlock();
    for (const Row& r : rows) {
        // A tab run steps through stops just short of its column's stop, far
        // enough short for the blanks between its tabs.
        std::vector<double> at = stops;
        for (size_t m = 1; m < r.cells.size(); ++m) {
            size_t run = 0;   // joined cells from m to the column's cell
            double blanks = 0;
            while (m + run < r.cells.size() && r.columns[m + run] == r.columns[m + run + 1]) {
                blanks += r.cells[m + run];
                ++run;
            }
            if (run > 0)
                at.push_back(stops[size_t(r.columns[m] - 1)] - blanks - double(run));
        }
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        QList<QTextOption::Tab> tabs;
        for (double s : at)
            if (s - r.margin > 0)
                tabs << QTextOption::Tab(s - r.margin, QTextOption::LeftTab);
        QTextBlockFormat bf = r.block.blockFormat();
        bf.setTabPositions(tabs);
        cursor.setPosition(r.block.position());
        cursor.setBlockFormat(bf);
    }
    cursor.endEditBlock();
}

TabColumns::TabColumns(QTextDocument* box, int gapTwips, bool joinTabRuns)
    : box_(box), first_(box ? box->blockCount() - 1 : 0), gap_(gapTwips), joinTabRuns_(joinTabRuns)
{
}

TabColumns::~TabColumns() { finish(); }

void TabColumns::finish()
{
    if (done_ || !box_)
        return;
    done_ = true;
    AlignTabColumns(box_, first_, box_->blockCount() - 1, gap_, joinTabRuns_);
}

} // namespace ixo
