/*
 * Classifies each number of a pool as hot, warm or cold from its appearance count and draws since
 * last seen, then fills and colours the number boxes from those classes by strategy code. The
 * filter box lists categories and entries, and StrategyCode turns a chosen entry into a code.
 * MostCommonLocal dispatches that code to a producer, which writes text, tag and shade into the
 * boxes from the lists DoHotWarmColdLists built. MostCommonLocal keeps the last code and wheel
 * title in shared state so that a repeated choice is skipped. ChangeColors restyles the wheel's
 * boxes from the tags the producers leave.
 */
#include "wheels/number_sets.h"

#include <algorithm>
#include <cmath>

#include "core/combinatorics.h"
#include "core/number_text.h"
#include "odds/placement_odds.h"

namespace ixo {

// The cut works on characters of the text. A text in exponent form comes back unchanged. Otherwise
// max(4, whole-part length) characters are kept, so the point can be the last one kept: 123.45 ->
// "123." -> 123.
double CutClassFigure(double value)
{
    const QString text = GeneralNumberText(value);
    if (text.contains(QLatin1Char('E')))
        return value;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype whole = point < 0 ? text.size() : point;
    return Val(text.left(std::max<qsizetype>(4, whole)));
}

// A number's first class comes from d = cut(cut(drawCount / appearances) - (draws since seen +
// 1)), where the average gap is 0 when the number never appeared. d < -2 is hot, d < 3 is warm,
// anything else is cold. Example: 100 draws, 12 appearances and 15 draws since seen give 8.33 - 16
// = -7.67, cut to -7.6, so hot. Both arrays are indexed by number.
PoolLists DoHotWarmColdLists(int pool, int drawCount, const int32_t* appearances, const int32_t* sinceLastSeen)
{
    PoolLists out;
    pool = std::clamp(pool, 0, 99);
    QList<int> hot, warm, cold;
    for (int n = 1; n <= pool; ++n) {
        const int a = appearances ? appearances[n] : 0;
        const int g = sinceLastSeen ? sinceLastSeen[n] : 0;
        const double r = CutClassFigure(a > 0 ? double(drawCount) / double(a) : 0.0);
        const double d = CutClassFigure(r - (double(g) + 1.0));
        (d < -2 ? hot : d < 3 ? warm : cold) << n;
    }
    const QList<int> order = hot + warm + cold;
    const int count = int(order.size());
    // The final labels come from position in hot, warm, cold order, not from the thresholds. The
    // first t numbers are H, the next t are W and the rest are C, with t = round((count - 1) / 3).
    // A pool of 49 gives t = 16: 16 H, 16 W and 17 C.
    const int t = int(RoundHalfEven(double(count - 1) / 3.0));
    // Each switch alternates its class between two mixed lists, starting with the false branch;
    // for example, the first H goes to List_Cold_Warm_Warm and the second to List_Cold_Warm_Cold.
    // So each mixed list holds all of one class plus every other number of another class, in
    // temperature order.
    bool hotSwitch = false, coldSwitch = false, warmSwitch = false;
    for (int i = 0; i < count; ++i) {
        const int n = order[i];
        const QChar label = i < t ? QLatin1Char('H') : i < 2 * t ? QLatin1Char('W') : QLatin1Char('C');
        out.LstLastOut << QString::number(n) + QLatin1Char(' ') + label;
        if (label == QLatin1Char('H')) {
            out.List_Hot << n;
            out.List_Hot5050 << n;
            out.List_Warm_Hot_H << n;
            (hotSwitch ? out.List_Cold_Warm_Cold : out.List_Cold_Warm_Warm) << n;
            hotSwitch = !hotSwitch;
        } else if (label == QLatin1Char('C')) {
            out.List_Cold << n;
            out.List_Cold5050 << n;
            out.List_Cold_Warm_Cold << n;
            (coldSwitch ? out.List_Warm_Hot_W : out.List_Warm_Hot_H) << n;
            coldSwitch = !coldSwitch;
        } else {
            out.List_Warm << n;
            out.List_Warm_Hot_W << n;
            out.List_Cold_Warm_Warm << n;
            (warmSwitch ? out.List_Cold5050 : out.List_Hot5050) << n;
            warmSwitch = !warmSwitch;
        }
    }
    return out;
}

void ClearTxtBx(NumberBoxes& boxes)
{
    for (NumberBox& b : boxes)
        b.text.clear();
}

QStringList FilterCategories()
{
    return {QStringLiteral("Appearance Filters"), kNormalDistCategory, QStringLiteral("Cold Filters"),
            QStringLiteral("Custom Filters"), QStringLiteral("Hot Filters"), kDefaultCategory,
            QStringLiteral("Warm Filters")};
}

namespace {

struct CatalogueEntry {
    const char* category;
    const char* text;
    int code;
};

// StrategyCode takes the first entry whose text matches, so the texts must stay distinct. A code
// without a case in MostCommonLocal only blanks the boxes.
const CatalogueEntry kCatalogue[] = {
    {"Hot, Warm & Cold filters", "Hot | Warm | Cold\t(Mixed)", 11},
    {"Hot, Warm & Cold filters", "Warm | Cold | Hot\t(Mixed)", 13},
    {"Hot, Warm & Cold filters", "Cold | Hot | Warm\t(Mixed)", 16},
    {"Hot Filters", "Hot to Warm\t(Split 50/50)", 15},
    {"Hot Filters", "Hot to Cold\t(Split 50/50)", 1},
    {"Hot Filters", "Hot | Cold\t(Mixed)", 12},
    {"Warm Filters", "Warm to Hot\t(Split 50/50)", 17},
    {"Warm Filters", "Warm to Cold\t(Split 50/50)", 18},
    {"Warm Filters", "Warm | Cold\t(Mixed)", 20},
    {"Cold Filters", "Cold to Hot\t(Split 50/50)", 23},
    {"Cold Filters", "Cold to Warm\t(Split 50/50)", 22},
    {"Cold Filters", "Cold | Warm\t(Mixed)", 19},
    {"Appearance Filters", "Oldest ball appearances to latest", 3},
    {"Appearance Filters", "Latest ball appearances to oldest", 4},
    {"Custom Filters", "1 to textbox count", 9},
    {"Custom Filters", "Use my own numbers", 8},
    {"Custom Filters", "Blank", 10},
};

// Each string is exactly the first 24 characters of the entry built from the same index of
// kNormalDistRanks. StrategyCode maps index i to code 100 + i.
const char* const kNormalDistStarts[] = {
    "1: Use highest occurring", "1: Use 2nd highest occur", "1: Use 3rd highest occur",
    "1: Use 4th highest occur", "1: Use 5th highest occur", "1: Use 6th highest occur",
};
const char* const kNormalDistRanks[] = {"", "2nd ", "3rd ", "4th ", "5th ", "6th "};

} // namespace

bool CategoryEntries(const QString& category, int gamePick, int gamePool, int wheelPick, QStringList* out)
{
    QStringList entries;
    // For picks outside 3 to 7 this category still returns true, with an empty list.
    if (category == kNormalDistCategory) {
        if (gamePick >= 3 && gamePick <= 7) {
            const QString count =
                GroupedNumberText(Val(CombinationCount(gamePool, wheelPick)), 2) + QStringLiteral(" combos");
            for (const char* rank : kNormalDistRanks) {
                entries << QStringLiteral("1: Use ") + QLatin1String(rank) +
                               QStringLiteral("highest occurring numbers as B1-B%1 from all ").arg(gamePick) + count;
            }
        }
    } else {
        if (!FilterCategories().contains(category))
            return false;
        for (const CatalogueEntry& e : kCatalogue) {
            if (category == QLatin1String(e.category))
                entries << QString::fromLatin1(e.text);
        }
    }
    if (out)
        *out = entries;
    return true;
}

int StrategyCode(const QString& entry)
{
    for (const CatalogueEntry& e : kCatalogue) {
        if (entry == QLatin1String(e.text))
            return e.code;
    }
    // Normal-distribution entries end with a game-dependent combo count, so only their fixed
    // 24-character start is compared.
    for (int i = 0; i < 6; ++i) {
        if (entry.left(24) == QLatin1String(kNormalDistStarts[i]))
            return 100 + i;
    }
    return 0;
}

namespace {

QRgb ShadeOf(QChar letter)
{
    if (letter == QLatin1Char('H'))
        return qRgb(255, 100, 100);
    if (letter == QLatin1Char('W'))
        return qRgb(100, 255, 100);
    return qRgb(100, 100, 255);
}

// Places numbers into boxes 0, 1, ... in turn.
struct Placer {
    NumberBoxes& boxes;
    int next = 0;
    void place(int n, QChar letter)
    {
        // Numbers of 0 or below take no box, and numbers past the last box are dropped.
        if (n <= 0 || next >= kNumberBoxCount)
            return;
        NumberBox& b = boxes[size_t(next++)];
        b.text = QString::number(n);
        b.tag = QString(letter);
        b.back = ShadeOf(letter);
        b.bold = false;
    }
};

} // namespace

// Deals one number per list per round in the order l1, l2, l3, so the boxes read l1[0], l2[0],
// l3[0], l1[1], and so on. Shorter lists drop out: with 16 H, 16 W and 17 C, the last box holds
// the 17th cold number.
void MixWheel3(NumberBoxes& boxes, int pool, const QList<int>& l1, QChar c1, const QList<int>& l2, QChar c2,
               const QList<int>& l3, QChar c3)
{
    ClearTxtBx(boxes);
    Placer p{boxes};
    for (int k = 0; k < pool; ++k) {
        if (k < l1.size())
            p.place(l1[k], c1);
        if (k < l2.size())
            p.place(l2[k], c2);
        if (k < l3.size())
            p.place(l3[k], c3);
    }
}

void MixWheel2(NumberBoxes& boxes, int pool, const QList<int>& l1, QChar c1, const QList<int>& l2, QChar c2)
{
    ClearTxtBx(boxes);
    Placer p{boxes};
    for (int k = 0; k <= pool; ++k) {
        if (k < l1.size())
            p.place(l1[k], c1);
        if (k < l2.size())
            p.place(l2[k], c2);
    }
}

void SplitWheel(NumberBoxes& boxes, int pool, int wheelPool, const QList<int>& l1, QChar c1, const QList<int>& l2,
                QChar c2)
{
    ClearTxtBx(boxes);
    Placer p{boxes};
    // l1 gives indexes 0..b, that is b + 1 numbers, then l2 fills the following boxes from its
    // start. A wheel pool of 10 gives b = 4, so five numbers come from l1. A pool of 9 gives 3.5,
    // which rounds half-even to 4, so also five.
    const int b = int(RoundHalfEven(double(wheelPool) / 2.0 - 1.0));
    for (int k = 0; k <= b; ++k) {
        if (k < l1.size())
            p.place(l1[k], c1);
    }
    int j = 0;
    for (int s = b; s <= pool; ++s, ++j) {
        if (j < l2.size())
            p.place(l2[j], c2);
    }
}

bool MostCommonLocal(int code, const QString& wheelTitle, NumberBoxes& boxes, const NumberSetInputs& in,
                     bool* showTickets)
{
    if (showTickets)
        *showTickets = false;
    // The last code and title are recorded before the set is applied. Choosing the same set under
    // the same title again therefore changes nothing, even if the lists differ.
    if (code == LastStrategyCode && wheelTitle == LastStrategyTitle)
        return false;
    LastStrategyCode = code;
    LastStrategyTitle = wheelTitle;
    const int pool = std::clamp(in.gamePool, 0, 99);
    // Tag "Y" is not a class letter, so boxes that no producer places stay white in ClassColour.
    for (int i = 0; i < pool; ++i) {
        boxes[size_t(i)].text.clear();
        boxes[size_t(i)].tag = QStringLiteral("Y");
    }
    static const PoolLists kNoLists;
    const PoolLists& L = in.lists ? *in.lists : kNoLists;
    const QChar H = QLatin1Char('H'), W = QLatin1Char('W'), C = QLatin1Char('C');
    switch (code) {
    case 11: MixWheel3(boxes, pool, L.List_Hot, H, L.List_Warm, W, L.List_Cold, C); break;
    case 13: MixWheel3(boxes, pool, L.List_Warm, W, L.List_Cold, C, L.List_Hot, H); break;
    case 16: MixWheel3(boxes, pool, L.List_Cold, C, L.List_Hot, H, L.List_Warm, W); break;
    case 15: SplitWheel(boxes, pool, in.wheelPool, L.List_Warm_Hot_H, H, L.List_Warm_Hot_W, W); break;
    case 1: SplitWheel(boxes, pool, in.wheelPool, L.List_Hot5050, H, L.List_Cold5050, C); break;
    case 12: MixWheel2(boxes, pool, L.List_Hot5050, H, L.List_Cold5050, C); break;
    case 17: SplitWheel(boxes, pool, in.wheelPool, L.List_Warm_Hot_W, W, L.List_Warm_Hot_H, H); break;
    case 18: SplitWheel(boxes, pool, in.wheelPool, L.List_Cold_Warm_Warm, W, L.List_Cold_Warm_Cold, C); break;
    case 20: MixWheel2(boxes, pool, L.List_Cold_Warm_Warm, W, L.List_Cold_Warm_Cold, C); break;
    case 23: SplitWheel(boxes, pool, in.wheelPool, L.List_Cold5050, C, L.List_Hot5050, H); break;
    case 22: SplitWheel(boxes, pool, in.wheelPool, L.List_Cold_Warm_Cold, C, L.List_Cold_Warm_Warm, W); break;
    case 19: MixWheel2(boxes, pool, L.List_Cold_Warm_Cold, C, L.List_Cold_Warm_Warm, W); break;
    case 3:
    case 4: {
        QList<int> order;
        for (int n = 1; n <= pool; ++n)
            order << n;
        auto gap = [&](int n) { return in.sinceLastSeen ? in.sinceLastSeen[n] : 0; };
        // Code 3 puts the longest-unseen numbers first and code 4 the most recently seen. The
        // stable sort keeps equal gaps in ascending number order, and these boxes keep tag "Y".
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return code == 3 ? gap(a) > gap(b) : gap(a) < gap(b); });
        for (int k = 0; k < pool; ++k)
            boxes[size_t(k)].text = QString::number(order[k]);
        break;
    }
    case 9:
        for (int k = 0; k < pool; ++k)
            boxes[size_t(k)].text = QString::number(k + 1);
        break;
    case 8:
    case 10:
        if (showTickets)
            *showTickets = true;
        break;
    default:
        // Codes 100 to 105 are the normal-distribution entries, with code - 100 as the rank index.
        // Any other code leaves the boxes blank and still returns true.
        if (code >= 100 && code <= 105)
            DoNormDistAllPlays(code - 100, boxes, in.gamePick, in.gamePool);
        break;
    }
    return true;
}

