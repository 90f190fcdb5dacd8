#pragma once
// The one reading rule of every text file the program reads (draw files, INI
// stores, the game catalogue, wheel and language files, downloads): the UTF-8
// byte order marks at the start (one or more) are skipped, and a file that has
// them is read and written as UTF-8; a file without one is Windows-1252. A
// file saved as UTF-16 or UTF-32, or holding NUL bytes in its first line, is
// no single-byte or UTF-8 text: it is refused and never written into. A file
// written back keeps its marks; files the program makes get none.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

namespace ixo {

enum class TextForm {
    Plain,       // single-byte text (or UTF-8 without a mark)
    Utf8Marked,  // UTF-8 byte order mark first (UTF-8 text)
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
// Where the text starts: after the UTF-8 marks at the start, however many, else 0.
qsizetype TextStart(QByteArrayView bytes);
// The marks bytes start with, which a write back keeps ("" when none).
QByteArray TextMarks(QByteArrayView bytes);

// The text of bytes of a file: UTF-8 when the file is marked (utf8), else
// Windows-1252. In a marked file a byte that is no part of a UTF-8 character
// reads as its Windows-1252 character (as an older writer left it). Text cut
// at an ASCII byte decodes the same in pieces as whole.
QString DecodeText(QByteArrayView bytes, bool utf8);
// The bytes of text for a file: UTF-8 when it is marked, else Windows-1252.
QByteArray EncodeText(QStringView text, bool utf8);

// Opens path for reading at the start of its text (past its UTF-8 marks).
// False when it cannot be opened or is not text; form tells which, and marks
// the marks skipped, when given.
bool OpenTextFile(QFile& file, TextForm* form = nullptr, QByteArray* marks = nullptr);
// The form of the file at path (Plain when it cannot be opened: nothing to
// refuse); marks receives the marks it starts with, when given.
TextForm TextFormOfFile(const QString& path, QByteArray* marks = nullptr);

// How a refused file is saved: "it is saved as UTF-16", "it holds NUL bytes".
QString TextFormName(TextForm form);
// Why a file is refused: "The <what> <path> is not saved as plain text (...)."
// followed by what the player can do.
QString NotPlainTextText(const QString& what, const QString& path, TextForm form);

} // namespace ixo
