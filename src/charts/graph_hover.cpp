/*
 * Turns the hover title of a chart hot spot into a caption sentence. HoverSentence splits the
 * title at its first four commas into a tag, an x label, a value and extra fields. It then picks
 * the chart family by the tag and hands the fields to one sentence builder; the first matching
 * family wins. Builders read counts and game details from a HoverData, which HoverDataFromShared
 * fills from the shared draw statistics, current game and graph options. Wording comes from
 * HoverText, which prefers the data's own text source over GetLanguage. A builder that cannot read
 * its fields returns an empty caption instead of failing.
 */
#include "charts/graph_hover.h"

#include <QRegularExpression>
#include <cmath>

#include "core/language.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "database/draw_stats.h"
#include "charts/graph_options.h"

namespace ixo {

namespace {

// Shorthand for HoverText; ordinal is passed on for texts that name a ball position.
QString Text(const HoverData& d, int16_t number, int16_t ordinal = 0) { return HoverText(d, number, ordinal); }

// A title field as a number: "." decimals, no grouping, blanks around allowed.
bool ReadNumber(const QString& field, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(field.trimmed(), &ok);
    // A non-finite result counts as unreadable, so it can never reach a table index, a range test
    // or a sentence.
    return ok && std::isfinite(value);
}

// A title field as an index of the count tables (0..99), nearest whole number.
bool ReadIndex(const QString& field, int& n)
{
    double v = 0;
    if (!ReadNumber(field, v))
        return false;
    // Rounds to nearest with halves to even under the default rounding mode: "12.5" gives 12,
    // "99.6" gives 100 and is refused, and "-0.4" gives -0, which passes as 0.
    const double r = std::nearbyint(v);
    if (r < 0 || r > 99)
        return false;
    n = int(r);
    return true;
}

// DrawCount / count as the general number text in the user's format, cut.
QString AverageText(const HoverData& d, int count, int chars)
{
    // count must not be zero; every caller returns early or skips this when the count is 0.
    return CutToChars(GeneralNumberText(double(d.DrawCount) / double(count), d.locale), chars);
}

// "[Tag12]" -> 12 when the tag is prefix + k + suffix with k in 1..12 (no leading zero).
int TagPosition(const QString& tag, const QString& prefix, const QString& suffix, bool twoDigits = false)
{
    // Returns 0 for no match, so callers can use the result directly as a condition. Example:
    // "[BarB7]" with prefix "[BarB" and suffix "]" gives 7, while "[BarB13]" gives 0.
    if (!tag.startsWith(prefix) || !tag.endsWith(suffix))
        return 0;
    const QString mid = tag.mid(prefix.size(), tag.size() - prefix.size() - suffix.size());
    if (mid.isEmpty() || mid.size() > 2)
        return 0;
    // Non-digits refuse the tag, which keeps "[BarBB1]" from matching the "[BarB" prefix as a
    // position.
    for (QChar c : mid)
        if (c < u'0' || c > u'9')
            return 0;
    // Two-digit mode demands exactly two digits, so "[Distribution_Layered_07]" gives 7 but
    // "..._7]" gives 0. Otherwise a leading zero is refused, so "[BarB07]" does not alias
    // "[BarB7]".
    if (twoDigits ? mid.size() != 2 : (mid.size() == 2 && mid[0] == u'0'))
        return 0;
    const int k = mid.toInt();
    return (k >= 1 && k <= 12) ? k : 0;
}

QString Num(int v) { return QString::number(v); }

// Whole number with the user's grouping, negative in parentheses.
QString GroupedWhole(const HoverData& d, double v)
{
    const double r = std::nearbyint(v);
    // The magnitude is formatted and the sign is shown by parentheses: -1234.4 becomes "(1,234)"
    // where the locale groups with commas.
    const QString body = d.locale.toString(qint64(std::fabs(r)));
    return r < 0 ? QStringLiteral("(") + body + QStringLiteral(")") : body;
}

QString DistributionSentence(const HoverData& d, int k, const QStringList& f)
{
    double value = 0;
    // f[1] is the x label and f[2] the count; HoverSentence calls this only when the x label reads
    // as a number.
    if (f.size() < 3 || !ReadNumber(f[2], value))
        return QString();
    return f[1] + QStringLiteral(" occurs in the ") + OrdinalWord(k) + QStringLiteral(" ball position ")
        + GroupedWhole(d, value) + QStringLiteral(" times in the ") + d.Region + u' ' + d.DrawName + u' '
        + Num(d.Pick) + u'/' + Num(d.Pool) + QStringLiteral(" draw ");
}

QString AppearanceSentence(const HoverData& d, const QString& tag, const QString& x)
{
    // Row 0 holds every ball, rows 1 to 12 the ball positions, and rows 13 and 14 the two bonus
    // balls; any other tag leaves row at -1 and gives an empty caption.
    int row = -1;
    QString words, leadIn;
    if (tag == QLatin1String("[BarAll]")) {
        row = 0;
        words = QStringLiteral(" appeared ");
        leadIn = QStringLiteral(" Average every ");
    } else if (tag == QLatin1String("[BarBB1]") || tag == QLatin1String("[BarBB2]")) {
        row = tag == QLatin1String("[BarBB1]") ? 13 : 14;
        words = u' ' + Text(d, 149) + u' ';
        leadIn = u' ' + Text(d, 141) + u' ';
    } else if (const int k = TagPosition(tag, QStringLiteral("[BarB"), QStringLiteral("]"))) {
        row = k;
        words = u' ' + (k == 1 ? Text(d, 142) : Text(d, 143, int16_t(k))) + u' ';
        leadIn = u' ' + Text(d, 140) + u' ';
    }
    int n = 0;
    if (row < 0 || !ReadIndex(x, n))
        return QString();
    const int count = d.AppearanceCounts[size_t(row)][size_t(n)];
    QString caption = Text(d, 109) + u' ' + x + words + Num(count) + QStringLiteral(" times :");
    // The average is added only for a nonzero count, which keeps AverageText from dividing by
    // zero.
    if (count > 0)
        caption += leadIn + AverageText(d, count, 4) + u' ' + Text(d, 110);
    return caption;
}

} // namespace

QString HoverText(const HoverData& d, int16_t number, int16_t ordinal)
{
    // A caller-supplied text source overrides the language table; without one, GetLanguage gets an
    // empty default.
    if (d.text)
        return d.text(number, ordinal);
    return GetLanguage(number, QString(""), ordinal);
}

std::optional<int> HotSpotNumber(const QString& label, int highest)
{
    // Val reads the label, which is then rounded and kept only within 0..99 and not above highest.
    // With highest 49, "12" gives 12 and "50" gives no number.
    const double r = std::nearbyint(Val(label));
    if (!std::isfinite(r) || r < 0 || r > 99 || r > highest)
        return std::nullopt;
    return int(r);
}

HoverData HoverDataFromShared(const QString& ballSelectorText)
{
    HoverData d;
    d.DrawCount = DrawStats.DrawCount;
    d.AppearanceCounts = DrawStats.AppearanceCounts;
    d.DrawsSinceLastSeen = DrawStats.DrawsSinceLastSeen;
    d.Region = CurrentGame.Region;
    d.DrawName = CurrentGame.DrawName;
    d.Pick = CurrentGame.Pick;
    d.Pool = CurrentGame.Pool;
    d.DrawsBack = GraphOptions.DrawsBack;
    d.BallSelectorText = ballSelectorText;
    // A source returning exactly (0,0) marks the range unknown, and DoTrendText then asks for the
    // trends report instead of printing a range.
    if (TrendRangeSource) {
        const auto r = TrendRangeSource();
        d.TrendRangeLow = r.first;
        d.TrendRangeHigh = r.second;
        d.TrendRangeKnown = r.first != 0 || r.second != 0;
    }
    return d;
}

QString OrdinalWord(int k)
{
    switch (k) {
    case 1: return QStringLiteral("1st");
    case 2: return QStringLiteral("2nd");
    case 3: return QStringLiteral("3rd");
    default: break;
    }
    // Only 1 to 12 have words; 11 gives "11th" and 13 gives an empty text.
    return (k >= 4 && k <= 12) ? QString::number(k) + QStringLiteral("th") : QString();
}

QStringList SplitHotSpotTitle(const QString& title)
{
    QStringList out;
    int start = 0;
    // At most four commas split the title, so the fifth field keeps any later commas:
    // "[A],5,3.2,x,y,z" gives "[A]", "5", "3.2", "x", "y,z". A title without commas gives one
    // field.
    while (out.size() < 4) {
        const int comma = title.indexOf(u',', start);
        if (comma < 0)
            break;
        out << title.mid(start, comma - start);
        start = comma + 1;
    }
    out << title.mid(start);
    return out;
}

QString DoDueText(const HoverData& d, const QString& WhatsTheBallPos, int32_t BTotal, int32_t BLastOut,
                  const QString& Spl1Val, const QString& Spl2Val, const QString& LastString)
{
    const int c = BTotal;
    const int g = BLastOut;
    // No appearances gives no sentence, which also protects the average from a zero divisor. A
    // count of 1 takes the singular wording below.
    if (c <= 0)
        return QString();
    const QString D = Num(d.DrawCount);
    QString head;
    if (c == 1)
        head = Spl1Val + u' ' + Text(d, 131) + u' ' + WhatsTheBallPos + u' ' + Text(d, 136) + u' ' + D + u' '
            + Text(d, 137) + u' ' + AverageText(d, c, 5);
    else
        head = Spl1Val + u' ' + Text(d, 131) + u' ' + WhatsTheBallPos + QStringLiteral(" ball ") + Num(c)
            + QStringLiteral(" times in ") + D + u' ' + Text(d, 137) + u' ' + AverageText(d, c, 5);
    // g of 0 means the ball came out in the latest draw and gets its own wording.
    if (g == 0)
        return head + u' ' + Text(d, 138) + u' ' + LastString + u' ' + Spl2Val + QStringLiteral(" draws.");
    // The stored draws-since count is shown plus one: g = 4 reads "Last appeared 5 draws ago".
    return head + QStringLiteral(" draws: Last appeared ") + Num(g + 1) + QStringLiteral(" draws ago: ")
        + LastString + u' ' + Spl2Val + QStringLiteral(" draws.");
}

QString DoTrendText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    // Two decimals first, then the nearest whole number with halves to even.
    auto whole = [](double v) {
        const double two = RoundHalfEven(v, 2);
        return int(std::nearbyint(two));
    };
    const int high = whole(d.TrendRangeHigh);
    int low = whole(d.TrendRangeLow);
    // "+1" is the projected next-draw column. Example: a range of 0.4..17.5 rounds to 0..18, and
    // the low end is then raised to 1, giving "between 1 and 18".
    if (Spl1 == QLatin1String("+1")) {
        const QString lead = QStringLiteral("Based on the trend line of the past ") + Num(d.DrawsBack);
        if (!d.TrendRangeKnown)
            return lead + QStringLiteral(" draws no range is predicted yet for the next draws ") + TheNum
                + QStringLiteral(" number (run the trends report)");
        if (low <= 0)
            low = 1;
        return lead + QStringLiteral(" draws it is predicted that the next draws ") + TheNum
            + QStringLiteral(" number will be between ") + Num(low) + QStringLiteral(" and ") + Num(high);
    }
    // A past column gives a sentence from the value (Spl2) and the x label (Spl1).
    return Text(d, 264) + u' ' + TheNum + QStringLiteral(" : ") + Text(d, 265) + u' ' + Spl2 + u' ' + Text(d, 266)
        + u' ' + Spl1 + QStringLiteral("  ") + Text(d, 132);
}

