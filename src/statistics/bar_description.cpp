/*
 * Turns the hover title of a statistics-window bar into styled runs for the description box.
 * BarDescriber::Describe splits the title, skips a repeat of the bar described last, and hands the
 * tag and x label to BarDescription, which picks the placement, bonus or all-numbers builder by
 * tag. Each builder reads the bar's number from HoverData's appearance and draws-since rows. Where
 * a builder quotes combinations, it also reads the placement odds table. WriteDescription then
 * maps each run's style to a colour and weight and appends the run to the cleared box.
 */
#include "statistics/bar_description.h"

#include <QTextDocument>

#include "core/number_text.h"
#include "core/rich_text.h"
#include "database/graph_counts.h"
#include "odds/placement_odds.h"

namespace ixo {

namespace {

using Style = DescriptionRun::Style;
const QString kBreak = QStringLiteral("\r\n");

QString Num(int64_t v) { return QString::number(v); }

// DrawCount / count in the general number form, cut (not rounded) to 5 characters.
QString Average(const HoverData& d, int count)
{
    // Callers reach this only past their zero-count checks; if the general form writes
    // 142.857142857, the cut keeps 142.8.
    return CutToChars(GeneralNumberText(double(d.DrawCount) / double(count), d.locale), 5);
}

struct Builder {
    DescriptionRuns runs;
    // Returns itself, so runs chain in the order they are written.
    Builder& add(Style s, const QString& t)
    {
        runs.append({s, t});
        return *this;
    }
    Builder& words(const QString& t) { return add(Style::Words, t); }
    Builder& figure(const QString& t) { return add(Style::Figure, t); }
};

// Placement odds rows of the current game; empty when the game has none.
NormalDistTable PlacementRows(const HoverData& d)
{
    NormalDistTable table;
    // Any result other than Served empties the table, so callers test its size instead of the
    // result.
    if (GetNormalDistTable(d.Pick, d.Pool, table) != PlacementResult::Served)
        table.clear();
    return table;
}

DescriptionRuns Position(const HoverData& d, int p, int n, const QString& x)
{
    // Row p holds the counts for placement p and row 0 the all-placement totals; n was
    // range-checked by HotSpotNumber in BarDescription.
    const int A = d.AppearanceCounts[size_t(p)][size_t(n)];
    const int T = d.AppearanceCounts[0][size_t(n)];
    const int D = d.DrawsSinceLastSeen[size_t(p)][size_t(n)];
    const QString heading = QStringLiteral("Ball Placement %1 - Ball Number ").arg(p);
    const QString placeWords = p == 1 ? QStringLiteral("as the lowest ball")
                                      : QStringLiteral("as ball placement %1").arg(p);
    Builder b;
    // A number never seen at this placement gets only the plain lead, the heading and one
    // sentence; the bold lead marks the full form below.
    if (A == 0) {
        b.add(Style::LeadPlain, QStringLiteral(" ") + kBreak).add(Style::Heading, heading + x + kBreak);
        b.figure(x).words(QStringLiteral(" has never appeared ") + placeWords + u' ');
        return b.runs;
    }
    const NormalDistTable rows = PlacementRows(d);
    // C is -1 when the odds table has no row for n; the two sentences that quote C then keep their
    // words but drop the figure.
    const int64_t C = n >= 1 && n < rows.size() ? PlacementField(rows[n], p) : -1;
    b.add(Style::LeadBold, QStringLiteral(" ") + kBreak).add(Style::Heading, heading + x + kBreak);
    b.words(p == 1 ? QStringLiteral("Appeared as the lowest ball ") : QStringLiteral("Appeared as ball placement %1 ").arg(p))
        .figure(Num(A))
        .words(QStringLiteral(" times") + kBreak);
    b.words(QStringLiteral("Appears on average every ")).figure(Average(d, A)).words(QStringLiteral(" draws ") + kBreak);
    b.words(QStringLiteral("Number ")).figure(x).words(QStringLiteral(" last appeared ")).figure(Num(D))
        .words(QStringLiteral(" draws ago") + kBreak);
    b.words(QStringLiteral("From a total of ")).figure(Num(T)).words(QStringLiteral(" appearances "))
        .figure(PercentText(T, A))
        .words(QStringLiteral(" have been as ball placement %1.").arg(p) + kBreak);
    b.words(QStringLiteral("There are "));
    if (C >= 0)
        b.figure(GroupedNumberText(double(C), 0, d.locale));
    b.words(QStringLiteral(" combinations in the ") + d.Region + u' ' + d.DrawName + QStringLiteral(" where ball "))
        .figure(x)
        .words((p == 1 ? QStringLiteral(" is the lowest number.") : QStringLiteral(" appears as ball placement %1.").arg(p))
               + kBreak);
    b.words(QStringLiteral("If ball ")).figure(x).words(
        p == 1 ? QStringLiteral(" were to appear once a week as the lowest number it would take ")
               : QStringLiteral(" were to appear once a week as ball placement %1 it would take ").arg(p));
    // One appearance a week at 52 draws a year: C = 5200 gives 100.00 years.
    if (C >= 0)
        b.figure(GroupedNumberText(double(C) / 52.0, 2, d.locale));
    b.words(QStringLiteral(" years to cover each combination assuming no repeats"));
    return b.runs;
}

DescriptionRuns Bonus(const HoverData& d, int k, int n, const QString& x)
{
    // Bonus balls 1 and 2 use rows 13 and 14; any k other than 1 reads row 14.
    const size_t row = k == 1 ? 13 : 14;
    const int A = d.AppearanceCounts[row][size_t(n)];
    const int D = d.DrawsSinceLastSeen[row][size_t(n)];
    const QString heading = QStringLiteral("Bonus Ball %1 - Ball Number ").arg(k);
    Builder b;
    if (A == 0) {
        b.add(Style::LeadPlain, QStringLiteral(" ") + kBreak).add(Style::Heading, heading + x + kBreak);
        b.figure(x).words(QStringLiteral(" has never appeared as bonus ball %1 ").arg(k));
        return b.runs;
    }
    b.add(Style::LeadBold, QStringLiteral(" ") + kBreak).add(Style::Heading, heading + x + kBreak);
    b.words(QStringLiteral("Appeared as the bonus ball ")).figure(Num(A)).words(QStringLiteral(" times") + kBreak);
    b.words(QStringLiteral("Appears as the bonus ball on average every ")).figure(Average(d, A))
        .words(QStringLiteral(" draws ") + kBreak);
    b.words(QStringLiteral("Number ")).figure(x).words(QStringLiteral(" last appeared as the bonus ball "));
    // Draws since last seen count the latest draw as 0.
    if (D == 0)
        b.words(QStringLiteral("in the last draw") + kBreak);
    else
        b.figure(Num(D)).words(QStringLiteral(" draws ago") + kBreak);
    return b.runs;
}

DescriptionRuns AllNumbers(const HoverData& d, int n, const QString& x)
{
    const int T = d.AppearanceCounts[0][size_t(n)];
    const int D = d.DrawsSinceLastSeen[0][size_t(n)];
    // Text 149 of the language files supplies the verb in both branches.
    const QString has = HoverText(d, 149);
    Builder b;
    if (T == 0) {
        // The line break written before every description stays first.
        b.words(kBreak).figure(x).words(u' ' + has + u' ' + Num(T) + QStringLiteral(" times in ") + Num(d.DrawCount)
                                        + QStringLiteral(" draws.") + kBreak);
        return b.runs;
    }
    double S = 0;
    const NormalDistTable rows = PlacementRows(d);
    // S sums every placement field of row 1, whatever n is, and stays 0 when the table has no such
    // row.
    if (rows.size() > 1)
        for (const QString& field : rows[1].split(u'|'))
            S += Val(field);
    // Unlike the placement and bonus forms, every run after the break is plain Words, so no figure
    // is highlighted.
    b.words(kBreak);
    b.words(x + u' ' + has + u' ' + Num(T) + QStringLiteral(" times in ") + Num(d.DrawCount) + QStringLiteral(" draws.")
            + kBreak);
    b.words(QStringLiteral("Appears on average every ") + Average(d, T) + QStringLiteral(" draws ") + kBreak);
    b.words(QStringLiteral("Number ") + x + QStringLiteral(" last appeared as a main ball ") + Num(D)
            + QStringLiteral(" draws ago") + kBreak);
    b.words(QStringLiteral("In the ") + d.Region + u' ' + d.DrawName + QStringLiteral(" there are ")
            + GroupedNumberText(S, 0, d.locale) + QStringLiteral(" combinations that contain the number ") + x + kBreak);
    b.words(QStringLiteral("If ball ") + x + QStringLiteral(" were to appear once a week it would take ")
            + GroupedNumberText(S / 52.0, 2, d.locale)
            + QStringLiteral(" years to cover every combination assuming no repeats") + kBreak);
    return b.runs;
}

// Colour as the box reads it: R + 256 G + 65536 B.
QString Rgb(int r, int g, int b) { return QString::number(r + 256 * g + 65536 * b); }

} // namespace

DescriptionRuns BarDescription(const QString& tag, const QString& xLabel, const HoverData& d)
{
    // p becomes k for the first of [BarB1] .. [BarB7] that matches, and the !p test ends the loop
    // there.
    int p = 0;
    for (int k = 1; k <= 7 && !p; ++k)
        if (tag == QStringLiteral("[BarB%1]").arg(k))
            p = k;
    const int pool = d.Pool;
    if (p) {
        // HotSpotNumber bounds the label by the pool; a label it rejects yields no runs, and
        // Describe passes that on so the box is emptied.
        const auto n = HotSpotNumber(xLabel, pool);
        return n ? Position(d, p, *n, xLabel) : DescriptionRuns{};
    }
    if (tag == QLatin1String("[BarBB1]") || tag == QLatin1String("[BarBB2]")) {
        // Bonus numbers may run past the main pool.
        const auto n = HotSpotNumber(xLabel);
        return n ? Bonus(d, tag == QLatin1String("[BarBB1]") ? 1 : 2, *n, xLabel) : DescriptionRuns{};
    }
    if (tag == QLatin1String("[BarAll]")) {
        const auto n = HotSpotNumber(xLabel, pool);
        return n ? AllNumbers(d, *n, xLabel) : DescriptionRuns{};
    }
    // Any other tag gives no runs, which likewise empties the box.
    return {};
}

std::optional<DescriptionRuns> BarDescriber::Describe(const QString& title, const HoverData& d)
{
    const QStringList f = SplitHotSpotTitle(title);
    // With no x label there is nothing to describe, so the box keeps its content.
    if (f.size() < 2 || f[1].isEmpty())
        return std::nullopt;
    const QString key = f[0] + f[1];
    // Moves within the same bar repeat the title, and skipping them keeps the box from being
    // rebuilt on each move. The key is stored before building, so an empty description counts as
    // described too.
    if (key == LastHotSpot)
        return std::nullopt;
    LastHotSpot = key;
    return BarDescription(f[0], f[1], d);
}

void WriteDescription(QTextDocument* box, const DescriptionRuns& runs)
{
    if (!box)
        return;
    // The runs are the whole content, so the box is emptied first; each run is appended at its end
    // with indent 300 and size 0.
    ClearBox(box);
    for (const DescriptionRun& r : runs) {
        QString colour;
        int bold = 0;
        switch (r.style) {
        case Style::LeadPlain: colour = Rgb(100, 100, 200); break;
        case Style::LeadBold: colour = Rgb(100, 100, 200); bold = 1; break;
        case Style::Heading: colour = Rgb(50, 50, 200); bold = 1; break;
        case Style::Figure: colour = Rgb(0, 0, 180); bold = 1; break;
        case Style::Words: colour = Rgb(0, 0, 0); break;
        }
        AddText(box, GetTextLength(box), colour, bold, 300, r.text, 0, 0);
    }
}

QString DescriptionText(const DescriptionRuns& runs)
{
    QString out;
    // Only the text is concatenated and the style is dropped, so LeadPlain and LeadBold read
    // alike.
    for (const DescriptionRun& r : runs)
        out += r.text;
    return out;
}

} // namespace ixo
