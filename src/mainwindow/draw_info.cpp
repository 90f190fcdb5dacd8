/*
 * Builds the draw information report as a list of coloured bold text runs. It starts with the game
 * and the selected draw, then gives the draw's rank among all combinations and one odds line per
 * prize level, ending with the overall odds. CurrentDrawInfoGame gathers the game's settings from
 * the global game state. DrawInfoRuns relies on the odds routines adding into the shared
 * OverallOddsSum, which it resets first. Once the window has written the runs into a document,
 * AlignDrawInfoLabels lines up their tab columns.
 */
#include "mainwindow/draw_info.h"

#include "core/date_choice.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/game_catalogue.h"
#include "core/number_text.h"
#include "core/prize_odds.h"
#include "core/tab_columns.h"
#include "core/text_routines.h"
#include "mainwindow/draw_dates.h"

namespace ixo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every run of the report is bold with the same indent of 300, and only its colour varies.
TextRun Bold(const QString& text, int r, int g, int b)
{
    TextRun run;
    run.text = text;
    run.red = r;
    run.green = g;
    run.blue = b;
    run.bold = 1;
    run.indent = 300;
    return run;
}

// A prize flag counts only when it is exactly "C", with case counted.
bool IsPrize(const QString& flag)
{
    return flag == QLatin1String("C");
}

int16_t PoolNumber(const QString& text)
{
    const double v = Val(text);
    // Negative text and NaN (which fails v >= 0) become 0, as does anything above the int16 range.
    // Fractions are cut off by the cast.
    if (!(v >= 0) || v > 32767)
        return 0;
    return static_cast<int16_t>(v);
}

} // namespace

DrawInfoGame CurrentDrawInfoGame()
{
    DrawInfoGame g;
    g.pick = CurrentGame.Pick;
    g.pool = CurrentGame.Pool;
    g.bb1 = CurrentGame.BB1;
    g.bb2 = CurrentGame.BB2;
    g.drawId = CurrentGame.DrawID;
    g.drawName = CurrentGame.DrawName;
    g.region = CurrentGame.Region;
    g.dateFormat = CurrentGame.DateFormat;
    g.shownDateFormat = DateFormatChoice();
    const GameRecordBuffer& rec = CurrentGameRecord;
    g.bb1Name = rec.BB1Name;
    g.bb2Name = rec.BB2Name;
    g.bb1PoolText = rec.BB1PoolText;
    g.bb2PoolText = rec.BB2PoolText;
    g.separatePool = rec.SeparatePool;
    g.prizeMB = rec.PrizeMB;
    g.prizeBB1 = rec.PrizeBB1;
    g.prizeBB2 = rec.PrizeBB2;
    return g;
}

QString LongDrawDate(const QString& drawDate, const QString& dateFormat, const QLocale& locale,
                     const QString& shownFormat)
{
    // A date that cannot be read in the game's order is returned as written.
    const QDate d = ReadDrawDate(drawDate, dateFormat);
    if (!d.isValid())
        return drawDate;
    const QString shown = DateOrderOf(shownFormat);
    if (shown.isEmpty())
        return locale.toString(d, QLocale::LongFormat);
    // A month-first order gives a weekday, month, day and year pattern. Any other known order puts
    // the day before the month.
    return locale.toString(d, shown == QLatin1String("MM/DD/YY") ? QStringLiteral("dddd, MMMM d, yyyy")
                                                                 : QStringLiteral("dddd, d MMMM yyyy"));
}