QString DoLBallText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    // "+1" marks the projection; any other x label is a past draw.
    if (Spl1 == QLatin1String("+1"))
        return Text(d, 133) + u' ' + Num(d.DrawsBack) + QStringLiteral(" Draws the Next Draws ") + TheNum
            + QStringLiteral(" Number will be Around Ball ") + Spl2;
    return Text(d, 130) + u' ' + Spl2 + u' ' + Text(d, 131) + u' ' + TheNum + u' ' + Text(d, 130) + u' ' + Spl1
        + u' ' + Text(d, 132);
}

QString AddCationText(const HoverData& d, const QString& M, const QString& Num, const QString& Num2)
{
    // Num2.left(4) cuts the curve value to four characters, so "23.4567" shows as "23.4". Inside
    // this function, Num names the QString parameter, not the helper.
    if (M == QLatin1String("+1"))
        return QStringLiteral("The New LOWESS Curve Value for the ") + M + QStringLiteral(" Prediction Will Be Around ")
            + Num2.left(4);
    // M is the x label, read back as a number of draws ago.
    return QStringLiteral("Ball Placement ") + d.BallSelectorText + QStringLiteral(" : Number ") + Num
        + QStringLiteral(" : Lowess Curve Value ") + Num2.left(4) + QStringLiteral(" : ")
        + GeneralNumberText(Val(M)) + QStringLiteral(" draws ago");
}

