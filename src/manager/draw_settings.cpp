/*
 * Reads a draw file's header and its game's catalogue record into one form, validates an edited
 * form, saves it back to both files, and draws the summary shown beside it. ReadDrawSettings fills
 * DrawSettingsForm from the header, CountDrawLines and FindGameRecord, and adds correction notes
 * that DrawSettingsNote gathers. SaveDrawSettings validates through ValidateDrawSettings, plans
 * the changed header keys plus the record joined by FormRecord, and writes both with a journal
 * beside the catalogue. Each save first calls FinishDrawSettingsSave, so a save cut short is
 * completed before a new journal is written. WriteDrawSummary lays out the form and the prize
 * pictures in a text document.
 */
#include "manager/draw_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "core/file_access.h"
#include "core/ini.h"
#include "core/number_text.h"
#include "core/tab_columns.h"
#include "core/text_files.h"
#include "core/date_choice.h"
#include "database/draw_columns.h"
#include "database/draw_file.h"
#include "database/draw_loader.h"

namespace ixo::manager {

namespace {

const QString kInfo = QStringLiteral("Game Information");

// A number read the lenient way, in plain decimal ("05" -> "5", "" -> "0").
QString numberText(const QString& text)
{
    // Val reads leniently. A non-finite value, or one beyond 2e9 in size, becomes "0". The cast
    // drops any fraction toward zero, so the result always prints as a plain integer.
    const double v = Val(text);
    if (!std::isfinite(v) || std::fabs(v) > 2e9)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(v));
}

bool isWhole(const QString& text, int low, int high, int* out = nullptr)
{
    // The text may have at most four characters, each a digit, so "+5" and "5.0" fail. out
    // receives the value even when it lies outside low..high: "120" for 1..99 stores 120 and
    // returns false.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    const int v = t.toInt();
    if (out)
        *out = v;
    return v >= low && v <= high;
}

bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A bonus pool as the header holds it; none ("") for 0 or a blank.
QString headerPool(const QString& text)
{
    // A header pool of 0 means none, so "0", "00" and "" all show as an empty field.
    const QString n = numberText(text);
    return n == QLatin1String("0") ? QString() : n;
}

// The most a catalogue value reads back with, counted as the INI engine counts
// (UTF-16 units: a letter outside the Basic Multilingual Plane counts two).
constexpr qsizetype kRecordCap = 254;

// Why a record of length characters cannot be stored: the excess and the
// fields the player can type, with their lengths in the record (the region
// stands twice in a record that had no region code).
QString recordTooLongText(const GameRecordBuffer& r, qsizetype length, bool regionTwice)
{
    // over is positive here, because the caller passes only lengths above kRecordCap.
    const qsizetype over = length - kRecordCap;
    QStringList typed;
    const std::pair<const char*, const QString*> fields[] = {
        {"Name", &r.GameName},      {"Region", &r.RegionName},      {"Official Website", &r.OfficialWebsite},
        {"Odds of Prize", &r.Odds}, {"BB1 Name", &r.BB1Name},       {"BB2 Name", &r.BB2Name}};
    // Empty fields are left out, and only the first count carries the unit. The list then reads
    // like "Name (20 characters), Region (10, stored twice) and Odds of Prize (4)", with the last
    // ", " turned into " and ".
    for (const auto& [caption, text] : fields) {
        if (text->isEmpty())
            continue;
        QString count = QString::number(text->size());
        if (typed.isEmpty())
            count += QStringLiteral(" characters");
        if (text == &r.RegionName && regionTwice)
            count += QStringLiteral(", stored twice");
        typed << QLatin1String(caption) + QStringLiteral(" (") + count + u')';
    }
    QString list = typed.join(QStringLiteral(", "));
    if (typed.size() > 1)
        list.replace(list.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" and "));
    return QStringLiteral("The settings are too long to store: the game catalogue holds this game's record in at most "
                          "%1 characters, and these settings make it %2, %3 too many. The record is made of the ")
               .arg(kRecordCap)
               .arg(length)
               .arg(over) +
           list +
           QStringLiteral(", with the Country, Pick, Pool, bonus ball pools and prize flags: shorten those texts by "
                          "%1 %2 in all.")
               .arg(over)
               .arg(over == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
}

// Where the start line of a file whose header would end after its draws is, and
// what it reads.
QString startLineClause(const DrawFileHead& head, const QString& file)
{
    // The clause starts in lower case so it can stand mid-sentence. ReadDrawSettings raises its
    // first letter when the clause opens a note.
    return QStringLiteral("line %1 of ").arg(head.startLine) + file + QStringLiteral(" reads ") +
           head.startText.trimmed() + QStringLiteral(" rather than [Draw Start] alone");
}

int regionCount(const QString& text)
{
    // Rounded to the nearest whole number; a value outside 0..32767 gives 0. This is the same rule
    // GamesOfRegion applies, so both scan the same sections.
    const double v = std::nearbyint(Val(text));
    return v >= 0 && v <= 32767 ? int(v) : 0;
}

} // namespace