QList<TextRun> DrawInfoRuns(const DrawInfoGame& game, const SelectedDrawRecord& draw,
                            const QLocale& locale)
{
    // Must come first: the odds calls below add each level into OverallOddsSum, which the closing
    // line divides into.
    ResetOverallOddsSum();
    const int p = game.pick;
    const int n = game.pool;
    QList<TextRun> runs;
    const QString dashes = QString(83, QLatin1Char('-'));

    runs << Bold(kCrLf, 0, 0, 0);
    runs << Bold(QStringLiteral("Draw Name:    \t"), 0, 0, 200);
    runs << Bold(game.region + QLatin1Char(' ') + game.drawName + kCrLf, 0, 0, 0);
    runs << Bold(QStringLiteral("Draw ID:      \t"), 0, 0, 200);
    runs << Bold(game.drawId + kCrLf, 0, 0, 0);
    runs << Bold(QStringLiteral("Draw Type:    \t"), 0, 0, 200);
    runs << Bold(QStringLiteral("Pick %1 from %2").arg(p).arg(n) + kCrLf, 0, 0, 0);
    runs << Bold(dashes + kCrLf, 200, 0, 0);
    runs << Bold(QStringLiteral("Draw Number:  \t"), 0, 0, 200);
    runs << Bold(QString::number(draw.SelectedDrawIndex) + kCrLf, 0, 0, 0);
    runs << Bold(QStringLiteral("Draw Date:    \t"), 0, 0, 200);
    runs << Bold(LongDrawDate(draw.DrawDate, game.dateFormat, locale, game.shownDateFormat) + kCrLf, 0, 0, 0);
    runs << Bold(QStringLiteral("Winning Numbers: \t"), 0, 0, 200);
    QString numbers;
    // Only picks 3 to 12 list winning numbers. Otherwise an empty run stands in the line and
    // numbers stays empty for the rank below.
    if (p >= 3 && p <= 12) {
        QStringList values;
        for (int k = 1; k <= p; ++k)
            values << GeneralNumberText(draw.BallValue[k], locale);
        numbers = values.join(QLatin1Char(' '));
        runs << Bold(numbers + kCrLf, 0, 0, 0);
    } else {
        runs << Bold(QString(), 0, 0, 0);
    }
    // A second bonus ball is shown only together with the first. With bb1 at 0, no bonus line is
    // written.
    if (game.bb1 == 1 && game.bb2 == 1) {
        runs << Bold(QStringLiteral("Bonus Balls: \t"), 0, 0, 200);
        runs << Bold(GeneralNumberText(draw.BonusValue[1], locale) + QLatin1Char(' ')
                         + GeneralNumberText(draw.BonusValue[2], locale) + kCrLf,
                     0, 0, 0);
    }
    if (game.bb1 == 1 && game.bb2 == 0) {
        runs << Bold(QStringLiteral("Bonus Ball: \t"), 0, 0, 200);
        runs << Bold(GeneralNumberText(draw.BonusValue[1], locale) + kCrLf, 0, 0, 0);
    }
    runs << Bold(QStringLiteral("Draw Line: \t"), 0, 0, 200);
    {
        QString list = numbers;
        // RankCombination takes the numbers comma-separated, so for example "3 7 12" is passed as
        // "3,7,12".
        list.replace(QLatin1Char(' '), QLatin1Char(','));
        list = list.trimmed();
        double rank = 0;
        // The rank stays 0 when the pick and pool cannot form combinations or the numbers cannot
        // be ranked.
        if (p >= 1 && n >= p) {
            const std::optional<Decimal28> r = RankCombination(n, p, list);
            if (r)
                rank = double(*r);
        }
        const double total = Val(CombinationCount(n, p));
        runs << Bold(GroupedNumberText(rank, 0, locale) + QStringLiteral(" of ")
                         + GroupedNumberText(total, 0, locale) + kCrLf,
                     0, 0, 0);
    }
    runs << Bold(dashes + kCrLf, 200, 0, 100);

    const bool twoNames = !game.bb1Name.isEmpty() && !game.bb2Name.isEmpty();
    const bool separate = game.separatePool == QLatin1String("1");
    // A name of one character or none falls back to a default label. Longer names are cut by
    // CutAtWordEnd at 8.
    const QString n1 = game.bb1Name.size() > 1 ? CutAtWordEnd(game.bb1Name, 8) : QStringLiteral("BB");
    const QString n2 = game.bb2Name.size() > 1 ? CutAtWordEnd(game.bb2Name, 8) : QStringLiteral("BB 2");
    const int16_t b1 = PoolNumber(game.bb1PoolText);
    const int16_t b2 = PoolNumber(game.bb2PoolText);
    const int16_t P = static_cast<int16_t>(p);
    const int16_t N = static_cast<int16_t>(n);

    auto oddsRun = [&](const QString& odds) { runs << Bold(QStringLiteral("1 in ") + odds + kCrLf, 0, 0, 0); };
    // Separate-pool odds need a bonus pool that can hold the balls drawn from it.
    auto bonusOdds1 = [&](int16_t m, int16_t hit) -> QString {
        // With no usable bonus pool, the level shows the not-available text and no odds are
        // computed.
        if (b1 < 1)
            return kOddsNotAvailable;
        const double v = BonusOdds1(P, N, m, hit, b1, 2);
        if (!IsOddsAvailable(v))
            return kOddsNotAvailable;
        return GeneralNumberText(v, locale);
    };
    auto bonusOdds = [&](int16_t m, int16_t h1, int16_t h2) -> QString {
        // Two bonus balls need a pool of at least two.
        if (b1 < 2)
            return kOddsNotAvailable;
        return BonusOdds(P, N, m, h1, h2, b1, b2, 2);
    };

    // Levels run from all p matched down to 0. Checking p <= 12 keeps k inside the 13-entry prize
    // arrays, so a larger pick writes no levels.
    for (int i = 0; i <= p && p <= 12; ++i) {
        const int k = p - i;
        const int16_t m = static_cast<int16_t>(k);
        const bool mb = IsPrize(game.prizeMB[k]);
        const bool x1 = IsPrize(game.prizeBB1[k]);
        const bool x2 = IsPrize(game.prizeBB2[k]);
        const QString level = QStringLiteral("%1 of %2").arg(k).arg(p);
        const QString plain = level + QStringLiteral("\t \t");
        const QString bonus = level + QStringLiteral(" + ") + n1 + QStringLiteral("     \t");
        // Only four prize combinations write lines: main only, first bonus only, main with first
        // bonus, and main with both. Any other mix writes nothing for that level.
        if (mb && !x1 && !x2) {
            runs << Bold(plain, 0, 0, 0);
            oddsRun(twoNames ? MatchOddsBonus(P, N, m, -1) : MatchOddsText(P, N, m));
        } else if (!mb && x1 && !x2) {
            if (separate) {
                runs << Bold(bonus, 0, 0, 0);
                oddsRun(bonusOdds1(m, -1));
            } else {
                // A first-bonus-only prize on a shared pool has its label drawn in dark blue,
                // where every other level label is black.
                runs << Bold(bonus, 0, 0, 100);
                oddsRun(twoNames ? MatchOddsBonus(P, N, m, 0) : MatchOdds(P, N, m, 0));
            }
        } else if (mb && x1 && !x2) {
            if (separate) {
                runs << Bold(bonus, 0, 0, 0);
                oddsRun(bonusOdds1(m, -1));
                runs << Bold(plain, 0, 0, 0);
                oddsRun(bonusOdds1(m, 0));
            } else {
                runs << Bold(bonus, 0, 0, 0);
                oddsRun(twoNames ? MatchOddsBonus(P, N, m, 0) : MatchOdds(P, N, m, 0));
                runs << Bold(plain, 0, 0, 0);
                oddsRun(twoNames ? MatchOddsBonus(P, N, m, -1) : MatchOdds(P, N, m, -1));
            }
        } else if (mb && x1 && x2) {
            runs << Bold(level + QStringLiteral(" + 2 ") + n1 + QLatin1Char('\t'), 0, 0, 0);
            oddsRun(bonusOdds(m, -1, -1));
            runs << Bold(level + QStringLiteral(" + 1 ") + n2 + QLatin1Char('\t'), 0, 0, 0);
            oddsRun(bonusOdds(m, -1, 0));
            runs << Bold(plain, 0, 0, 0);
            oddsRun(bonusOdds(m, 0, 0));
        }
    }

    runs << Bold(QStringLiteral("Overall odds   \t"), 0, 0, 0);
    // The figure is the reciprocal of the summed probabilities: for example a sum of 0.02 shows as
    // 1 in 50.
    if (OverallOddsSum > 0 && std::isfinite(OverallOddsSum))
        runs << Bold(QStringLiteral("1 in ") + GroupedNumberText(1.0 / OverallOddsSum, 6, locale) + kCrLf, 255, 50, 50);
    else  // no level's odds were summed: no figure
        runs << Bold(kCrLf, 255, 50, 50);
    runs << Bold(dashes + kCrLf, 200, 0, 100);
    return runs;
}

void AlignDrawInfoLabels(QTextDocument* box)
{
    if (!box)
        return;
    // Only the first block starting "Draw Line:" is used. Without one, nothing is aligned.
    for (QTextBlock b = box->begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(QStringLiteral("Draw Line:"))) {
            // Blocks 0 to the Draw Line block share one value column.
            AlignTabColumns(box, 0, b.blockNumber());
            // The odds below: a plain label steps over a blank cell to the same column.
            AlignTabColumns(box, b.blockNumber() + 1, box->blockCount() - 1, kTabColumnGapTwips, true);
            return;
        }
    }
}

} // namespace ixo
