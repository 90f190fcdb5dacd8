#pragma once
// The one reading rule of every text file the program reads (draw files, INI
// stores, the game catalogue, wheel and language files, downloads): a UTF-8
// byte order mark at the start is skipped, so the file reads as it would
// without it; a file saved as UTF-16 or UTF-32, or holding NUL bytes in its
// first line, is no single-byte or UTF-8 text: it is refused and never
// written into. A file written back keeps its mark; files the program makes
// get none.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

namespace ixo {

enum class TextForm {
    Plain,       // single-byte text (or UTF-8 without a mark)
    Utf8Marked,  // UTF-8 byte order mark first
    Utf16,       // UTF-16 byte order mark
    Utf32,       // UTF-32 byte order mark
    NulBytes,    // NUL bytes where text should be (UTF-16 without a mark, say)
};

inline constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);

// True for the forms that are read as text.
inline bool IsText(TextForm form) { return form == TextForm::Plain || form == TextForm::Utf8Marked; }

// The form of a file from its first bytes: a mark, or a NUL byte in the first
// line (within the bytes given; callers pass at least the first 4 KB).
TextForm TextFormOf(QByteArrayView head);
// Where the text starts: after a UTF-8 mark, else 0.
qsizetype TextStart(QByteArrayView bytes);
// The mark a file of this form is written back with ("" when none).
QByteArray TextMark(TextForm form);

// Opens path for reading at the start of its text (past a UTF-8 mark). False
// when it cannot be opened or is not text; form tells which, when given.
bool OpenTextFile(QFile& file, TextForm* form = nullptr);
// The form of the file at path (Plain when it cannot be opened: nothing to refuse).
TextForm TextFormOfFile(const QString& path);

// How a refused file is saved: "it is saved as UTF-16", "it holds NUL bytes".
QString TextFormName(TextForm form);
// Why a file is refused: "The <what> <path> is not saved as plain text (...)."
// followed by what the player can do.
QString NotPlainTextText(const QString& what, const QString& path, TextForm form);

} // namespace ixo
