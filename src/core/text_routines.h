#pragma once
// Text cleaning of typed or pasted draw numbers, and fixed-width number texts.
// Overloads taking QString& change the caller's variable as described; the
// const overloads work on a copy.
#include <QString>
#include <cstdint>

namespace ixo {

// Cleans a line of draw numbers down to numbers and single blanks; returns it
// trimmed, the caller's variable receives it untrimmed. RemoveP: -1/0 flag.
QString ReplCrap(QString& text, int16_t removeP = 0);
QString ReplCrap(const QString& text, int16_t removeP = 0);

// Control characters (backspace, null, vertical tab, tab) blanked, lower-cased, trimmed.
QString CleanControlChars(const QString& text);
// Result words and punctuation blanked, lower-cased, trimmed.
QString CleanResultWords(const QString& text);
// Letters removed, runs of blanks shortened, trimmed.
QString CleanLetters(const QString& text);

// Trimmed text zero-filled to at least two characters and a blank; "" for a blank text.
QString AddToLenght(QString& text);
QString AddToLenght(const QString& text);

// Decimal text zero-filled to at least two characters: 7 -> "07".
QString PadNumber2(int16_t number);

// Aligned report cell: trimmed text, the table's count of blanks, a tab.
QString PadReportColumn(QString& text);
QString PadReportColumn(const QString& text);

// Zero-fill to two / three characters (texts already that long or longer unchanged).
QString PadText2(QString& text);
QString PadText2(const QString& text);
QString PadText3(QString& text);
QString PadText3(const QString& text);

// Numbers in ascending order, two-digit, each followed by a blank; words, empty
// parts and values <= 0 are left out.
QString SortNumberString(const QString& text);

// Replaces every occurrence of `what` (left to right, never searching replaced
// text), optionally case-insensitively, at most `limit` times (-1 = all).
void ReplaceText(QString& text, const QString& what, const QString& with,
                 bool anyCase = false, int limit = -1);

// The text cut to at most `limit` characters at the end of a word, never inside
// one: "Lucky Stars" to 8 is "Lucky"; a first word longer than the limit stays
// whole ("Powerball" to 8).
QString CutAtWordEnd(const QString& text, int limit);

// Characters as a reader counts them: a letter with its marks, or a character
// written as two UTF-16 halves, is one character and is never cut apart.
int CharacterCount(const QString& text);
// The first n such characters of text.
QString LeftCharacters(const QString& text, int n);

} // namespace ixo
