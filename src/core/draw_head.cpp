/*
 * Scans a draw file's lines up to its "[Draw Start]" marker to describe its head: the text form,
 * where the Game Information header and the marker lie, and the header's Pick and Pool.
 * ReadDrawHeaderKeys and WriteDrawHeaderKeys check that head before using the INI engine, so
 * defaults and edits land in the file only when the header comes before the draws.
 * ReadDrawFileGame gathers the header values with the loader's defaults, and ApplyNumbers turns
 * them into the CurrentGame record.
 */
#include "core/draw_head.h"

#include <QFileInfo>
#include <cmath>
#include <optional>

#include "core/core_state.h"
#include "core/ini.h"
#include "core/ini_lines.h"

namespace ixo {

namespace {

// A header value as a whole number; nullopt when it is no number or not whole.
std::optional<int> WholeHeaderNumber(const QString& text, int missing)
{
    // A missing key takes its default, Pick 5 or Pool 55, before the range checks.
    if (text.isEmpty())
        return missing;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // "5.0" passes as 5, while "5.5", "abc", infinity or anything beyond a million cannot be read.
    if (!ok || !std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e6)
        return std::nullopt;
    return int(v);
}

QString UnreadableKey(const QString& pickText, const QString& poolText)
{
    const std::optional<int> pick = WholeHeaderNumber(pickText, 5);
    // Pick is checked first, so a file bad in both reports Pick; Pick 6 with Pool 5 reports Pool.
    if (!pick || *pick < 1 || *pick > kMaxPick)
        return QStringLiteral("Pick");
    const std::optional<int> pool = WholeHeaderNumber(poolText, 55);
    if (!pool || *pool < *pick || *pool > 99)
        return QStringLiteral("Pool");
    return {};
}

std::optional<int16_t> ToInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // nearbyint follows the current rounding mode, normally to nearest even: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double r = std::nearbyint(v);  // half to even
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

// The whole text as a number.
std::optional<int16_t> WholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? ToInt16(v) : std::nullopt;
}

void ApplyFlag(const QString& text, int16_t& member)
{
    // Any other text, a blank one included, leaves the member as it was.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        member = 1;
    else if (t == QLatin1String("false") || t == QLatin1String("0"))
        member = 0;
}

} // namespace

QStringView DrawStartCore(QStringView line)
{
    // Plain means printable ASCII other than space, so tabs, control characters and non-ASCII such
    // as a no-break space are trimmed.
    auto plain = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; };
    qsizetype from = 0, to = line.size();
    while (from < to && !plain(line[from]))
        ++from;
    while (to > from && !plain(line[to - 1]))
        --to;
    return line.sliced(from, to - from);
}

DrawFileHead ReadDrawFileHead(const QString& path)
{
    DrawFileHead head;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return head;
    head.form = TextFormOfFile(path);
    // A file that is not text is reported as opened but is not scanned, so no header or marker is
    // found in it.
    if (!head.text()) {
        head.opened = true;
        return head;
    }
    const QLatin1String marker(kDrawStartMarker);
    const QLatin1String info(kGameInfoSection);
    int line = 0;
    bool nul = false;
    bool inHeader = false;  // in the first header section
    bool havePick = false, havePool = false;
    head.opened = ScanIniLines(path, [&](const IniLine& l) {
        ++line;
        nul = nul || l.text.contains(QChar(0));
        if (l.header) {
            // Only the first Game Information section counts; any later section line, a second
            // Game Information included, ends it.
            inHeader = !head.headerFound && l.name.compare(info, Qt::CaseInsensitive) == 0;
            head.headerFound = head.headerFound || inHeader;
        } else if (inHeader) {
            // The first of a key counts, as the INI engine reads it.
            if (!havePick && l.key.compare(QLatin1String("Pick"), Qt::CaseInsensitive) == 0)
                head.pick = l.value.trimmed(), havePick = true;
            if (!havePool && l.key.compare(QLatin1String("Pool"), Qt::CaseInsensitive) == 0)
                head.pool = l.value.trimmed(), havePool = true;
        }
        // The marker counts only as a whole field, quoted or not, so "[Draw Start],x" matches
        // through its first field.
        ForEachDrawField(l.text, [&](QStringView field) {
            if (field == marker)
                head.startLine = line;
            return head.startLine == 0;
        });
        if (head.startLine == line) {
            head.startIsSection = l.header;
            head.startText = l.text.toString();
        }
        // A near match is recorded only once and only before any exact marker, for example " [draw
        // start] " in lower case.
        if (head.startLine == 0 && head.nearStartLine == 0 && DrawStartCore(l.text).compare(marker, Qt::CaseInsensitive) == 0) {
            head.nearStartLine = line;
            head.nearStartText = l.text.toString();
        }
        // Returning false ends the scan at the exact marker, so the draw lines are never read.
        return head.startLine == 0;
    });
    if (nul)
        head.form = TextForm::NulBytes;
    if (head.headerFound)
        head.unreadableKey = UnreadableKey(head.pick, head.pool);
    return head;
}

