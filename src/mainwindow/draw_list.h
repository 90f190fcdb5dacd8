#pragma once
// Draw list rules: columns, row lines, the current-draw fill and the texts the
// window shows for the selected draw. Plain logic, no widgets.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/main_window_state.h"

namespace ixo {

inline constexpr int kDrawListColumns = 16;

// One row of the draw list: cell 0 is the row text (position 1), cells 1..15
// the subitems (positions 2..12, bonus 1, bonus 2, date, weekday).
using DrawRow = std::array<QString, kDrawListColumns>;

struct DrawListColumn {
    QString key;
    QString header;
    double widthTwips;
};
// The sixteen columns in display order.
const std::array<DrawListColumn, kDrawListColumns>& DrawListColumns();
// Width in twips of column (1..16) for the game; 0 means hidden.
double ColumnWidthTwips(int column, int pick, int bb1, int bb2);

// Cells joined by one blank, then every pair of blanks shortened to one in a
// single left-to-right pass.
QString RowLine(const QStringList& cells);
// LabFirstDraw after a fill: empty for Pick 1 or 2, else the row text,
// subitems 1..Pick-1, then subitems 12..15.
QString FirstDrawLine(const DrawRow& row, int pick);
// LabFirstDraw after "Move to first draw": row text and subitems 1..10.
QString FirstDrawShortLine(const DrawRow& row);
// LabLastDraw: the row text and subitems 1..15.
QString LastDrawLine(const DrawRow& row);

// Fills the current draw from row `rowNumber` (1-based) of a list of
// `rowCount` rows, as the list's fill does. Returns the new text of the draw
// line box (TxtBall01), or nullopt when the box keeps its text (Pick 1 or 2).
std::optional<QString> FillCurrentDraw(const DrawRow& row, int rowNumber, int rowCount,
                                       int pick, int bb1, int bb2, SelectedDrawRecord& draw);

// TxtBall01 as FillTextMainWindow writes it: slots 0..8 joined, trimmed.
QString NineSlotLine(const SelectedDrawRecord& draw);

// "Ixo 6.0.8 Euro Millions : 5/50+Bonus : Draw Count 89", then " : " and
// filterNote when one is given.
QString MainWindowCaption(int major, int minor, int revision, const QString& drawName,
                          int pick, int pool, int bb1, int drawCount, const QString& filterNote = QString());

// Text of the direct-edit warning built from the numbered texts.
QString DirectEditMessage(int bb1);

} // namespace ixo
