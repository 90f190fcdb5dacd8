#pragma once
// One formatted piece of report text, written by the window through AddText.
#include <QList>
#include <QString>

namespace ixo {

struct TextRun {
    QString text;
    int red = 0;
    int green = 0;
    int blue = 0;
    int bold = 0;     // 0 off, 1 on
    int indent = 0;   // twips
    // Decimal text of red + 256 * green + 65536 * blue, as AddText reads it.
    QString colourText() const { return QString::number(red + 256 * green + 65536 * blue); }
    bool operator==(const TextRun&) const = default;
};

// The runs' texts joined (what the box's plain text becomes).
inline QString RunsText(const QList<TextRun>& runs)
{
    QString all;
    for (const TextRun& r : runs)
        all += r.text;
    return all;
}

} // namespace ixo
