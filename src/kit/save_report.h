#pragma once
// Save report logic: the proposed name, the name rules and the whole-file write.
#include <QDate>
#include <QString>

class QTextDocument;

namespace ixo {

// "DrawName - ReportTitle - 2010-09-September", or for an empty title the wheel
// form "DrawName(Tk10)-(Pk6)-(Po20) 2010-09-September". Separators and control
// characters of the parts are replaced by "_".
QString ProposedSaveName(const QString& drawName, const QString& reportTitle, int tickets,
                         int pick, int pool, const QDate& date);
// Removes every ".rtf", then every ".RTF", and appends ".RTF"; path separators
// and control characters become "_".
QString SaveFileName(const QString& typed);
// The entry of fileNames that matches name ignoring case ("" when none).
QString FindExistingName(const QStringList& fileNames, const QString& name);

// Writes the box as RTF to path through a temporary file renamed over the target;
// an old file is kept when the write fails. errorText gets the reason.
bool SaveReportRtf(const QTextDocument* box, const QString& path, QString* errorText = nullptr);

} // namespace ixo