namespace {

QString NextDueSentence(const HoverData& d, const QString& tag, const QString& x, const QString& v)
{
    // All numbers: "[BarNextDue+]" / "[BarNextDue-]".
    int n = 0;
    double value = 0;
    if (!ReadIndex(x, n) || !ReadNumber(v, value))
        return QString();
    // The sign is taken from the tag's end and picks between the "due in" and "overdue" wording
    // for every next-due tag.
    const bool plus = tag.endsWith(QLatin1String("+]"));
    if (tag == QLatin1String("[BarNextDue+]") || tag == QLatin1String("[BarNextDue-]")) {
        // The plain tags read row 0, the all-balls row, and have their own sentence; a ball that
        // never appeared gives no caption.
        const int c = d.AppearanceCounts[0][size_t(n)];
        const int g = d.DrawsSinceLastSeen[0][size_t(n)];
        if (c == 0)
            return QString();
        const QString head = QStringLiteral("Ball ") + x + QStringLiteral(" appeared ") + Num(c)
            + QStringLiteral(" times in ") + Num(d.DrawCount) + QStringLiteral(" draws, on average every ")
            + AverageText(d, c, 5) + QStringLiteral(" draws and last appeared ") + Num(g);
        return plus ? head + QStringLiteral(" draws ago making it due in ") + v + QStringLiteral(" draws time")
                    : head + QStringLiteral(" draws ago making it due ") + v + QStringLiteral(" draws ago");
    }
    int row = 0;
    QString word;
    if (tag == QLatin1String("[BarNextDueBB1+]") || tag == QLatin1String("[BarNextDueBB1-]")) {
        row = 13;
        word = QStringLiteral("bonus");
    } else if (tag == QLatin1String("[BarNextDueBB2+]") || tag == QLatin1String("[BarNextDueBB2-]")) {
        row = 14;
        word = QStringLiteral("2nd bonus");
    } else {
        const QString sign = plus ? QStringLiteral("+]") : QStringLiteral("-]");
        // The suffix keeps the tag's own sign, so "[BarNextDueB3-]" gives row 3, "3rd" and
        // "Overdue by". An unrecognised tag leaves row 0, and the test below returns an empty
        // caption.
        row = TagPosition(tag, QStringLiteral("[BarNextDueB"), sign);
        word = OrdinalWord(row);
    }
    if (row == 0)
        return QString();
    const QString last = plus ? QStringLiteral("Due to appear in") : QStringLiteral("Overdue by");
    return DoDueText(d, word, d.AppearanceCounts[size_t(row)][size_t(n)],
                     d.DrawsSinceLastSeen[size_t(row)][size_t(n)], x, v, last);
}

bool IsNextDueTag(const QString& tag)
{
    if (!tag.startsWith(QLatin1String("[BarNextDue")))
        return false;
    // Accepts "[BarNextDue+]", "[BarNextDueB12-]" and "[BarNextDueBB1+]", and refuses
    // "[BarNextDueB0+]", "[BarNextDueB05+]" and "[BarNextDueB13+]". The prefix test above skips
    // the pattern for every other tag.
    static const QRegularExpression re(QStringLiteral("^\\[BarNextDue(B([1-9]|1[0-2])|BB1|BB2)?[+-]\\]$"));
    return re.match(tag).hasMatch();
}

QString PlacementSentence(const HoverData& d, int k, const QStringList& f)
{
    double value = 0;
    // Needs four fields: f[2] is the count in that position and f[3] the ball number, which
    // indexes row k after rounding to 0..99.
    if (f.size() < 4 || !ReadNumber(f[2], value))
        return QString();
    const double drawn = Val(f[3]);
    const double r = std::nearbyint(drawn);
    if (r < 0 || r > 99)
        return QString();
    const QString placement = k == 1 ? Text(d, 111) : Text(d, 112, int16_t(k));
    const QString appearance = k == 1 ? Text(d, 121) : Text(d, 122, int16_t(k));
    return Text(d, 109) + u' ' + f[3] + u' ' + placement + u' ' + GroupedWhole(d, value) + u' ' + Text(d, 128)
        + u' ' + d.DrawName + QStringLiteral(": ") + Num(d.AppearanceCounts[size_t(k)][size_t(r)]) + u' '
        + appearance + u' ' + Num(d.DrawCount) + u' ' + Text(d, 110);
}

QString MovingSentence(const QString& tag, const QStringList& f)
{
    QString middle, end;
    if (tag == QLatin1String("[movMinBall 1]")) {
        middle = QStringLiteral(" Draws ago  :  Moving Minimum :  Ball ");
        end = QStringLiteral(" used to calculate lower limit of LOWESS");
    } else if (tag == QLatin1String("[movAvgBall 1]")) {
        middle = QStringLiteral(" Draws ago  :  Moving Average :  Ball ");
        end = QStringLiteral(" used to calculate medium value of LOWESS");
    } else {
        middle = QStringLiteral(" Draws ago  :  Moving Maximum :  Ball ");
        end = QStringLiteral(" used to calculate upper limit of LOWESS");
    }
    // Any tag other than the minimum or average one takes the maximum wording. f[1] is present
    // because HoverSentence needs two fields. A missing value field yields an empty ball text.
    return f[1] + middle + f.value(2) + end;
}

// "[Linear Trend Line 3],+1,23.41,0.0424,16.0528": the line's kind and member,
// its fitted "+1" value, slope and intercept. Empty when the title is no such line.
QString TrendLineSentence(const QString& tag, const QStringList& f)
{
    // Group 1 is the line's kind and group 2 its member; a member of "00" or "13" passes the
    // pattern but is refused by the 1..12 check below.
    static const QRegularExpression re(QStringLiteral("^\\[(.+) Trend Line (\\d{1,2}|BB1|BB2)\\]$"));
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch() || f.size() < 5)
        return QString();
    double projected = 0, slope = 0, intercept = 0;
    if (!ReadNumber(f[2], projected) || !ReadNumber(f[3], slope) || !ReadNumber(f[4], intercept))
        return QString();
    const QString member = m.captured(2);
    QString who;
    if (member == QLatin1String("BB1"))
        who = QStringLiteral("bonus ball");
    else if (member == QLatin1String("BB2"))
        who = QStringLiteral("2nd bonus ball");
    else if (const int k = member.toInt(); k >= 1 && k <= 12)
        who = OrdinalWord(k) + QStringLiteral(" ball");
    else
        return QString();
    return m.captured(1) + QStringLiteral(" trend line of the ") + who + QStringLiteral(": +1 = ")
        + GeneralNumberText(projected) + QStringLiteral("; slope = ") + GeneralNumberText(slope)
        + QStringLiteral("; intercept = ") + GeneralNumberText(intercept);
}

} // namespace

