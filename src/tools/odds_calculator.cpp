/*
 * Computes the odds of every prize level of a lottery game with up to two bonus balls and writes
 * them as a rich-text table. ReadGame turns the calculator's control texts into a checked Game or
 * a reason, and WriteOddsTable picks one of five layouts from the bonus count and the two
 * "separate pool" flags. Each level's chance is the main-pool match chance from MainChance,
 * multiplied in BonusSection by a bonus-ball chance that depends on the layout. The rounding
 * choice is kept in the platform settings apart from the table.
 */
#include "tools/odds_calculator.h"

#include "core/combinatorics.h"
#include "core/core_state.h"
#include "core/number_text.h"
#include "core/prize_odds.h"
#include "core/rich_text.h"
#include "platform/settings_store.h"

#include <QTextDocument>
#include <cmath>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kBlack = QStringLiteral("0");
const QString kBlue = QString::number(200 * 65536);          // RGB(0, 0, 200)
const QString kRule = QString::number(200 + 100 * 65536);    // RGB(200, 0, 100)

// The text is read as a number first, so "6.0" is accepted as 6 while "6.5", "" and values outside
// lo..hi give nullopt.
std::optional<int> WholeIn(const QString& text, int lo, int hi)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v != std::floor(v) || v < lo || v > hi)
        return std::nullopt;
    return int(v);
}

// C(n, k) in Double; 0 when it chooses more than it has.
double Choose(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0.0;
    // The count is converted to a double through Val.
    return Val(CombinationCount(n, k));
}

double MainChance(int pick, int pool, int matched)
{
    const double all = Choose(pool, pick);
    // Ways to match exactly `matched` of the picks times ways to miss with the rest, over all
    // tickets: pool 49, pick 6, matched 6 gives 1 / 13983816. When pick exceeds pool, or too few
    // non-winning numbers remain, the chance is 0.
    return all > 0 ? Choose(pick, matched) * Choose(pool - pick, pick - matched) / all : 0.0;
}

// "1 in N" text for a chance; "n/a" when the level cannot happen.
QString OddsText(double chance, int decimals)
{
    // Zero, negative and non-finite chances all give the not-available text.
    if (!(std::isfinite(chance) && chance > 0.0))
        return kOddsNotAvailable;
    // A chance of 0.1 gives 10, written with the requested decimals.
    return GroupedNumberText(1.0 / chance, decimals);
}

// bb1 and bb2 stay 0 when their pools are not read.
struct Game {
    int pool = 0;
    int pick = 0;
    int bonus = 0;
    int bb1 = 0;
    int bb2 = 0;
    int decimals = 0;
};

void Put(QTextDocument* box, const QString& colour, bool bold, int indent, const QString& text, int size = 0)
{
    AddText(box, GetTextLength(box), colour, bold ? -1 : 0, indent, text, size);
}

void Rule(QTextDocument* box)
{
    Put(box, kRule, true, 100, QString(151, QLatin1Char('-')) + CRLF);
}

void Heading(QTextDocument* box, const QString& text)
{
    Put(box, kBlue, true, 200, CRLF + text + CRLF);
}

// poolLines 0, 1 or 2 chooses how many bonus pool lines follow the draw line; the pool texts are
// shown as typed.
void Settings(QTextDocument* box, const Game& g, const CalculatorChoice& c, int poolLines)
{
    Put(box, kBlack, true, 200, QStringLiteral("Draw Settings:    \t\t"));
    Put(box, kBlue, true, 200, QStringLiteral("Pick %1 from %2").arg(g.pick).arg(g.pool) + CRLF);
    if (poolLines >= 1) {
        Put(box, kBlack, true, 200, QStringLiteral("Bonus Ball 1 Pool: \t\t"));
        Put(box, kBlue, true, 200, QStringLiteral("Pool ") + c.bb1Pool + CRLF);
    }
    if (poolLines >= 2) {
        Put(box, kBlack, true, 200, QStringLiteral("Bonus Ball 2 Pool: \t\t"));
        Put(box, kBlue, true, 200, QStringLiteral("Pool ") + c.bb2Pool + CRLF);
    }
    Rule(box);
}

