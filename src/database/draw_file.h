#pragma once
// Draw file format: the field reader and the draw line parser shared by the
// draw readers. Dates are read in the game's day/month order with English
// weekday names, whatever the system locale.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

#include "core/draw_head.h"   // the markers and the field reader

namespace ixo {


// The field reader: a field ends at a line end (CR LF, LF or CR) or at a comma
// (a comma right before a line end takes the line end with it); blanks before a
// field are skipped and after it dropped; a field that begins with a double quote
// runs to the closing quote; a blank line reads as an empty field.
QStringList ReadDrawFields(const QByteArray& bytes);
// The fields of a file; nullopt when it cannot be read.
std::optional<QStringList> ReadDrawFileFields(const QString& path);

// The file's text (by the text rule of core/text_files.h); nullopt when it cannot be read.
QString DecodeDrawText(const QByteArray& bytes);
// The text of the bytes [begin, end) of a draw file's bytes, decoded as the whole file is.
QString DecodeDrawSpan(const QByteArray& bytes, qsizetype begin, qsizetype end);
std::optional<QString> ReadDrawFileText(const QString& path);

// Day/month order of a DateFormat text: true for "MM/DD/YY" (any case), else false.
bool IsMonthFirst(const QString& dateFormat);

// Reads a date "d/m/y" (or "m/d/y" when monthFirst), separators "/", "-" or ".",
// with a two-digit (1930..2029) or four-digit year; "yyyy-mm-dd" is read too.
std::optional<QDate> ParseDrawDate(QStringView text, bool monthFirst);
// The date text of a draw line part: more than four characters and a date.
bool IsDrawDatePart(QStringView part, bool monthFirst);
// A part written as a date: three runs of digits joined by the same "/", "-" or ".".
bool IsDateShapedPart(QStringView part);

// English three-letter weekday ("Mon" .. "Sun"); empty for an invalid date.
QString EnglishDayName(const QDate& date);

// "00".."99" for 0..99, shared texts.
const QString& TwoDigitText(int v);

// A whole number: optional sign, then digits only.
bool IsWholeNumberText(QStringView text);
// The whole number a text begins with (0 when none); clamped to the int32 range.
int64_t LeadingWholeNumber(QStringView text);

// One draw line taken apart.
struct ParsedDrawLine {
    std::array<QString, 17> slot;  // 1..14 parts before the date, 15 date, 16 weekday
    QStringList parts;               // the cleaned parts, in order
    bool isDraw = false;             // the first Pick parts are whole numbers and no date is bad
    bool badDate = false;            // a part written as a date is no date (99/99/99)
    bool endsWithDate = false;       // the date is the line's last part (no weekday after it)
};

// Cleans and splits one line: lower case, tabs and runs of blanks to single
// blanks, the letters of the English weekday names removed, one-digit numbers
// padded to two digits; split at blanks (at "-" when that gives four or more
// parts and blanks give at most three). Parts go into slot 1..14 up to the
// first date part (slot 15, weekday into slot 16). Slots 1..pick of a draw are then
// sorted by value (stable). isDraw when pick is 1..12, the first pick parts are whole
// numbers and no part before the date is written as a date that does not exist.
ParsedDrawLine ParseDrawLine(QStringView line, int pick, bool monthFirst);
// The same with the caller's work buffer (for readers that parse many lines).
ParsedDrawLine ParseDrawLine(QStringView line, int pick, bool monthFirst, QString& buffer);
inline ParsedDrawLine ParseDrawLine(const QString& line, int pick, bool monthFirst)
{
    return ParseDrawLine(QStringView(line), pick, monthFirst);
}

// The same reading without building texts, for readers that need only the
// numbers and the date: value[k] of slot k (0 when empty or no number),
// present[k] whether slot k holds a part.
struct DrawLineValues {
    std::array<int64_t, 15> value{};
    std::array<bool, 15> present{};
    QStringView date;  // into the caller's buffer
    bool isDraw = false;
    bool badDate = false;
};
// buffer receives the cleaned line that `date` points into.
DrawLineValues ScanDrawLine(QStringView line, int pick, bool monthFirst, QString& buffer);

// Whether one field of the draw section is a draw of a game of pick numbers, as
// the loader reads it (buffer is the caller's work space).
bool IsDrawOfGame(QStringView field, int pick, bool monthFirst, QString& buffer);

// The draw section of the file at path as the loader reads it, read line by line
// in bounded memory: from the exact start marker up to the field that ends the
// draw list, stopping at the first field that is no draw.
struct DrawSectionCheck {
    bool readable = false;
    bool startFound = false;
    int draws = 0;            // draws before the end (or before the first non-draw)
    int firstNonDrawLine = 0; // file line (1-based) of the first field that is no draw; 0 when none
};
DrawSectionCheck CheckDrawSection(const QString& path, int pick, bool monthFirst);

// The end of the draw list for every draw reader (the loader, the sorted columns
// and the draws-back window): a blank field or "[Draw End]" in any case.
bool IsDrawListEnd(QStringView field);

} // namespace ixo
