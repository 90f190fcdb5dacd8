#include "core/wheel_rules.h"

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
    const double v = std::round(Val(text));
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

constexpr int kValueCap = 254;          // as the INI engine reads a value
constexpr int kMostSections = 200000;   // far more wheels than any file holds

} // namespace

bool ParseSummary(const QString& s, WheelSummary* out)
{
    const QStringList f = s.split(QLatin1Char(','));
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
    if (s.numbers > kMaxWheelPool)
        return QStringLiteral("This wheel uses %1 numbers; the wheels window holds at most %2, so it cannot be used.")
            .arg(s.numbers)
            .arg(kMaxWheelPool);
    if (s.numbers < 1 || s.pick < 3 || s.pick > 7 || s.pick > s.numbers)
        return QStringLiteral("This wheel's figures cannot be read (%1 numbers per ticket over %2 numbers), so it "
                              "cannot be used.")
            .arg(s.pick)
            .arg(s.numbers);
    return QString();
}

QString VariantCountRefusal(const QString& countText, int numberedKeys)
{
    const int c = ReadCount(countText);
    if (c < 0)
        return QStringLiteral("This wheel's number of variants (%1) cannot be read, so it cannot be used.")
            .arg(countText.trimmed().left(40));
    if (c < 1 || c > numberedKeys)
        return QStringLiteral("This wheel states %1 variants but its file holds %2, so it cannot be used.")
            .arg(c)
            .arg(numberedKeys);
    return QString();
}

QString WheelFileRefusal(const QString& path)
{
    // The reading of the wheels window, line by line: the first section of a
    // name holds its keys, the first key of a name its value.
    bool version = false, inWheels = false, wheelsSeen = false, wheelcountSeen = false;
    QString wheelcount;
    QSet<int> seen;
    int current = 0;   // the numbered section being read (0: none)
    QString S, C;
    bool haveS = false, haveC = false;
    int numberedKeys = 0;
    int bestId = INT_MAX;
    bool tooMany = false;
    auto closeSection = [&] {
        if (current > 0 && haveS && !S.isEmpty()) {
            WheelSummary w;
            if (ParseSummary(S, &w) && WheelRefusal(w).isEmpty() &&
                (C.trimmed().isEmpty() || VariantCountRefusal(C, numberedKeys).isEmpty()))
                bestId = std::min(bestId, current);
        }
        current = 0;
    };
    const bool read = ScanIniLines(path, [&](const IniLine& l) {
        if (l.header) {
            closeSection();
            inWheels = false;
            const QString lower = l.name.toLower();
            if (lower == QLatin1String("version"))
                version = true;
            if (lower == QLatin1String("wheels")) {
                inWheels = !wheelsSeen;
                wheelsSeen = true;
            }
            bool ok = false;
            const int id = l.name.trimmed().toInt(&ok);
            if (ok && id >= 1 && !seen.contains(id)) {
                if (seen.size() >= kMostSections) {
                    tooMany = true;
                    return false;
                }
                seen.insert(id);
                current = id;
                S.clear();
                C.clear();
                haveS = haveC = false;
                numberedKeys = 0;
            }
            return true;
        }
        if (l.key.isNull())
            return true;
        if (inWheels && !wheelcountSeen && l.key.compare(QLatin1String("wheelcount"), Qt::CaseInsensitive) == 0) {
            wheelcountSeen = true;
            wheelcount = l.value.left(kValueCap);
        }
        if (current > 0) {
            if (!haveS && l.key.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) {
                haveS = true;
                S = l.value.left(kValueCap);
            } else if (!haveC && l.key.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) {
                haveC = true;
                C = l.value.left(kValueCap);
            }
            numberedKeys += ReadCount(l.key) > 0 ? 1 : 0;
        }
        return true;
    });
    closeSection();
    if (!read || !version || tooMany)
        return QStringLiteral("The downloaded wheel file is not valid.");
    const int stated = ReadCount(wheelcount);
    if (bestId > (stated < 0 ? INT_MAX - 1 : stated))
        return QStringLiteral("The downloaded wheel file holds no wheel that can be used.");
    return QString();
}

} // namespace ixo
