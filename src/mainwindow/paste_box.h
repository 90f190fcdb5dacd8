#pragma once
// The draw-line paste box: a pasted results line split into its numbers and
// its date. Plain logic.
#include <QString>
#include <optional>

namespace ixo {

struct PasteOutcome {
    std::optional<QString> date;  // new text of txtDate
    std::optional<QString> day;   // new text of TxtDay
    QString box;                  // text of TxtBall01 afterwards
};

// text: what the box holds after the paste; dateFormat: the game's date order.
// Texts shorter than 5 characters are left alone (box unchanged, no dates).
PasteOutcome ParsePastedLine(const QString& text, const QString& dateFormat);

} // namespace ixo