DrawLineCount CountDrawLines(const QString& path)
{
    DrawLineCount out;
    const std::optional<DrawFileBytes> file = ReadDrawFileBytes(path);
    // An unreadable file returns with readable false and nothing else filled in.
    if (!file)
        return out;
    out.readable = true;
    // The draw file's header, as the load reads it.
    const IniSnapshot head = IniSnapshot::LoadSection(path, kInfo);
    auto h = [&](const char* key) { return head.value(kInfo, QLatin1String(key)); };
    DrawReadOptions options;
    const QString pick = h("Pick").trimmed();
    // A missing Pick reads as 5. A present one is clamped to -1..99 before the cast, so a huge
    // value cannot overflow the int.
    options.pick = pick.isEmpty() ? 5 : int(std::clamp(Val(pick), -1.0, 99.0));
    // The date order comes from DateFormat, else from Region: one starting "us" gives MM/DD/YY.
    // Any other Region gives an empty order, which IsMonthFirst receives as it is.
    QString order = DateOrderOf(h("DateFormat"));
    if (order.isEmpty())
        order = h("Region").left(2).compare(QLatin1String("us"), Qt::CaseInsensitive) == 0
                    ? QStringLiteral("MM/DD/YY")
                    : QString();
    options.monthFirst = IsMonthFirst(order);
    // The active draw file counts what its load kept (a pool limit the player chose).
    const DrawColumns* loaded = LoadedDrawsFor(path, options);
    // Without a loaded copy, the file's bytes are parsed again with the options built above.
    const DrawColumns draws = loaded ? *loaded : DrawColumns::Read(file->bytes, options);
    out.count = draws.RowCount();
    out.facts = draws.facts();
    out.highest = draws.options().highest;
    // The last draw is cut from the raw bytes at the offsets the read recorded, so it shows
    // exactly as written in the file.
    if (out.count > 0)
        out.lastLine = DecodeDrawSpan(file->bytes, out.facts.lastRowBegin, out.facts.lastRowEnd);
    return out;
}

std::optional<FoundRecord> FindGameRecord(const QString& cataloguePath, const QString& drawId)
{
    // An empty or "0" ID, or no catalogue path, finds nothing without opening a file.
    if (drawId.isEmpty() || drawId == QLatin1String("0") || cataloguePath.isEmpty())
        return std::nullopt;
    const IniSnapshot cat = IniSnapshot::Load(cataloguePath);
    if (!cat.isOpen())
        return std::nullopt;
    const int regions = regionCount(cat.value(QStringLiteral("DrawSettings"), QStringLiteral("Regions")));
    // Sections [0] to [regions] are scanned inclusive, D1 to D10 in each. The first record wins if
    // it has at least six fields, a sixth field of exactly "Y" and an exactly equal ID.
    for (int s = 0; s <= regions; ++s) {
        const QString section = QString::number(s);
        if (!cat.hasSection(section))
            continue;
        for (int n = 1; n <= 10; ++n) {
            const QString key = QStringLiteral("D") + QString::number(n);
            const QStringList f = SplitGameRecord(cat.value(section, key));
            if (f.size() < 6 || f[5] != QLatin1String("Y") || f[0] != drawId)
                continue;
            FoundRecord found;
            found.fields = f;
            found.record.GameID = f[0];
            found.record.Section = section;
            found.record.KeyName = key;
            ApplyGameRecordFields(f, found.record);
            found.record.DateFormat = cat.value(section, QStringLiteral("DateFormat"));
            found.record.LatestResults = cat.value(section, QStringLiteral("LatestResults"));
            return found;
        }
    }
    return std::nullopt;
}

