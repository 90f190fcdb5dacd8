#pragma once
// The player's numbers as tickets are made from them: the boxes a game refuses,
// what a set of tickets was made from, and the notices that stand in the
// coverage panel when the ticket list is empty.
#include <QList>
#include <QString>
#include <QStringList>

#include "wheels/wheel_state.h"

namespace ixo {

// The number a box holds: 0 for a blank box, -1 for text that is no whole
// number, the number otherwise ("07" -> 7).
int BoxNumber(const QString& text);

// A box the game refuses: not blank and not a number from 1 to pool.
bool BoxRefused(const QString& text, int pool);

// Entry of one box refused (box counted from 1).
QString RefusedEntryMessage(int box, const QString& text, int pool);

// Boxes 0..count-1 that tickets cannot be made of, named in the message: those
// the game refuses and those repeating a number of another box; "" when none.
QString RefusedBoxesMessage(const QStringList& boxTexts, int count, int pool);

// What tickets are made of: wheel title, variant entry and the numbers of
// boxes 0..count-1 (so "5" and "05" are the same number).
QString TicketSource(const QString& wheelTitle, const QString& variant, const QStringList& boxTexts, int count);

// Why the ticket list is empty.
enum class TicketsCleared { NoWheel, BoxesChanged, BlankBoxes, RefusedBoxes, NoWheelFile };

// The panel runs for an empty ticket list: the reason, then the line that asks
// for Generate. `detail` is the refusal text, the count of blank boxes or the
// notice of the missing wheel file (then nothing asks for Generate).
QList<WheelRun> TicketsClearedRuns(TicketsCleared why, const QString& detail = QString());

// The wheel list's word when the pick has no wheel file.
QString MissingWheelFileNotice(int pick);

// The most numbers the check for wins asks for, and its first answer: the
// stored entry cut to that many numbers, or 1 .. count when none is stored.
QString WheelWinPrefill(const QString& stored, int count);

} // namespace ixo
