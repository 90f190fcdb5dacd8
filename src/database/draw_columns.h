#pragma once
// The draws of a draw file as compact columns: numbers as small integers, dates
// as day numbers. The draw list's cells and info lines are made on demand.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ixo {

// One row of the main window's draw list, 16 cells: cell 0 position 1, cells 1..11
// positions 2..12, cell 12 bonus 1, cell 13 bonus 2, cell 14 the date, cell 15 the
// weekday. Cells the draw does not fill are empty.
using DrawGridRow = std::array<QString, 16>;
} // namespace ixo
Q_DECLARE_TYPEINFO(ixo::DrawGridRow, Q_RELOCATABLE_TYPE);
namespace ixo {

inline constexpr int kGridBonus1Cell = 12;
inline constexpr int kGridBonus2Cell = 13;
inline constexpr int kGridDateCell = 14;
inline constexpr int kGridDayCell = 15;
inline constexpr int kGridCells = 16;

// How a draw file is read.
struct DrawReadOptions {
    int pick = 0;               // main numbers per draw (1..12; anything else reads no draw)
    bool bonus1 = false;        // BB1: the grid shows part Pick+1 as bonus 1
    bool bonus2 = false;        // BB2: the grid shows part Pick+2 as bonus 2
    bool monthFirst = false;    // dates read as MM/DD
    bool anyCaseStart = false;  // the start marker in any case (else exactly "[Draw Start]")
    int highest = 0;            // above 0: a line with a main number above it is kept out
    bool operator==(const DrawReadOptions&) const = default;
};

// What a read met besides the draws.
struct DrawReadFacts {
    bool startFound = false;        // the draw section began
    bool firstStartExact = true;    // the first start marker in any case is the exact one
    int skippedLines = 0;           // lines of the draw section that are no draw
    int firstSkippedLine = 0;       // file line number (1-based) of the first of them
    bool skippedFitOneLess = false; // every skipped line is a draw of Pick - 1 numbers
    int keptOutLines = 0;           // draw lines with a main number above options.highest
    int firstKeptOutLine = 0;
    int endLine = 0;                // the blank line that ended the list (0: none ended it)
    int unreadLines = 0;            // lines after it up to "[Draw End]" (any case) or the end, blank ones aside
    qsizetype lastRowBegin = 0;     // where the last row's line lies in the bytes (as RowSpans gives it)
    qsizetype lastRowEnd = 0;
    // Lines of the draw section that are not loaded.
    int notLoaded() const { return skippedLines + keptOutLines + unreadLines; }
};

// The draws of one read, oldest first. Copies share the data.
class DrawColumns {
public:
    DrawColumns();

    // Reads the draw section of a draw file's bytes (by the text rule of core/text_files.h): the draw lines
    // after the start marker up to the first blank line or "[Draw End]" (any case);
    // lines that are no draw (fewer than Pick whole numbers before the date, a
    // date that does not exist) are skipped and counted in Facts(), and so are the
    // lines a blank line leaves unread and those options.highest keeps out.
    static DrawColumns Read(const QByteArray& bytes, const DrawReadOptions& options);
    // The same, giving for each row where its line lies in bytes (begin, end),
    // leading and trailing blanks left out (a quoted field: its content).
    using RowSpans = std::vector<std::pair<qsizetype, qsizetype>>;
    static DrawColumns Read(const QByteArray& bytes, const DrawReadOptions& options, RowSpans* rowSpans);

    int RowCount() const;
    // Cell 0..15 of the draw list (kGrid* constants), as the loader fills it.
    QString Cell(int row, int cell) const;
    DrawGridRow Row(int row) const;
    // The info list's item: the cleaned line in file order, the date's weekday
    // added when the line ends at its date.
    QString InfoLine(int row) const;
    QList<QString> InfoLines() const;
    // The draw's text slots as CurrentDraw.DrawNumbers holds them (1..14 parts
    // before the date, main numbers sorted; 15 date; 16 weekday).
    std::array<QString, 17> Slots(int row) const;

    // Numbers. Position 1..Pick: the sorted main numbers. Part 1..14: the value of
    // slot k (main numbers sorted, then the parts after them: bonus 1 at Pick+1,
    // bonus 2 at Pick+2); 0 when the slot is empty or holds no number.
    int64_t Number(int row, int position) const { return PartValue(row, position); }
    int64_t Bonus(int row, int ball) const { return PartValue(row, options().pick + ball); }
    int64_t PartValue(int row, int part) const;
    bool HasPart(int row, int part) const;
    // Julian day number of the draw's date, 0 when the line holds no date.
    int64_t DayNumber(int row) const;
    QDate Date(int row) const;
    QString DateText(int row) const { return Cell(row, kGridDateCell); }
    // The date text is longer than the short form (more than 8 characters).
    bool HasLongDate(int row) const;
    // Rows whose cells are not all short numbers (read the slow way).
    bool IsOddRow(int row) const;
    // The numbers of a row that is not odd: Pick sorted main numbers, then part
    // Pick+1 and part Pick+2 (kNoPart when absent). Nullptr for odd rows.
    static constexpr uint8_t kNoPart = 0xFF;
    const uint8_t* CompactCells(int row) const;

    const DrawReadOptions& options() const;
    const DrawReadFacts& facts() const;
    // Heap bytes held (for the benchmarks).
    size_t MemoryBytes() const;

    struct Data;

private:
    explicit DrawColumns(std::shared_ptr<const Data> d) : d_(std::move(d)) {}
    std::shared_ptr<const Data> d_;
};

// Identity of a file's content as far as stat can tell.
struct DrawFileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = -1;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    bool operator==(const DrawFileStamp&) const = default;
};

// The draws of the last good load (empty before it). The reference stays valid;
// its content changes with every load.
const DrawColumns& LoadedDraws();
// The loader's record of what it read.
void SetLoadedDraws(const DrawColumns& draws, const QString& path, const DrawFileStamp& stamp,
                    uint64_t contentHash, bool stampTrusted);
void ClearLoadedDraws();
// The file of the last good load ("" before it).
QString LoadedDrawsPath();
// The loaded draws when they are the draw section of the file at path as it is
// now, read with options (the draws-back reader takes any case of the start
// marker, which is the same section when the file's first marker is exact).
// Nullptr when a reader must read the file itself.
const DrawColumns* LoadedDrawsFor(const QString& path, const DrawReadOptions& options);

// Reads a draw file's bytes (regular files only) with its stamp; nullopt when
// it cannot be read.
struct DrawFileBytes {
    QByteArray bytes;
    DrawFileStamp stamp;
    bool stampTrusted = false;  // the file was not modified within the last moments
};
std::optional<DrawFileBytes> ReadDrawFileBytes(const QString& path);
uint64_t DrawBytesHash(const QByteArray& bytes);

// The draws of the file at path, from the last load when it still holds them,
// else read now. Empty columns when the file cannot be read.
DrawColumns DrawsOfFile(const QString& path, const DrawReadOptions& options);

} // namespace ixo
