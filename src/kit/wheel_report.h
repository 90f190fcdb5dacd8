#pragma once
// Wheel report writer (logic): the report of the wheel in use, in text or ball style.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

class QTextDocument;

namespace ixo {

class ImageList;

// What the wheel report reads of the wheels window's state.
struct WheelReportData {
    QString Wheel_Name;
    QString Wheel_Type;          // "a" to "d", any case
    int Wheel_Pick = 0;          // 3 to 7
    int Wheel_Pool = 0;
    int Wheel_Match = 0;
    int64_t Wheel_Combos = 0;
    int Wheel_tickets = 0;
    int64_t WheelCovered[5] = {0, 0, 0, 0, 0};   // 3- to 7-number combinations covered
    int64_t WheelWaysToWin = 0;
    QStringList WheelNumbers;    // the player's numbers as typed, entry 0 first
    QStringList LstSorted;       // ticket lines: TAB "03 " TAB "07 " ...
    bool ballStyle = false;      // WheelReportStyle == -1
    QDateTime when;              // shown on the Date line (now when invalid)
};

// Entries 0..Wheel_Pool-1 of numbers, each with a blank before and after.
QString JoinWheelNumbers(const QStringList& numbers, int wheelPool);

// Writes the whole wheel report into box (clears it first, header picture from
// headerImages picture 1, balls from balls picture n for number n).
void WriteWheelReport(QTextDocument* box, const WheelReportData& wheel,
                      const ImageList& headerImages, const ImageList& balls);

} // namespace ixo