// One section of "Match M of Pool = N to 1" lines, the bonus chance given per level.
void BonusSection(QTextDocument* box, const Game& g, const QString& heading, const QString& equals, double bonusChance)
{
    Heading(box, heading);
    // Levels run from a full match down to none.
    for (int m = g.pick; m >= 0; --m) {
        const QString figure = OddsText(MainChance(g.pick, g.pool, m) * bonusChance, g.decimals);
        Put(box, kBlack, false, 200,
            QStringLiteral("    Match %1 of %2").arg(m).arg(g.pool) + equals + figure + QStringLiteral(" to 1") + CRLF);
    }
}

// The game the choices describe; nullopt, with the reason in *why, when they describe none.
std::optional<Game> ReadGame(const CalculatorChoice& c, QString* why = nullptr)
{
    auto refuse = [why](const QString& reason) -> std::optional<Game> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    auto range = [](const char* what, int lo) {
        return QStringLiteral("The %1 must be a whole number from %2 to %3.")
            .arg(QLatin1String(what)).arg(lo).arg(kCalculatorMaxPool);
    };
    Game g;
    // The checks run in this order and the first failure is the one reported.
    const auto pool = ReadCalculatorPool(c.pool);
    if (!pool)
        return refuse(range("pool", kCalculatorMinPool));
    const auto pick = WholeIn(c.pick, 1, kCalculatorMaxPool);
    if (!pick)
        return refuse(range("pick", 1));
    g.pool = *pool;
    g.pick = *pick;
    // Rounding shows whole numbers; otherwise ten decimals.
    g.decimals = c.round ? 0 : 10;
    if (c.bonusCount == QLatin1String("0"))
        g.bonus = 0;
    else if (c.bonusCount == QLatin1String("1"))
        g.bonus = 1;
    else if (c.bonusCount == QLatin1String("2"))
        g.bonus = 2;
    else
        return refuse(QStringLiteral("The number of bonus balls must be 0, 1 or 2."));
    // Bonus pools are read only when bonus 1 has its own pool; bonus 2's pool only when it also
    // has its own, so other combinations ignore their pool texts.
    if (g.bonus >= 1 && c.separate1) {
        // Two balls drawn together from one pool need at least two numbers in it.
        const int least = (g.bonus == 2 && !c.separate2) ? 2 : 1;
        const auto bb1 = WholeIn(c.bb1Pool, least, kCalculatorMaxPool);
        if (!bb1)
            return refuse(range("BB1 pool", least));
        g.bb1 = *bb1;
        if (g.bonus == 2 && c.separate2) {
            const auto bb2 = WholeIn(c.bb2Pool, 1, kCalculatorMaxPool);
            if (!bb2)
                return refuse(range("BB2 pool", 1));
            g.bb2 = *bb2;
        }
    }
    return g;
}

} // namespace

std::optional<int> ReadCalculatorPool(const QString& text)
{
    return WholeIn(text, kCalculatorMinPool, kCalculatorMaxPool);
}

QStringList CalculatorPickList(int pool)
{
    QStringList items;
    // Example: pool 5 gives "1" to "5"; any pool of 10 or more gives "1" to "10".
    for (int i = 1; i <= std::min(pool, 10); ++i)
        items << QString::number(i);
    return items;
}

QString CalculatorDefaultPick(int pool)
{
    const int k = std::min(pool, 10);
    // Pool 5 gives "4"; a pool of 10 or more gives "6".
    return k == 10 ? QStringLiteral("6") : QString::number(k - 1);
}

void PresetBonusPools(CalculatorChoice& c)
{
    // Example: pool "49" and pick "6" give 43, so one bonus ball gives "43" and "N/A", two give
    // "43" and "42".
    const double rest = std::nearbyint(Val(c.pool)) - std::nearbyint(Val(c.pick));
    if (c.bonusCount == QLatin1String("1")) {
        c.bb1Pool = GeneralNumberText(rest);
        c.bb2Pool = QStringLiteral("N/A");
    } else if (c.bonusCount == QLatin1String("2")) {
        c.bb1Pool = GeneralNumberText(rest);
        c.bb2Pool = GeneralNumberText(rest - 1);
    } else {
        c.bb1Pool = QStringLiteral("0");
        c.bb2Pool = QStringLiteral("0");
    }
}

bool CalculatorChoiceUsable(const CalculatorChoice& choice)
{
    return ReadGame(choice).has_value();
}

QString CalculatorChoiceProblem(const CalculatorChoice& choice)
{
    QString why;
    ReadGame(choice, &why);
    return why;
}

