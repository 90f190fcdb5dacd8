#pragma once
// Key filters for number boxes and the pairwise sort of two number boxes.
// Windows pass the key code and the box text in and act on the result
// (a true result of CheckKeys / CountAscii means: move the focus to the next control).
#include <QString>
#include <cstdint>
#include <functional>

namespace ixo {

// The beep of a swallowed key; the frame installs the real one. Returns the old hook.
std::function<void()> SetKeyBeepHandler(std::function<void()> beep);

// Key code unchanged when its character is in `allowed` (case ignored; backspace
// added when editing is -1), else 0 and a beep.
int16_t ValiText(int16_t keyCode, const QString& allowed, int16_t editing);

// Filters a digit box: keyCode = ValiText(keyCode, "0123456789", -1).
void IsFirstNumberHigh(const QString& boxText, int16_t& keyCode);

// Enter (13) or Space (32) become 0 and ask for a Tab (returns true); then
// keyCode = ValiText(keyCode, "0123456789/", -1).
bool CheckKeys(int16_t& keyCode);

// True (send a Tab) when the box already holds at least one character.
bool CountAscii(const QString& boxText);

// Puts two boxes' numbers in ascending order: swaps when the second holds a
// non-zero number smaller than the first's. The second box gets the first
// number as a 16-bit whole number (halves to even).
void SortDrawResults(QString& firstBox, QString& secondBox);

} // namespace ixo
