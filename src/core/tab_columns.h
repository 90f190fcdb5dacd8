#pragma once
// Columns of tab-separated report lines that line up whatever the width of
// their figures. Reports write their lines as before (cells separated by tabs)
// and mark the paragraphs that form one table; the table's paragraphs then get
// the same tab stops, each column as wide as its widest cell plus a gap,
// measured in the fonts the runs were written in. The stops live in the block
// formats, so the box, printing and the saved RTF (\tx) all show them.
// Report builders open and end their tables through ReportWriter.
class QTextDocument;

namespace ixo {

inline constexpr int kTabColumnGapTwips = 200;

// Sets the stops on the paragraphs firstBlock..lastBlock (block numbers,
// inclusive). Only paragraphs that hold a tab take part; a cell counts towards
// its column's width when a tab follows it. Stops are placed from the box's
// left edge, so paragraphs with different indents line up too. With
// joinTabRuns, a run of tabs (empty or blank cells between them) moves one
// column, so a header that steps over two tabs per column lines up with rows
// that use one.
void AlignTabColumns(QTextDocument* box, int firstBlock, int lastBlock, int gapTwips = kTabColumnGapTwips,
                     bool joinTabRuns = false);

// One table being written into a box: made before its first line, it lines up
// every paragraph from the one the box ended in then to the box's end when
// finish() is called (or at the end of its scope).
class TabColumns {
public:
    explicit TabColumns(QTextDocument* box, int gapTwips = kTabColumnGapTwips, bool joinTabRuns = false);
    ~TabColumns();
    TabColumns(const TabColumns&) = delete;
    TabColumns& operator=(const TabColumns&) = delete;
    void finish();
private:
    QTextDocument* box_;
    int first_;
    int gap_;
    bool joinTabRuns_;
    bool done_ = false;
};

} // namespace ixo
