#pragma once
// Check for wins of the wheels window: every generated ticket against the
// numbers the player pastes or types, as a formatted report.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

class QTextDocument;

#include "wheels/wheel_state.h"

namespace ixo {

inline constexpr int kMaxWinCheckNumbers = 20;

// The typed answer cleaned to numbers and single blanks, trimmed.
QString CleanWheelWinEntry(const QString& typed);

// The entered numbers in entry order: pieces that are whole numbers of at most
// five digits, the first 20 of them; other pieces are skipped.
QList<int> WheelWinEntryNumbers(const QString& cleaned);

struct WheelWinReport {
    QList<WheelRun> runs;            // written after the header picture
    // Runs [first, end) that form one table of tab columns: the ticket lines,
    // then the tally lines.
    QList<std::pair<int, int>> tables;
    std::array<int, 8> WinCheckTally{};   // tickets with 0..7 hits
    int tickets = 0;
};

// The report for the ticket rows (cells "05 "); each ticket is read over its own
// length, at most 7 positions.
WheelWinReport MakeWheelWinReport(const QList<QStringList>& tickets, const QString& cleaned,
                                  const QString& drawName, const QString& wheelTitle,
                                  const QString& generatedBy, const QDateTime& when);

// Appends the report's runs to the box, the columns of each table lined up.
void WriteWheelWinReport(QTextDocument* box, const WheelWinReport& report);

// Prompt of the first input box, for the pick shown in the pick box.
QString WheelWinPrompt(const QString& pickText);

} // namespace ixo