DrawSettingsForm ReadDrawSettings(const QString& drawFilePath, const QString& cataloguePath)
{
    DrawSettingsForm form;
    form.path = drawFilePath;
    const DrawFileHead file = ReadDrawFileHead(drawFilePath);
    // refusal is recorded whatever follows. WriteDrawSummary and DrawSettingsNote use it to hide
    // the game details of a file a load refuses.
    form.refusal = DrawFileRefusalText(drawFilePath, file);
    // A file that is not text returns at once with only path, refusal and unusable set, since none
    // of its keys could be read.
    if (file.opened && !file.text()) {
        form.unusable = QStringLiteral("This draw file is not saved as plain text (") + TextFormName(file.form) +
                        QStringLiteral("), so it cannot be loaded: save it as ANSI or UTF-8 in a text editor.");
        return form;
    }
    // Only one unusable reason is kept. A missing header before [Draw Start] takes precedence over
    // an unreadable key.
    if (file.opened && !file.headerFound && file.startLine > 0)
        form.unusable = QStringLiteral("This draw file has no [Game Information] header before its [Draw Start] line: "
                                       "add one at its top in a text editor.");
    else if (!file.unreadableKey.isEmpty())
        form.unusable = QStringLiteral("Its header's ") + file.unreadableKey + u'=' + file.unreadableValue() +
                        QStringLiteral(" is no number a game can have, so it cannot be loaded. ") + HeaderKeyAdviceText();
    // Such a file can still be read but not saved to. The clause's first letter is raised here
    // because it opens the note.
    if (file.headerEndsAfterDraws()) {
        form.headerNotWritable = startLineClause(file, QStringLiteral("this draw file"));
        form.headerNotWritable[0] = form.headerNotWritable[0].toUpper();
        form.headerNotWritable += QStringLiteral(", so a save cannot write its settings: they would follow its draws. "
                                                 "Its draws are read; correct that line to read exactly [Draw Start] "
                                                 "in a text editor to save settings.");
    }
    const IniSnapshot head = IniSnapshot::LoadSection(drawFilePath, kInfo);
    auto h = [&](const char* key) { return head.value(kInfo, QLatin1String(key)); };

    const QString bb1 = h("BB1"), bb2 = h("BB2");
    // A blank BB1 or BB2 reads as 0. bonusBalls is "0" when BB1 is 0 and "1" otherwise, and BB2=1
    // makes it "2" whatever BB1 holds.
    if (bb1.trimmed().isEmpty() || bb2.trimmed().isEmpty())
        form.corrections << QStringLiteral("The bonus ball keys BB1 and BB2 were missing and read as 0.");
    form.bonusBalls = Val(bb1) == 0 ? QStringLiteral("0") : QStringLiteral("1");
    if (Val(bb2) == 1)
        form.bonusBalls = QStringLiteral("2");

    form.drawId = numberText(h("ID"));
    form.pool = numberText(h("Pool"));
    form.pick = numberText(h("Pick"));
    form.website = h("OfficialWebsite");
    form.dateFormat = h("DateFormat");
    form.name = h("Name");
    // A four-digit-year format is shortened to one of the two forms validation accepts.
    // "DD/MM/YYYY" becomes "DD/MM/YY", with a note asking for a save.
    if (form.dateFormat == QLatin1String("MM/DD/YYYY") || form.dateFormat == QLatin1String("DD/MM/YYYY")) {
        form.dateFormat.chop(2);
        form.corrections << QStringLiteral("The date format was shortened to ") + form.dateFormat + '.';
    }

    const DrawLineCount count = CountDrawLines(drawFilePath);
    // totalDraws stays empty for an unreadable file rather than showing 0.
    form.totalDraws = count.readable ? QString::number(count.count) : QString();
    form.lastDraw = count.lastLine;
    // Lines the load skips are reported first. Only when none are skipped is a missing [Draw
    // Start] reported, naming a near line when ReadDrawFileHead found one.
    if (count.facts.notLoaded() > 0)
        form.notLoaded = LinesNotLoadedText(count.facts, count.highest);
    else if (count.readable && !count.facts.startFound)
        form.notLoaded = QStringLiteral("No line of this draw file reads exactly [Draw Start], so it cannot be loaded") +
                         (file.nearStartLine > 0 ? QStringLiteral(": line %1 comes close.").arg(file.nearStartLine)
                                                 : QStringLiteral("."));

    if (file.opened && !file.headerFound) {
        // No header: the game every reader takes from the file, and no catalogue record.
        const DrawFileGame game = ReadDrawFileGame(drawFilePath);
        form.name = game.name;
        form.pick = numberText(game.pick);
        form.pool = numberText(game.pool);
        form.drawId = numberText(game.id);
        // This follows the same bonus rule as above: BB2=1 gives "2" before BB1 is looked at.
        form.bonusBalls = Val(game.bb2) == 1 ? QStringLiteral("2") : Val(game.bb1) == 0 ? QStringLiteral("0")
                                                                                        : QStringLiteral("1");
        // The notes gathered from header keys do not apply to a file without a header.
        form.corrections.clear();
        return form;
    }
    // The lookup uses the ID as numberText wrote it, so a header ID "0511" looks for record "511".
    const std::optional<FoundRecord> found = FindGameRecord(cataloguePath, form.drawId);
    if (!found) {
        // A catalogue that is no text may hold the record: it cannot be read.
        if (const TextForm catalogue = TextFormOfFile(cataloguePath); !IsText(catalogue))
            form.catalogueRefusal = QStringLiteral("The game catalogue ") + QDir::toNativeSeparators(cataloguePath) +
                                    QStringLiteral(" is not saved as plain text (") + TextFormName(catalogue) +
                                    QStringLiteral("), so its record for draw ID ") + form.drawId +
                                    QStringLiteral(" cannot be read: a save stores the draw file's header only. "
                                                   "Open the catalogue in a text editor and save it as ANSI or UTF-8.");
        // No record of the game: the panel shows what the header holds.
        form.regionName = h("Region");
        // The region, country and bonus pools come from the header. A pool of 0 shows as empty.
        form.countryCode = h("Country");
        form.bb1Pool = headerPool(h("BB1Pool"));
        form.bb2Pool = headerPool(h("BB2Pool"));
        return form;
    }
    const GameRecordBuffer& r = found->record;
    form.recordSection = r.Section;
    form.recordKey = r.KeyName;
    form.countryCode = r.CountryCode;
    form.regionCode = r.RegionCode;
    // An empty region name in the record falls back to the header's Region.
    form.regionName = r.RegionName.isEmpty() ? h("Region") : r.RegionName;
    form.compatible = r.Available;
    form.recordPick = r.GamePick;
    form.bb1Name = r.BB1Name;
    form.bb1Pool = r.BB1PoolText;
    form.bb2Name = r.BB2Name;
    form.bb2Pool = r.BB2PoolText;
    form.odds = r.Odds;
    // The pool counts as separate only when it reads as exactly 1. An empty value counts as 0.
    form.separatePool = Val(r.SeparatePool.isEmpty() ? QStringLiteral("0") : r.SeparatePool) == 1;
    // Prize flags "C" and "F" both read as on; any other text, "." included, reads as off.
    // FormRecord writes on back as "C", so an "F" becomes "C" after a save.
    auto flag = [](const QString& f) { return f == QLatin1String("C") || f == QLatin1String("F"); };
    for (size_t k = 0; k < 13; ++k) {
        form.prizeMB[k] = flag(r.PrizeMB[k]);
        form.prizeBB1[k] = flag(r.PrizeBB1[k]);
        form.prizeBB2[k] = flag(r.PrizeBB2[k]);
    }

    // The bonus pool: as large as the main pool, separate, or what the main draw leaves.
    if (!form.bb1Name.isEmpty()) {
        // Example: Pool 49 and Pick 6 give left = 43. A BB1 pool of 49 or 43, or the separate
        // flag, is consistent. An empty pool becomes 43, and any other value such as 10 marks the
        // pool separate; each change adds a note.
        const QString left = QString::number(qint64(Val(form.pool)) - qint64(Val(form.pick)));
        const bool consistent = form.bb1Pool == form.pool || form.separatePool || form.bb1Pool == left;
        if (!consistent) {
            if (form.bb1Pool.isEmpty()) {
                form.bb1Pool = left;
                form.separatePool = false;
                form.corrections << QStringLiteral("The BB1 pool was empty and is set to ") + left + '.';
            } else {
                form.separatePool = true;
                form.corrections << QStringLiteral("The bonus ball is marked as drawn from a separate pool.");
            }
        }
    }
    return form;
}