QStringList ReadDrawHeaderKeys(const QString& path, const QList<std::pair<QString, QString>>& keysAndDefaults)
{
    const QString section = QLatin1String(kGameInfoSection);
    if (ReadDrawFileHead(path).headerWritable())
        return ReadIniKeys(section, keysAndDefaults, path);
    QList<std::pair<QString, QString>> readOnly;
    // Unless the header is writable, the keys are read with empty defaults so nothing is written
    // back. Blank values then take their defaults in memory only.
    for (const auto& [key, def] : keysAndDefaults)
        readOnly.append({key, QString()});
    QStringList values = ReadIniKeys(section, readOnly, path);
    for (qsizetype i = 0; i < values.size(); ++i)
        if (values[i].trimmed().isEmpty() && !keysAndDefaults[i].second.isEmpty())
            values[i] = keysAndDefaults[i].second;
    return values;
}

bool WriteDrawHeaderKeys(const QString& path, const QList<std::pair<QString, QString>>& keysAndValues)
{
    // Refuses unless a key written now would land before the draws.
    if (!ReadDrawFileHead(path).headerThere())
        return false;
    IniBatch batch(path);
    for (const auto& [key, value] : keysAndValues)
        batch.write(QLatin1String(kGameInfoSection), key, value);
    return batch.commit();
}

double HeaderLeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    // Example: " -12.5abc" gives -12.5, "1.2.3" stops at the second dot and gives 1.2, and "abc"
    // gives 0.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool dot = false;
    while (i < t.size() && (t[i].isDigit() || (t[i] == u'.' && !dot))) {
        dot = dot || t[i] == u'.';
        ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

DrawFileGame ReadDrawFileGame(const QString& path)
{
    const QList<std::pair<QString, QString>> keys = {
        {QStringLiteral("BB1"), QStringLiteral("0")},       {QStringLiteral("BB2"), QStringLiteral("0")},
        {QStringLiteral("Pool"), QStringLiteral("55")},     {QStringLiteral("BB1Pool"), QStringLiteral("0")},
        {QStringLiteral("BB2Pool"), QStringLiteral("0")},   {QStringLiteral("Pick"), QStringLiteral("5")},
        {QStringLiteral("ID"), QStringLiteral("511")},      {QStringLiteral("Name"), QString()},
        {QStringLiteral("Region"), QString()},              {QStringLiteral("DateFormat"), QString()}};
    DrawFileGame game;
    game.headerFound = ReadDrawFileHead(path).headerFound;
    QStringList v;
    if (game.headerFound) {
        v = ReadDrawHeaderKeys(path, keys);
    } else {
        // Keys after the draws belong to no header: the defaults, and the file named by itself.
        for (const auto& [key, def] : keys)
            v << def;
        // Index 7 is Name, so a file without a header is named after its own file name.
        v[7] = QFileInfo(path).fileName();
    }
    game.bb1 = v.value(0);
    game.bb2 = v.value(1);
    game.pool = v.value(2);
    game.bb1Pool = v.value(3);
    game.bb2Pool = v.value(4);
    game.pick = v.value(5);
    game.id = v.value(6);
    game.name = v.value(7);
    game.region = v.value(8);
    game.dateFormat = v.value(9);
    return game;
}

// Pool and Pick must be whole numbers as written, while the bonus pools take their leading number.
// So "10 balls" sets BB1Pool to 10, but "55 balls" leaves Pool unchanged.
void DrawFileGame::ApplyNumbers(CurrentGameRecordType& game) const
{
    ApplyFlag(bb1, game.BB1);
    ApplyFlag(bb2, game.BB2);
    if (auto v = WholeNumber(pool))
        game.Pool = *v;
    if (auto v = ToInt16(HeaderLeadingNumber(bb1Pool)))
        game.BB1Pool = *v;
    if (auto v = ToInt16(HeaderLeadingNumber(bb2Pool)))
        game.BB2Pool = *v;
    if (auto v = WholeNumber(pick))
        game.Pick = *v;
    game.DrawID = id;
}

} // namespace ixo
