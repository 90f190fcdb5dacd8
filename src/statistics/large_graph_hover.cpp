/*
 * Builds the one-sentence caption of the enlarged graph window from a hot-spot title split into
 * tag, x label and optional value. LargeHoverSentence tries the tag families in a fixed order:
 * appearance bars, placement and bonus next-due bars, last-ball points and trend points. Every
 * other tag goes to the main window's HoverSentence. The families read counts from HoverData's
 * appearance and draws-since rows, with rows 13 and 14 for the two bonus balls, and take most
 * wording from numbered HoverText entries.
 */
#include "statistics/large_graph_hover.h"

#include <QRegularExpression>

#include "core/number_text.h"

namespace ixo {

namespace {

QString Num(int64_t v) { return QString::number(v); }

// DrawCount / count in the general number form, cut (not rounded) to `chars`.
QString Average(const HoverData& d, int count, int chars)
{
    // The caller picks the width: 4 characters for appearance captions, 5 for due captions.
    return CutToChars(GeneralNumberText(double(d.DrawCount) / double(count), d.locale), chars);
}

// k when tag is prefix + k + "]" with k in 1..12 written without a leading zero.
int TagNumber(const QString& tag, QLatin1StringView prefix, QLatin1StringView suffix = QLatin1StringView("]"))
{
    // The size test rejects an empty middle; "[LBall 3]" gives 3, while "[LBall 03]" and "[LBall
    // 13]" give 0, which every caller treats as no match.
    if (!tag.startsWith(prefix) || !tag.endsWith(suffix) || tag.size() <= prefix.size() + suffix.size())
        return 0;
    const QString mid = tag.mid(prefix.size(), tag.size() - prefix.size() - suffix.size());
    static const QRegularExpression digits(QStringLiteral("^([1-9]|1[0-2])$"));
    return digits.match(mid).hasMatch() ? mid.toInt() : 0;
}

// Appearance bars: row of the counts, verb text and average piece of the tag.
QString AppearanceSentence(const HoverData& d, const QString& tag, const QString& x, bool& matched)
{
    int row = -1;
    QString verb, piece;
    if (tag == QLatin1String("[BarAll]")) {
        row = 0;
        verb = HoverText(d, 149);
        piece = QStringLiteral(" Average every ");
    } else if (tag == QLatin1String("[BarBB1]") || tag == QLatin1String("[BarBB2]")) {
        row = tag == QLatin1String("[BarBB1]") ? 13 : 14;
        verb = HoverText(d, 149);
        piece = u' ' + HoverText(d, 141) + u' ';
    } else if (const int k = TagNumber(tag, QLatin1StringView("[BarB"))) {
        row = k;
        verb = k == 1 ? HoverText(d, 142) : HoverText(d, 143, int16_t(k));
        piece = u' ' + HoverText(d, 140) + u' ';
    }
    // matched reports that the tag belongs to this family even when the number is rejected below,
    // so the caller stops searching and shows an empty caption.
    matched = row >= 0;
    if (!matched)
        return QString();
    // Bonus numbers may run past the main pool.
    const auto n = HotSpotNumber(x, row >= 13 ? 99 : d.Pool);
    if (!n)
        return QString();
    const int count = d.AppearanceCounts[size_t(row)][size_t(*n)];
    QString caption = HoverText(d, 109) + u' ' + x + u' ' + verb + u' ' + Num(count) + QStringLiteral(" times :");
    // No average is added for a count of 0, which would divide by zero; the caption then ends at "
    // times :".
    if (count > 0)
        caption += piece + Average(d, count, 4) + u' ' + HoverText(d, 110);
    return caption;
}

// Per-position and bonus-ball next-due bars.
QString NextDueSentence(const HoverData& d, const QString& tag, const QString& x, const QString& v, bool& matched)
{
    // Only tags with a placement or bonus suffix match; "[BarNextDueB3+]" gives capture 1 "B3",
    // capture 2 "3" and capture 3 "+", while a bare "[BarNextDue+]" is left to LargeHoverSentence.
    static const QRegularExpression re(QStringLiteral("^\\[BarNextDue(B([1-9]|1[0-2])|BB1|BB2)([+-])\\]$"));
    const auto m = re.match(tag);
    matched = m.hasMatch();
    if (!matched)
        return QString();
    int row = 0;
    QString word;
    if (m.captured(1) == QLatin1String("BB1")) {
        row = 13;
        word = QStringLiteral("bonus");
    } else if (m.captured(1) == QLatin1String("BB2")) {
        row = 14;
        word = QStringLiteral("2nd bonus");
    } else {
        row = m.captured(2).toInt();
        word = OrdinalWord(row);
    }
    const auto n = HotSpotNumber(x, row >= 13 ? 99 : d.Pool);
    if (!n)
        return QString();
    const QString lead = m.captured(3) == QLatin1String("+") ? QStringLiteral("Due to appear in")
                                                             : QStringLiteral("Overdue by");
    return LargeDoDueText(d, word, d.AppearanceCounts[size_t(row)][size_t(*n)],
                          d.DrawsSinceLastSeen[size_t(row)][size_t(*n)], x, v, lead);
}

} // namespace

QString LargeDoLBallText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    // An x label of "+1" gets the DrawsBack wording; any other label is quoted as is.
    if (Spl1 == QLatin1String("+1"))
        return HoverText(d, 133) + u' ' + Num(d.DrawsBack) + u' ' + HoverText(d, 134) + u' ' + TheNum + u' '
            + HoverText(d, 135) + u' ' + Spl2;
    return QStringLiteral("Ball ") + Spl2 + u' ' + HoverText(d, 131) + u' ' + TheNum + QStringLiteral(" ball ") + Spl1
        + u' ' + HoverText(d, 132);
}

