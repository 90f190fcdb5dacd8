/*
 * Counts how many distinct combinations of 3 to 7 numbers a set of ticket lines covers, and turns
 * a wheel's counts into two rich-text reports. CoverageCounts first tries 64-bit masks. When
 * values or formats leave that path it falls back to packed token ids, and to joined strings when
 * there are too many distinct tokens. Each path counts a combination once, however many tickets
 * hold it, and sizes above the wheel's pick are then zeroed. MakeCoveragePanels compares the
 * counts with MaxCombos and with all combinations of the pool.
 */
#include "wheels/coverage.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>
#include <vector>

#include "core/combinatorics.h"
#include "core/number_text.h"

namespace ixo {

// Padding lets one- and two-digit tokens compare alike: "" gives "00", "7" gives "07", and longer
// tokens are returned unchanged.
QString cl(const QString& token)
{
    if (token.isEmpty())
        return QStringLiteral("00");
    if (token.size() == 1)
        return QStringLiteral("0") + token;
    return token;
}

namespace {

// The tokens of one ticket line in ascending text order (before padding).
QStringList LineTokens(QString line)
{
    line.remove(QLatin1Char('\t'));
    qsizetype a = 0, b = line.size();
    while (a < b && line[a] == QLatin1Char(' '))
        ++a;
    while (b > a && line[b - 1] == QLatin1Char(' '))
        --b;
    if (a == b)
        return {};
    QStringList tokens = line.mid(a, b - a).split(QLatin1Char(' '));
    std::sort(tokens.begin(), tokens.end());
    return tokens;
}

// Fast path: every token is at most two digits, so its padded text is its
// value (0..99); no line repeats a value and at most 64 values occur. Each
// ticket is then a 64-bit mask and each combination the mask of its numbers.
class MaskSet {
public:
    // The size is a power of two, at least 64 and at least twice most, so the table is never more
    // than half full; most = 100 gives size 256 and shift 56, so the top 8 bits of the product
    // index it.
    explicit MaskSet(size_t most)
    {
        size_t size = 64;
        while (size < 2 * most)
            size <<= 1;
        slots_.assign(size, 0);
        shift_ = 64 - std::countr_zero(size);
    }
    // True when the mask was not in the set yet.
    bool insert(uint64_t key)
    {
        // Zero marks an empty slot, and every key inserted has at least three bits set; a slot
        // holding another key moves the search on to the next slot, wrapping at the end.
        const size_t last = slots_.size() - 1;
        size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
        while (true) {
            uint64_t& slot = slots_[i];
            if (slot == key)
                return false;
            if (slot == 0) {
                slot = key;
                return true;
            }
            i = (i + 1) & last;
        }
    }
private:
    std::vector<uint64_t> slots_;
    int shift_ = 0;
};

// Bits set in 0..127.
constexpr std::array<uint8_t, 128> kBitCount = [] {
    // Each count is the count of m with its low bit dropped, plus that bit; 6 (110) gives count(3)
    // + 0 = 2.
    std::array<uint8_t, 128> a{};
    for (unsigned m = 1; m < 128; ++m)
        a[m] = uint8_t(a[m >> 1] + (m & 1));
    return a;
}();

// The values of one line's tokens; false when a token is not 0 to 2 digits,
// or when a line mixes one- and two-digit tokens (text order then differs
// from number order, and keys follow text order).
// *count is the token count (up to 8 are read; more means "not 3 to 7").
bool LineValues(QStringView line, int values[8], int* count)
{
    qsizetype a = 0, b = line.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (a < b && blank(line[a]))
        ++a;
    while (b > a && blank(line[b - 1]))
        --b;
    *count = 0;
    if (a == b)
        return true;
    int n = 0, value = 0, digits = 0, width = 0;
    // The loop runs one past the end with a pretend space so the last token is flushed like the
    // others; two adjacent spaces record a value 0, as cl pads an empty token to "00".
    for (qsizetype i = a; i <= b; ++i) {
        const char16_t c = i < b ? line[i].unicode() : u' ';
        if (c == u'\t')
            continue;
        if (c == u' ') {
            if (digits > 0) {
                // Every token must have the same digit count; "1 2 10" fails at 10 because the
                // width is already 1.
                if (width != 0 && width != digits)
                    return false;
                width = digits;
            }
            // Only 8 values are stored, but n keeps counting so a longer line is recognised and
            // skipped.
            if (n < 8)
                values[n] = value;
            ++n;
            value = 0;
            digits = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digits > 2)
            return false;
        value = value * 10 + (c - u'0');
    }
    *count = n;
    return true;
}

// The counts over masks; false when the lines leave the fast path.
bool CountWithMasks(const QStringList& lines, std::array<int64_t, 5>& counts)
{
    // A value gets its bit on first sight, so the masks use at most 64 bits whatever the values
    // are.
    std::array<int8_t, 100> bitOf;
    bitOf.fill(-1);
    int bits = 0;
    std::vector<std::array<uint8_t, 8>> tickets;   // bit indexes, then their count
    tickets.reserve(size_t(lines.size()));
    size_t most = 0;
    for (const QString& line : lines) {
        int values[8];
        int n = 0;
        if (!LineValues(line, values, &n))
            return false;
        // Lines with fewer than 3 or more than 7 numbers are skipped, as on the other paths.
        if (n < 3 || n > 7)
            continue;
        std::array<uint8_t, 8> t{};
        uint64_t seen = 0;
        for (int i = 0; i < n; ++i) {
            int8_t& bit = bitOf[size_t(values[i])];
            if (bit < 0) {
                if (bits == 64)
                    return false;
                bit = int8_t(bits++);
            }
            const uint64_t m = uint64_t(1) << bit;
            if (seen & m)
                return false;   // a number twice in one ticket
            seen |= m;
            t[size_t(i)] = uint8_t(bit);
        }
        t[7] = uint8_t(n);
        tickets.push_back(t);
        // Adds the count of subsets of size 3 or more, 2^n less the empty set, n singles and
        // n(n−1)/2 pairs; n = 7 gives 128 − 1 − 7 − 21 = 99, which bounds the keys the set will
        // hold.
        most += (size_t(1) << n) - 1 - size_t(n) - size_t(n * (n - 1) / 2);
    }
    MaskSet set(most);
    uint64_t sub[128];
    for (const std::array<uint8_t, 8>& t : tickets) {
        const unsigned n = t[7];
        sub[0] = 0;
        // sub[m] is m without its lowest bit plus the ticket bit at that position, so m = 6 (110)
        // is sub[4] with t[1]'s bit; only subsets of 3 or more numbers new to the set are counted,
        // at index k − 3.
        for (unsigned m = 1; m < (1u << n); ++m) {
            sub[m] = sub[m & (m - 1)] | (uint64_t(1) << t[size_t(std::countr_zero(m))]);
            const int k = kBitCount[m];
            if (k >= 3 && set.insert(sub[m]))
                ++counts[size_t(k - 3)];
        }
    }
    return true;
}

// Keys are the padded tokens' ids, 16 bits each, packed into 128 bits.
using Key = unsigned __int128;
// Seven 16-bit ids take 112 bits, so any combination fits one key; ids start at 1, and the check
// below stops after id 65535.
constexpr int kIdBits = 16;
constexpr int kMaxIds = 1 << kIdBits;

bool CountWithIds(const QStringList& lines, std::array<std::vector<Key>, 5>& sets)
{
    QHash<QString, int> ids;
    int tokenIds[7];
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QStringList tokens = LineTokens(line);
        const int n = int(tokens.size());
        if (n < 3 || n > 7)
            continue;
        for (int i = 0; i < n; ++i) {
            const QString padded = cl(tokens[i]);
            auto it = ids.constFind(padded);
            if (it == ids.cend()) {
                // Running out of ids makes CoverageCounts fall back to the text path.
                if (ids.size() + 1 >= kMaxIds)
                    return false;
                it = ids.insert(padded, int(ids.size()) + 1);
            }
            tokenIds[i] = it.value();
        }
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const int k = std::popcount(mask);
            if (k < 3)
                continue;
            // Tokens are sorted, so a combination gives the same key in every line; each size has
            // its own list, so keys of different lengths never meet.
            Key key = 0;
            for (int i = 0; i < n; ++i) {
                if (mask & (1u << i))
                    key = (key << kIdBits) | Key(tokenIds[i]);
            }
            sets[size_t(k - 3)].push_back(key);
        }
    }
    return true;
}

