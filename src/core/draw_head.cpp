#include "core/draw_head.h"

#include <QFileInfo>
#include <cmath>
#include <optional>

#include "core/ini.h"
#include "core/ini_lines.h"

namespace ixo {

namespace {

// A header value as a whole number; nullopt when it is no number or not whole.
std::optional<int> WholeHeaderNumber(const QString& text, int missing)
{
    if (text.isEmpty())
        return missing;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e6)
        return std::nullopt;
    return int(v);
}

QString UnreadableKey(const QString& pickText, const QString& poolText)
{
    const std::optional<int> pick = WholeHeaderNumber(pickText, 5);
    if (!pick || *pick < 1 || *pick > kMaxPick)
        return QStringLiteral("Pick");
    const std::optional<int> pool = WholeHeaderNumber(poolText, 55);
    if (!pool || *pool < *pick || *pool > 99)
        return QStringLiteral("Pool");
    return {};
}

} // namespace

DrawFileHead ReadDrawFileHead(const QString& path)
{
    DrawFileHead head;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return head;
    head.form = TextFormOfFile(path);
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
            inHeader = !head.headerFound && l.name.compare(info, Qt::CaseInsensitive) == 0;
            head.headerFound = head.headerFound || inHeader;
        } else if (inHeader) {
            // The first of a key counts, as the INI engine reads it.
            if (!havePick && l.key.compare(QLatin1String("Pick"), Qt::CaseInsensitive) == 0)
                head.pick = l.value.trimmed(), havePick = true;
            if (!havePool && l.key.compare(QLatin1String("Pool"), Qt::CaseInsensitive) == 0)
                head.pool = l.value.trimmed(), havePool = true;
        }
        ForEachDrawField(l.text, [&](QStringView field) {
            if (field == marker)
                head.startLine = line;
            return head.startLine == 0;
        });
        if (head.startLine == 0 && head.nearStartLine == 0 && l.text.trimmed().compare(marker, Qt::CaseInsensitive) == 0) {
            head.nearStartLine = line;
            head.nearStartText = l.text.toString();
        }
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
    if (!ReadDrawFileHead(path).headerThere())
        return false;
    IniBatch batch(path);
    for (const auto& [key, value] : keysAndValues)
        batch.write(QLatin1String(kGameInfoSection), key, value);
    return batch.commit();
}

} // namespace ixo