bool WriteOddsTable(QTextDocument* box, const CalculatorChoice& c)
{
    QString why;
    const auto game = ReadGame(c, &why);
    // The box is emptied before either outcome, so an old table never stays beside new choices.
    ClearBox(box);
    if (!game) {
        // No table beside choices it does not belong to.
        Put(box, kBlack, false, 200, CRLF, 8);
        Put(box, kRule, true, 200, QStringLiteral("This entry cannot be used: "), 8);
        Put(box, kBlack, false, 200, why + CRLF, 8);
        return false;
    }
    const Game& g = *game;

    if (g.bonus == 0) {
        Settings(box, g, c, 0);
        Heading(box, QStringLiteral("Main Pool Odds "));
        for (int m = g.pick; m >= 0; --m) {
            Put(box, kBlack, false, 200, QStringLiteral("Match %1 of %2 From %3 : ").arg(m).arg(g.pick).arg(g.pool), 8);
            // Pool and pick are at most 170, so the int16_t conversions keep their values.
            Put(box, kBlack, false, 200, HitProbability(int16_t(g.pick), int16_t(g.pool), int16_t(m), int16_t(g.decimals)) + CRLF, 8);
        }
        Rule(box);
        return true;
    }

    const QString eq = QStringLiteral(" = ");
    if (!c.separate1) {
        // Bonus balls drawn from the main pool: the main-pool odds alone.
        Settings(box, g, c, 0);
        BonusSection(box, g, QStringLiteral("Main Pool Odds "), eq, 1.0);
    } else if (g.bonus == 1) {
        const double b = g.bb1;
        Settings(box, g, c, 1);
        // Each main level splits into missing the bonus, (b - 1) / b, and hitting it, 1 / b; with
        // b = 10 that is 0.9 and 0.1.
        BonusSection(box, g, QStringLiteral("Main Pool Odds "), eq, (b - 1) / b);
        BonusSection(box, g, QStringLiteral("Main Pool Plus Hit 1 Bonus Drawn From Pool of %1").arg(g.bb1),
                     QStringLiteral(" + BB = "), 1 / b);
    } else if (!c.separate2) {
        // Both bonus balls drawn together from the first bonus pool, two bonus numbers on the ticket.
        const int b = g.bb1;
        // With b = 10 there are 45 bonus pairs: 28 miss both ticket numbers, 2 × 8 = 16 hit one
        // and 1 hits both, summing to 45.
        const double all = Choose(b, 2);
        Settings(box, g, c, 2);
        BonusSection(box, g, QStringLiteral("Main Pool Odds "), eq, Choose(b - 2, 2) / all);
        BonusSection(box, g, QStringLiteral("Main Pool Plus Hit 1 Bonus of 2 Drawn From Pool of %1").arg(b), eq,
                     Choose(2, 1) * Choose(b - 2, 1) / all);
        BonusSection(box, g, QStringLiteral("Main Pool Plus Hit 2 Bonus of 2 Drawn From Pool of %1").arg(b), eq,
                     1 / all);
    } else {
        // Each bonus ball from its own pool, one bonus number on the ticket for each.
        const double h1 = 1.0 / g.bb1;
        const double h2 = 1.0 / g.bb2;
        const QString pools = QStringLiteral("%1 and %2").arg(g.bb1).arg(g.bb2);
        Settings(box, g, c, 2);
        BonusSection(box, g, QStringLiteral("Main Pool Odds "), eq, (1 - h1) * (1 - h2));
        BonusSection(box, g, QStringLiteral("Main Pool Plus Hit 1 Bonus of 2 Drawn From Pools of ") + pools, eq,
                     h1 * (1 - h2) + (1 - h1) * h2);
        BonusSection(box, g, QStringLiteral("Main Pool Plus Hit 2 Bonus of 2 Drawn From Pools of ") + pools, eq,
                     h1 * h2);
    }
    Rule(box);
    return true;
}

bool LoadCalculatorRound()
{
    // A missing setting defaults to "1", and every stored value except "0" after trimming means
    // rounding on.
    return platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("Calculator"),
                                QStringLiteral("1")).trimmed() != QLatin1String("0");
}

void SaveCalculatorRound(bool round)
{
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("Calculator"),
                          round ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace ixo
