#pragma once
// The draw information report: the selected draw, its place among all
// combinations and the odds of every prize level. Plain logic: the runs are
// written into the box by the window.
#include <QList>
#include <QLocale>
#include <QString>
#include <array>

class QTextDocument;

#include "core/main_window_state.h"
#include "mainwindow/text_run.h"

namespace ixo {

struct DrawInfoGame {
    int pick = 0;
    int pool = 0;
    int bb1 = 0;
    int bb2 = 0;
    QString drawId;
    QString drawName;
    QString region;
    QString dateFormat;  // the game's date order, used to read the draw date
    QString shownDateFormat;  // the order dates are shown in ("": the locale's long date)
    // From the catalogue record.
    QString bb1Name;
    QString bb2Name;
    QString bb1PoolText;
    QString bb2PoolText;
    QString separatePool;
    std::array<QString, 13> prizeMB;
    std::array<QString, 13> prizeBB1;
    std::array<QString, 13> prizeBB2;
};

// The active game (CurrentGame, CurrentGameRecord).
DrawInfoGame CurrentDrawInfoGame();

// The whole report. Clears OverallOddsSum first and leaves it holding the sum
// of the levels written. Texts use `locale` (grouping, decimal point, long date).
QList<TextRun> DrawInfoRuns(const DrawInfoGame& game, const SelectedDrawRecord& draw,
                            const QLocale& locale = QLocale());

// Lines up, in a box the runs were written into, the values of the draw's
// lines (Draw Name to Draw Line) in one column, whatever the labels' widths,
// and the odds of the prize levels below them in another.
void AlignDrawInfoLabels(QTextDocument* box);

// The draw date as a long date, read in the game's date order: day before
// month or month before day as `shownFormat` says, else the locale's long date
// form. A text that is no date comes back unchanged.
QString LongDrawDate(const QString& drawDate, const QString& dateFormat, const QLocale& locale,
                     const QString& shownFormat = QString());

} // namespace ixo