// Sorts a covered set and drops its repeated keys.
void CleanLists(std::vector<Key>& list)
{
    // After sorting and unique, each covered combination appears once, so the list size is the
    // count.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Slow path for lines with more distinct tokens than the packed keys take.
std::array<int64_t, 5> CountWithTexts(const QStringList& lines)
{
    std::array<QSet<QString>, 5> sets;
    for (const QString& line : lines) {
        const QStringList tokens = line.isEmpty() ? QStringList() : LineTokens(line);
        const int n = int(tokens.size());
        if (n < 3 || n > 7)
            continue;
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            const int k = std::popcount(mask);
            if (k < 3)
                continue;
            QStringList parts;
            for (int i = 0; i < n; ++i) {
                if (mask & (1u << i))
                    parts << cl(tokens[i]);
            }
            // The separator keeps tokens of different lengths from running together into the same
            // text.
            sets[size_t(k - 3)].insert(parts.join(QLatin1Char('|')));
        }
    }
    std::array<int64_t, 5> out{};
    for (size_t i = 0; i < 5; ++i)
        out[i] = sets[i].size();
    return out;
}

} // namespace

std::array<int64_t, 5> CoverageCounts(const QStringList& lines, int wheelPick)
{
    std::array<int64_t, 5> counts{};
    if (!CountWithMasks(lines, counts)) {
        counts = {};
        std::array<std::vector<Key>, 5> sets;
        for (std::vector<Key>& set : sets)
            set.reserve(size_t(lines.size()) * 35);
        if (CountWithIds(lines, sets)) {
            for (size_t i = 0; i < 5; ++i) {
                CleanLists(sets[i]);
                counts[i] = int64_t(sets[i].size());
            }
        } else {
            counts = CountWithTexts(lines);
        }
    }
    // Sizes above the wheel's pick are reported as 0; pick 5 keeps only the 3, 4 and 5 counts.
    for (int k = 3; k <= 7; ++k) {
        if (wheelPick < k)
            counts[size_t(k - 3)] = 0;
    }
    return counts;
}

