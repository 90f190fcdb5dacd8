#pragma once
// Writing filtered draws as a custom draw file "<stem>_<n>.ixodbc".
#include <QString>
#include <QStringList>

#include "core/text_files.h"

namespace ixo {

// The header a custom draw file takes from the active game.
struct CustomDrawHeader {
    QString id;
    QString region;
    QString name;
    int pick = 0;
    int pool = 0;
    int bb1 = 0;
    int bb1Pool = 0;
    int bb2 = 0;
    int bb2Pool = 0;
    QString dateFormat;       // the order the draw lines' dates are written in
    QString officialWebsite;
    TextEncoding encoding = TextEncoding::Ansi;  // the form of the file the draws come from
};

// The active game's header: CurrentGame, the given date order and the
// OfficialWebsite and text form of the draw file at activePath (no region when
// that file is an older custom draw file without a Region key: its name holds
// the region).
CustomDrawHeader ActiveGameCustomHeader(const QString& activePath, const QString& dateFormat);

// File name stem for a game: its ID when that is digits, else "Custom".
QString CustomDrawStem(const QString& drawId);

// The file's lines: "[Game Information]", ID, Name, Region (the game's, so the
// file loads as a game of that region), Pick, Pool, BB1, BB1Pool, BB2, BB2Pool,
// DateFormat, OfficialWebsite, Custom=n, "[Draw Start]", the draws.
QStringList CustomDrawFileLines(const CustomDrawHeader& header, int n, const QStringList& drawLines);

struct CustomDrawSave {
    bool ok = false;
    QString path;      // full path of the file written
    QString fileName;  // its base name
    int number = 0;    // n
};

// Writes the draws into folder as "<stem>_<n>.ixodbc" with the first free n,
// CR LF line ends, in the header's text form (Windows-1252 only while every
// letter fits), written whole (temporary file, then rename).
// Never replaces an existing file; on failure nothing is left behind.
CustomDrawSave SaveCustomDrawFile(const QString& folder, const QString& stem, const CustomDrawHeader& header,
                                  const QStringList& drawLines);

} // namespace ixo
