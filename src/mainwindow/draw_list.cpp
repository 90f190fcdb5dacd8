/*
 * Describes the sixteen columns of the draw list, which are the main balls, two bonus balls, date
 * and day, and builds text from a row's cells. It hides the ball columns a game does not use.
 * FillCurrentDraw copies a chosen row into the shared SelectedDrawRecord and returns its number
 * line, which NineSlotLine can read back afterwards. It also builds the main window caption and
 * the direct-edit message from language entries.
 */
#include "mainwindow/draw_list.h"

#include "core/language.h"
#include "core/number_text.h"

namespace ixo {

const std::array<DrawListColumn, kDrawListColumns>& DrawListColumns()
{
    // One entry per list column, in display order: twelve main ball columns, two bonus columns,
    // then date and day. The last field is the width in twips.
    static const std::array<DrawListColumn, kDrawListColumns> columns = {{
        {"a", "1", 360},   {"B", "2", 360},   {"C", "3", 360},   {"D", "4", 360},
        {"E", "5", 360},   {"F", "6", 360},   {"G", "7", 360},   {"H", "8", 360},
        {"I", "9", 360},   {"J", "10", 360},  {"K", "11", 360},  {"L", "12", 360},
        {"BB1", "BB", 430.25}, {"BB2", "BB", 430.25},
        {"DDYYMM", "Date", 899.71}, {"DD", "Day", 540},
    }};
    return columns;
}

double ColumnWidthTwips(int column, int pick, int bb1, int bb2)
{
    // Columns are numbered from 1, and any number outside 1 to 16 gets zero width.
    if (column < 1 || column > kDrawListColumns)
        return 0;
    // Main-ball columns past the pick are hidden: for pick 6, columns 7 to 12 get width 0, and
    // pick 12 hides none.
    if (pick <= 11 && column >= pick + 1 && column <= 12)
        return 0;
    if (column == 13 && bb1 == 0)
        return 0;
    if (column == 14 && bb2 == 0)
        return 0;
    return DrawListColumns()[column - 1].widthTwips;
}

QString RowLine(const QStringList& cells)
{
    QString line = cells.join(QLatin1Char(' '));
    // A single pass turns each pair of blanks into one, so an empty cell between two others, as in
    // "a  b", leaves one blank ("a b").
    line.replace(QStringLiteral("  "), QStringLiteral(" "));
    return line;
}

QString FirstDrawLine(const DrawRow& row, int pick)
{
    if (pick < 3)
        return QString();
    QStringList cells;
    cells << row[0];
    // Row cell 0 plus up to pick-1 more gives the pick's main balls, capped at cell 11. Cells 12
    // to 15 (both bonus balls, date and day) always follow. For example, pick 6 uses cells 0 to 5
    // and then 12 to 15.
    for (int k = 1; k <= pick - 1 && k <= 11; ++k)
        cells << row[k];
    for (int k = 12; k <= 15; ++k)
        cells << row[k];
    return RowLine(cells);
}

QString FirstDrawShortLine(const DrawRow& row)
{
    QStringList cells;
    for (int k = 0; k <= 10; ++k)
        cells << row[k];
    return RowLine(cells);
}

QString LastDrawLine(const DrawRow& row)
{
    QStringList cells;
    for (const QString& c : row)
        cells << c;
    return RowLine(cells);
}

std::optional<QString> FillCurrentDraw(const DrawRow& row, int rowNumber, int rowCount,
                                       int pick, int bb1, int bb2, SelectedDrawRecord& draw)
{
    // Passing each cell through Val and GeneralNumberText writes numbers in one form whatever
    // their typed spelling.
    for (int k = 0; k <= 13; ++k)
        draw.DrawNumbers[k] = GeneralNumberText(Val(row[k]));
    draw.DrawDate = row[14];
    draw.DrawDay = row[15];
    draw.SelectedDrawIndex = static_cast<int32_t>(rowNumber);
    (void)rowCount;
    if (bb1 == 1)
        draw.BonusValue[1] = Val(draw.DrawNumbers[12]);
    if (bb2 == 1)
        draw.BonusValue[2] = Val(draw.DrawNumbers[13]);
    // The suffix takes the bonus values as they stand now: a ball the game
    // lacks shows what the previous fill left.
    const QString suffix = QStringLiteral(" ") + GeneralNumberText(draw.BonusValue[1]).trimmed()
                           + QStringLiteral(" ") + GeneralNumberText(draw.BonusValue[2]).trimmed();
    // BallValue is numbered from 1, so ball k comes from slot k-1.
    for (int k = 1; k <= 12; ++k)
        draw.BallValue[k] = Val(draw.DrawNumbers[k - 1]);
    // Both bonus values are overwritten from the row here, whatever bb1 and bb2 say, after the
    // suffix has been built.
    draw.BonusValue[1] = Val(draw.DrawNumbers[12]);
    draw.BonusValue[2] = Val(draw.DrawNumbers[13]);
    // The record is filled even when the pick is outside 3 to 12, but then no line is returned.
    if (pick < 3 || pick > 12)
        return std::nullopt;
    QStringList numbers;
    for (int k = 0; k < pick; ++k)
        numbers << draw.DrawNumbers[k];
    // For pick 5 the result is the first five numbers, a blank, and then the two bonus values.
    return numbers.join(QLatin1Char(' ')) + suffix;
}

QString NineSlotLine(const SelectedDrawRecord& draw)
{
    QStringList parts;
    for (int k = 0; k <= 8; ++k)
        parts << draw.DrawNumbers[k];
    return parts.join(QLatin1Char(' ')).trimmed();
}

QString MainWindowCaption(int major, int minor, int revision, const QString& drawName,
                          int pick, int pool, int bb1, int drawCount, const QString& filterNote)
{
    // For example, version 1.2.3 of a 6/49 game with bb1 at 1 and 100 draws reads "Ixo 1.2.3 Name
    // : 6/49+Bonus : Draw Count 100".
    const QString caption = QStringLiteral("Ixo %1.%2.%3 %4 : %5/%6%7 : Draw Count %8")
                                .arg(major).arg(minor).arg(revision).arg(drawName).arg(pick).arg(pool)
                                .arg(bb1 == 1 ? QStringLiteral("+Bonus") : QString())
                                .arg(drawCount);
    return filterNote.isEmpty() ? caption : caption + QStringLiteral(" : ") + filterNote;
}

QString DirectEditMessage(int bb1)
{
    const QString crlf = QStringLiteral("\r\n");
    // Language entries 29, 4 and 18 are each followed by a blank line. Entry 19 is added only for
    // a game with a first bonus ball, and entries 9 and 14 end the text.
    QString text = GetLanguage(29, QStringLiteral(""), 0) + crlf + crlf + GetLanguage(4, QStringLiteral(""), 0)
                   + crlf + crlf + GetLanguage(18, QStringLiteral(""), 0) + crlf + crlf;
    if (bb1 == 1)
        text += GetLanguage(19, QStringLiteral(""), 0) + crlf;
    text += GetLanguage(9, QStringLiteral(""), 0) + crlf + GetLanguage(14, QStringLiteral(""), 0);
    return text;
}

} // namespace ixo
