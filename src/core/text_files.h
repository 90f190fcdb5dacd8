#pragma once
// The one reading rule of every text file the program reads (draw files, INI
// stores, the game catalogue, wheel, language and member files, downloads):
// the UTF-8 byte order marks at the start (one or more) are skipped; runs of
// valid UTF-8 read as UTF-8 and every other byte as its Windows-1252 letter, so
// Windows-1252, UTF-8 with or without a mark, and a file of both forms all read
// rightly. A file saved as UTF-16 or UTF-32, or holding NUL bytes in its first
// line, is no single-byte or UTF-8 text: it is refused and never written into.
// A file written back keeps its form (TextEncoding) and its marks; files the
// program makes are Windows-1252 while the text's Windows-1252 bytes read back
// as the same text (no letter is missing and no two bytes spell a UTF-8 letter).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QFile;

namespace ixo {

enum class TextForm {
    Plain,       // single-byte text or UTF-8 without a mark
    Utf8Marked,  // UTF-8 byte order mark first (UTF-8 text)
    Utf16,       // UTF-16 byte order mark
    Utf32,       // UTF-32 byte order mark
    NulBytes,    // NUL bytes where text should be (UTF-16 without a mark, say)
};

inline constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);

// True for the forms that are read as text.
inline bool IsText(TextForm form) { return form == TextForm::Plain || form == TextForm::Utf8Marked; }

// The form of a file from its first bytes: a mark, or a NUL byte in the first
// line, which ends at CR, LF or CR LF (within the bytes given; callers pass at
// least the first 4 KB).
TextForm TextFormOf(QByteArrayView head);
// Where the text starts: after the UTF-8 marks at the start, however many, else 0.
qsizetype TextStart(QByteArrayView bytes);
// The marks bytes start with, which a write back keeps ("" when none).
QByteArray TextMarks(QByteArrayView bytes);

// How a text file is written back.
enum class TextEncoding {
    Ansi,        // Windows-1252 (plain ASCII, and text of both forms, too)
    Utf8,        // UTF-8 without a mark
    Utf8Marked,  // UTF-8 behind its marks
};

// True when every byte is ASCII.
bool IsAscii(QByteArrayView bytes);
// True when bytes are valid UTF-8 throughout (plain ASCII is).
bool IsValidUtf8(QByteArrayView bytes);
// The form a file's bytes (marks included) are written back in: UTF-8 behind
// a mark; UTF-8 when they are valid UTF-8 with a letter beyond ASCII; else
// Windows-1252.
TextEncoding TextEncodingOf(QByteArrayView bytes);
// The same for text bytes past the marks a file had.
TextEncoding TextEncodingOf(QByteArrayView marks, QByteArrayView text);
// The form of the file at path (Ansi when it cannot be read).
TextEncoding TextEncodingOfFile(const QString& path);

// TextEncodingOf text bytes taken piece by piece, each piece cut after an
// ASCII byte (a line end, say), for a file too large to hold whole.
class TextEncodingScan {
public:
    explicit TextEncodingScan(QByteArrayView marks = {}) : marked_(!marks.isEmpty()) {}
    void add(QByteArrayView piece);
    // True once no later piece can change the outcome (marks, or a byte that is no UTF-8).
    bool decided() const { return marked_ || invalid_; }
    TextEncoding encoding() const;
private:
    bool marked_ = false;
    bool invalid_ = false;  // a byte that is no UTF-8
    bool high_ = false;     // a byte beyond ASCII
};

// The text of bytes: runs of valid UTF-8 as UTF-8, every other byte as its
// Windows-1252 letter. Text cut at an ASCII byte decodes the same in pieces
// as whole.
QString DecodeText(QByteArrayView bytes);
// The UTF-8 of DecodeText(bytes), made byte by byte: ASCII and valid UTF-8
// are copied, every other byte becomes its Windows-1252 letter. Bytes cut at
// an ASCII byte convert the same in pieces as whole.
QByteArray Utf8OfText(QByteArrayView bytes);
// The Windows-1252 bytes of text when they read back as text under DecodeText;
// nullopt when a letter has none or the bytes spell another letter in UTF-8
// ("É’" is C9 92, which reads as "ɒ"). Text cut at an ASCII letter is judged
// the same in pieces as whole.
std::optional<QByteArray> AnsiBytesThatReadBack(QStringView text);
// The bytes of a file holding text in encoding: UTF-8 behind marks (one mark
// when none are given) for Utf8Marked; UTF-8 for Utf8; Windows-1252 for Ansi
// while its bytes read back as text, else UTF-8 behind a mark. No letter is
// ever lost or read back as another.
QByteArray EncodeFileText(QStringView text, TextEncoding encoding, QByteArrayView marks = {});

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
