#pragma once
// The program's INI engine: Windows private-profile rules on text files read
// and written by the text rule of core/text_files.h, with CR LF line ends. Names match without case, the first match wins.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "core/file_access.h"

namespace ixo {

// Reads one value (trimmed, one pair of enclosing quotes removed, at most 254
// characters) from the file as it is now (the bytes of an unchanged file are
// kept between reads; any change to the file is seen at the next read). When the trimmed
// value is empty and defaultValue is not, writes the default back and returns it.
// Does not process events.
QString ReadIni(const QString& section, const QString& key, const QString& defaultValue,
                const QString& fileName);
QString ReadIni(const QString& section, int key, const QString& defaultValue, const QString& fileName);
// ReadIni of several keys of one section, in order: the file is read once and
// the defaults of blank values are written back as one replacement.
QStringList ReadIniKeys(const QString& section, const QList<std::pair<QString, QString>>& keysAndDefaults,
                        const QString& fileName);
QString ReadIni(int section, const QString& key, const QString& defaultValue, const QString& fileName);
QString ReadIni(int section, int key, const QString& defaultValue, const QString& fileName);

// Writes one value in place; a missing key is appended to its section, a missing
// section to the file, a missing file is created. A null value (QString())
// removes the key; an empty value ("") writes "key=". Refuses CR/LF anywhere
// and "[", "]", "=" in names (returns false, file unchanged). The file is replaced
// whole, and only when the line would change.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& fileName);
bool WriteIni(const QString& section, int key, const QString& value, const QString& fileName);
bool WriteIni(int section, const QString& key, const QString& value, const QString& fileName);
bool WriteIni(int section, int key, const QString& value, const QString& fileName);

// Several writes to one file made as one whole-file replacement on commit, on
// the file as it is then, in the order given, by the WriteIni rules. Nothing is
// written when no line changes. commit is false when any write was refused
// (the others are still made) or the file could not be read or written.
class IniBatch {
public:
    explicit IniBatch(QString fileName);
    ~IniBatch();
    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;
    void write(const QString& section, const QString& key, const QString& value);  // null removes
    void remove(const QString& section, const QString& key);
    bool commit();
    struct Pending;
private:
    QString fileName_;
    std::unique_ptr<Pending> pending_;
};

// Times a file's bytes were actually read from disk, and how many bytes
// (diagnostics and tests). ReadIni reads a file larger than 256 KB from its
// start only as far as the key's section, on every call.
quint64 IniFileReadCount();
quint64 IniBytesReadCount();
// How long after its last change a file is always read again (default 2 s);
// tests set 0 to see the cache serve.
void SetIniCacheRacyWindow(qint64 ns);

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
// sameContent: both views hold the one parse of unchanged bytes.
class IniSnapshot {
public:
    static IniSnapshot Load(const QString& fileName);
    // The view of one section (a draw file's header): a large file is read from
    // its start only through the first section of that name; other sections
    // may be missing from the view.
    static IniSnapshot LoadSection(const QString& fileName, const QString& section);
    bool isOpen() const { return open_; }
    bool sameContent(const IniSnapshot& o) const { return parsed_ && parsed_ == o.parsed_; }
    // Value as ReadIni gives it (trimmed, unquoted, at most 254 characters); "" when missing.
    QString value(const QString& section, const QString& key) const;
    // The same value without the 254-character cap: whole, however long.
    QString wholeValue(const QString& section, const QString& key) const;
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