QString DrawSettingsNote(const DrawSettingsForm& f)
{
    if (!f.unusable.isEmpty())
        return f.unusable;   // what else the form would say follows from it
    QStringList notes;
    if (!f.notLoaded.isEmpty())
        notes << f.notLoaded;
    // This returns early only when there is both a refusal and a lines-not-loaded note. A refusal
    // without that note falls through to the notes below.
    if (!f.refusal.isEmpty() && !notes.isEmpty())
        return notes.first();   // a file a load refuses: nothing to edit or save first
    if (!f.headerNotWritable.isEmpty()) {
        notes << f.headerNotWritable;
        return notes.join(QLatin1Char('\n'));   // a save is refused: what it would store does not count
    }
    // A catalogue that is not text already explains the missing record. So the plain no-record
    // note is given only when the catalogue was readable.
    if (!f.catalogueRefusal.isEmpty())
        notes << f.catalogueRefusal;
    else if (!f.recordFound())
        notes << QStringLiteral("The game catalogue has no record for draw ID ") + f.drawId +
                     QStringLiteral(": a save stores the draw file's header only.");
    if (!f.corrections.isEmpty())
        notes << f.corrections.join(QLatin1Char(' ')) +
                     QStringLiteral(" Press Edit Settings, then Save to store the corrected settings.");
    return notes.join(QLatin1Char('\n'));
}

