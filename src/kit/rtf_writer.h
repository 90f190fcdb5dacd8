#pragma once
// The program's own RTF writer for report boxes: font and colour tables, runs with
// \cf \b \fs, paragraphs with \li, \tab, \par, pictures as \pict\pngblip, text
// escaped (backslash, braces, control characters, non-ASCII as \uN?).
#include <QByteArray>

class QTextDocument;

namespace ixo {

QByteArray WriteRtf(const QTextDocument* box);

} // namespace ixo
