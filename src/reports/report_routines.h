#pragma once
// Small routines the text reports share: dash rules, cell colours, padding, the
// run writer and the placement counts of the current game. Plain logic: the
// reports write into a QTextDocument, never into a widget.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QDateTime;
class QTextDocument;

namespace ixo {

// Colour number R + 256*G + 65536*B as the decimal text AddText takes.
QString ColourNumber(int red, int green, int blue);

// A rule of dashes sized by Pick (44 for 1 .. 389 for 12); "" outside 1..12.
QString GetDashLine(int pick);

// Shade of a table cell by value as a share of reference: light grey for 0,
// light blue from 100 % up, else the grey 220 - 2 * share (share in percent,
// two decimals; the grey rounded half to even).
QString PercentColour(int64_t reference, int64_t value);

// Decimal text of value after two blanks for every character by which it is
// shorter than reference's text, so that numbers written after it line up.
QString DL(int64_t reference, int64_t value);

// Colour of a countdown cell of the true hot, warm and cold table.
QString CountdownColour(double countdown);

// Colour of a last-ball-out cell: light grey for the maximum, blue above 0,
// "" (black) for 0.
QString LastOutColour(double value, int64_t maximum);

// Colour of a draws-past cell: red for 0, light grey for the column maximum,
// else black.
QString DrawsPastColour(int64_t columnMaximum, int64_t value);

// Text bar of a draws-since count: value + 1 bars up to 60, then 62 bars, a
// blank and the value; "" for a negative value.
QString MakeBar(int64_t value);

// The footer's date and time: the locale's short date, then the time of day.
QString ReportDateTimeText(const QDateTime& when);
QString ReportDateTimeNow();

// Whole number with no decimals and the locale's digit grouping (13,983,816).
QString GroupedWhole(double value);

// A numbered interface text: the language files' wording, or english when they
// hold none. Looked up once per report through a TextCache.
class TextCache {
public:
    QString get(int number, const char* english, int ordinal = 0);
private:
    struct Entry {
        int number;
        int ordinal;
        QString text;
    };
    std::vector<Entry> entries_;
};

// Appends runs at the end of a box through AddText, indent 300 unless given.
class ReportWriter {
public:
    explicit ReportWriter(QTextDocument* box);
    QTextDocument* box() const { return box_; }
    void add(const QString& colour, bool bold, const QString& text, int size = 0, int indent = 300);
    void setRightMargin(int twips);
private:
    QTextDocument* box_;
};

// Highest number the per-number tables hold.
inline constexpr int kReportMaxPool = 99;

// Writes the notice for a game whose Pool does not fit the per-number tables
// and returns false; true (nothing written) when 0 <= Pool <= 99.
bool ReportPoolFits(ReportWriter& out);

// Placement counts of the current game: counts[p][n], p = 1..12, n = 1..Pool
// (index 0 unused); empty where the placement odds row has no field p.
using PlacementCountTable = std::array<std::vector<std::optional<double>>, 13>;
PlacementCountTable ReadPlacementCounts(int pick, int pool);
// Count as a whole number, 0 for an empty cell or out of range.
int64_t PlacementWhole(const PlacementCountTable& counts, int position, int number);

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kTab = QStringLiteral("\t");

} // namespace ixo
