/*
 * Turns a QTextDocument into RTF bytes in two passes over its blocks and fragments. The first pass
 * collects every font family and colour used, after the default family and black, so the font and
 * colour tables can be written before any text. The second pass writes one \pard per block with
 * its indent and tab stops. For each fragment it then writes a \plain run naming font, half-point
 * size, colour and boldness, followed by escaped text or PNG picture groups. The helpers fall back
 * to the document's defaults where a fragment leaves a property unset.
 */
#include "core/twips.h"
#include "kit/rtf_writer.h"

#include "core/rich_text.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <cmath>

namespace ixo {
namespace {

QString familyOf(const QTextCharFormat& f, const QTextDocument* doc)
{
    // The first family in the list wins. An empty list or empty first name falls back to the
    // default family, so both passes map a fragment to the same font table entry.
    const QStringList fams = f.fontFamilies().toStringList();
    if (!fams.isEmpty() && !fams.first().isEmpty())
        return fams.first();
    return doc->defaultFont().family();
}

double sizeOf(const QTextCharFormat& f, const QTextDocument* doc)
{
    // A format without its own point size reports 0 or less. Then the default font's size is used,
    // and 8 points when that is also unset, since a pixel-sized font reports -1.
    const double s = f.fontPointSize();
    if (s > 0)
        return s;
    const double d = doc->defaultFont().pointSizeF();
    return d > 0 ? d : 8.0;
}

QColor colourOf(const QTextCharFormat& f)
{
    // Text without an explicit foreground is black, which the colour table always holds.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
}

void appendEscaped(QByteArray& out, const QString& text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u < 0x20 || u == 0x7F) {
            // Remaining control characters become \'hh with two lowercase hex digits; a form feed,
            // 0x0C, gives \'0c.
            out += QByteArray("\\'") + QByteArray::number(int(u), 16).rightJustified(2, '0');
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        }
    }
}

QByteArray pictureGroup(const QTextDocument* doc, const QTextImageFormat& f)
{
    QImage img = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    // A picture with no image stored in the document's resources under the format's name is left
    // out entirely.
    if (img.isNull())
        return {};
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // A width or height set on the format is the displayed size; otherwise the image's own size is
    // used. \picw and \pich carry the pixel size, while the goal values are converted to twips.
    const double w = f.width() > 0 ? f.width() : img.width();
    const double h = f.height() > 0 ? f.height() : img.height();
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                     QByteArray::number(img.height()) + "\\picwgoal" +
                     QByteArray::number(PixelsToTwips(w)) + "\\pichgoal" +
                     QByteArray::number(PixelsToTwips(h)) + "\n";
    const QByteArray hex = png.toHex();
    // The hex is split into 128-character lines (64 bytes each); RTF readers ignore line ends
    // inside the data.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += '}';
    return out;
}

} // namespace

QByteArray WriteRtf(const QTextDocument* doc)
{
    if (!doc)
        return "{\\rtf1\\ansi\\deff0\n}\n";

    // Tables of fonts and colours, in order of first use.
    QStringList fonts{doc->defaultFont().family()};
    // Index 0 of fonts is the default family, matching \deff0.
    QList<QColor> colours{QColor(Qt::black)};
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString fam = familyOf(f, doc);
            if (!fonts.contains(fam))
                fonts << fam;
            const QColor c = colourOf(f);
            if (!colours.contains(c))
                colours << c;
        }
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        QByteArray name;
        appendEscaped(name, fonts[i]);
        out += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + name + ";}";
    }
    out += "}\n{\\colortbl ;";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
               "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\n\\viewkind4\n";

    bool firstBlock = true;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // \par goes between blocks and not after the last one, so no empty paragraph appears at
        // the end.
        if (!firstBlock)
            out += "\\par\n";
        firstBlock = false;
        const QTextBlockFormat bf = b.blockFormat();
        // An indent stored in twips is used as it is; otherwise the left margin in pixels is
        // converted.
        int li = bf.hasProperty(kIndentTwipsProperty) ? bf.intProperty(kIndentTwipsProperty)
                                                      : PixelsToTwips(bf.leftMargin());
        out += "\\pard\\li" + QByteArray::number(li);
        // Tab stops are kept from the paragraph's indent; RTF counts them from the margin.
        for (const QTextOption::Tab& tab : bf.tabPositions())
            out += "\\tx" + QByteArray::number(li + PixelsToTwips(tab.position));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            // indexOf always finds a match, because the first pass added every family that
            // familyOf returns.
            const int fontIdx = int(fonts.indexOf(familyOf(f, doc)));
            // The +1 skips the empty first entry that the bare ';' after \colortbl creates, so
            // black is \cf1.
            const int colIdx = int(colours.indexOf(colourOf(f))) + 1;
            // \fs is in half points: 10 points gives \fs20 and 10.3 points rounds to 21, never
            // below 1.
            const int halfPoints = qMax(1, int(std::lround(sizeOf(f, doc) * 2)));
            // \plain resets every character property first, so nothing from the previous run
            // carries over.
            out += "\\plain\\f" + QByteArray::number(fontIdx) + "\\fs" + QByteArray::number(halfPoints) +
                   "\\cf" + QByteArray::number(colIdx) + (f.fontWeight() >= QFont::Bold ? "\\b" : "\\b0") + ' ';
            if (f.isImageFormat()) {
                // An image fragment holds one object replacement character per picture, and each
                // one becomes its own picture group.
                const QString t = frag.text();
                for (const QChar ch : t) {
                    if (ch == QChar::ObjectReplacementCharacter)
                        out += pictureGroup(doc, f.toImageFormat());
                }
            } else {
                QString t = frag.text();
                // A replacement character in a text fragment has no image behind it, so it is
                // dropped.
                t.remove(QChar::ObjectReplacementCharacter);
                appendEscaped(out, t);
            }
        }
    }
    out += "\n}\n";
    return out;
}

} // namespace ixo
