#pragma once
// Navigator moves and the draw-range rules. Plain logic: the window applies
// the outcome to its list and combo boxes.
#include <QString>
#include <QStringList>
#include <optional>

namespace ixo {

enum class NavCommand { First, Prev, Next, Last };

struct NavOutcome {
    bool acted = false;          // false: the command stops at once (empty list)
    int selectRow = 0;           // 1-based row to select, 0: selection unchanged
    bool refill = false;         // run the current-draw fill after selecting
    bool enableButtons = false;  // EnableTheButtons(true) and "Scan" caption
    bool shortFirstLine = false; // LabFirstDraw gets the short line of row 1
    bool setIndexOne = false;    // SelectedDrawIndex becomes 1
    QString message;             // message box text, empty for none
};

// rowCount rows, selectedRow the 1-based selected row (0 when none).
NavOutcome Navigate(NavCommand command, int rowCount, int selectedRow);

// Entries of both range lists: "1" .. rowCount.
QStringList RangeEntries(int rowCount);
// 0-based index of the entry that reads exactly as text in a list of
// rowCount entries, -1 when none does.
int RangeEntryIndex(const QString& text, int rowCount);

inline const QString kInvalidRangeMessage =
    QStringLiteral("An invalid range has been selected\r\nYou have selected an end date before the start date");

struct RangeOutcome {
    QString message;                 // message box text, empty for none
    std::optional<QString> endText;  // new text of the end box
    std::optional<QString> drawId;   // new caption of LabelDrawID
    bool save = false;               // save the window's settings
};

// An entry chosen in the start list. endListCount entries in the end list,
// endSelectedIndex its selected entry (0-based, -1 for none).
RangeOutcome StartDrawChosen(const QString& startText, const QString& endText,
                             int endListCount, int endSelectedIndex);
// An entry chosen in the end list.
RangeOutcome EndDrawChosen(const QString& startText, const QString& endText, int endListCount);

struct RangeTexts {
    QString start;
    QString end;
};
// Why Scan refuses the range boxes' texts, naming the box: a text that is not a
// draw number of 1..rowCount, or a start after the end; "" when the range is one.
QString RangeRefusal(const QString& startText, const QString& endText, int rowCount);
// The end draw as the settings keep it: a range of every draw is kept as no end
// (""), so the next load, of a file grown since or of another file of the game,
// shows every draw; a narrower range is kept as typed.
QString KeptEndDraw(const QString& startText, const QString& endText, int rowCount);

// Scan's repair before the first load: a bound that reads as 0 becomes "1"; a start above the end becomes "1".
RangeTexts RepairRange(const QString& startText, const QString& endText);

// True while the end box still holds the text that stands before the first load.
bool RangeNotLoaded(const QString& endText);

} // namespace ixo
