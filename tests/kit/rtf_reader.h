#pragma once
// A small RTF reader for the tests: runs of text with their colour, bold, size
// and paragraph indent, pictures as "[pic]" runs. Enough for the writer's output
// and plain RTF from other programs; not a full reader.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace ixo::test {

struct RtfRun {
    QString text;
    QColor colour;
    bool bold = false;
    double size = 12;    // points
    int indent = 0;      // twips
    QByteArray picture;  // PNG bytes of a \pict\pngblip group
};

struct RtfDoc {
    QList<QColor> colours;    // colour table (entry 0 = auto)
    QStringList fonts;
    QList<RtfRun> runs;       // paragraph breaks are runs with text "\n"
    bool ok = false;          // braces balanced and the header seen
    QString plainText() const;
};

RtfDoc ReadRtf(const QByteArray& rtf);

} // namespace ixo::test