HoverOutcome HoverSentence(const QString& title, const HoverData& d)
{
    HoverOutcome out;
    const QStringList f = SplitHotSpotTitle(title);
    out.kind = HoverOutcome::Kind::ClearOnly;
    // Without an x label the viewer only clears its caption. Past this point the outcome is Shown,
    // even when a builder gives an empty caption.
    if (f.size() < 2 || f[1].isEmpty())
        return out;
    out.kind = HoverOutcome::Kind::Shown;

    const QString& tag = f[0];
    const QString& x = f[1];
    const QString v = f.value(2);
    double number = 0;
    // number is a scratch value; only the two flags are used afterwards.
    const bool valueIsNumber = f.size() >= 3 && ReadNumber(v, number);
    const bool xIsNumber = ReadNumber(x, number);

    // Distribution charts.
    if (int k = TagPosition(tag, QStringLiteral("[NormalDistributionBarB"), QStringLiteral("]"));
        k || (k = TagPosition(tag, QStringLiteral("[Distribution_Layered_"), QStringLiteral("]"), true))) {
        if (xIsNumber)
            out.caption = DistributionSentence(d, k, f);
        return out;
    }
    // Appearance charts.
    if (tag == QLatin1String("[BarAll]") || tag == QLatin1String("[BarBB1]") || tag == QLatin1String("[BarBB2]")
        || TagPosition(tag, QStringLiteral("[BarB"), QStringLiteral("]"))) {
        out.caption = AppearanceSentence(d, tag, x);
        return out;
    }
    // Last-out chart.
    if (tag == QLatin1String("[BarLastOut+]")) {
        if (!xIsNumber || !valueIsNumber)
            return out;
        const double lastOut = QLocale::c().toDouble(v.trimmed());
        // A last-out value equal to DrawCount is read as a ball that has never appeared.
        if (lastOut == double(d.DrawCount))
            out.caption = QStringLiteral("Ball ") + x + QStringLiteral(" has never appeared in ")
                + Num(d.DrawCount) + QStringLiteral(" draws");
        else
            out.caption = QStringLiteral("Ball ") + x + QStringLiteral(" last appeared ") + v
                + QStringLiteral(" draws ago");
        return out;
    }
    // Next-due chart.
    if (IsNextDueTag(tag)) {
        out.caption = NextDueSentence(d, tag, x, v);
        return out;
    }
    // Trend lines: the sentence is also the tool tip.
    if (tag.contains(QLatin1String(" Trend Line "))) {
        out.caption = TrendLineSentence(tag, f);
        out.tipText = out.caption;
        return out;
    }
    // Trend chart.
    QString trendWord;
    if (const int k = TagPosition(tag, QStringLiteral("[Trend Ball "), QStringLiteral("]")))
        trendWord = OrdinalWord(k);
    else if (tag == QLatin1String("[Trend Bonus Ball 1]"))
        trendWord = QStringLiteral("bonus ball");
    else if (tag == QLatin1String("[Trend Bonus Ball 2]"))
        trendWord = QStringLiteral("2nd bonus ball");
    if (!trendWord.isEmpty()) {
        // "+1" is accepted without being a number because it labels the projected column.
        if (x == QLatin1String("+1") || (xIsNumber && valueIsNumber))
            out.caption = DoTrendText(d, x, v, trendWord);
        return out;
    }
    // LOWESS charts.
    if (const int k = TagPosition(tag, QStringLiteral("[LBallND "), QStringLiteral("]"))) {
        out.caption = PlacementSentence(d, k, f);
        return out;
    }
    if (const int k = TagPosition(tag, QStringLiteral("[LBall "), QStringLiteral("]"))) {
        if ((x == QLatin1String("+1") || xIsNumber) && valueIsNumber)
            out.caption = DoLBallText(d, x, v, OrdinalWord(k));
        return out;
    }
    if (TagPosition(tag, QStringLiteral("[Lowess B"), QStringLiteral("]"))) {
        if ((x == QLatin1String("+1") || xIsNumber) && valueIsNumber)
            out.caption = AddCationText(d, x, x, v);
        // The raw value becomes the tip even when no caption could be built.
        out.tipText = v;
        return out;
    }
    if (tag == QLatin1String("[movMinBall 1]") || tag == QLatin1String("[movAvgBall 1]")
        || tag == QLatin1String("[movMaxBall 1]")) {
        if (xIsNumber && valueIsNumber)
            out.caption = MovingSentence(tag, f);
        return out;
    }
    return out;  // unmatched tag: label shown with an empty caption
}

} // namespace ixo
