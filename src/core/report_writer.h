#pragma once
// Writer of report runs at the end of a box: coloured runs and lines, titles,
// rules, footers, and tab tables whose rows are a label and cells. The columns
// of a table opened with beginTable() are lined up (TabColumns) when it ends.
#include <QString>
#include <memory>

class QTextDocument;

namespace ixo {

class TabColumns;

class ReportWriter {
public:
    explicit ReportWriter(QTextDocument* box);
    ~ReportWriter();   // ends a table left open
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    QTextDocument* box() const { return box_; }
    void setRightMargin(int twips);

    // One run. colour: decimal text of R + 256*G + 65536*B ("0" or "" black);
    // size: points, 0 keeps the size in force (8 after the box's first run);
    // indent: the paragraph's left indent in twips.
    void add(const QString& colour, bool bold, const QString& text, int size = 0, int indent = 300);
    // The run, ended by a line end in its format.
    void line(const QString& colour, bool bold, const QString& text, int size = 0);
    // A bold title after a line end, with a blank line after it.
    void title(const QString& colour, const QString& text, int size = 0, int indent = 300);
    // Dashes in 6 pt bold, then a line end in 8 pt black bold.
    void rule(const QString& dashes, const QString& colour = QStringLiteral("0"));
    // The closing line after a blank line, 8 pt black.
    void footer(const QString& text, bool bold = false);

    // A table row: the label (bold), then cells, each one bold run, then
    // lineEnd(). The first cell of a row starts with the tab to the first
    // column, unless tab() wrote that tab after the label.
    void beginRow(const QString& label, const QString& colour = QStringLiteral("0"));
    void tab();
    void cell(const QString& colour, const QString& text, int size = 8);
    // A line end in 8 pt black bold: ends a row, or makes a blank line.
    void lineEnd();

    // The rows written between these line their columns up. With OneColumn a
    // run of tabs moves one column: a header that steps over two tabs per
    // column lines up with rows that use one.
    enum class TabRuns { EachTabAColumn, OneColumn };
    void beginTable(TabRuns runs = TabRuns::EachTabAColumn);
    void endTable();

private:
    QTextDocument* box_;
    bool leadTab_ = false;
    std::unique_ptr<TabColumns> table_;
};

} // namespace ixo
