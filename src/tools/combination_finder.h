#pragma once
// Combination finder: every combination of two to seven of four to seven typed
// numbers, one list per size, with a summary of the counts.
#include <QString>
#include <QStringList>
#include <array>

class QTextDocument;

namespace ixo {

// Lists by size: index k (2..7) holds the entries of k numbers; 0 and 1 stay empty.
using SubCombinationLists = std::array<QStringList, 8>;

// The typed text as items: split at blanks (after trimming blanks), else at the
// first of "-", tab, "_", ",", "." that gives two or more items.
QStringList SplitFinderItems(const QString& text);

// True when two items name the same number once padded to two digits
// ("7" and "07"; "007" and "7" too).
bool HasRepeatedItem(const QStringList& items);

// Every combination of 2..n of the first n = min(count, 7) items, n >= 4; each
// item is padded to two digits in place; entries keep the typed order and each
// list is in lexicographic order of positions, without repeats.
SubCombinationLists ListSubCombinations(QStringList& items);

// Default text of the numbers box for a game of `pick` numbers ("01 02 03 04 05").
QString FinderDefaultNumbers(int pick);

// The generate operation: splits, checks and lists `typed`; writes the summary
// into `summary`. When the user asked (`asked`), what is wrong goes through the
// platform message box, and repeated numbers return false (lists and summary
// untouched). Not asked (the window opening), nothing is shown in a box: input
// it cannot break up empties the lists and leaves a hint in the summary.
bool RunCombinationFinder(const QString& typed, SubCombinationLists& lists, QTextDocument* summary,
                          bool asked = true);

// Clipboard text of one list: every non-blank entry followed by CR LF.
QString ListClipboardText(const QStringList& entries);

} // namespace ixo
