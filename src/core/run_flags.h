#pragma once
// Run flags (failure skipping and debug trace) and the trace log.
#include <QString>
#include <cstdint>
#include <exception>

namespace ixo {

extern bool ErrorTrapping;  // on: a failing step is skipped and the procedure goes on
extern bool DebugMode;      // on: traced procedures first write their line to the log

// Both flags back to off (their state before start-up).
void ResetRunFlags();

// Appends "<module>:\t\t\t\t<procedure>\r\n" to LogFile.txt in the data root
// (DataPaths.Draws_WorkingPath). Never throws; returns false when the line
// could not be written (no data folder, no write right).
bool TraceLog(const QString& module, const QString& procedure);

// Trace step of the procedure prologue: TraceLog only while DebugMode is on.
inline void TraceStep(const QString& module, const QString& procedure)
{
    if (DebugMode)
        TraceLog(module, procedure);
}

// Runs one step; while ErrorTrapping is on an exception from it is swallowed
// and false returned, otherwise it propagates. Returns true when the step ran.
template <class F>
bool TrapStep(F&& step)
{
    if (!ErrorTrapping) {
        step();
        return true;
    }
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// The debug gesture's seven path lines: each DataPaths member's name as module
// text and its value as procedure text (Draws_WorkingPath, DrawSettingsPath,
// WheelsPath, Wheels_HLP, MainWindow_HLP, DrawFileName, DataBasePath).
void TraceDebugPaths();

// Shell open in place of ShellExecute "Open": http, https and mailto addresses
// and existing files or folders under the data folder. Returns "" when the open
// was handed to the desktop, else "Insufficent system memory or corrupt program file".
// parameters and workingFolder are accepted and ignored (callers pass them empty).
QString Run(const QString& target, const QString& parameters = QString(),
            const QString& workingFolder = QString());

// Common-controls initialisation: nothing to do here; always -1.
int16_t InitControls();

} // namespace ixo

// Trace prologue: IXO_TRACE("ModDatabases", "LoadDatabase()"). The texts are
// only built while DebugMode is on.
#define IXO_TRACE(module, procedure)                                   \
    do {                                                               \
        if (::ixo::DebugMode)                                          \
            ::ixo::TraceLog(QString(module), QString(procedure));      \
    } while (0)