QString GameNameAndOddsRefusal(const DrawSettingsForm& f)
{
    if (f.name.trimmed().isEmpty())
        return QStringLiteral("Name may not be empty: type the name of the game.");
    // The odds figure is the N of odds of 1 in N: "24", "35.1"; empty when not known.
    static const QRegularExpression figure(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString odds = f.odds.trimmed();
    if (!odds.isEmpty() && (!figure.match(odds).hasMatch() || !(odds.toDouble() > 0)))
        return QStringLiteral("Odds of Prize must be a number above 0 such as 24 or 35.1 (odds of 1 in that "
                              "number), or empty.");
    return {};
}

QString ValidateDrawSettings(const DrawSettingsForm& f)
{
    const std::pair<const char*, const QString*> texts[] = {
        {"Name", &f.name},         {"Pick", &f.pick},           {"Pool", &f.pool},
        {"Date Format", &f.dateFormat}, {"Official Website", &f.website}, {"Country", &f.countryCode},
        {"Region", &f.regionName}, {"BB1 Name", &f.bb1Name},    {"BB1 Pool", &f.bb1Pool},
        {"BB2 Name", &f.bb2Name},  {"BB2 Pool", &f.bb2Pool},    {"Odds of Prize", &f.odds},
        {"Ixo Compatible", &f.compatible}, {"Bonus Balls", &f.bonusBalls}};
    // "*" separates record fields and a line break ends an INI line, so either one would split a
    // stored value. This is tested before anything else, even the path.
    for (const auto& [caption, value] : texts)
        if (value->contains(QLatin1Char('*')) || value->contains(QLatin1Char('\r')) ||
            value->contains(QLatin1Char('\n')))
            return QStringLiteral("The %1 field may not hold \"*\" or a line break.").arg(QLatin1String(caption));
    if (f.path.isEmpty())
        return QStringLiteral("Please select a draw to edit first");
    if (const QString refusal = GameNameAndOddsRefusal(f); !refusal.isEmpty())
        return refusal;
    int pick = 0, pool = 0;
    // isWhole limits each value to four digits before the range test, so "0012" passes as 12.
    if (!isWhole(f.pick, 1, 12, &pick))
        return QStringLiteral("Pick must be a whole number from 1 to 12.");
    if (!isWhole(f.pool, 1, 99, &pool))
        return QStringLiteral("Pool must be a whole number from 1 to 99.");
    if (pool < pick)
        return QStringLiteral("Pool must be at least as large as Pick.");
    // A bonus pool may be empty. A filled one must be 1..99, but it is not compared with Pool.
    for (const QString* bonusPool : {&f.bb1Pool, &f.bb2Pool})
        if (!bonusPool->trimmed().isEmpty() && !isWhole(*bonusPool, 1, 99))
            return QStringLiteral("A bonus ball pool must be a whole number from 1 to 99.");
    // Only the two-digit-year forms pass. ReadDrawSettings already shortened the four-digit forms
    // it met.
    if (f.dateFormat != QLatin1String("MM/DD/YY") && f.dateFormat != QLatin1String("DD/MM/YY"))
        return QStringLiteral("Date Format must be MM/DD/YY or DD/MM/YY.");
    // The record length is checked only when a record will be written. JoinGameRecord builds the
    // exact text a save stores, and regionTwice follows FormRecord's use of the region name as the
    // code.
    if (f.recordFound()) {
        if (!isDigits(f.drawId))
            return QStringLiteral("The draw file has no numeric ID; its catalogue record cannot be saved.");
        const GameRecordBuffer record = FormRecord(f);
        if (const qsizetype length = JoinGameRecord(record).size(); length > kRecordCap)
            return recordTooLongText(record, length, f.regionCode.trimmed().isEmpty());
    }
    return {};
}

GameRecordBuffer FormRecord(const DrawSettingsForm& f)
{
    GameRecordBuffer r;
    r.GameID = f.drawId.trimmed();
    r.CountryCode = f.countryCode.trimmed();
    r.RegionName = f.regionName.trimmed();
    // An empty region code takes the region name, so the name is then stored twice in the record.
    r.RegionCode = f.regionCode.trimmed().isEmpty() ? r.RegionName : f.regionCode.trimmed();
    r.GameName = f.name.trimmed();
    r.Available = f.compatible.trimmed();
    r.GamePick = f.pick.trimmed();
    r.GamePool = f.pool.trimmed();
    r.BB1Name = f.bb1Name.trimmed();
    r.BB1PoolText = f.bb1Pool.trimmed();
    r.BB2Name = f.bb2Name.trimmed();
    r.BB2PoolText = f.bb2Pool.trimmed();
    // Prize flags are written as "C" for on and "." for off.
    auto flag = [](bool on) { return on ? QStringLiteral("C") : QStringLiteral("."); };
    for (size_t k = 0; k < 13; ++k) {
        r.PrizeMB[k] = flag(f.prizeMB[k]);
        r.PrizeBB1[k] = flag(f.prizeBB1[k]);
        r.PrizeBB2[k] = flag(f.prizeBB2[k]);
    }
    r.Odds = f.odds.trimmed();
    r.OfficialWebsite = f.website.trimmed();
    r.SeparatePool = f.separatePool ? QStringLiteral("1") : QStringLiteral("0");
    return r;
}

namespace {

// One save: the header keys of the draw file and, when found, the record in the catalogue.
struct PlannedSave {
    QString drawFile;
    QList<std::pair<QString, QString>> header;
    QString section, key, record;   // section empty: no record to write
};

PlannedSave planSave(const DrawSettingsForm& f)
{
    PlannedSave s;
    s.drawFile = f.path;
    // A key is written only when its value differs from what the header holds
    // as read, so a value the panel showed cut to the read limit and the
    // player left alone stays whole. A key is written empty only over a value
    // the header holds (the panel showed it, so the player cleared it): no
    // empty key is added.
    const IniSnapshot head = IniSnapshot::LoadSection(f.path, kInfo);
    auto held = [&](const char* key) { return head.value(kInfo, QLatin1String(key)).trimmed(); };
    // put adds a key only when its value differs from the header's text as read. It adds an empty
    // value only where the header holds something, and it writes a null value as an empty string.
    auto put = [&](const char* key, const QString& value) {
        if (value == head.value(kInfo, QLatin1String(key)))
            return;
        if (!value.trimmed().isEmpty() || !held(key).isEmpty())
            s.header.append({QLatin1String(key), value.isNull() ? QStringLiteral("") : value});  // null removes
    };
    // An unrecognised bonusBalls leaves BB1 and BB2 as they are. "2" writes BB1=1 and BB2=1.
    if (f.bonusBalls == QLatin1String("0") || f.bonusBalls == QLatin1String("1") ||
        f.bonusBalls == QLatin1String("2")) {
        put("BB1", f.bonusBalls == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
        put("BB2", f.bonusBalls == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0"));
    }
    put("Pool", f.pool);
    put("Pick", f.pick);
    put("Region", f.regionName);
    put("OfficialWebsite", f.website);
    put("DateFormat", f.dateFormat);
    put("Name", f.name);
    // With a record, the country and bonus pools are stored in the record, so the header gets no
    // Country or pool keys.
    if (f.recordFound()) {
        s.section = f.recordSection;
        s.key = f.recordKey;
        s.record = JoinGameRecord(FormRecord(f));
    } else {
        // Without a record the header keeps what the panel showed of it.
        put("Country", f.countryCode);
        // Pools are compared in their shown form, so a header "0" equals an empty field and
        // nothing is written. A cleared field is written as "0".
        for (const auto& [key, pool] : {std::pair{"BB1Pool", &f.bb1Pool}, std::pair{"BB2Pool", &f.bb2Pool}})
            if (pool->trimmed() != headerPool(held(key)))
                s.header.append({QLatin1String(key), pool->trimmed().isEmpty() ? QStringLiteral("0") : pool->trimmed()});
    }
    return s;
}

// The header keys go in as one replacement of the draw file; with none changed
// the file is not touched.
bool writeHeader(const PlannedSave& s)
{
    return s.header.isEmpty() || WriteDrawHeaderKeys(s.drawFile, s.header);
}

bool writeRecord(const PlannedSave& s, const QString& cataloguePath)
{
    return WriteIni(s.section, s.key, s.record, cataloguePath);
}

// The two files of a save cannot be replaced as one: the save is first written
// whole beside the catalogue, and a start that finds it there writes it again.
QString journalPath(const QString& cataloguePath)
{
    // For example, "drawsettings.ini" gets "drawsettings.ini.pending" beside it.
    return cataloguePath + QStringLiteral(".pending");
}

QByteArray journalBytes(const PlannedSave& s)
{
    QJsonArray header;
    for (const auto& [key, value] : s.header)
        header.append(QJsonArray{key, value.isNull() ? QJsonValue() : QJsonValue(value)});   // null removes
    return QJsonDocument(QJsonObject{{"drawFile", s.drawFile},
                                     {"header", header},
                                     {"section", s.section},
                                     {"key", s.key},
                                     {"record", s.record}})
        .toJson(QJsonDocument::Compact);
}

std::optional<PlannedSave> readJournal(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // JSON that does not parse gives an empty object, which fails the check below, so nothing is
    // returned.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    PlannedSave s;
    s.drawFile = o.value("drawFile").toString();
    for (const QJsonValue& pair : o.value("header").toArray()) {
        const QJsonValue v = pair.toArray().at(1);
        s.header.append({pair.toArray().at(0).toString(), v.isNull() ? QString() : v.toString() + QLatin1String("")});
    }
    s.section = o.value("section").toString();
    s.key = o.value("key").toString();
    s.record = o.value("record").toString();
    // A journal without a draw file, section or key is treated as unreadable.
    if (s.drawFile.isEmpty() || s.section.isEmpty() || s.key.isEmpty())
        return std::nullopt;
    return s;
}

QString gameIdOf(const QString& record)
{
    // The game ID is the first "*" field, trimmed. A record without "*" yields its whole text.
    return record.section(QLatin1Char('*'), 0, 0).trimmed();
}

// A save whose draw file was written and whose catalogue was not: the
// catalogue's form when it is no text, else its path.
QString catalogueNotWrittenText(const QString& cataloguePath)
{
    const TextForm form = TextFormOfFile(cataloguePath);
    return QStringLiteral("The draw file was saved, but the game catalogue could not be written.\r\n") +
           (IsText(form) ? cataloguePath
                         : NotPlainTextText(QStringLiteral("game catalogue"), QDir::toNativeSeparators(cataloguePath),
                                            form));
}

} // namespace

SaveOutcome SaveDrawSettings(const DrawSettingsForm& f, const QString& cataloguePath)
{
    SaveOutcome out;
    // The checks run in order: form, file existence, text form, header presence, header position.
    // Each failure returns with ok false and its message.
    const QString invalid = ValidateDrawSettings(f);
    if (!invalid.isEmpty()) {
        out.message = invalid;
        return out;
    }
    if (!FileExists(f.path)) {
        out.message = QStringLiteral("The draw file no longer exists: ") + f.path;
        return out;
    }
    // Header keys go only into a header that is there, in a file that is text.
    const DrawFileHead head = ReadDrawFileHead(f.path);
    if (!head.text()) {
        out.message = NotPlainTextText(QStringLiteral("draw file"), f.path, head.form);
        return out;
    }
    if (!head.headerFound) {
        out.message = QStringLiteral("The settings could not be saved: the draw file ") + f.path +
                      QStringLiteral(" has no [Game Information] header before its [Draw Start] line.\r\n"
                                     "Add the line [Game Information] at the top of the file in a text editor, "
                                     "then save the settings again.");
        return out;
    }
    if (head.headerEndsAfterDraws()) {
        out.message = QStringLiteral("The settings could not be saved: ") +
                      startLineClause(head, QStringLiteral("the draw file ") + f.path) +
                      QStringLiteral(", so they would follow its draws.\r\n"
                                     "Correct that line to read exactly [Draw Start] in a text editor, "
                                     "then save the settings again.");
        return out;
    }
    // A save cut short before is finished first, so that its journal is not overwritten.
    if (!FinishDrawSettingsSave(cataloguePath)) {
        out.message = QStringLiteral("The settings could not be saved: the game catalogue could not be written.\r\n") +
                      cataloguePath;
        return out;
    }
    const PlannedSave s = planSave(f);
    const QString journal = journalPath(cataloguePath);
    // Only a save with a record writes two files, so only such a save is journalled. A header-only
    // save writes a single file.
    const bool both = !s.section.isEmpty();
    const bool journalled = both && WriteWholeFile(journal, journalBytes(s));
    // The journal must exist before the header is written. If either write fails, the journal is
    // removed and nothing counts as saved.
    if ((both && !journalled) || !writeHeader(s)) {
        if (journalled)
            QFile::remove(journal);
        out.message = QStringLiteral("The settings could not be saved: the draw file could not be written.\r\n") + f.path;
        return out;
    }
    if (both) {
        // The journal goes only with the record written: else the next start
        // finishes the save, and the header and the catalogue agree again.
        if (!writeRecord(s, cataloguePath)) {
            out.message = catalogueNotWrittenText(cataloguePath);
            return out;
        }
        // Both files are written, so the journal is no longer needed.
        QFile::remove(journal);
        out.recordWritten = true;
        out.message = QStringLiteral("Save Completed");
    } else if (!IsText(TextFormOfFile(cataloguePath))) {
        // The record, if the catalogue holds one, could not be read to be written.
        out.catalogueNotText = true;
        out.message = catalogueNotWrittenText(cataloguePath);
    } else {
        out.message = QStringLiteral("Save Completed\r\nThe game catalogue has no record for this draw ID, "
                                     "so only the draw file was saved.");
    }
    // ok is true whenever the header was written, even when the catalogue was left as it was.
    out.ok = true;
    return out;
}

bool FinishDrawSettingsSave(const QString& cataloguePath)
{
    const QString journal = journalPath(cataloguePath);
    // No journal, or no catalogue path, means there is nothing to finish.
    if (cataloguePath.isEmpty() || !QFileInfo::exists(journal))
        return true;
    const std::optional<PlannedSave> s = readJournal(journal);
    // Written again only over the same draw file, its header still there, and the
    // same game's record: a catalogue replaced meanwhile may hold another game at that place.
    const bool applies = s && ReadDrawFileHead(s->drawFile).headerThere() && FileExists(cataloguePath) &&
                         gameIdOf(ReadIni(s->section, s->key, {}, cataloguePath)) == gameIdOf(s->record);
    // A journal that does not apply, or cannot be read, is dropped. One that applies is removed
    // only after both writes succeed; the result reports whether the removal worked.
    if (applies && !(writeHeader(*s) && writeRecord(*s, cataloguePath)))
        return false;   // kept for the next start
    return QFile::remove(journal);
}

ImageList PrizePictures()
{
    ImageList list;
    // 24 pictures are added in the order h, then b: h grey main balls from 0 to 7, and b red bonus
    // balls from 0 to 2. Each picture is 167 by 17 pixels.
    for (int h = 0; h <= 7; ++h)
        for (int b = 0; b <= 2; ++b) {
            QImage img(167, 17, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            auto ball = [&](int x, QColor c) {
                QRadialGradient g(QPointF(x + 5.5, 5.5), 9);
                g.setColorAt(0, c.lighter(170));
                g.setColorAt(1, c);
                p.setBrush(g);
                p.setPen(c.darker(140));
                p.drawEllipse(QRectF(x + 1, 1, 14, 14));
            };
            int x = 0;
            // Each ball takes 17 pixels of width, and the plus sign takes 14.
            for (int i = 0; i < h; ++i, x += 17)
                ball(x, QColor(150, 150, 150));
            // The plus sign separates the two groups when bonus balls follow. It stands alone in
            // the picture with no balls at all.
            if (b > 0 || h == 0) {
                p.setPen(QPen(QColor(0, 0, 100), 2));
                p.drawLine(x + 3, 8, x + 11, 8);
                p.drawLine(x + 7, 4, x + 7, 12);
                x += 14;
            }
            for (int i = 0; i < b; ++i, x += 17)
                ball(x, QColor(200, 30, 30));
            p.end();
            list.add(img);
        }
    return list;
}

void WriteDrawSummary(const DrawSettingsForm& f, QTextDocument* box)
{
    if (!box)
        return;
    ClearBox(box);
    const QString darkBlue = QString::number(100 * 65536);
    const QString blue = QString::number(255 * 65536);
    const QString black = QStringLiteral("0");
    const QString crlf = QStringLiteral("\r\n");
    auto run = [&](const QString& colour, int bold, const QString& text, int size = 0) {
        AddText(box, GetTextLength(box), colour, bold, 300, text, size);
    };
    auto line = [&](const QString& label, const QString& value, int tabs, bool first = false,
                    bool boldValue = false, const QString& colour = QString()) {
        // Each label is bold and followed by tabs. The first line starts on a new line in size 8.
        run(darkBlue, 1, (first ? crlf : QString()) + label + QString(tabs, QLatin1Char('\t')), first ? 8 : 0);
        run(colour.isEmpty() ? black : colour, boldValue ? 1 : 0, value + crlf);
    };
    // firstLine and the block count after the last line mark the range AlignTabColumns lines up.
    const int firstLine = box->blockCount() - 1;
    line(QStringLiteral("Draw Name "), f.name, 2, true, true);
    // A file a load refuses has no game to show.
    line(QStringLiteral("Draw Pick "), f.refusal.isEmpty() ? f.pick + QLatin1Char('/') + f.pool
                                                           : QStringLiteral("none: the file cannot be loaded"), 2);
    line(QStringLiteral("Date Format "), f.dateFormat, 2);
    // A website longer than 50 characters is cut to 50 and followed by dots.
    const QString site = f.website.size() > 50 ? f.website.left(50) + QStringLiteral(".....") : f.website;
    line(QStringLiteral("Official Website "), site, 1, false, false, blue);
    line(QStringLiteral("Region "), (f.countryCode + QLatin1Char(' ') + f.regionName).trimmed(), 2);
    if (!f.bb1Name.trimmed().isEmpty()) {
        line(QStringLiteral("BB1 Name "), f.bb1Name, 2);
        line(QStringLiteral("BB1 Pool "), f.bb1Pool, 2);
    }
    if (!f.bb2Name.trimmed().isEmpty()) {
        line(QStringLiteral("BB2 Name "), f.bb2Name, 2);
        line(QStringLiteral("BB2 Pool "), f.bb2Pool, 2);
    }
    line(QStringLiteral("Odds of Prize "), f.refusal.isEmpty() ? f.odds : QString(), 1);
    line(QStringLiteral("Ixo Draw ID "), f.drawId, 2);
    line(QStringLiteral("Total Draws "), f.totalDraws, 2);
    line(QStringLiteral("Last Update "), f.lastDraw, 2);
    // The labels take one or two tabs; their values stand in one column.
    AlignTabColumns(box, firstLine, box->blockCount() - 1, kTabColumnGapTwips, true);
    run(black, 0, crlf);
    // A file a load refuses shows no prize table.
    if (!f.refusal.isEmpty())
        return;

    // The pictures are drawn once, on the first call, and kept for later calls.
    static const ImageList pictures = PrizePictures();
    // Prizes are listed from seven main balls down to none, and within each level in the order two
    // bonus balls, one, none. Only flags 0 to 7 of the 13 are shown, and only those that are on.
    for (int h = 7; h >= 0; --h) {
        const size_t k = size_t(h);
        const struct { bool on; int picture; QString label; } prizes[] = {
            {f.prizeBB2[k], 3 * h + 3, QStringLiteral("%1 + 2").arg(h)},
            {f.prizeBB1[k], 3 * h + 2, QStringLiteral("%1 + 1").arg(h)},
            {f.prizeMB[k], 3 * h + 1, h == 0 ? QStringLiteral("0 + 0") : QString::number(h)},
        };
        for (const auto& prize : prizes) {
            if (!prize.on)
                continue;
            PasteImageListPicture(pictures, prize.picture, box);
            run(darkBlue, 1, prize.label, 10);
            run(black, 0, crlf);
        }
    }
}

} // namespace ixo::manager
