#pragma once
// Tickets of a wheel: generation from stored ranks and the player's numbers,
// the sorts of the number boxes and of the ticket cells, and the report lines.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/wheel_rules.h"

namespace ixo {

struct TicketGeneration {
    // One row per ticket of at least two numbers: cells "07 " in position order
    // (an empty box between two numbers leaves an empty cell).
    QList<QStringList> rows;
    // One line per stored rank: the numbers two-digit, ascending, single blanks,
    // then one blank ("03 07 12 "); a ticket without numbers gives " ".
    QStringList lines;
    // Some ticket holds fewer numbers than the wheel's pick (empty boxes); not
    // set while every box of the wheel is empty.
    bool shortTicket = false;
};

inline const QString kShortTicketMessage =
    QStringLiteral("There are not enough numbers in the selected pool to populate the full wheel");

// Makes the tickets of one variant value ("1|20|5"): each rank is unranked over
// positions 1..wheelPool (BinomialTable is filled for the wheel meanwhile and
// then holds the caller's table again) and position p
// takes boxes[p - 1]. Ranks below 1, above C(wheelPool, wheelPick) or not numbers
// give empty tickets. No more than mostTickets tickets are made (an empty one
// after a final "|" aside); the ranks past them are not read.
TicketGeneration GenerateTickets(const QString& variantValue, int wheelPool, int wheelPick,
                                 const QStringList& boxes, int mostTickets = kMostWheelTickets);

// The ticket text as the coverage reads it: every line followed by CR LF.
QString TicketText(const QStringList& lines);

// Sorted number boxes: positive numbers in ascending or descending order, plain
// decimal; empty or non-number boxes stay empty and come last in both orders.
QStringList SortBoxTexts(const QStringList& texts, bool ascending);

// The first `count` cells (at most 7) of a ticket row in ascending order, each
// written "05 "; cells without a number stay empty and come last.
QStringList SortTicketCells(const QStringList& cells, int count);

// The line a ticket row hands to the wheel report: tab, cell 0, tab, cell 1,
// then tab and cell k for k = 2..6 while k < wheelPick.
QString WheelReportLine(const QStringList& cells, int wheelPick);

} // namespace ixo
