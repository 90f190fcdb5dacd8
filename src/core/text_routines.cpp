/*
 * Cleans typed or pasted draw-number text and builds fixed-width number texts for lines and
 * reports. The cleaning routines are chains of ReplaceAll calls, each a ReplaceText with no cap.
 * The chains blank or drop letters, punctuation and control characters, then shorten runs of
 * blanks and trim only U+0020 through TrimBlanks, and the order of each chain decides its result.
 * SortNumberString reads each part with NumericValue, orders the parts by value and zero-fills
 * them with PadText2. CharacterCount and LeftCharacters step over grapheme clusters through
 * QTextBoundaryFinder, so a cut always falls between whole characters.
 */
#include "core/text_routines.h"

#include "core/run_flags.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace ixo {

namespace {

// The single blank most steps put where they remove something, so the numbers on either side stay
// apart; the blank-run steps later shrink the gaps.
const QString kBlank = QStringLiteral(" ");

// Removes leading and trailing U+0020 only (tabs and line breaks stay).
QString TrimBlanks(const QString& text)
{
    // b and e close in from both ends, so a text of blanks only meets in the middle and yields "".
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

// Leading number: blanks, tabs and line feeds skipped anywhere; sign, digits and
// one decimal point; 0 when the text does not begin with a number.
double NumericValue(const QString& text)
{
    QString num;
    bool digits = false, point = false, sign = false;
    // Walks the characters until the first one that cannot continue a number. A sign counts only
    // before anything else, and a second point ends the number, so "-3.5.2" reads -3.5 and "3a"
    // reads 3.
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && num.isEmpty() && !sign) {
            sign = true;
            num += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            num += c;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            num += c;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // A trailing point is dropped, so "12." reads as 12.
    if (num.endsWith(QLatin1Char('.')))
        num.chop(1);
    return num.toDouble();
}

void ReplaceAll(QString& text, const QString& what, const QString& with, bool anyCase = false)
{
    ReplaceText(text, what, with, anyCase, -1);
}

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

void ReplaceText(QString& text, const QString& what, const QString& with, bool anyCase, int limit)
{
    // An empty pattern would match at the same position on every turn without moving from on, so
    // the loop would never end; the text is left unchanged instead.
    if (what.isEmpty())
        return;
    const Qt::CaseSensitivity cs = anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString out;
    qsizetype from = 0;
    int done = 0;
    while (limit < 0 || done < limit) {
        // The search resumes in the original text after the match and never in out, so replaced
        // text is never searched again: replacing "aa" by "a" in "aaaa" gives "aa", not "a".
        const qsizetype at = text.indexOf(what, from, cs);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        out += with;
        from = at + what.size();
        ++done;
    }
    // With no match, or with a limit of 0, text is left as it is rather than rebuilt.
    if (done == 0)
        return;
    out += QStringView(text).mid(from);
    text = out;
}

// ------------------------------------------------------------------ cleaning

QString ReplCrap(QString& text, int16_t removeP)
{
    IXO_TRACE("ModFunctions", QStringLiteral("ReplCrap(") + text + QStringLiteral(", ")
                                  + (removeP ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(")"));
    // Every step replaces every occurrence (no cap of 30 per step).
    static const char* const machines[] = {"GUINEVERE", "ARTHUR", "LANCELOT", "MOONSTONE",
                                           "TOPAZ", "AMETHYST", "PEARL"};
    // Worked example: "ARTHUR 12-5!" becomes "  12-5!" here, then "  12 5 " after the dash and
    // punctuation steps, " 12 5 " after the blank-run passes, and "12 5" once trimmed.
    for (const char* name : machines)
        ReplaceAll(text, QString::fromLatin1(name), kBlank, true);
    text = text.toLower();
    ReplaceAll(text, QStringLiteral("-"), kBlank, true);
    static const QString punctuation[] = {
        QStringLiteral("!"), QStringLiteral("\u00A3"), QStringLiteral("$"), QStringLiteral("%"),
        QStringLiteral("^"), QStringLiteral("&"), QStringLiteral("*"), QStringLiteral("("),
        QStringLiteral(")"), QStringLiteral("_"), QStringLiteral("+"), QStringLiteral("="),
        QStringLiteral("["), QStringLiteral("]"), QStringLiteral("{"), QStringLiteral("}"),
        QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("@"), QStringLiteral("'"),
        QStringLiteral("~"), QStringLiteral("#"), QStringLiteral("<"), QStringLiteral(","),
        QStringLiteral(">"), QStringLiteral("."), QStringLiteral("?"), QStringLiteral("|"),
        QStringLiteral("`"), QStringLiteral("\u00AC")};
    for (const QString& p : punctuation)
        ReplaceAll(text, p, kBlank, true);
    // Letters become blanks, not nothing, so "12abc34" keeps its two numbers apart and ends as "12
    // 34" once the blank runs are shortened.
    for (char c = 'a'; c <= 'z'; ++c)
        ReplaceAll(text, QString(QLatin1Char(c)), kBlank, true);
    ReplaceAll(text, QStringLiteral(","), kBlank, true);
    ReplaceAll(text, QStringLiteral("\t"), kBlank, true);
    // Each pass turns a run of n blanks into about n/2, rounded up, so three passes bring a run of
    // up to 8 blanks down to one: 8, 4, 2, 1.
    for (int i = 0; i < 3; ++i)
        ReplaceAll(text, QStringLiteral("  "), kBlank, true);
    // These control characters are blanked only after the halving passes, so the gaps they leave
    // are shrunk by the 4-, 3- and 2-blank steps that follow.
    ReplaceAll(text, QStringLiteral("\u0002"), kBlank);
    ReplaceAll(text, QStringLiteral("\u0008"), kBlank);
    ReplaceAll(text, QStringLiteral("\u0003"), kBlank);
    ReplaceAll(text, QStringLiteral("    "), kBlank);
    ReplaceAll(text, QStringLiteral("   "), kBlank);
    ReplaceAll(text, QStringLiteral("  "), kBlank);
    // The caller's variable keeps the untrimmed text; only the returned copy is trimmed.
    return TrimBlanks(text);
}

QString ReplCrap(const QString& text, int16_t removeP)
{
    QString copy = text;
    return ReplCrap(copy, removeP);
}

QString CleanControlChars(const QString& text)
{
    QString t = text.toLower();
    // Unlike the other cleaners, this one leaves runs of blanks as they are.
    ReplaceAll(t, QStringLiteral("\u0008"), kBlank);
    ReplaceAll(t, QString(QChar(u'\0')), kBlank);
    ReplaceAll(t, QStringLiteral("\u000B"), kBlank);
    ReplaceAll(t, QStringLiteral("\t"), kBlank);
    return TrimBlanks(t);
}

QString CleanResultWords(const QString& text)
{
    QString t = text.toLower();
    static const char* const words[] = {"bonus", "draw", "merlin", "lancelot", "arthur", "guinevere", "view"};
    // The words are matched case-sensitively, but on the lower-cased text, so they go in any case.
    for (const char* w : words)
        ReplaceAll(t, QString::fromLatin1(w), kBlank);
    ReplaceAll(t, QStringLiteral("\u0003 \u0002"), kBlank);
    ReplaceAll(t, QStringLiteral("\u0002 \u0002"), kBlank);
    ReplaceAll(t, QStringLiteral("\u0002"), QStringLiteral(","));
    ReplaceAll(t, QStringLiteral("\u0003 ,"), QStringLiteral(","));
    ReplaceAll(t, QStringLiteral("\u0003"), kBlank);
    static const QString marks[] = {
        QStringLiteral("["), QStringLiteral("]"), QStringLiteral("{"), QStringLiteral("}"),
        QStringLiteral("\u00A3"), QStringLiteral("$"), QStringLiteral("!"), QStringLiteral("%"),
        QStringLiteral("^"), QStringLiteral("&"), QStringLiteral("*"), QStringLiteral("("),
        QStringLiteral(")"), QStringLiteral("="), QStringLiteral("."), QStringLiteral(","),
        QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("@"), QStringLiteral("~"),
        QStringLiteral("#"), QStringLiteral(":"), QStringLiteral("?"), QStringLiteral("+"),
        QStringLiteral("-")};
    for (const QString& m : marks)
        ReplaceAll(t, m, kBlank);
    // A second pass catches runs the first pass leaves: 30 blanks become 9, then 3, then 2 in the
    // first pass, and 1 in the second.
    for (int pass = 0; pass < 2; ++pass) {
        ReplaceAll(t, QStringLiteral("    "), kBlank);
        ReplaceAll(t, QStringLiteral("   "), kBlank);
        ReplaceAll(t, QStringLiteral("  "), kBlank);
    }
    return TrimBlanks(t);
}

QString CleanLetters(const QString& text)
{
    QString t = text;
    // Letters are removed outright, not blanked, so "12ab34" becomes "1234". Only the 26 ASCII
    // letters go; other letters stay.
    for (QChar letter : QStringLiteral("qwertyuiopasdfghjklzxcvbnm")) {
        t = t.toLower();
        ReplaceAll(t, QString(letter), QString());
    }
    ReplaceAll(t, QStringLiteral("    "), kBlank);
    ReplaceAll(t, QStringLiteral("   "), kBlank);
    ReplaceAll(t, QStringLiteral("  "), kBlank);
    t = TrimBlanks(t);
    ReplaceAll(t, QStringLiteral("  "), kBlank);
    return TrimBlanks(t);
}

// ------------------------------------------------------------------ padding

QString AddToLenght(QString& text)
{
    IXO_TRACE("ModFunctions", QStringLiteral("AddToLenght(") + text + QStringLiteral(")"));
    const QString trimmed = TrimBlanks(text);
    // A text of blanks only returns "" and leaves the caller's variable untouched. Otherwise the
    // variable receives the trimmed, zero-filled text without the trailing blank: " 7 " returns
    // "07 " and the variable holds "07".
    if (trimmed.isEmpty())
        return QString();
    text = trimmed;
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text + kBlank;
}

QString AddToLenght(const QString& text)
{
    QString copy = text;
    return AddToLenght(copy);
}

QString PadNumber2(int16_t number)
{
    const QString digits = QString::number(number);
    return number < 10 ? QStringLiteral("0") + digits : digits;
}

QString PadReportColumn(QString& text)
{
    static const int blanks[12] = {25, 19, 17, 15, 13, 12, 10, 9, 7, 6, 4, 3};
    // An empty text yields "0" and five blanks with no tab, and the caller's variable stays empty.
    if (text.isEmpty())
        return QStringLiteral("0") + Blanks(5);
    text = TrimBlanks(text);
    const qsizetype n = text.size();
    // Texts of 0 to 11 characters take their count of blanks from the table by length, so "123"
    // gets 15 blanks and a tab, and a text of blanks only trims to "" and gets 25. Longer texts
    // get the tab alone, and the variable then holds only the trimmed text.
    if (n <= 11) {
        text += Blanks(blanks[n]) + QLatin1Char('\t');
        return text;
    }
    return text + QLatin1Char('\t');
}

QString PadReportColumn(const QString& text)
{
    QString copy = text;
    return PadReportColumn(copy);
}

QString PadText2(QString& text)
{
    if (text.isEmpty())
        text = QStringLiteral("00");
    else if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString PadText2(const QString& text)
{
    QString copy = text;
    return PadText2(copy);
}

QString PadText3(QString& text)
{
    if (text.isEmpty())
        text = QStringLiteral("000");
    else if (text.size() == 1)
        text.prepend(QStringLiteral("00"));
    else if (text.size() == 2)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString PadText3(const QString& text)
{
    QString copy = text;
    return PadText3(copy);
}

QString SortNumberString(const QString& text)
{
    // The text is split on blanks, and on commas when that gives fewer than three parts, so "12,5"
    // is read as the two parts "12" and "5".
    QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() < 3)
        parts = text.split(QLatin1Char(','));
    std::vector<std::pair<double, QString>> items;
    items.reserve(static_cast<size_t>(parts.size()));
    for (const QString& p : parts)
        items.emplace_back(NumericValue(p), p);
    // Equal values keep their order, as adjacent swaps of strictly smaller values do.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QString result;
    for (const auto& [value, part] : items) {
        // Words read as 0 and are dropped along with values below 1. The part's own text, not its
        // value, is padded, so "12,5" gives "05 12 ".
        if (value > 0)
            result += PadText2(part) + kBlank;
    }
    return result;
}

QString CutAtWordEnd(const QString& text, int limit)
{
    const QString t = text.trimmed();
    if (t.size() <= limit)
        return t;
    // When the character at the limit is a blank, the first limit characters end on a word end and
    // are kept.
    if (limit >= 0 && t[limit].isSpace())
        return t.left(limit).trimmed();
    // Otherwise the cut falls at the last blank before the limit: "Lotto Max Plus" cut to 11 finds
    // the blank at 9 and gives "Lotto Max".
    const qsizetype space = t.lastIndexOf(u' ', std::max(limit - 1, 0));
    if (space > 0)
        return t.left(space).trimmed();
    // With no blank before the limit, the first word is kept whole, even past the limit; a
    // negative limit also lands here.
    const qsizetype end = t.indexOf(u' ');
    return end < 0 ? t : t.left(end);
}

namespace {

// The UTF-16 length of the first n characters (all of text when it holds fewer).
qsizetype CharactersEnd(const QString& text, int n)
{
    // A count of 0 or less gives an empty cut.
    if (n <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < n; ++i) {
        // toNextBoundary returns -1 once it passes the end, so asking for more characters than the
        // text holds yields all of it. An "e" followed by a combining acute is two UTF-16 units
        // but one step, so LeftCharacters(text, 1) keeps both units.
        end = finder.toNextBoundary();
        if (end < 0)
            return text.size();
    }
    return end;
}

} // namespace

int CharacterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each step to the next grapheme boundary counts as one character.
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QString LeftCharacters(const QString& text, int n)
{
    return text.left(CharactersEnd(text, n));
}

} // namespace ixo
