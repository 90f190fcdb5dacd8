/*
 * Holds the active game record in the global CurrentGameRecord and maps it to and from the
 * catalogue's "*"-separated values. ApplyGameRecordFields and JoinGameRecord share one layout:
 * header fields 0..11, prize flags for 7 down to 0 matches per group in 12..35, odds, website and
 * pool flag in 36..38, then counts 8..12 in 39..53. LoadDrawSettings fills the record for one
 * game, skipping the scan while a per-thread memo of its last call still matches.
 */
#include "core/game_catalogue.h"

#include <atomic>
#include <cmath>
#include <optional>
#include <utility>

#include <QDir>

#include "core/access_rights.h"
#include "core/core_state.h"
#include "core/ini.h"
#include "core/run_flags.h"
#include "core/text_files.h"

namespace ixo {

GameRecordBuffer CurrentGameRecord;

void ResetCurrentGameRecord()
{
    // Unlike the reset in LoadDrawSettings, this also clears Custom.
    CurrentGameRecord = GameRecordBuffer{};
}

QStringList SplitGameRecord(const QString& value)
{
    return value.split(QLatin1Char('*'));
}

void ApplyGameRecordFields(const QStringList& f, GameRecordBuffer& rec)
{
    const auto n = f.size();
    auto set = [&](int i, QString& member) {
        if (i < n)
            member = f[i];
    };
    set(1, rec.CountryCode);
    set(2, rec.RegionCode);
    set(3, rec.RegionName);
    set(4, rec.GameName);
    set(5, rec.Available);
    set(6, rec.GamePick);
    set(7, rec.GamePool);
    set(8, rec.BB1Name);
    set(9, rec.BB1PoolText);
    set(10, rec.BB2Name);
    set(11, rec.BB2PoolText);
    // Field 12+k holds count 7-k: fields 12..19 are PrizeMB[7] down to PrizeMB[0], and 20..27 and
    // 28..35 do the same for BB1 and BB2.
    for (int k = 0; k <= 7; ++k) {
        set(12 + k, rec.PrizeMB[static_cast<size_t>(7 - k)]);
        set(20 + k, rec.PrizeBB1[static_cast<size_t>(7 - k)]);
        set(28 + k, rec.PrizeBB2[static_cast<size_t>(7 - k)]);
    }
    set(36, rec.Odds);
    set(37, rec.OfficialWebsite);
    // Reset first, so a record of 38 fields or fewer leaves "0" here rather than the value rec
    // already held.
    rec.SeparatePool = QStringLiteral("0");
    set(38, rec.SeparatePool);
    // Fields 39..43, 44..48 and 49..53 hold counts 8..12 for the main numbers, BB1 and BB2.
    for (int m = 8; m <= 12; ++m) {
        set(39 + (m - 8), rec.PrizeMB[static_cast<size_t>(m)]);
        set(44 + (m - 8), rec.PrizeBB1[static_cast<size_t>(m)]);
        set(49 + (m - 8), rec.PrizeBB2[static_cast<size_t>(m)]);
    }
}

QString JoinGameRecord(const GameRecordBuffer& rec)
{
    QStringList f;
    f.reserve(kGameRecordFields);
    f << rec.GameID << rec.CountryCode << rec.RegionCode << rec.RegionName << rec.GameName
      << rec.Available << rec.GamePick << rec.GamePool << rec.BB1Name << rec.BB1PoolText
      << rec.BB2Name << rec.BB2PoolText;
    // 12 + 24 + 3 + 15 fields, in the order ApplyGameRecordFields reads them, make the 54 of
    // kGameRecordFields.
    for (const auto* group : {&rec.PrizeMB, &rec.PrizeBB1, &rec.PrizeBB2})
        for (int m = 7; m >= 0; --m)
            f << (*group)[static_cast<size_t>(m)];
    f << rec.Odds << rec.OfficialWebsite << rec.SeparatePool;
    for (const auto* group : {&rec.PrizeMB, &rec.PrizeBB1, &rec.PrizeBB2})
        for (int m = 8; m <= 12; ++m)
            f << (*group)[static_cast<size_t>(m)];
    return f.join(QLatin1Char('*'));
}

namespace {

// The number at the start of a text, rounded half to even and kept in 16 bits.
int regionsCount(const QString& text)
{
    QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    // Only a sign, digits and dots are kept, so "12 regions" reads as 12; "1.2.3" or empty text
    // fails to convert and gives 0.
    while (i < t.size() && (t[i].isDigit() || t[i] == '.'))
        ++i;
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    // 2.5 becomes 2 and 3.5 becomes 4; anything outside 16 bits counts as no regions.
    const double r = std::nearbyint(v);  // default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0)
        return 0;
    return static_cast<int>(r);
}

} // namespace

namespace {
std::atomic<quint64> lookups{0};
} // namespace

quint64 GameRecordLookupCount()
{
    return lookups.load();
}

void LoadDrawSettings(const QString& drawId)
{
    IXO_TRACE("ModFunctions", "LoadDrawSettings(" + drawId + ")");
    // The rights step runs on every call, before the early returns.
    TrapStep([] { GrantEveryoneOnDrawFile(DataPaths.DrawFileName); });
    if (drawId == QLatin1String("0") || DataPaths.DrawSettingsPath.isEmpty())
        return;

    const IniSnapshot cat = IniSnapshot::Load(DataPaths.DrawSettingsPath);
    // The lookup gives the same record again when nothing it depends on changed.
    struct Last {
        QString drawId;
        QString path;
        IniSnapshot catalogue;
        GameRecordBuffer result;
    };
    static thread_local std::optional<Last> last;
    // The memo also needs CurrentGameRecord to be what the last call left, so a record changed by
    // other code is looked up again.
    if (last && last->drawId == drawId && last->path == DataPaths.DrawSettingsPath &&
        last->catalogue.sameContent(cat) && last->result == CurrentGameRecord)
        return;
    struct Remember {
        const QString& drawId;
        const IniSnapshot& cat;
        // Runs on every return below, including the one after a match, so the memo holds the
        // record as this call left it.
        ~Remember() { last = Last{drawId, DataPaths.DrawSettingsPath, cat, CurrentGameRecord}; }
    } remember{drawId, cat};
    ++lookups;
    // Every search starts from an empty record, so a game without one shows nothing of the last game.
    QString custom = std::move(CurrentGameRecord.Custom);
    CurrentGameRecord = GameRecordBuffer{};
    CurrentGameRecord.Custom = std::move(custom);
    const int regions = regionsCount(cat.value(QStringLiteral("DrawSettings"), QStringLiteral("Regions")));
    // Sections "0" through the Regions count inclusive, so Regions 3 scans four sections, each at
    // most through keys D1..D10.
    for (int s = 0; s <= regions; ++s) {
        const QString section = QString::number(s);
        if (!cat.hasSection(section))
            continue;
        for (int n = 1; n <= 10; ++n) {
            const QString key = QStringLiteral("D") + QString::number(n);
            const QStringList f = SplitGameRecord(cat.value(section, key));
            // At least six fields, field 5 exactly "Y" and field 0 exactly drawId; the first such
            // record wins.
            if (f.size() < 6 || f[5] != QLatin1String("Y") || f[0] != drawId)
                continue;
            GameRecordBuffer& rec = CurrentGameRecord;
            rec.GameID = f[0];
            rec.Section = section;
            rec.KeyName = key;
            ApplyGameRecordFields(f, rec);
            rec.DateFormat = cat.value(section, QStringLiteral("DateFormat"));
            rec.LatestResults = cat.value(section, QStringLiteral("LatestResults"));
            return;
        }
    }
}

QString GameCatalogueRefusal(const QString& path)
{
    if (path.isEmpty())
        return {};
    const TextForm form = TextFormOfFile(path);
    if (IsText(form))
        return {};
    return NotPlainTextText(QStringLiteral("game catalogue"), QDir::toNativeSeparators(path), form) +
           QStringLiteral("\r\nOr remove it, and Ixoran makes a new one at its next start.");
}

} // namespace ixo