std::array<int64_t, 5> CoverageCounts(const QString& ticketText, int wheelPick)
{
    return CoverageCounts(ticketText.split(QStringLiteral("\r\n")), wheelPick);
}

int64_t MaxCombos(int pick, int tickets, int k)
{
    // Row pick holds C(pick, k) for k = 3 to 7, the number of k-number combinations inside one
    // ticket of pick numbers.
    static const int coefficient[8][8] = {
        {}, {}, {},
        {0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 0, 4, 1, 0, 0, 0},
        {0, 0, 0, 10, 5, 1, 0, 0},
        {0, 0, 0, 20, 15, 6, 1, 0},
        {0, 0, 0, 35, 35, 21, 7, 1},
    };
    if (pick < 3 || pick > 7 || k < 3 || k > 7 || tickets < 1)
        return 0;
    // Pick 6, 10 tickets and k = 4 give 10 × 15 = 150.
    return int64_t(tickets) * coefficient[pick][k];
}

namespace {

const QString NL = QStringLiteral("\r\n");

WheelRun Run(const QString& text, int r, int g, int b, int bold)
{
    WheelRun run;
    run.text = text;
    run.red = r;
    run.green = g;
    run.blue = b;
    run.bold = bold;
    run.indent = 100;
    run.size = 8;
    return run;
}
WheelRun Grey(const QString& t) { return Run(t, 80, 80, 80, 1); }
WheelRun Black(const QString& t) { return Run(t, 0, 0, 0, 0); }
WheelRun Blue(const QString& t) { return Run(t, 0, 0, 255, 1); }
WheelRun Red(const QString& t) { return Run(t, 255, 0, 0, 1); }

QString Percent(double ratio, int decimals, const QLocale& locale)
{
    return locale.toString(ratio * 100.0, 'f', decimals) + QLatin1Char('%');
}

} // namespace

