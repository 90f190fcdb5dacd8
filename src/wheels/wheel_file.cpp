/*
 * Reads a pick's wheel file into WheelSection records, builds the titles the wheel list shows,
 * filters that list by type, guarantee, pick and game pool, and turns a chosen title back into a
 * section that becomes CurrentWheel. The calls go in this order: ReadWheelSections on
 * WheelFilePath(pick), then ListWheels to fill the list, then FindWheel on the chosen entry, then
 * SetCurrentWheel. ReadVariant fetches one variant's text from the same file afterwards. Titles
 * come from the five comma fields of "S" through TitleOf, so a lookup matches only when it uses
 * the same title form (TitleForm) as the list entry. The globals defined here are the wheels
 * window's shared state.
 */
#include "wheels/wheel_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/core_state.h"
#include "core/ini.h"
#include "core/ini_lines.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/text_files.h"

namespace ixo {

// Definitions of the shared wheel state. ResetWheelState puts every one of them back to its start
// value.
CurrentWheelRecord CurrentWheel;
QStringList WheelNumbers;
QString LastWheelTitle;
int LastStrategyCode = 0;
QString LastStrategyTitle;

void ResetWheelState()
{
    CurrentWheel = CurrentWheelRecord();
    WheelNumbers.clear();
    LastWheelTitle.clear();
    LastStrategyCode = 0;
    LastStrategyTitle.clear();
}

QString WheelRunsText(const QList<WheelRun>& runs)
{
    QString all;
    for (const WheelRun& r : runs)
        all += r.text;
    return all;
}

void WriteWheelRuns(QTextDocument* box, const QList<WheelRun>& runs)
{
    for (const WheelRun& r : runs)
        AddText(box, GetTextLength(box), r.colourText(), r.bold, r.indent, r.text, r.size);
}

namespace {

// Rounds the parsed value and clamps it into int range before converting, so an oversized number
// gives INT_MAX or INT_MIN instead of overflowing the cast.
int WholeNumber(const QString& text)
{
    const double v = std::round(Val(text));
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

} // namespace

QString WheelFilePath(int pick)
{
    if (pick < 3 || pick > 7 || DataPaths.Draws_WorkingPath.isEmpty())
        return QString();
    return DataPaths.Draws_WorkingPath + QStringLiteral("Settings/Wheels%1.ini").arg(pick);
}

QString NoWheelsMessage(int pool, int pick)
{
    return QStringLiteral("Ixo currently does not have any wheels for a %1/%2 draw").arg(pool).arg(pick);
}

QString cl1(const QString& what)
{
    if (what.size() == 1)
        return QStringLiteral("00") + what;
    if (what.size() == 2)
        return QStringLiteral("0") + what;
    return what;
}

// Fields by position are 0 tickets, 1 ways, 3 match and 4 numbers; field 2 (pick) is not used in
// the title. For "10,163,6,3,12" it gives "010 Tickets: 012 number wheel that covers 163 ways to
// win.", and any maxi other than -1 puts "[003 Win]   " in front.
QString TitleOf(const QString& fromWhat, int maxi)
{
    const QStringList f = fromWhat.split(QLatin1Char(','));
    if (f.size() < 2)
        return fromWhat;
    // An index past the end reads as an empty field, so a summary of two to four fields still
    // yields a title, with blanks where fields are missing.
    auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    QString title = cl1(field(0)) + QStringLiteral(" Tickets: ") + cl1(field(4)) +
                    QStringLiteral(" number wheel that covers ") + cl1(field(1)) + QStringLiteral(" ways to win.");
    if (maxi != -1)
        title = QStringLiteral("[") + cl1(field(3)) + QStringLiteral(" Win]   ") + title;
    return title;
}

QString MakeTitle(const QString& fromWhat, int maxi)
{
    const QString title = TitleOf(fromWhat, maxi);
    // The title equals the input when TitleOf handed back a text of fewer than two fields;
    // CurrentWheel is then left untouched.
    if (title == fromWhat)
        return title;
    const QStringList f = fromWhat.split(QLatin1Char(','));
    auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    CurrentWheel.Wheel_Name = title;
    CurrentWheel.Wheel_Pool = WholeNumber(field(4));
    CurrentWheel.Wheel_Pick = WholeNumber(field(2));
    CurrentWheel.Wheel_Match = WholeNumber(field(3));
    // The ways count goes through llround into int64_t, because it can exceed the int range that
    // WholeNumber clamps to.
    CurrentWheel.Wheel_Combos = int64_t(std::llround(Val(field(1))));
    CurrentWheel.Wheel_tickets = WholeNumber(field(0));
    return title;
}

int TitleForm(const QString& typeText)
{
    if (typeText == kTypeMixed || typeText == kTypeCommon)
        return -1;
    if (typeText == kTypeReduced)
        return 0;
    return kNoTitle;
}

QList<WheelSection> ReadWheelSections(const QString& path, QString* refusal)
{
    QList<WheelSection> out;
    if (refusal)
        refusal->clear();
    if (path.isEmpty())
        return out;
    const WheelFileScan scan = ScanWheelFile(path);
    // The too-large notice is set before the read check. When the file is also not plain text, the
    // notice below replaces it.
    if (scan.tooLarge && refusal)
        *refusal = WheelFileTooLargeText(path);
    if (!scan.read) {
        if (const TextForm form = TextFormOfFile(path); !IsText(form) && refusal)
            *refusal = NotPlainTextText(QStringLiteral("wheel file"), path, form);
        return out;
    }
    // "wheelcount" bounds the sections read; without a usable one every numbered
    // section counts.
    const int count = scan.wheelcount < 0 ? INT_MAX : scan.wheelcount;
    // These are pointers into scan.sections, which lives until the function returns. Sorting them
    // gives section-number order whatever order the file has.
    std::vector<const WheelFileSection*> numbered;
    for (const WheelFileSection& f : scan.sections)
        if (f.id <= count)
            numbered.push_back(&f);
    std::sort(numbered.begin(), numbered.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (const WheelFileSection* f : numbered) {
        WheelSection w;
        w.id = f->id;
        w.S = f->S;
        // A section whose "S" is blank or does not parse is dropped entirely rather than listed
        // with a refusal.
        if (w.S.isEmpty() || !ParseSummary(w.S, &w.summary))
            continue;
        w.T = f->T;
        const QString c = f->C.trimmed();
        if (!c.isEmpty()) {
            // When "C" is refused, variants becomes 0. When "C" is blank, variants keeps its
            // default of 1.
            w.refusal = VariantCountRefusal(c, f->variantLines);
            w.variants = w.refusal.isEmpty() ? ReadCount(c) : 0;
        }
        // A variant of more tickets than the wheel states is never read.
        if (w.refusal.isEmpty() && f->overfullVariant > 0) {
            // Type letter "a" (reduced, case-insensitive) titles carry the guarantee prefix. This
            // makes the refusal name the wheel exactly as the list shows it.
            const int form = w.T.toLower() == QLatin1String("a") ? 0 : -1;
            w.refusal = OverfullVariantText(path, w.id, TitleOf(w.S, form), f->overfullVariant, w.summary.tickets);
            w.variants = 0;
        }
        out.append(w);
    }
    return out;
}

QStringList ListWheels(const QList<WheelSection>& sections, const QString& typeText,
                       const QString& matchText, int tpick, int gamePool)
{
    QStringList out;
    for (const WheelSection& w : sections) {
        // Wheels that need more numbers than the game's pool, or that have a different pick, are
        // never offered.
        if (w.summary.numbers > gamePool || w.summary.pick != tpick)
            continue;
        const QString t = w.T.toLower();
        // Letter b lists under mixed and c under common. Letter a lists under reduced only when
        // its guarantee equals the rounded match text. Sections with any other letter are never
        // listed.
        if (typeText == kTypeMixed && t == QLatin1String("b"))
            out << TitleOf(w.S, -1);
        else if (typeText == kTypeCommon && t == QLatin1String("c"))
            out << TitleOf(w.S, -1);
        else if (typeText == kTypeReduced && t == QLatin1String("a") &&
                 std::round(Val(matchText)) == w.summary.match)
            out << TitleOf(w.S, 0);
    }
    // Counts are zero-filled to three digits, so text order follows ticket count: "009 Tickets"
    // sorts before "010 Tickets".
    std::sort(out.begin(), out.end());
    return out;
}

// Only "3", "4" and "5" give picks: every pick above the guarantee up to 6. Any other text gives
// an empty list.
QStringList PicksForGuarantee(const QString& matchText)
{
    if (matchText == QLatin1String("3"))
        return {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    if (matchText == QLatin1String("4"))
        return {QStringLiteral("5"), QStringLiteral("6")};
    if (matchText == QLatin1String("5"))
        return {QStringLiteral("6")};
    return {};
}

const WheelSection* FindWheel(const QList<WheelSection>& sections, const QString& typeText,
                              const QString& chosenTitle)
{
    const int form = TitleForm(typeText);
    // A type with no title form, or an empty choice, returns null without scanning the sections.
    if (form == kNoTitle || chosenTitle.isEmpty())
        return nullptr;
    for (const WheelSection& w : sections) {
        // The pointer refers into sections, so it stays good only while that list is neither
        // changed nor destroyed.
        if (TitleOf(w.S, form) == chosenTitle)
            return &w;
    }
    return nullptr;
}

void SetCurrentWheel(const WheelSection* section, const QString& title)
{
    CurrentWheelRecord& c = CurrentWheel;
    // The coverage counts of the last generation are saved and restored around the reset. Choosing
    // or clearing a wheel therefore keeps them.
    const auto covered = c.WheelCovered;
    const int64_t ways = c.WheelWaysToWin;
    c = CurrentWheelRecord();
    c.WheelCovered = covered;
    c.WheelWaysToWin = ways;
    if (!section)
        return;
    c.Wheel_Name = title;
    c.Wheel_Pool = section->summary.numbers;
    c.Wheel_Pick = section->summary.pick;
    c.Wheel_Match = section->summary.match;
    c.Wheel_Combos = section->summary.ways;
    c.Wheel_tickets = section->summary.tickets;
    c.Wheel_NumbersUsed = 0;
    c.Wheel_ID = section->id;
    c.Wheel_Type = section->T;
}

QString WheelRefusal(const WheelSection& section)
{
    // A section's own refusal (from its variant count or an overfull variant) comes before the
    // summary's refusal.
    return section.refusal.isEmpty() ? WheelRefusal(section.summary) : section.refusal;
}

QStringList VariantEntries(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        QString n = QString::number(i);
        // Zero-fills to three digits: 7 gives "007", while 1234 stays "1234". A count of 0 or less
        // gives an empty list.
        out << (n.size() < 3 ? QString(3 - n.size(), QLatin1Char('0')) + n : n);
    }
    return out;
}

QString ReadVariant(const QString& path, int sectionId, const QString& variantEntry)
{
    if (path.isEmpty() || sectionId < 1)
        return QString();
    // The entry is read as a whole number, so "007" looks up key "7". A blank entry looks up key
    // "1". The section name is the id as text.
    const QString key = variantEntry.trimmed().isEmpty() ? QStringLiteral("1")
                                                         : QString::number(WholeNumber(variantEntry));
    return GetIniValue(QString::number(sectionId), key, QString(), path);
}

} // namespace ixo
