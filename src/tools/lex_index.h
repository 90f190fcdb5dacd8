#pragma once
// Lexicographic index converter: combinations of Pick numbers out of 1..Pool to
// their 1-based lexicographic index and back, written as runs into a text box.
#include <QString>
#include <QStringList>
#include <optional>

class QTextDocument;

namespace ixo {

// The converter's game, typed or chosen in its two lists.
struct LexGame {
    int pick = 0;
    int pool = 0;
};

// The largest pool the converter takes.
inline constexpr int kLexMaxPool = 100;

// Reads the Pick and Pool texts as whole numbers; nullopt unless 1 <= Pick <= Pool <= 100.
std::optional<LexGame> ReadLexGame(const QString& pickText, const QString& poolText);
inline const QString kLexGameMessage =
    QStringLiteral("Please choose a Pick of at least 1 and a Pool from the Pick up to 100");

// "Possible Lex Range = 1 to 13,983,816" (grouped in the user's locale).
QString LexRangeLine(const LexGame& game);

// Removes every punctuation mark of the cleaning list and tabs; digits, letters,
// blanks and "-" stay. The caller's text changes.
QString CleanUP(QString& text);

// The numbers of one line: trimmed, split at every run of blanks, tabs, commas,
// ";" and "-".
QStringList SplitBallLine(const QString& line);

// The help text of the converter.
void WriteLexHelp(QTextDocument* box);

// Combination to index: converts every non-empty line of `numbers` (at most 201)
// and writes a result line for each into `out` (emptied first); a line that is
// no combination of the game gets a "Not converted" line that says why. Messages
// are shown through the platform message box; returns false when one stopped it.
bool CombinationsToIndices(const LexGame& game, const QString& numbers, QTextDocument* out);

// Index to combination, line by line: a label before one "-" or "=" is dropped
// and the marks cleaned (the caller's box text changes as the box would); then
// one result line per index inside 1..C(Pool, Pick), and a "Not converted" line
// with the reason for any other piece and for a line without a number.
bool IndicesToCombinations(const LexGame& game, QString& indexText, QTextDocument* out);

} // namespace ixo
