/*
 * Splits typed draw numbers into items, finds repeats by a key that ignores leading zeros, and
 * lists every combination of 2 up to n of the first n items (at most 7), one list per size.
 * RunCombinationFinder ties these together in order: split, repeat check, listing, then a coloured
 * summary written run by run through AddText. The key helpers and the combination walker are
 * separate from the window, so the finder window only passes text in and copies the lists out.
 */
#include "tools/combination_finder.h"

#include "core/rich_text.h"
#include "core/text_routines.h"
#include "platform/messages.h"

#include <QSet>
#include <QTextDocument>
#include <vector>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");
// Colours go to AddText as the decimal text of a packed value with blue in the highest byte;
// kBlack is 0, every channel zero.
const QString kBlue = QString::number(200 * 65536);   // RGB(0, 0, 200)
const QString kBlack = QStringLiteral("0");

bool AllDigits(const QString& t)
{
    // Empty text is not a number, so an empty item is keyed as text, not by value.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

// Comparison key of an item: digits by value, anything else as padded text.
QString ItemKey(const QString& item)
{
    if (AllDigits(item)) {
        QString t = item;
        // Leading zeros go but one character stays: "007" becomes "7" and "000" becomes "0", so
        // "7", "07" and "007" share a key.
        while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
            t.remove(0, 1);
        return PadText2(t);
    }
    return PadText2(item);
}

} // namespace

QStringList SplitFinderItems(const QString& text)
{
    QString stripped = text;
    // Blank splitting works on the trimmed text and keeps empty parts, so "1  2" gives "1", "" and
    // "2".
    while (stripped.startsWith(QLatin1Char(' ')))
        stripped.remove(0, 1);
    while (stripped.endsWith(QLatin1Char(' ')))
        stripped.chop(1);
    QStringList items = stripped.split(QLatin1Char(' '));
    if (items.size() >= 2)
        return items;
    // Fallbacks split the untrimmed text, tried in this order; the first with two or more items
    // wins, so "1-2,3" gives "1" and "2,3".
    for (const char* sep : {"-", "\t", "_", ",", "."}) {
        items = text.split(QLatin1String(sep));
        if (items.size() >= 2)
            return items;
    }
    // Here no separator split the text: empty text gives no items, anything else one item, the
    // whole text.
    if (text.isEmpty())
        return {};
    return items;
}

bool HasRepeatedItem(const QStringList& items)
{
    QSet<QString> seen;
    for (const QString& item : items) {
        // Comparing keys, not raw text, is what makes "7" and "07" count as the same number.
        const QString key = ItemKey(item);
        if (seen.contains(key))
            return true;
        seen.insert(key);
    }
    return false;
}

SubCombinationLists ListSubCombinations(QStringList& items)
{
    SubCombinationLists lists;
    // Items past the seventh are ignored; fewer than four leave all eight lists empty.
    const int n = int(std::min<qsizetype>(items.size(), 7));
    if (n < 4)
        return lists;
    for (int i = 0; i < n; ++i)
        PadText2(items[i]);
    for (int k = 2; k <= n; ++k) {
        QSet<QString> seen;
        // pos holds k strictly rising indexes into items, starting at 0..k-1, so each entry keeps
        // the typed order of its items.
        std::vector<int> pos(static_cast<size_t>(k));
        for (int i = 0; i < k; ++i)
            pos[size_t(i)] = i;
        for (;;) {
            QStringList parts;
            for (int p : pos)
                parts << items[p];
            const QString entry = parts.join(QLatin1Char(' '));
            // Equal entries can only come from items with the same text; the set keeps one of each
            // within a size.
            if (!seen.contains(entry)) {
                seen.insert(entry);
                lists[size_t(k)] << entry;
            }
            // Next position set: the last position moves fastest.
            int i = k - 1;
            // Finds the rightmost position that can still move; position i can reach at most
            // n-k+i. With n=4, k=2, from (0,3) it moves to (1,2), and after (2,3) the walk ends,
            // six entries in all.
            while (i >= 0 && pos[size_t(i)] == n - k + i)
                --i;
            if (i < 0)
                break;
            ++pos[size_t(i)];
            for (int j = i + 1; j < k; ++j)
                pos[size_t(j)] = pos[size_t(j - 1)] + 1;
        }
    }
    return lists;
}

QString FinderDefaultNumbers(int pick)
{
    // A pick of 3 to 6 gives that many defaults; any other pick, such as 8 or 2, gives seven.
    const int n = (pick >= 3 && pick <= 6) ? pick : 7;
    QStringList parts;
    for (int i = 1; i <= n; ++i)
        parts << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

bool RunCombinationFinder(const QString& typed, SubCombinationLists& lists, QTextDocument* summary, bool asked)
{
    QStringList items = SplitFinderItems(typed);
    // Repeats stop an asked run before the lists or summary are touched.
    if (asked && HasRepeatedItem(items)) {
        platform::MsgBox(QStringLiteral("Please ensure all numbers are unique"), platform::MsgButtons::Ok,
                         platform::MsgIcon::None, QStringLiteral("More than one of the same number used"));
        return false;
    }
    lists = SubCombinationLists{};
    const int n = int(items.size());
    const QString tooFew = QStringLiteral("Please choose between 4 and 7 numbers");
    // More than seven items still list, using only the first seven.
    if (n >= 4 && !HasRepeatedItem(items))
        lists = ListSubCombinations(items);
    else if (asked && n > 0)
        platform::MsgBox(tooFew);

    // The summary is cleared only after the early return, so a rejected asked run keeps the
    // previous one.
    ClearBox(summary);
    if (!asked && (n < 4 || HasRepeatedItem(items))) {
        // Opened on numbers it cannot break up: no box, a hint in the summary.
        AddText(summary, GetTextLength(summary), kBlue, -1, 300, CRLF, 8);
        AddText(summary, GetTextLength(summary), kBlack, -1, 300,
                QStringLiteral("Type 4 to 7 different numbers above and press the arrow.") + CRLF, 0);
        return true;
    }
    AddText(summary, GetTextLength(summary), kBlue, -1, 300, CRLF, 8);
    AddText(summary, GetTextLength(summary), kBlack, -1, 300,
            QStringLiteral("The draw numbers ") + typed + QStringLiteral(" break into the following") + CRLF + CRLF, 0);
    // Counts stop at n, so five items show 10, 10, 5 and 1 for sizes 2 to 5; an asked run with
    // three items shows zero counts.
    for (int k = 2; k <= 7 && k <= n; ++k) {
        AddText(summary, GetTextLength(summary), kBlue, -1, 300,
                QStringLiteral("%1 Ball Combinations = ").arg(k), 0);
        AddText(summary, GetTextLength(summary), kBlack, -1, 300, QString::number(lists[size_t(k)].size()) + CRLF, 0);
    }
    return true;
}

QString ListClipboardText(const QStringList& entries)
{
    // Blank entries are skipped; every kept entry, the last one too, ends with CR LF.
    QString text;
    for (const QString& e : entries)
        if (!e.trimmed().isEmpty())
            text += e + CRLF;
    return text;
}

} // namespace ixo
