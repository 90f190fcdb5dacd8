#include "rtf_reader.h"

#include <QStack>

namespace ixo::test {

QString RtfDoc::plainText() const
{
    // Picture runs are left out, so their "[pic]" marker never shows in the plain text.
    QString t;
    for (const RtfRun& r : runs)
        t += r.picture.isEmpty() ? r.text : QString();
    return t;
}

namespace {

// Holds the formatting in force inside one group. dest says where plain characters go, and only
// Text produces runs.
struct State {
    int colourIndex = 0;
    bool bold = false;
    // Size in half points, as \fs gives it: 24 is 12 points, the value \plain restores.
    int halfPoints = 24;
    int indent = 0;
    int uc = 1;
    enum Dest { Text, FontTable, ColourTable, Picture, Skip } dest = Text;
    bool pngblip = false;
};

} // namespace

RtfDoc ReadRtf(const QByteArray& rtf)
{
    RtfDoc doc;
    QStack<State> stack;
    State st;
    int depth = 0;
    bool header = false;
    int skipChars = 0;
    int red = 0, green = 0, blue = 0;
    QString fontName;
    QByteArray pictHex;
    bool sawStar = false;
    bool componentSeen = false;

    // Merging needs the same colour, bold, size and indent, and never joins across a "\n" run, so
    // each paragraph break stays its own run.
    auto put = [&](const QString& text) {
        if (text.isEmpty())
            return;
        if (skipChars > 0) {
            --skipChars;
            return;
        }
        if (st.dest == State::FontTable) {
            fontName += text;
            return;
        }
        if (st.dest != State::Text)
            return;
        // Index 0 is the auto entry, and it falls back to black, as does an index past the end of
        // the table.
        const QColor c = st.colourIndex > 0 && st.colourIndex < doc.colours.size() ? doc.colours[st.colourIndex]
                                                                                   : QColor(Qt::black);
        if (!doc.runs.isEmpty()) {
            RtfRun& last = doc.runs.last();
            if (last.picture.isEmpty() && last.text != "\n" && text != "\n" && last.colour == c &&
                last.bold == st.bold && last.size == st.halfPoints / 2.0 && last.indent == st.indent) {
                last.text += text;
                return;
            }
        }
        doc.runs.append({text, c, st.bold, st.halfPoints / 2.0, st.indent, {}});
    };

    int i = 0;
    const int n = int(rtf.size());
    while (i < n) {
        const char ch = rtf[i];
        if (ch == '{') {
            stack.push(st);
            ++depth;
            ++i;
            continue;
        }
        if (ch == '}') {
            // The picture is emitted when its own group closes, while st still holds that group's
            // state; the hex collected so far becomes the PNG bytes.
            if (st.dest == State::Picture && st.pngblip) {
                RtfRun r;
                r.text = "[pic]";
                r.indent = st.indent;
                r.picture = QByteArray::fromHex(pictHex);
                doc.runs.append(r);
            }
            // Font entries end with ';', so the text "Arial;" in a font group gives "Arial".
            if (st.dest == State::FontTable && !fontName.isEmpty()) {
                QString f = fontName.trimmed();
                if (f.endsWith(';'))
                    f.chop(1);
                if (!f.isEmpty())
                    doc.fonts << f;
                fontName.clear();
            }
            // A '}' with nothing to close ends the parse at once, leaving ok as it stands.
            if (stack.isEmpty())
                return doc;
            st = stack.pop();
            --depth;
            // ok is set each time the outermost group closes, so it needs both balanced braces and
            // an \rtf word inside them.
            if (depth == 0)
                doc.ok = header;
            ++i;
            continue;
        }
        if (ch == '\\') {
            ++i;
            if (i >= n)
                break;
            const char c = rtf[i];
            if (c == '\\' || c == '{' || c == '}') {
                put(QString(QChar(c)));
                ++i;
                continue;
            }
            if (c == '~') { put(QString(QChar(0xA0))); ++i; continue; }
            if (c == '*') { sawStar = true; ++i; continue; }
            // The two hex digits give the character code directly, so \'e9 becomes U+00E9.
            if (c == '\'') {
                const QByteArray hex = rtf.mid(i + 1, 2);
                put(QString(QChar(hex.toInt(nullptr, 16))));
                i += 3;
                continue;
            }
            if (c == '\r' || c == '\n') { put("\n"); ++i; continue; }
            // Control word.
            int j = i;
            while (j < n && std::isalpha(uchar(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i, j - i);
            int k = j;
            if (k < n && (rtf[k] == '-' || std::isdigit(uchar(rtf[k])))) {
                ++k;
                while (k < n && std::isdigit(uchar(rtf[k])))
                    ++k;
            }
            const bool hasParam = k > j;
            const int param = hasParam ? rtf.mid(j, k - j).toInt() : 0;
            i = k;
            if (i < n && rtf[i] == ' ')
                ++i;
            if (word.isEmpty()) { ++i; continue; }
            if (word == "rtf") header = true;
            else if (word == "fonttbl") st.dest = State::FontTable;
            else if (word == "colortbl") { st.dest = State::ColourTable; red = green = blue = 0; }
            else if (word == "red") { red = param; componentSeen = true; }
            else if (word == "green") { green = param; componentSeen = true; }
            else if (word == "blue") { blue = param; componentSeen = true; }
            else if (word == "pict") { st.dest = State::Picture; pictHex.clear(); }
            else if (word == "pngblip") st.pngblip = true;
            else if (word == "cf") st.colourIndex = param;
            else if (word == "b") st.bold = !hasParam || param != 0;
            else if (word == "fs") st.halfPoints = param;
            else if (word == "li") st.indent = param;
            else if (word == "pard") st.indent = 0;
            else if (word == "plain") { st.bold = false; st.halfPoints = 24; st.colourIndex = 0; }
            else if (word == "par" || word == "line") put("\n");
            else if (word == "tab") put("\t");
            else if (word == "uc") st.uc = param;
            else if (word == "u") {
                put(QString(QChar(char16_t(int16_t(param)))));
                skipChars = st.uc;
            } else if (sawStar || word == "stylesheet" || word == "info" || word == "generator") {
                st.dest = State::Skip;
            }
            sawStar = false;
            continue;
        }
        if (ch == '\r' || ch == '\n') { ++i; continue; }
        // Each ';' closes a colour entry. An entry with no components, like the leading one, is an
        // invalid QColor. For example, "\colortbl ;\red100\green0\blue0;" gives an invalid entry
        // followed by (100, 0, 0).
        if (st.dest == State::ColourTable) {
            if (ch == ';') {
                doc.colours << (componentSeen ? QColor(red, green, blue) : QColor());
                red = green = blue = 0;
                componentSeen = false;
            }
            ++i;
            continue;
        }
        // Only hex digits count in picture data, so spaces and other bytes between them are
        // ignored.
        if (st.dest == State::Picture) {
            if (std::isxdigit(uchar(ch)))
                pictHex += ch;
            ++i;
            continue;
        }
        // Any other byte is taken as a Latin-1 character.
        put(QString(QChar(uchar(ch))));
        ++i;
    }
    return doc;
}

} // namespace ixo::test
