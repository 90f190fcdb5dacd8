#pragma once
#include <QString>
// Start-up: the splash's creation and load, the write tests and DoSe.
#include <cstdint>

namespace ixo {

// DoSe: GetINIDetails, the once-per-run grants and draw file check, GetINIDetails again.
void DoSe();
// -1 when the registry (settings store) write test passes, else 0.
int16_t CanIxoWriteToRegistry();
// -1 when the INI write test on IxoSettings.ini passes, else 0.
int16_t CanIxoWriteToINIs();
// The write-test failure text: which store cannot be written.
QString WriteTestMessage(bool registryOk, bool iniOk);

// The program's start: sets the run flags and RegAppName, creates the splash and
// runs its load (which may enter at once). Returns false when the program must
// end (a write test failed, after its message).
bool StartProgram();

} // namespace ixo