void DoNormDistAllPlays(int target, NumberBoxes& boxes, int gamePick, int gamePool)
{
    ClearTxtBx(boxes);
    const int pool = std::clamp(gamePool, 0, 99);
    if (pool == 0)
        return;
    // Each number's text holds '|'-separated counts, field k being the count for drawn position k
    // + 1. A number with empty text keeps count 0 in every position.
    NormalDistTable table;
    GetNormalDistTable(int16_t(gamePick), int16_t(pool), table);

    // Per position 1..7: the numbers 1..pool by count, largest first, ties by number.
    std::array<QList<int>, 7> ranking;
    std::array<std::vector<int64_t>, 7> count;
    for (auto& c : count)
        c.assign(size_t(pool) + 1, 0);
    for (int n = 1; n <= pool; ++n) {
        boxes[size_t(n - 1)].tag = QStringLiteral("X");
        const QStringList fields = table.value(n).split(QLatin1Char('|'));
        for (int k = 0; k < 7 && !table.value(n).isEmpty() && k < fields.size(); ++k)
            count[size_t(k)][size_t(n)] = int64_t(Val(fields[k]));
    }
    for (int k = 0; k < 7; ++k) {
        for (int n = 1; n <= pool; ++n)
            ranking[size_t(k)] << n;
        std::stable_sort(ranking[size_t(k)].begin(), ranking[size_t(k)].end(),
                         [&](int a, int b) { return count[size_t(k)][size_t(a)] > count[size_t(k)][size_t(b)]; });
    }

    // Deal rank rows from the target's row, B1..B7 within a row.
    const int startRow = std::clamp(target, 0, 5) + 1;
    int box = 0;
    // Row r deals the r-th ranked number of B1 to B7 in turn: with target 0, boxes 0..6 get each
    // position's top number and boxes 7..13 the second. The outer check is per row, so the last
    // row may write up to six boxes past pool - 1.
    for (int row = startRow; row <= pool && box < pool; ++row) {
        for (int k = 0; k < 7 && box < kNumberBoxCount; ++k)
            boxes[size_t(box++)].text = QString::number(ranking[size_t(k)][row - 1]);
    }

    // A number that repeats an earlier box gives way to the smallest unused one.
    std::vector<bool> used(size_t(pool) + 1, false);
    std::vector<bool> repeat(size_t(pool), false);
    // Boxes 0..pool-1 holding no number of 1..pool, or repeating an earlier one, are marked. The
    // marked boxes match the unused numbers one for one, so each gets a distinct number, smallest
    // first in box order.
    for (int i = 0; i < pool; ++i) {
        const int n = boxes[size_t(i)].text.toInt();
        if (n < 1 || n > pool || used[size_t(n)])
            repeat[size_t(i)] = true;
        else
            used[size_t(n)] = true;
    }
    int free = 1;
    for (int i = 0; i < pool; ++i) {
        if (!repeat[size_t(i)])
            continue;
        while (free <= pool && used[size_t(free)])
            ++free;
        if (free > pool)
            break;
        used[size_t(free)] = true;
        boxes[size_t(i)].text = QString::number(free);
        boxes[size_t(i)].tag = QStringLiteral("X");
    }
}

