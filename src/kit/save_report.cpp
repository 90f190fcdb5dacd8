/*
 * Builds file names for saving a report and writes the report as RTF. Both name builders pass
 * their result through safePart, so slashes, backslashes and control characters never reach the
 * file system inside a name. SaveReportRtf turns the box into bytes with WriteRtf and hands them
 * to WriteWholeFile.
 */
#include "kit/save_report.h"

#include "core/file_access.h"
#include "kit/rtf_writer.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>

namespace ixo {
namespace {

QString safePart(QString s)
{
    for (QChar& ch : s) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            ch = QLatin1Char('_');
    }
    return s;
}

} // namespace

QString ProposedSaveName(const QString& drawName, const QString& reportTitle, int tickets, int pick,
                         int pool, const QDate& date)
{
    // Year, zero-padded day of the month, then the month's full name in the current locale; 5
    // September 2010 gives "2010-05-September".
    const QString datePart = QString::number(date.year()).rightJustified(4, QLatin1Char('0')) + "-" +
                             QString::number(date.day()).rightJustified(2, QLatin1Char('0')) + "-" +
                             QLocale().standaloneMonthName(date.month(), QLocale::LongFormat);
    QString name;
    if (!reportTitle.isEmpty())
        name = drawName + " - " + reportTitle + " - " + datePart;
    else
        name = drawName + "(Tk" + QString::number(tickets) + ")-(Pk" + QString::number(pick) + ")-(Po" +
               QString::number(pool) + ") " + datePart;
    return safePart(name);
}

QString SaveFileName(const QString& typed)
{
    QString name = typed;
    // Only these two exact spellings are removed, wherever they appear. "x.rtf.rtf" becomes
    // "x.RTF", while "a.Rtf" stays and becomes "a.Rtf.RTF".
    name.remove(QStringLiteral(".rtf"), Qt::CaseSensitive);
    name.remove(QStringLiteral(".RTF"), Qt::CaseSensitive);
    return safePart(name) + QStringLiteral(".RTF");
}

QString FindExistingName(const QStringList& fileNames, const QString& name)
{
    // Returns the list's own spelling, so the caller can use the existing file's letter case.
    for (const QString& f : fileNames)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return {};
}

bool SaveReportRtf(const QTextDocument* box, const QString& path, QString* errorText)
{
    if (!box) {
        if (errorText)
            *errorText = QStringLiteral("The report window has been closed.");
        return false;
    }
    QString why;
    // The reason from WriteWholeFile is passed on unchanged; errorText may be null.
    if (!WriteWholeFile(path, WriteRtf(box), &why)) {
        if (errorText)
            *errorText = why;
        return false;
    }
    return true;
}

} // namespace ixo
