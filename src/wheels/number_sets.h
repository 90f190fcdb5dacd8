#pragma once
// Number sets of the wheels window: hot, warm and cold pool lists, the
// catalogue of sets, applying a set to the number boxes, the placement-odds
// set and the colours of the boxes.
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "wheels/wheel_state.h"

namespace ixo {

// The average gap and the difference are read back from their text cut to four
// characters, but never shorter than their whole part: 8.3333 -> 8.33,
// 42.857 -> 42.8, 12345 -> 12345, -12.67 -> -12.
double CutClassFigure(double value);

struct PoolLists {
    QStringList LstLastOut;   // temperature order, each "n H" / "n W" / "n C"
    QList<int> List_Hot, List_Warm, List_Cold;
    QList<int> List_Hot5050, List_Cold5050;
    QList<int> List_Warm_Hot_H, List_Warm_Hot_W;
    QList<int> List_Cold_Warm_Warm, List_Cold_Warm_Cold;
};

// Classifies the numbers 1..pool (at most 99) from the counts of table 0.
PoolLists DoHotWarmColdLists(int pool, int drawCount, const int32_t* appearances, const int32_t* sinceLastSeen);

// One number box: text, class letter, back colour and weight.
struct NumberBox {
    QString text;
    QString tag;
    QRgb back = qRgb(255, 255, 255);
    bool bold = true;
};
using NumberBoxes = std::array<NumberBox, kNumberBoxCount>;

// Empties the text of every box (tags, colours kept).
void ClearTxtBx(NumberBoxes& boxes);

// Set categories of the filter box, in its (sorted) order.
QStringList FilterCategories();
inline const QString kDefaultCategory = QStringLiteral("Hot, Warm & Cold filters");
inline const QString kNormalDistCategory = QStringLiteral("Best to play based on Normal Distribution of entire draw");

// Entries of a category (empty list for a text that names none; the normal-
// distribution entries only for a game pick of 3 to 7). Null for an unknown text.
bool CategoryEntries(const QString& category, int gamePick, int gamePool, int wheelPick, QStringList* out);
// Strategy code of a set entry; 0 when it names none.
int StrategyCode(const QString& entry);

// What a set needs besides the boxes.
struct NumberSetInputs {
    int gamePick = 0;
    int gamePool = 0;
    int wheelPool = 0;
    const PoolLists* lists = nullptr;
    const int32_t* sinceLastSeen = nullptr;   // table 0, indexed by number
};

// Applies the set of `code` to the boxes. Returns false when the set was the one
// applied last under the same wheel title (nothing changes). *showTickets is set
// for the sets that leave the boxes for the player's own numbers.
bool MostCommonLocal(int code, const QString& wheelTitle, NumberBoxes& boxes, const NumberSetInputs& in,
                     bool* showTickets = nullptr);

// Producers (each empties the boxes first, then fills boxes 0, 1, ... in turn).
void MixWheel3(NumberBoxes& boxes, int pool, const QList<int>& l1, QChar c1, const QList<int>& l2, QChar c2,
               const QList<int>& l3, QChar c3);
void MixWheel2(NumberBoxes& boxes, int pool, const QList<int>& l1, QChar c1, const QList<int>& l2, QChar c2);
void SplitWheel(NumberBoxes& boxes, int pool, int wheelPool, const QList<int>& l1, QChar c1, const QList<int>& l2,
                QChar c2);

// The placement-odds set: numbers 1..pool ranked per position and dealt row by
// row from rank target + 1; every box 0..pool-1 ends with a number once, tag "X".
void DoNormDistAllPlays(int target, NumberBoxes& boxes, int gamePick, int gamePool);

// Wheel boxes 0..wheelPool-1 whose text is blank.
int BlankBoxCount(const NumberBoxes& boxes, int wheelPool);
// The notice for blank boxes (empty list when b is 0).
QList<WheelRun> BlankBoxNoticeRuns(int blankCount);

// Colours: boxes 0..wheelPool-1 bold black on the colour of their class letter
// ("X" a shade by position), white without a class.
QRgb ClassColour(const QString& tag, int index, int wheelPool, bool* hasClass = nullptr);
void ChangeColors(NumberBoxes& boxes, int wheelPool);

// The window's caption after a category choice: "Wheels - 6-49".
QString WheelsCaption(int gamePick, int gamePool);

} // namespace ixo
