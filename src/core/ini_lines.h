#pragma once
// INI files read line by line in bounded memory, and written from given lines.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace ixo {

// One line of an INI file as the engine reads it: a header (name set), an
// entry of the current section (key and value set; the value trimmed and
// unquoted, not cut), or a line outside any section or blank (neither).
struct IniLine {
    bool header = false;
    QString name;      // the header's name, or the current section's
    QString key;
    QString value;
    QStringView text;  // the whole line (decoded)
};

// Reads a file line by line (a line longer than maxLine characters is cut
// there) and hands each line to visit until it returns false. CR, LF and
// CR LF end lines. False when the file cannot be read.
bool ScanIniLines(const QString& fileName, const std::function<bool(const IniLine&)>& visit,
                  qsizetype maxLine = 1 << 20);

// Replaces the file once by lines with the writes (section, key, value) made
// to them by the WriteIni rules. False when a write was refused or the file
// could not be written.
bool WriteIniFromLines(const QString& fileName, const QStringList& lines,
                       const QList<std::pair<QString, std::pair<QString, QString>>>& writes);

// A count as a file states it: blanks around it only, then digits up to
// 2147483647 ("17 23 29 35" is no count). -1 when the text is anything else.
int ReadCount(QStringView text);

} // namespace ixo