QString LargeDoTrendText(const HoverData& d, const QString& Spl1, const QString& Spl2, const QString& TheNum)
{
    if (Spl1 == QLatin1String("+1"))
        return DoTrendText(d, Spl1, Spl2, TheNum);   // the predicted range reads the same in both windows
    return QStringLiteral("Ball Placement ") + TheNum + QStringLiteral(" : Ball Number ") + Spl2
        + QStringLiteral(" appeared ") + Spl1 + u' ' + HoverText(d, 132);
}

QString LargeDoDueText(const HoverData& d, const QString& WhatsTheBallPos, int32_t BTotal, int32_t BLastOut,
                       const QString& Spl1Val, const QString& Spl2Val, const QString& LastString)
{
    const int A = BTotal;
    const int L = BLastOut;
    // A count of 0 or less gives no sentence, which also keeps Average off zero.
    if (A <= 0)
        return QString();
    const QString D = Num(d.DrawCount);
    // A single appearance takes texts 136 and 137 around the draw count; more appearances take
    // "ball A times in" instead.
    QString caption = A == 1
        ? Spl1Val + u' ' + HoverText(d, 131) + u' ' + WhatsTheBallPos + u' ' + HoverText(d, 136) + u' ' + D + u' '
            + HoverText(d, 137) + u' '
        : Spl1Val + u' ' + HoverText(d, 131) + u' ' + WhatsTheBallPos + QStringLiteral(" ball ") + Num(A)
            + QStringLiteral(" times in ") + D + u' ' + HoverText(d, 137) + u' ';
    caption += Average(d, A, 5);
    // L counts the latest draw as 0: L = 0 uses text 138, while L = 4 prints "Last appeared 5
    // draws ago".
    if (L == 0)
        caption += u' ' + HoverText(d, 138) + u' ' + LastString + u' ' + Spl2Val;
    else
        caption += QStringLiteral(" draws: Last appeared ") + Num(int64_t(L) + 1) + QStringLiteral(" draws ago: ")
            + LastString + u' ' + Spl2Val;
    caption += A == 1 ? u' ' + HoverText(d, 110) : QStringLiteral(" draws.");
    return caption;
}

HoverOutcome LargeHoverSentence(const QString& title, const HoverData& d)
{
    HoverOutcome out;
    const QStringList f = SplitHotSpotTitle(title);
    out.kind = HoverOutcome::Kind::ClearOnly;
    // Without an x label, the caption and tip are only cleared. From here on the outcome is Shown,
    // even when every branch leaves the caption empty.
    if (f.size() < 2 || f[1].isEmpty())
        return out;
    out.kind = HoverOutcome::Kind::Shown;
    const QString& tag = f[0];
    const QString& x = f[1];
    // f.value(2) gives an empty string when there is no third field, so v is empty rather than out
    // of range.
    const bool hasValue = f.size() >= 3;
    const QString v = f.value(2);
    bool matched = false;

    out.caption = AppearanceSentence(d, tag, x, matched);
    if (matched)
        return out;
    out.caption = NextDueSentence(d, tag, x, hasValue ? v : QString(), matched);
    if (matched) {
        // A next-due bar without a value still shows, but with an empty caption.
        if (!hasValue)
            out.caption.clear();
        return out;
    }
    if (const int k = TagNumber(tag, QLatin1StringView("[LBall "))) {
        if (hasValue)
            out.caption = LargeDoLBallText(d, x, v, OrdinalWord(k));
        return out;
    }
    QString trendWord;
    if (const int k = TagNumber(tag, QLatin1StringView("[Trend Ball ")))
        trendWord = OrdinalWord(k);
    else if (tag == QLatin1String("[Trend Bonus Ball 1]"))
        trendWord = QStringLiteral("bonus ball");
    else if (tag == QLatin1String("[Trend Bonus Ball 2]"))
        trendWord = QStringLiteral("2nd bonus ball");
    if (!trendWord.isEmpty()) {
        if (hasValue)
            out.caption = LargeDoTrendText(d, x, v, trendWord);
        return out;
    }
    // The bare next-due tags are checked against the pool here: a number outside it shows an empty
    // caption rather than reaching HoverSentence.
    if (tag == QLatin1String("[BarNextDue+]") || tag == QLatin1String("[BarNextDue-]")) {
        if (!HotSpotNumber(x, d.Pool))
            return out;
    }
    // The sentences that read the same as the main window's (last out, next due
    // of all numbers, distributions, LOWESS curve and moving series, the
    // LOWESS-against-distribution points).
    const HoverOutcome same = HoverSentence(title, d);
    // Only caption and tip are copied, so kind stays Shown even when HoverSentence returns
    // ClearOnly.
    out.caption = same.caption;
    out.tipText = same.tipText;
    return out;
}

} // namespace ixo
