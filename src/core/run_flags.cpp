/*
 * Holds the two process-wide run flags and writes the trace log. TraceLog appends one line per
 * call to LogFile.txt under the data root, opening and closing the file each time, and
 * TraceDebugPaths feeds it the seven DataPaths entries. Run hands a target to the platform open
 * call and turns its result, or any exception, into a message text.
 */
#include "core/run_flags.h"
#include "core/text_files.h"

#include <QFile>
#include <utility>

#include "core/core_state.h"
#include "core/file_access.h"
#include "platform/shell.h"

namespace ixo {

bool ErrorTrapping = false;
bool DebugMode = false;

void ResetRunFlags()
{
    ErrorTrapping = false;
    DebugMode = false;
}

bool TraceLog(const QString& module, const QString& procedure)
{
    try {
        const QString root = DataPaths.Draws_WorkingPath;
        // With no data root there is no log. The file name is joined to the root with no separator
        // added.
        if (root.isEmpty())
            return false;
        QFile f(root + QStringLiteral("LogFile.txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        // Each line in Windows-1252 where its bytes read back as it, else in
        // UTF-8: the text rule reads both, a line at a time.
        const QString text = module + QStringLiteral(":\t\t\t\t") + procedure + QStringLiteral("\r\n");
        const std::optional<QByteArray> ansi = AnsiBytesThatReadBack(text);
        const QByteArray line = ansi ? *ansi : text.toUtf8();
        // A short write counts as a failure.
        const bool ok = f.write(line) == line.size();
        f.close();
        return ok;
    } catch (...) {
        return false;
    }
}

void TraceDebugPaths()
{
    const std::pair<const char*, const QString*> lines[] = {
        {"Draws_WorkingPath", &DataPaths.Draws_WorkingPath}, {"DrawSettingsPath", &DataPaths.DrawSettingsPath},
        {"WheelsPath", &DataPaths.WheelsPath},               {"Wheels_HLP", &DataPaths.Wheels_HLP},
        {"MainWindow_HLP", &DataPaths.MainWindow_HLP},       {"DrawFileName", &DataPaths.DrawFileName},
        {"DataBasePath", &DataPaths.DataBasePath}};
    // Calls TraceLog directly, so these lines are written whether or not DebugMode is on.
    for (const auto& [name, value] : lines)
        TraceLog(QLatin1String(name), *value);
}

QString Run(const QString& target, const QString& /*parameters*/, const QString& /*workingFolder*/)
{
    bool opened = false;
    try {
        opened = platform::OpenTarget(target, DataFolderInfo::Root());
    } catch (...) {
        opened = false;
    }
    // An empty text means success. The parameters and working folder play no part.
    return opened ? QString() : QStringLiteral("Insufficent system memory or corrupt program file");
}

int16_t InitControls()
{
    return -1;
}

} // namespace ixo
