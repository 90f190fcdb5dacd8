/*
 * Decides whether a wheel, or a downloaded wheel file, can be used, and words each refusal.
 * ParseSummary reads a wheel's comma-separated S value into a WheelSummary for WheelRefusal to
 * check. VariantCountRefusal weighs the stated count of variants against the variant keys found,
 * and VariantTickets counts the "|"-separated tickets of one variant line. ScanWheelFile reads a
 * file once through ScanIniLines, keeping for each numbered section its S, T and C values, its
 * count of variant lines and its lowest overfull variant; WheelFileRefusal judges a download from
 * that scan. Caps on bytes, lines, sections and line length bound the work.
 */
#include "core/wheel_rules.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/ini.h"
#include "core/ini_lines.h"
#include "core/number_text.h"

namespace ixo {

namespace {

int WholeNumber(const QString& text)
{
    // The value is rounded and held within the int range, so a figure beyond INT_MAX stops there
    // instead of overflowing the cast.
    const double v = std::round(Val(text));
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

constexpr int kValueCap = 254;          // as the INI engine reads a value
constexpr int kMostSections = 200000;   // far more wheels than any file holds
// Where a line of a wheel file is cut: far beyond a variant of kMostWheelTickets ranks.
constexpr qsizetype kLineCut = 1 << 20;

} // namespace

bool ParseSummary(const QString& s, WheelSummary* out)
{
    const QStringList f = s.split(QLatin1Char(','));
    // The fields are tickets, ways, pick, match and numbers, in that order. Fewer than five fields
    // fail and leave out untouched, extra fields are ignored, and a null out makes the call a mere
    // check. "10,120,6,3,49" gives 10 tickets, pick 6 and match 3 over 49 numbers.
    if (f.size() < 5)
        return false;
    WheelSummary w;
    w.tickets = WholeNumber(f[0]);
    w.ways = int64_t(std::llround(Val(f[1])));
    w.pick = WholeNumber(f[2]);
    w.match = WholeNumber(f[3]);
    w.numbers = WholeNumber(f[4]);
    if (out)
        *out = w;
    return true;
}

QString WheelRefusal(const WheelSummary& s)
{
    // The pool size is tested first, so a wheel too large for the window gets that message rather
    // than the unreadable-figures one.
    if (s.numbers > kMaxWheelPool)
        return QStringLiteral("This wheel uses %1 numbers; the wheels window holds at most %2, so it cannot be used.")
            .arg(s.numbers)
            .arg(kMaxWheelPool);
    // Pick must be 3 to 7 and no larger than the pool; anything else, including a pool below 1,
    // counts as unreadable.
    if (s.numbers < 1 || s.pick < 3 || s.pick > 7 || s.pick > s.numbers)
        return QStringLiteral("This wheel's figures cannot be read (%1 numbers per ticket over %2 numbers), so it "
                              "cannot be used.")
            .arg(s.pick)
            .arg(s.numbers);
    if (s.tickets < 0 || s.tickets > kMostWheelTickets)
        return QStringLiteral("This wheel states %1 tickets; a wheel holds 0 to %2, so it cannot be used.")
            .arg(s.tickets)
            .arg(kMostWheelTickets);
    return QString();
}

int VariantTickets(QStringView value, int most)
{
    // An empty value holds no ticket. Otherwise there is one ticket, plus one for each "|" that
    // has something after it: "1 2 3|4 5 6|" holds 2 tickets.
    if (value.isEmpty())
        return 0;
    // A negative most counts as 0. Counting stops as soon as most is passed and returns most + 1,
    // so a long line is not walked to its end.
    most = std::max(most, 0);
    int tickets = 1;
    for (qsizetype at = value.indexOf(QLatin1Char('|')); at >= 0; at = value.indexOf(QLatin1Char('|'), at + 1)) {
        if (at + 1 == value.size())
            break;   // a final "|" opens no ticket
        if (++tickets > most)
            return most + 1;
    }
    return std::min(tickets, most + 1);
}

QString OverfullVariantText(const QString& path, int sectionId, const QString& wheelTitle, int variant,
                            int statedTickets)
{
    // The variant number is zero-filled to three digits, so 7 shows as "007".
    return QStringLiteral("The wheel \"%1\" (section [%2] of the wheel file %3) states %4 tickets, but its "
                          "variant %5 holds more, so it cannot be used. Choose another wheel, or replace the wheel "
                          "file with a corrected one.")
        .arg(wheelTitle.trimmed())
        .arg(sectionId)
        .arg(path)
        .arg(statedTickets)
        .arg(variant, 3, 10, QLatin1Char('0'));
}

QString VariantCountRefusal(const QString& countText, int numberedKeys)
{
    // A negative result from ReadCount means the count text cannot be read; at most 40 of its
    // characters are quoted.
    const int c = ReadCount(countText);
    if (c < 0)
        return QStringLiteral("This wheel's number of variants (%1) cannot be read, so it cannot be used.")
            .arg(countText.trimmed().left(40));
    // The count is compared with the numbered keys only while fewer than kMostVariants were found;
    // above that, the cap test below decides. A count of 5 with 3 keys is refused as "states 5
    // variants but its file holds 3".
    if (c < 1 || (c > numberedKeys && numberedKeys < kMostVariants))
        return QStringLiteral("This wheel states %1 variants but its file holds %2, so it cannot be used.")
            .arg(c)
            .arg(numberedKeys);
    if (c > kMostVariants)
        return QStringLiteral("This wheel states %1 variants; a wheel holds at most %2, so it cannot be used.")
            .arg(c)
            .arg(kMostVariants);
    return QString();
}

namespace {

// A variant key as the window reads it back: 1..kMostVariants in plain decimal; 0 otherwise.
int VariantKey(const QString& key)
{
    // Keys with a leading zero or more than five characters are refused before they are read, so
    // "007" is no variant key.
    if (key.isEmpty() || key.size() > 5 || key.front() == QLatin1Char('0'))
        return 0;
    const int n = ReadCount(key);
    return n >= 1 && n <= kMostVariants ? n : 0;
}

} // namespace

QString WheelFileTooLargeText(const QString& path)
{
    // The MB figure is in whole megabytes, rounded down by the integer division.
    return QStringLiteral("The wheel file %1 is larger than a wheel file can be (%2 MB or %3 lines), so its wheels "
                          "are not listed.")
        .arg(path)
        .arg(kMostWheelFileBytes / (1024 * 1024))
        .arg(kMostWheelFileLines);
}

WheelFileScan ScanWheelFile(const QString& path)
{
    // The first section of a name holds its keys, the first key of a name its value.
    WheelFileScan out;
    // The size is checked before any line is read. read is set together with tooLarge, so callers
    // can tell this case from a file that could not be read.
    if (QFileInfo(path).size() > kMostWheelFileBytes) {
        out.read = out.tooLarge = true;
        return out;
    }
    int lines = 0;
    bool inWheels = false, wheelsSeen = false, wheelcountSeen = false;
    QSet<int> seen;
    WheelFileSection current;   // id 0: no numbered section is being read
    bool haveS = false, haveT = false, haveC = false;
    // keyMet is indexed by variant key, 1 to kMostVariants, to spot a key repeated within a
    // section. Between sections only the entries listed in keys are reset, not the whole vector.
    std::vector<bool> keyMet(size_t(kMostVariants) + 1, false);
    std::vector<int> keys;      // distinct variant keys of the current section
    std::vector<int> tickets;   // the tickets of each, counted to the section's stated count + 1
    // The tickets the current section states (to kMostWheelTickets); the cap until S is read.
    int stated = kMostWheelTickets;
    bool statedRead = false;
    // S is parsed once, at the first variant line after S has been read, and its ticket count is
    // clamped to 0..kMostWheelTickets. Variant lines read before S are counted against
    // kMostWheelTickets.
    auto statedTickets = [&] {
        WheelSummary w;
        if (haveS && !statedRead && ParseSummary(current.S, &w))
            stated = std::clamp(w.tickets, 0, kMostWheelTickets);
        statedRead = haveS;
        return stated;
    };
    auto closeSection = [&] {
        if (current.id > 0) {
            const int c = ReadCount(current.C);
            // Only variants numbered within the C count count as variant lines or can be overfull;
            // when C cannot be read, every variant up to kMostVariants does.
            const int limit = c < 0 ? kMostVariants : std::min(c, kMostVariants);
            current.variantLines = int(std::count_if(keys.begin(), keys.end(), [&](int k) { return k <= limit; }));
            WheelSummary w;
            if (ParseSummary(current.S, &w) && w.tickets >= 0) {
                // The lowest-numbered overfull variant is kept: with S stating 10 tickets, variant
                // 3 of 12 tickets and variant 2 of 11 give 2. Each count was capped at the stated
                // number plus one, so an overfull variant still shows above the stated number.
                for (size_t i = 0; i < keys.size(); ++i)
                    if (keys[i] <= limit && tickets[i] > w.tickets &&
                        (current.overfullVariant == 0 || keys[i] < current.overfullVariant))
                        current.overfullVariant = keys[i];
            }
            out.sections.push_back(std::move(current));
        }
        // All section state is reset here, so each header starts from nothing, whether or not it
        // opens a numbered section.
        for (int k : keys)
            keyMet[size_t(k)] = false;
        keys.clear();
        tickets.clear();
        current = WheelFileSection();
        stated = kMostWheelTickets;
        statedRead = false;
    };
    out.read = ScanIniLines(path, [&](const IniLine& l) {
        // Going past kMostWheelFileLines marks the file too large, and returning false stops the
        // scan.
        if (++lines > kMostWheelFileLines) {
            out.tooLarge = true;
            return false;
        }
        if (l.header) {
            // The open section is closed at every header, so keys under a later header that is not
            // numbered are not gathered into it.
            closeSection();
            inWheels = false;
            const QString lower = l.name.toLower();
            if (lower == QLatin1String("version"))
                out.version = true;
            if (lower == QLatin1String("wheels")) {
                // Only the first [wheels] section is read for wheelcount; any later one is passed
                // over.
                inWheels = !wheelsSeen;
                wheelsSeen = true;
            }
            bool ok = false;
            const int id = l.name.trimmed().toInt(&ok);
            if (ok && id >= 1 && !seen.contains(id)) {
                // Reaching kMostSections distinct section numbers sets tooMany and stops the scan.
                if (seen.size() >= kMostSections) {
                    out.tooMany = true;
                    return false;
                }
                seen.insert(id);
                current.id = id;
                // The S, T and C flags are reset only when a numbered section opens, because only
                // the keys of such a section are taken.
                haveS = haveT = haveC = false;
            }
            return true;
        }
        if (l.key.isNull())
            return true;
        if (inWheels && !wheelcountSeen && l.key.compare(QLatin1String("wheelcount"), Qt::CaseInsensitive) == 0) {
            wheelcountSeen = true;
            out.wheelcount = ReadCount(l.value.left(kValueCap));
        }
        if (current.id > 0) {
            // Only the first S, T and C of a section are kept, each cut to kValueCap characters;
            // the key names match in any case.
            auto take = [&](const char* name, bool& have, QString& value) {
                if (!have && l.key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                    have = true;
                    value = l.value.left(kValueCap);
                }
            };
            take("S", haveS, current.S);
            take("T", haveT, current.T);
            take("C", haveC, current.C);
            // A variant key repeated within a section is ignored, so the first line's ticket count
            // stands.
            if (const int k = VariantKey(l.key); k > 0 && !keyMet[size_t(k)]) {
                keyMet[size_t(k)] = true;
                keys.push_back(k);
                // A line cut short holds more than any wheel states.
                const int most = statedTickets();
                tickets.push_back(l.text.size() >= kLineCut ? most + 1 : VariantTickets(l.value, most));
            }
        }
        return true;
    }, kLineCut);
    // The last section has no header after it, so it is closed here.
    closeSection();
    // A file found too large lists no sections at all, rather than a partial set.
    if (out.tooLarge)
        out.sections.clear();
    return out;
}

QString WheelFileRefusal(const QString& path)
{
    const WheelFileScan scan = ScanWheelFile(path);
    if (scan.tooLarge)
        return QStringLiteral("The downloaded wheel file is larger than a wheel file can be.");
    // A file counts as invalid when it was not read, has no [version] section (in any case), or
    // has too many sections.
    if (!scan.read || !scan.version || scan.tooMany)
        return QStringLiteral("The downloaded wheel file is not valid.");
    // A negative wheelcount lets every section be judged. Otherwise sections numbered above
    // wheelcount are passed over, so with a wheelcount of 3 an overfull [5] is ignored.
    const int stated = scan.wheelcount < 0 ? INT_MAX : scan.wheelcount;
    // The overfull check runs over all sections before any wheel is accepted, so one overfull
    // wheel refuses the file even when other wheels are usable.
    for (const WheelFileSection& s : scan.sections) {
        WheelSummary w;
        if (s.id <= stated && s.overfullVariant > 0 && ParseSummary(s.S, &w))
            return QStringLiteral("The downloaded wheel file is refused: variant %1 of its wheel [%2] holds more "
                                  "tickets than the %3 the wheel states.")
                .arg(s.overfullVariant, 3, 10, QLatin1Char('0'))
                .arg(s.id)
                .arg(w.tickets);
    }
    for (const WheelFileSection& s : scan.sections) {
        WheelSummary w;
        // One usable wheel is enough: its S must pass WheelRefusal, and its C, when given, must
        // pass VariantCountRefusal against the variant lines counted.
        if (s.id <= stated && !s.S.isEmpty() && ParseSummary(s.S, &w) && WheelRefusal(w).isEmpty() &&
            (s.C.trimmed().isEmpty() || VariantCountRefusal(s.C, s.variantLines).isEmpty()))
            return QString();
    }
    return QStringLiteral("The downloaded wheel file holds no wheel that can be used.");
}

} // namespace ixo
