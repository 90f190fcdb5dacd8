#pragma once
// Check for wins: typed numbers against every draw line of the active draw file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "mainwindow/text_run.h"

namespace ixo {

struct WinCheckGame {
    int pick = 0;
    int pool = 0;
    int bb1 = 0;
    int bb2 = 0;
    QString region;
    QString drawName;
};

struct WinCheckResult {
    std::array<int, 21> hits{};      // [n] draws with exactly n main hits (1..20)
    int bonus1 = 0;                  // draws whose bonus ball 1 is one of the numbers
    int bonus2 = 0;
    std::array<QString, 7> hitLists; // [2..6]: tab, draw line, CR LF per listed draw
    int linesScanned = 0;            // draw lines looked at
};

// The typed answer cleaned to numbers and single blanks, trimmed.
QString CleanWinCheckInput(const QString& typed);
// Number items of a cleaned text: split at single blanks, at most 40, each
// distinct value once (the first spelling kept).
QStringList WinCheckItems(const QString& cleaned);

// Scans the draw lines of a draw file (the lines between "[Draw Start]" and
// "[Draw End]" or the first blank line, whichever comes first).
WinCheckResult ScanForWins(const QStringList& fileLines, const QStringList& items,
                           const WinCheckGame& game);
// File bytes split into lines (CR LF, LF or CR), read past the UTF-8 marks by the text rule.
QStringList DrawFileLines(const QByteArray& bytes);

// The report after the header picture: header, then the result lines.
QList<TextRun> WinCheckReportRuns(const WinCheckResult& result, const QString& numberText,
                                  const WinCheckGame& game);

inline const QString kWinCheckTooShort =
    QStringLiteral("Sorry you did not supply not enough information to check for wins with");

} // namespace ixo
