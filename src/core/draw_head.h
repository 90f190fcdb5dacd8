#pragma once
// The head of a draw file: the lines before its draws. Where the draw section
// begins, whether the "[Game Information]" header comes before it, and
// whether the file is text at all. Header keys are written back into a draw
// file only when its header is there: nothing is ever added after the draws.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <utility>

#include "core/text_files.h"

namespace ixo {

inline constexpr const char* kDrawStartMarker = "[Draw Start]";
inline constexpr const char* kDrawEndMarker = "[Draw End]";
inline constexpr const char* kGameInfoSection = "Game Information";
inline constexpr int kMaxPick = 12;  // numbers drawn in a game, at most

// The field reader over a decoded text: fn(QStringView field) for each field,
// in order, until fn returns false.
template <class Fn>
void ForEachDrawField(QStringView text, Fn&& fn)
{
    const qsizetype size = text.size();
    const QChar* d = text.data();
    qsizetype i = 0;
    auto atLineEnd = [&](qsizetype p) { return p < size && (d[p] == u'\r' || d[p] == u'\n'); };
    auto skipLineEnd = [&](qsizetype& p) {
        if (p < size && d[p] == u'\r')
            ++p;
        if (p < size && d[p] == u'\n')
            ++p;
    };
    while (i < size) {
        while (i < size && d[i] == u' ')
            ++i;
        if (i >= size) {
            fn(QStringView());  // blanks after the last line end
            return;
        }
        QStringView field;
        if (d[i] == u'"') {
            const qsizetype start = ++i;
            while (i < size && d[i] != u'"')
                ++i;
            field = QStringView(d + start, i - start);
            if (i < size)
                ++i;
            while (i < size && d[i] != u',' && !atLineEnd(i))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < size && d[i] != u',' && !atLineEnd(i))
                ++i;
            qsizetype end = i;
            while (end > start && d[end - 1] == u' ')
                --end;
            field = QStringView(d + start, end - start);
        }
        if (i < size && d[i] == u',') {
            ++i;
            if (atLineEnd(i))
                skipLineEnd(i);
        } else {
            skipLineEnd(i);
        }
        if (!fn(field))
            return;
    }
}

// A line with white space, control or non-ASCII characters cut from both
// ends (a no-break space among them).
// A line that comes close to the start marker is one whose core matches it in
// any case.
QStringView DrawStartCore(QStringView line);

struct DrawFileHead {
    bool opened = false;              // a file that could be read
    TextForm form = TextForm::Plain;  // NulBytes also for a NUL byte anywhere before the draws
    bool headerFound = false;         // a "[Game Information]" line before the start marker
    int startLine = 0;                // the line that reads exactly "[Draw Start]" (0: none)
    // That line is a section line to the INI engine too, so the header's keys
    // end before it; false for a marker among other fields or in quotes
    // ("\"[Draw Start]\"", as a spreadsheet exports it), after which the INI
    // engine would add keys.
    bool startIsSection = false;
    QString startText;                // that line as it stands
    int nearStartLine = 0;            // the first line that comes close to it (0: none)
    QString nearStartText;            // that line as it stands
    QString pick, pool;               // the header's Pick and Pool as written ("" when missing)
    // "Pick" or "Pool" when the header gives one that no game can have (Pick
    // 1..kMaxPick, Pool from Pick to 99, whole numbers; a missing key takes its
    // default); "" when both can be read.
    QString unreadableKey;
    QString unreadableValue() const { return unreadableKey == u"Pick" ? pick : pool; }
    bool text() const { return IsText(form); }
    // Header keys may be written: a text file whose header is there and ends
    // before the draws.
    bool headerThere() const { return opened && text() && headerFound && (startLine == 0 || startIsSection); }
    // The header is there, but a key written into it would follow the draws.
    bool headerEndsAfterDraws() const { return opened && text() && headerFound && startLine > 0 && !startIsSection; }
    // Defaults may be written back too: the header can be read as a game and
    // draws can be read after it (a load refuses a file with no start marker).
    bool headerWritable() const { return headerThere() && unreadableKey.isEmpty() && startLine > 0; }
};

// Reads the file line by line up to the exact start marker (all of it when it
// has none), as the draw loader takes the marker: a field of its own line.
DrawFileHead ReadDrawFileHead(const QString& path);

// The header keys (key, default) of the draw file at path, in order; a blank
// value takes its default. The defaults are written back only into a file
// whose header is there and readable (DrawFileHead::headerWritable).
QStringList ReadDrawHeaderKeys(const QString& path, const QList<std::pair<QString, QString>>& keysAndDefaults);
// Writes header keys (key, value) in one replacement (a repair of a key no game
// can have among them); false, with nothing written, unless the file's header
// is there (DrawFileHead::headerThere).
bool WriteDrawHeaderKeys(const QString& path, const QList<std::pair<QString, QString>>& keysAndValues);

struct CurrentGameRecordType;

// The number a header value begins with (0 when it begins with none).
double HeaderLeadingNumber(const QString& text);

// The game a draw file is read as, the same for every reader of the file: its
// header's values, a missing or blank key taking the loader's default (5
// numbers from 55, no bonus ball, ID 511). The defaults are written back only
// into a header that is there and readable. A file without a header is read
// wholly with the defaults, under its own file name and with no region.
struct DrawFileGame {
    bool headerFound = false;
    QString name, region, dateFormat;  // as the header gives them ("" when blank)
    QString id;
    // The header's texts, defaults filled in.
    QString bb1, bb2, pool, bb1Pool, bb2Pool, pick;
    // Sets the numbers of game (Pick, Pool, BB1, BB2 and their pools) and its
    // ID; a value that cannot be read leaves the field as it was.
    void ApplyNumbers(CurrentGameRecordType& game) const;
};
DrawFileGame ReadDrawFileGame(const QString& path);

} // namespace ixo
