#pragma once
// Odds calculator: the odds of every prize level of a freely chosen game with
// no, one or two bonus balls, written as a text table.
#include <QString>
#include <QStringList>
#include <optional>

class QTextDocument;

namespace ixo {

// The calculator's choices as its controls hold them.
struct CalculatorChoice {
    QString pool = QStringLiteral("49");
    QString pick = QStringLiteral("6");
    QString bonusCount = QStringLiteral("0");
    QString bb1Pool = QStringLiteral("0");
    QString bb2Pool = QStringLiteral("0");
    bool separate1 = false;   // bonus 1 from a pool of its own
    bool separate2 = false;   // bonus 2 from a pool apart from bonus 1
    bool round = true;        // whole numbers; else ten decimals
};

inline constexpr int kCalculatorMinPool = 3;
inline constexpr int kCalculatorMaxPool = 170;

// Pool text as a whole number 3..170; nullopt for anything else.
std::optional<int> ReadCalculatorPool(const QString& text);

// The pick list for a pool ("1" to min(Pool, 10)) and the pick it preselects
// ("6" for ten items, else Pool - 1).
QStringList CalculatorPickList(int pool);
QString CalculatorDefaultPick(int pool);

// Bonus pools the bonus-ball count presets: "1" gives Pool - Pick and "N/A",
// "2" gives Pool - Pick and one less, anything else "0" and "0".
void PresetBonusPools(CalculatorChoice& choice);

// Whether the choices can be computed: every number used is a whole number in
// range (pool 3..170, pick 1..170, a used bonus pool 1..170, two bonus balls of
// one pool at least 2) and the bonus count is "0", "1" or "2".
bool CalculatorChoiceUsable(const CalculatorChoice& choice);
// Why the choices cannot be computed ("" when they can).
QString CalculatorChoiceProblem(const CalculatorChoice& choice);

// Empties the box and writes the table of the choices; when they are not
// usable, writes why instead and returns false.
bool WriteOddsTable(QTextDocument* box, const CalculatorChoice& choice);

// The stored "Round Results" choice (settings section Settings, key Calculator).
bool LoadCalculatorRound();
void SaveCalculatorRound(bool round);

} // namespace ixo