CoveragePanels MakeCoveragePanels(const CurrentWheelRecord& w, const QLocale& locale)
{
    CoveragePanels p;
    const int pick = w.Wheel_Pick;
    const int n = w.Wheel_Pool;
    const QString t = QString::number(w.Wheel_tickets);
    const QString nText = QString::number(n);

    int64_t maxTotal = 0;
    // maxTotal sums the most each size can reach, and waysToWin sums the covered counts of every
    // size.
    for (int k = 3; k <= 7; ++k)
        maxTotal += MaxCombos(pick, w.Wheel_tickets, k);
    for (int64_t c : w.WheelCovered)
        p.waysToWin += c;
    const QString ways = QString::number(p.waysToWin);

    // The wheel against the most its tickets can hold.
    p.rtb1 << Grey(QStringLiteral("Wheel vs max combos that can fit in ") + t + QStringLiteral(" tickets") + NL + NL);
    for (int k = 3; k <= 7 && k <= pick; ++k) {
        const int64_t m = MaxCombos(pick, w.Wheel_tickets, k);
        if (m == 0)
            continue;
        p.rtb1 << Black(QStringLiteral("%1 Ball Hits = ").arg(k) + QString::number(w.covered(k)) +
                        QStringLiteral(" of ") + QString::number(m) + QStringLiteral(" possible from ") + t +
                        QStringLiteral(" tickets: ") + Percent(double(w.covered(k)) / double(m), 2, locale) + NL);
    }
    p.rtb1 << Black(NL) << Black(QStringLiteral("Ways to win = ")) << Blue(ways) << Black(QStringLiteral(" of "))
           << Blue(QString::number(maxTotal)) << Black(QStringLiteral(" possible from ")) << Blue(t)
           << Black(QStringLiteral(" tickets: ") + NL) << Black(QStringLiteral("Ways to win percentage = "));
    if (maxTotal == 0) {
        p.rtb1 << Blue(Percent(0, 0, locale) + NL);
    } else {
        const QString whole = Percent(double(p.waysToWin) / double(maxTotal), 0, locale);
        // The test is on the rounded text, so a ratio that rounds to 100% is shown red even when
        // it is below 1.
        p.rtb1 << (whole == QLatin1String("100%") ? Red(whole + NL) : Blue(whole + NL));
    }

    // The wheel against every combination of its numbers.
    p.rtb2 << Grey(QStringLiteral("Wheel vs all possible combos in ") + nText + QStringLiteral(" numbers") + NL + NL);
    double allTotal = 0;
    for (int k = 3; k <= 7 && k <= pick; ++k) {
        // The count of k-number combinations in the pool arrives as text and is parsed with Val; a
        // value of 0 or less drops its line and adds nothing to the total.
        const QString cText = CombinationCount(n, k);
        const double c = Val(cText);
        if (c <= 0)
            continue;
        allTotal += c;
        p.rtb2 << Black(QStringLiteral("%1 Ball combos covered in ").arg(k) + nText + QStringLiteral(" balls = ") +
                        QString::number(w.covered(k)) + (k <= 5 ? QStringLiteral(" / ") : QStringLiteral(" /")) +
                        cText + QStringLiteral(" combos: ") + Percent(double(w.covered(k)) / c, 2, locale) + NL);
    }
    p.rtb2 << Black(NL) << Black(QStringLiteral("Ways to win = ")) << Blue(ways) << Black(QStringLiteral(" of "))
           << Blue(GeneralNumberText(allTotal)) << Black(QStringLiteral(" winning combinations in ")) << Blue(nText)
           << Black(QStringLiteral(" numbers ") + NL) << Black(QStringLiteral("Ways to win percentage = "))
           << Blue(Percent(allTotal > 0 ? double(p.waysToWin) / allTotal : 0.0, 2, locale)) << Black(NL);
    return p;
}

} // namespace ixo
