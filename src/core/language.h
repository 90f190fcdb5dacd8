#pragma once
// Numbered interface texts and the frame's menu captions.
#include <QList>
#include <QString>
#include <cstdint>

namespace ixo {

// Looks up text `number`: current language file, then the English file, then
// defaultText (stored in the English file; a null defaultText removes the key
// there instead). Ordinal 1..12 fills "#th#" ("1st", "2nd", ...) and "#num#".
QString GetLanguage(int16_t number, const QString& defaultText = QString(), int16_t ordinal = 0);

// The message for a language file in use (the current one, the English one)
// that is not plain text: the file, its form, what the player can do. Empty
// when both read as text.
QString LanguageFileRefusal();

// "#th#"/"#num#" filling alone (ordinal outside 1..12 leaves text unchanged).
QString FillOrdinal(const QString& text, int16_t ordinal);

struct MenuCaption {
    QString entry;    // object name of the frame's menu action, e.g. "MnuTDraws", "MnuHelpWheels(0)"
    int16_t number;   // text number
    QString english;  // default text
    QString caption;  // text to show; empty: keep the frame's own caption
};

// The 19 menu captions in order, looked up now. The frame sets each non-empty
// caption on the action of that name.
QList<MenuCaption> DoLang();

} // namespace ixo
