#pragma once
// The program's INI engine: Windows private-profile rules on Windows-1252 files
// with CR LF line ends. Names match without case, the first match wins.
#include <QString>
#include <QStringList>
#include <memory>

#include "core/file_access.h"

namespace ixo {

// Reads one value (trimmed, one pair of enclosing quotes removed, at most 254
// characters) from the file as it is now; nothing is cached. When the trimmed
// value is empty and defaultValue is not, writes the default back and returns it.
// Does not process events.
QString ReadIni(const QString& section, const QString& key, const QString& defaultValue,
                const QString& fileName);
QString ReadIni(const QString& section, int key, const QString& defaultValue, const QString& fileName);
QString ReadIni(int section, const QString& key, const QString& defaultValue, const QString& fileName);
QString ReadIni(int section, int key, const QString& defaultValue, const QString& fileName);

// Writes one value in place; a missing key is appended to its section, a missing
// section to the file, a missing file is created. A null value (QString())
// removes the key; an empty value ("") writes "key=". Refuses CR/LF anywhere
// and "[", "]", "=" in names (returns false, file unchanged). The file is replaced whole.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& fileName);
bool WriteIni(const QString& section, int key, const QString& value, const QString& fileName);
bool WriteIni(int section, const QString& key, const QString& value, const QString& fileName);
bool WriteIni(int section, int key, const QString& value, const QString& fileName);

// Removes one key (same as WriteIni with a null value).
bool DeleteIniKey(const QString& section, const QString& key, const QString& fileName);

// Reads through the line parser, no length limit, value exactly as in the file.
// When it is empty and defaultValue is not, writes the default back.
QString ReadIniParsed(const QString& section, const QString& key, const QString& defaultValue,
                      const QString& fileName);
bool WriteIniValue(const QString& section, const QString& key, const QString& value,
                   const QString& fileName);

// The line parser's lookup: "[section]" at the start of a line, then "key=" with
// no blank before "="; the value is everything after the first "=". Default when
// a name is invalid, the file cannot be read, or nothing is found.
QString GetIniValue(const QString& section, const QString& key, const QString& defaultValue,
                    const QString& fileName);

// A read-only view of one INI file with the ReadIni rules, for callers that
// read many keys of one file in one go (no default write-back, no cap change).
// The file is read once, by Load; later changes need a new Load.
class IniSnapshot {
public:
    static IniSnapshot Load(const QString& fileName);
    bool isOpen() const { return open_; }
    // Value as ReadIni gives it (trimmed, unquoted, at most 254 characters); "" when missing.
    QString value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;
    QStringList sectionNames() const;                    // in file order, first occurrence
    QStringList keyNames(const QString& section) const;  // of the first such section
    struct Parsed;
private:
    bool open_ = false;
    std::shared_ptr<const Parsed> parsed_;
};

// Parser pieces (the line table is module-level, refilled by every lookup).
void LoadIniFile(const QString& fileName);
bool FindLine(int& entry, const QString& prefix, bool stopAtSection);
int LineCount();
QString LineEntry(int entry);  // entries numbered from 1
bool IsValidIniName(const QString& name);

} // namespace ixo