int BlankBoxCount(const NumberBoxes& boxes, int wheelPool)
{
    int b = 0;
    for (int i = 0; i < wheelPool && i < kNumberBoxCount; ++i) {
        if (boxes[size_t(i)].text.trimmed().isEmpty())
            ++b;
    }
    return b;
}

QList<WheelRun> BlankBoxNoticeRuns(int blankCount)
{
    if (blankCount <= 0)
        return {};
    const QString NL = QStringLiteral("\r\n");
    WheelRun red;
    red.text = NL + QStringLiteral("There was not enough numbers in the hot warm or cold pool to fill all boxes") + NL;
    red.red = 200;
    red.bold = 1;
    red.indent = 100;
    WheelRun black;
    black.text = NL + QStringLiteral("Double click each blank box to choose the additional ") +
                 QString::number(blankCount) + QStringLiteral(" numbers to be added");
    black.indent = 100;
    return {red, black};
}

QRgb ClassColour(const QString& tag, int index, int wheelPool, bool* hasClass)
{
    if (hasClass)
        *hasClass = true;
    if (tag == QLatin1String("X") && wheelPool > 0) {
        // X shades by position: step = round(180 / wheelPool) and shade = (index + 1) * step. A
        // wheel pool of 10 gives box 0 (237, 93, 93) and box 9 (75, 255, 255). With a pool of 7,
        // step 26 gives box 6 a shade of 182, which is pulled back to 180.
        const int step = int(RoundHalfEven(180.0 / wheelPool));
        int shade = (index + 1) * step;
        if (shade > 181)
            shade = 180;
        return qRgb(255 - shade, shade + 75, shade + 75);
    }
    if (tag == QLatin1String("H"))
        return qRgb(255, 170, 170);
    if (tag == QLatin1String("C"))
        return qRgb(170, 170, 255);
    if (tag == QLatin1String("W"))
        return qRgb(170, 255, 170);
    // Other tags, and X with a wheel pool of 0 or less, give white with no class.
    if (hasClass)
        *hasClass = false;
    return qRgb(255, 255, 255);
}

void ChangeColors(NumberBoxes& boxes, int wheelPool)
{
    // Boxes past the wheel pool keep their previous weight and shade.
    const int n = std::clamp(wheelPool, 0, kNumberBoxCount);
    for (int i = 0; i < n; ++i) {
        NumberBox& b = boxes[size_t(i)];
        b.bold = true;
        b.back = ClassColour(b.tag, i, wheelPool);
    }
}

QString WheelsCaption(int gamePick, int gamePool)
{
    return QStringLiteral("Wheels - %1-%2").arg(gamePick).arg(gamePool);
}

} // namespace ixo
