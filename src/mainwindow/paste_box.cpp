/*
 * Reads a pasted results line. Letters, result words and control characters are stripped, the text
 * is split at blanks, and a date field is looked for. The result is the date rewritten in the
 * game's format, its weekday, and the text left for the first ball box.
 */
#include "mainwindow/paste_box.h"

#include <QStringList>

#include "core/text_routines.h"
#include "mainwindow/draw_dates.h"

namespace ixo {

PasteOutcome ParsePastedLine(const QString& text, const QString& dateFormat)
{
    PasteOutcome out;
    out.box = text;
    // A short text comes back unchanged as the box text, with no date and no day.
    if (text.size() < 5)
        return out;
    QString cleaned = CleanLetters(text);
    cleaned = CleanResultWords(cleaned);
    cleaned = CleanControlChars(cleaned);
    cleaned = ReplCrap(cleaned, 0);

    QStringList parts = cleaned.split(QLatin1Char(' '));
    // More than 8 parts are cut to the first 7, and the rest is joined back into an eighth part.
    if (parts.size() > 8) {
        const QString rest = parts.mid(7).join(QLatin1Char(' '));
        parts = parts.mid(0, 7);
        parts << rest;
    }
    const int n = int(parts.size()) - 1;
    // With fewer than three parts the whole cleaned text becomes the only part, and d stays 0.
    if (n < 2)
        parts = QStringList{cleaned};

    int d = 0;
    if (n >= 2) {
        for (int i = 0; i <= n && i < parts.size(); ++i) {
            // The first part of at least 7 characters that reads as a date wins. If none does, d
            // stays 0 and part 0 is still tried as the date below.
            if (parts[i].size() >= 7 && ReadDrawDate(parts[i], dateFormat).isValid()) {
                d = i;
                break;
            }
        }
    }
    const QDate date = ReadDrawDate(parts.value(d), dateFormat);
    if (date.isValid()) {
        out.date = WriteDrawDate(date, dateFormat);
        out.day = EnglishWeekday(ReadDrawDate(*out.date, dateFormat), true);
    }
    // With the date first, the box takes the next part, so "12/05/21 3 14 22" gives "3". With a
    // date at part 4 to 7 the box takes part 0. A date at part 1 to 3 leaves the pasted text in
    // the box.
    if (d == 0) {
        if (n >= 1 && parts.size() > 1)
            out.box = parts[1];
    } else if (d >= 4 && d <= 7) {
        if (n >= 1)
            out.box = parts[0];
    }
    // An empty result leaves "00" in the box rather than nothing.
    if (out.box.isEmpty())
        out.box = QStringLiteral("00");
    return out;
}

} // namespace ixo
