#pragma once
// Reads where the tab cells of a laid-out box start, to check that columns line up.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <map>

namespace ixo::test {

// x (pixels) where each cell after a tab starts in the paragraph's first line.
inline QList<double> CellStarts(QTextDocument& doc, const QTextBlock& b)
{
    if (doc.textWidth() < 3000)
        doc.setTextWidth(3000);   // no line wraps inside a table row
    (void)doc.documentLayout()->documentSize();
    QList<double> xs;
    const QTextLayout* l = b.layout();
    if (!l || l->lineCount() == 0)
        return xs;
    const QTextLine line = l->lineAt(0);
    const QString t = b.text();
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QLatin1Char('\t'))
            xs << line.cursorToX(i + 1);
    return xs;
}

// Empty when, over the paragraphs isRow picks, every column starts at one x and
// no cell runs into the next; else the first row that breaks it. With
// joinTabRuns a run of tabs moves one column (a header that steps over two).
inline QString ColumnsMisalign(QTextDocument& doc, const std::function<bool(const QString&)>& isRow,
                               bool joinTabRuns = false)
{
    std::map<int, double> first;
    int rows = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!isRow(b.text()))
            continue;
        ++rows;
        const QList<double> xs = CellStarts(doc, b);
        const QTextLine line = b.layout()->lineAt(0);
        const QString t = b.text();
        int col = 0;
        int tab = 0;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] != QLatin1Char('\t'))
                continue;
            const double x = xs[tab++];
            // The tab must move forward: the cell before it ended short of the stop.
            if (line.cursorToX(i) >= x)
                return QStringLiteral("cell %1 runs into the next: ").arg(col) + t;
            if (joinTabRuns && i + 1 < t.size() && t[i + 1] == QLatin1Char('\t'))
                continue;
            auto [it, fresh] = first.emplace(col, x);
            if (!fresh && qAbs(it->second - x) > 0.5)
                return QStringLiteral("column %1 at %2, not %3: ").arg(col).arg(x).arg(it->second) + t;
            ++col;
        }
    }
    return rows == 0 ? QStringLiteral("no rows") : QString();
}

// With IXO_REPORT_PNG set, the box rendered to <that folder>/<name>.png for a look.
inline void SaveBoxPicture(QTextDocument& doc, const QString& name, int width = 900)
{
    const QString dir = qEnvironmentVariable("IXO_REPORT_PNG");
    if (dir.isEmpty())
        return;
    const qreal before = doc.textWidth();
    doc.setTextWidth(width);
    QImage img(width, std::min(4000, int(doc.size().height()) + 1), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    doc.drawContents(&p, QRectF(0, 0, width, img.height()));
    p.end();
    img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    doc.setTextWidth(before);
}

} // namespace ixo::test
