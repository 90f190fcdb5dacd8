/*
 * Renders a chart into a Qt image: a background fill, the body drawn by drawBody, titles and free
 * text boxes, and an outer edge, then turns the hot spots gathered while drawing into an HTML
 * image map. Colours are 64-bit values, and values at or above kDynamicBase index a per-chart list
 * of dash, gradient and zone entries. resolveColor turns these into a single QColor, while
 * paintFor turns them into pen and brush data; both follow chains of references a bounded number
 * of steps. Text boxes are laid out by one routine shared by drawing and bounds measuring, so the
 * two always agree. Font file names are mapped to installed families with bold and italic guessed
 * from the name, and the results are cached per thread.
 */
#include <QFontDatabase>
#include <QHash>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "chartkit/chart.h"
#include "chartkit/chart_internal.h"
#include "chartkit/fieldformat.h"

namespace ixo::chartkit {

namespace detail {

// Picks a family from the prefix of the lowercased file name: "times" or "georgia" gives serif
// candidates, "cour" or "consola" gives monospace candidates, and anything else gives sans
// candidates. It returns the first candidate that is installed, compared case-insensitively, and
// otherwise the generic last name, e.g. "TimesBD.ttf" gives Liberation Serif when that family is
// present.
QString FamilyFor(const QString& fontFile)
{
    const QString f = fontFile.trimmed().toLower();
    QStringList wanted;
    if (f.startsWith(QLatin1String("times")) || f.startsWith(QLatin1String("georgia")))
        wanted = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")};
    else if (f.startsWith(QLatin1String("cour")) || f.startsWith(QLatin1String("consola")))
        wanted = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")};
    else
        wanted = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                  QStringLiteral("sans-serif")};
    // The family list is read once, on the first call in the process, so fonts installed later are
    // not seen.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& w : wanted)
        if (installed.contains(w, Qt::CaseInsensitive)) return w;
    return wanted.last();
}

QFont FontFor(const QString& fontFile, double size)
{
    // Fonts are looked up once per name and size (per thread).
    thread_local QHash<QString, QFont> cache;
    // The key uses the untrimmed name, so " arial.ttf" and "arial.ttf" are cached separately even
    // though they yield the same font.
    const QString key = fontFile + QLatin1Char('|') + QString::number(size);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return it.value();
    const QString f = fontFile.trimmed().toLower();
    QString base = f;
    if (base.endsWith(QLatin1String(".ttf")) || base.endsWith(QLatin1String(".ttc"))) base.chop(4);
    // Bold is taken from the file-name suffix: "arialbd.ttf" becomes "arialbd" after the chop,
    // which ends in "bd" and so is bold.
    const bool bold = base.endsWith(QLatin1String("bd")) || base.endsWith(QLatin1String("bi")) ||
                      base.endsWith(QLatin1String("bold")) || base.contains(QLatin1String("bold"));
    // Italic needs a trailing "i" plus one of the known endings, e.g. "ariali" (ends "ali"),
    // "timesi" (ends "esi"), "couri" (ends "ouri") or "arialbi" (bold italic); the bare name "ari"
    // is excluded.
    const bool italic = base.endsWith(QLatin1String("i")) && base != QLatin1String("ari") &&
                        (base.endsWith(QLatin1String("bi")) || base.endsWith(QLatin1String("ali")) ||
                         base.endsWith(QLatin1String("esi")) || base.endsWith(QLatin1String("ouri")));
    QFont font(FamilyFor(fontFile));
    // Sizes are capped at 200 points, and a zero or negative size falls back to 8.
    font.setPointSizeF(size > 0 ? std::min(size, 200.0) : 8);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The cache is emptied wholesale once it passes 256 entries, which bounds its memory at the
    // cost of rebuilding fonts.
    if (cache.size() > 256) cache.clear();
    cache.insert(key, font);
    return font;
}

// The corner radii come in the order top-left, top-right, bottom-right, bottom-left, matching
// TextBox::corners_. The path traces each edge and replaces a corner with an arc only when its
// radius is positive.
QPainterPath RoundedRectPath(const QRectF& r, const int c[4])
{
    // Each radius is clamped to between 0 and half the shorter side, e.g. 30 on a 100x40 rect
    // becomes 20, so opposite arcs never overlap.
    auto rad = [&](int v) { return std::max(0.0, std::min<double>(v, std::min(r.width(), r.height()) / 2)); };
    const double tl = rad(c[0]), tr = rad(c[1]), br = rad(c[2]), bl = rad(c[3]);
    QPainterPath p;
    p.moveTo(r.left() + tl, r.top());
    p.lineTo(r.right() - tr, r.top());
    if (tr > 0) p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    p.lineTo(r.right(), r.bottom() - br);
    if (br > 0) p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    p.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    p.lineTo(r.left(), r.top() + tl);
    if (tl > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    p.closeSubpath();
    return p;
}

// Reads an optional sign, digits and an optional fraction from the start of the trimmed text and
// ignores the rest, e.g. "12.5kg" gives 12.5, "-.5" gives -0.5, "5." gives 5 and "1e3" gives 1. It
// returns NaN when no number starts the text.
double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) ++i;
    const int digitsStart = i;
    while (i < n && t.at(i).isDigit()) ++i;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && t.at(i).isDigit()) ++i;
    }
    const QString num = t.left(i);
    // This catches text with no digits and no dot after the sign, such as "abc", and a lone dot
    // with or without a sign, such as "." or "+.".
    if (i == digitsStart || num == QLatin1String(".") || num.endsWith(QLatin1String("+.")) ||
        num.endsWith(QLatin1String("-.")))
        return std::nan("");
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : std::nan("");
}

} // namespace detail

// ---- TextBox ---------------------------------------------------------------

void TextBox::setBackground(ColorArg background, ColorArg edge, int raised)
{
    background_ = background;
    edge_ = edge;
    raised_ = raised;
}

// A negative value for any of the last three corners copies topLeft, so (5, -1, -1, -1) rounds all
// four corners by 5.
void TextBox::setRoundedCorners(int topLeft, int topRight, int bottomRight, int bottomLeft)
{
    corners_[0] = topLeft;
    corners_[1] = topRight < 0 ? topLeft : topRight;
    corners_[2] = bottomRight < 0 ? topLeft : bottomRight;
    corners_[3] = bottomLeft < 0 ? topLeft : bottomLeft;
}

// ---- BaseChart -------------------------------------------------------------

namespace {
// 2^32 lies above every 32-bit colour value, so a dynamic colour can never collide with a plain or
// palette colour; its index is the value minus this base.
constexpr Color kDynamicBase = 0x100000000LL;
enum DynamicKind { DashKind = 1, GradientKind = 2, YZoneKind = 3, XZoneKind = 4 };
} // namespace

// Both dimensions are clamped to 1..8000 pixels, here and in setSize.
BaseChart::BaseChart(int width, int height, ColorArg background, ColorArg edge, int raised)
    : width_(std::max(1, std::min(width, 8000))), height_(std::max(1, std::min(height, 8000))),
      bg_(background), edge_(edge), raised_(raised)
{
}

BaseChart::~BaseChart() = default;

void BaseChart::setSize(int width, int height)
{
    width_ = std::max(1, std::min(width, 8000));
    height_ = std::max(1, std::min(height, 8000));
}

void BaseChart::setBackground(ColorArg background, ColorArg edge, int raised)
{
    bg_ = background;
    edge_ = edge;
    raised_ = raised;
}

// Titles use size 12 when the size is not positive and are stacked in the order added by
// titlePlaces. The returned box stays owned by the chart.
TextBox* BaseChart::addTitle(const QString& text, const QString& font, double size, ColorArg color,
                             ColorArg background, ColorArg edge)
{
    auto box = std::make_unique<TextBox>();
    box->text_ = text;
    box->font_ = font;
    box->size_ = size > 0 ? size : 12;
    box->color_ = color;
    box->background_ = background;
    box->edge_ = edge;
    box->alignment_ = TopCenter;
    titles_.push_back(std::move(box));
    return titles_.back().get();
}

TextBox* BaseChart::addText(int x, int y, const QString& text, const QString& font, double size, ColorArg color,
                            int alignment, double angle, bool vertical)
{
    auto box = std::make_unique<TextBox>();
    box->text_ = text;
    box->font_ = font;
    box->size_ = size > 0 ? size : 8;
    box->color_ = color;
    // Any alignment outside 1..9 falls back to TopLeft.
    box->alignment_ = alignment >= 1 && alignment <= 9 ? alignment : TopLeft;
    box->angle_ = angle;
    box->vertical_ = vertical;
    box->anchor_ = QPoint(x, y);
    texts_.push_back(std::move(box));
    return texts_.back().get();
}

// Each call appends a new entry, even when the parameters repeat one already registered, and
// returns kDynamicBase plus its index. Colours are stored as doubles, which hold 32-bit values
// exactly.
Color BaseChart::registerDynamic(int kind, std::vector<double> params)
{
    dynamic_.push_back(Dynamic{kind, std::move(params)});
    return kDynamicBase + static_cast<Color>(dynamic_.size() - 1);
}

// The pattern packs (on, off) byte pairs in 16-bit groups, decoded in paintFor.
Color BaseChart::dashLineColor(ColorArg color, int pattern)
{
    return registerDynamic(DashKind, {static_cast<double>(color.value), static_cast<double>(pattern)});
}

Color BaseChart::linearGradientColor(int x1, int y1, int x2, int y2, ColorArg startColor, ColorArg endColor,
                                     bool periodic)
{
    return registerDynamic(GradientKind, {double(x1), double(y1), double(x2), double(y2),
                                          static_cast<double>(startColor.value),
                                          static_cast<double>(endColor.value), periodic ? 1.0 : 0.0});
}

// below and above may themselves be zone colours; zoneResolve follows such nesting.
Color BaseChart::zoneColor(bool byX, double threshold, Color below, Color above)
{
    return registerDynamic(byX ? XZoneKind : YZoneKind,
                           {threshold, static_cast<double>(below), static_cast<double>(above)});
}

// Any out-pointer may be null and is then skipped; non-dynamic values, stale indices and non-zone
// kinds all return false.
bool BaseChart::isZoneColor(Color c, bool* byX, double* threshold, Color* below, Color* above) const
{
    if (c < kDynamicBase) return false;
    const auto idx = static_cast<std::size_t>(c - kDynamicBase);
    if (idx >= dynamic_.size()) return false;
    const Dynamic& d = dynamic_[idx];
    if (d.kind != XZoneKind && d.kind != YZoneKind) return false;
    if (byX) *byX = d.kind == XZoneKind;
    if (threshold) *threshold = d.p[0];
    if (below) *below = static_cast<Color>(d.p[1]);
    if (above) *above = static_cast<Color>(d.p[2]);
    return true;
}

// Descends through at most 8 nested zones and picks below only when the coordinate is strictly
// less than the threshold, so with a Y threshold of 10, y = 10 picks above. A non-zone colour is
// returned unchanged.
Color BaseChart::zoneResolve(Color c, double x, double y) const
{
    for (int guard = 0; guard < 8; ++guard) {
        bool byX = false;
        double t = 0;
        Color below = 0, above = 0;
        if (!isZoneColor(c, &byX, &t, &below, &above)) return c;
        const double v = byX ? x : y;
        c = v < t ? below : above;
    }
    return c;
}

void BaseChart::setColors(Color entry, const std::vector<Color>& colors)
{
    paletteOverrideStart_ = entry;
    paletteOverride_ = colors;
}

// An override that is itself a palette reference (top 16 bits of the low word all set) is ignored
// in favour of the built-in entry, which keeps palette lookups from recursing into each other.
QColor BaseChart::paletteColor(int index) const
{
    const Color entry = Palette + index;
    if (!paletteOverride_.empty() && entry >= paletteOverrideStart_ &&
        entry < paletteOverrideStart_ + static_cast<Color>(paletteOverride_.size())) {
        const Color c = paletteOverride_[static_cast<std::size_t>(entry - paletteOverrideStart_)];
        if ((c & 0xFFFF0000LL) != 0xFFFF0000LL) return resolveColor(c);
    }
    return ToQColor(entry);
}

// Each pass reduces one level. The first AutoColor becomes the fallback, and a second becomes
// TextColor. A dynamic colour becomes its representative plain colour: the gradient start, the
// dash's colour or the zone's below colour. A palette reference goes through paletteColor. Chains
// longer than eight steps, stale dynamic indices and AutoColor with an AutoColor fallback all give
// black.
QColor BaseChart::resolveColor(Color c, Color fallback) const
{
    for (int guard = 0; guard < 8; ++guard) {
        if (c == AutoColor) {
            if (fallback == AutoColor) return QColor(0, 0, 0);
            c = fallback;
            fallback = TextColor;
            continue;
        }
        if (c >= kDynamicBase) {
            const auto idx = static_cast<std::size_t>(c - kDynamicBase);
            if (idx >= dynamic_.size()) return QColor(0, 0, 0);
            const Dynamic& d = dynamic_[idx];
            c = static_cast<Color>(d.kind == GradientKind ? d.p[4] : (d.kind == DashKind ? d.p[0] : d.p[1]));
            continue;
        }
        const auto v = static_cast<std::uint32_t>(c);
        if ((v & 0xFFFF0000u) == 0xFFFF0000u) return paletteColor(static_cast<int>(v & 0xFFFFu));
        return ToQColor(c);
    }
    return QColor(0, 0, 0);
}

// Dash and gradient entries become pen dashes or a gradient brush; everything else, zones
// included, goes through resolveColor to a solid colour.
BaseChart::Paint BaseChart::paintFor(Color c, Color fallback) const
{
    Paint p;
    if (c == AutoColor) c = fallback;
    if (c >= kDynamicBase) {
        const auto idx = static_cast<std::size_t>(c - kDynamicBase);
        if (idx < dynamic_.size()) {
            const Dynamic& d = dynamic_[idx];
            if (d.kind == DashKind) {
                p = paintFor(static_cast<Color>(d.p[0]), fallback);
                auto pattern = static_cast<std::uint32_t>(d.p[1]);
                // Each 16-bit group holds on in its low byte and off in its high byte, and groups
                // that are entirely zero are skipped. For example, 0x04060A05 gives dashes [5, 10,
                // 6, 4], and each nonzero group's lengths are raised to at least 1.
                while (pattern) {
                    const qreal on = pattern & 0xFF;
                    const qreal off = (pattern >> 8) & 0xFF;
                    if (on > 0 || off > 0) {
                        p.dashes << std::max<qreal>(on, 1) << std::max<qreal>(off, 1);
                    }
                    pattern >>= 16;
                }
                return p;
            }
            if (d.kind == GradientKind) {
                QLinearGradient g(d.p[0], d.p[1], d.p[2], d.p[3]);
                g.setColorAt(0, resolveColor(static_cast<Color>(d.p[4])));
                g.setColorAt(1, resolveColor(static_cast<Color>(d.p[5])));
                g.setSpread(d.p[6] != 0 ? QGradient::RepeatSpread : QGradient::PadSpread);
                p.brush = QBrush(g);
                // color holds the start colour so callers needing one pen colour, such as box
                // edges, still get a sensible value.
                p.color = resolveColor(static_cast<Color>(d.p[4]));
                return p;
            }
        }
    }
    p.color = resolveColor(c, fallback);
    // A fully transparent colour is flagged so callers skip drawing instead of painting nothing.
    p.transparent = p.color.alpha() == 0;
    p.brush = QBrush(p.color);
    return p;
}

// Where a text box lies: its rectangle around its own centre (before rotation) and
// the centre's position for the anchor and alignment.
struct BaseChart::TextLayout {
    QFont font;
    QStringList lines;
    QRectF rect;
    QPointF center;
    // Height of all lines stacked, without the margin.
    qreal height = 0;
    // True when the background or edge is visible, which also decides whether the margin applies.
    bool hasBox = false;
};

// Vertical text is split into one character per line. The width comes from the widest line and the
// height is the line count times the font height. The box is rotated by the negated angle about
// its centre, and the aligned point of the rotated bounding rectangle is placed on the anchor. For
// example, with TopLeft and an unrotated 100x20 box, bb's top-left is (-50,-10), so anchor (10,10)
// puts the centre at (60,20). Center and any unlisted alignment use the bounding rectangle's
// centre.
BaseChart::TextLayout BaseChart::layoutTextBox(const TextBox& box, QPointF anchor, int alignment) const
{
    TextLayout out;
    QString text = box.text_;
    if (box.vertical_) {
        QStringList chars;
        for (QChar ch : text) chars << QString(ch);
        text = chars.join(QLatin1Char('\n'));
    }
    out.font = detail::FontFor(box.font_, box.size_);
    const QFontMetricsF fm(out.font);
    out.lines = text.split(QLatin1Char('\n'));
    qreal w = 0;
    for (const QString& l : out.lines) w = std::max(w, fm.horizontalAdvance(l));
    out.height = fm.height() * out.lines.size();
    out.hasBox = resolveColor(box.background_).alpha() > 0 || resolveColor(box.edge_).alpha() > 0;
    const qreal m = out.hasBox ? box.margin_ : 0;
    out.rect = QRectF(-w / 2 - m, -out.height / 2 - m, w + 2 * m, out.height + 2 * m);
    QTransform t;
    t.rotate(-box.angle_);
    const QRectF bb = t.mapRect(out.rect);
    QPointF at;
    switch (alignment) {
    case BottomLeft: at = bb.bottomLeft(); break;
    case BottomCenter: at = QPointF(bb.center().x(), bb.bottom()); break;
    case BottomRight: at = bb.bottomRight(); break;
    case Left: at = QPointF(bb.left(), bb.center().y()); break;
    case Right: at = QPointF(bb.right(), bb.center().y()); break;
    case TopLeft: at = bb.topLeft(); break;
    case TopCenter: at = QPointF(bb.center().x(), bb.top()); break;
    case TopRight: at = bb.topRight(); break;
    default: at = bb.center(); break;
    }
    out.center = anchor - at;
    return out;
}

// Empty text yields a null rect; otherwise it returns the axis-aligned bounds of the rotated box,
// the same area drawTextBox paints.
QRectF BaseChart::textBoxBounds(const TextBox& box, QPointF anchor, int alignment) const
{
    if (box.text_.isEmpty()) return {};
    const TextLayout l = layoutTextBox(box, anchor, alignment);
    QTransform t;
    t.translate(l.center.x(), l.center.y());
    t.rotate(-box.angle_);
    return t.mapRect(l.rect);
}

// The painter is moved to the box centre and rotated, so a gradient background's coordinates are
// taken relative to that centre. save and restore keep the transform, pen, brush and font from
// leaking to later drawing.
void BaseChart::drawTextBox(QPainter& p, const TextBox& box, QPointF anchor, int alignment) const
{
    if (box.text_.isEmpty()) return;
    const TextLayout l = layoutTextBox(box, anchor, alignment);
    const QFontMetricsF fm(l.font);
    p.save();
    p.translate(l.center);
    p.rotate(-box.angle_);
    if (l.hasBox) {
        const Paint bg = paintFor(box.background_, Transparent);
        const Paint edge = paintFor(box.edge_, Transparent);
        p.setPen(edge.transparent ? QPen(Qt::NoPen) : QPen(edge.color, 1));
        p.setBrush(bg.transparent ? QBrush(Qt::NoBrush) : bg.brush);
        const bool rounded = box.corners_[0] || box.corners_[1] || box.corners_[2] || box.corners_[3];
        if (rounded)
            p.drawPath(detail::RoundedRectPath(l.rect, box.corners_));
        else
            p.drawRect(l.rect);
    }
    p.setFont(l.font);
    p.setPen(resolveColor(box.color_));
    // The first baseline sits one ascent below the top of the text block, and each line is centred
    // horizontally on the box centre.
    qreal y = -l.height / 2 + fm.ascent();
    for (const QString& line : l.lines) {
        p.drawText(QPointF(-fm.horizontalAdvance(line) / 2, y), line);
        y += fm.height();
    }
    p.restore();
}

// Titles run down from y = 2, each advancing by its line count times the font height plus 2, e.g.
// two one-line titles with height 16 sit at 2 and 20. Left-side alignments collapse to x = 4,
// right-side ones to width - 4, and the rest to the centre. offset_ moves only its own title, not
// those below it.
std::vector<BaseChart::TitlePlace> BaseChart::titlePlaces() const
{
    std::vector<TitlePlace> places;
    qreal top = 2;
    for (const auto& box : titles_) {
        const QFont font = detail::FontFor(box->font_, box->size_);
        const QFontMetricsF fm(font);
        const qreal h = fm.height() * (box->text_.count(QLatin1Char('\n')) + 1) + 2;
        const int a = box->alignment_;
        qreal x = width_ / 2.0;
        int al = TopCenter;
        if (a == TopLeft || a == Left || a == BottomLeft) {
            x = 4;
            al = TopLeft;
        } else if (a == TopRight || a == Right || a == BottomRight) {
            x = width_ - 4;
            al = TopRight;
        }
        places.push_back({box.get(), QPointF(x, top) + box->offset_, al});
        top += h;
    }
    return places;
}

void BaseChart::drawTitlesAndTexts(QPainter& p)
{
    // Titles are drawn before free texts, so texts paint over titles where they overlap.
    for (const TitlePlace& t : titlePlaces())
        drawTextBox(p, *t.box, t.anchor, t.alignment);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const TextBox& box = *texts_[i];
        drawTextBox(p, box, QPointF(box.anchor_ + box.offset_), box.alignment_);
    }
}

QImage BaseChart::makeChart()
{
    QImage img(width_, height_, QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre is about 96 dpi.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    // Starting transparent keeps uncovered pixels transparent when the background colour is.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const Paint bg = paintFor(bg_, BackgroundColor);
    if (!bg.transparent) p.fillRect(QRect(0, 0, width_, height_), bg.brush);
    // spots_ is emptied before drawBody refills it, so repeated renders do not duplicate hot
    // spots.
    spots_.clear();
    drawBody(p, spots_);
    drawTitlesAndTexts(p);
    const Paint edge = paintFor(edge_, Transparent);
    if (!edge.transparent) {
        p.setPen(QPen(edge.color, 1));
        p.setBrush(Qt::NoBrush);
        // Offsetting by half a pixel centres the one-pixel edge on the outermost pixel row and
        // column.
        p.drawRect(QRectF(0.5, 0.5, width_ - 1, height_ - 1));
    }
    p.end();
    // Marks the spots as current so getHTMLImageMap can skip rendering again.
    rendered_ = true;
    return img;
}

ImageMap BaseChart::getHTMLImageMap(const QString& url, const QString& queryFormat, const QString& extraAttributes)
{
    // The hot spots exist only after drawing, so the chart is rendered once if makeChart has not
    // run.
    if (!rendered_) (void)makeChart();
    ImageMap map;
    const QMap<QString, QString> chartAttrs = ParseAttributeTemplate(extraAttributes);
    for (const RawSpot& s : spots_) {
        const QMap<QString, QString>& attrs = s.useOwn ? ParseAttributeTemplate(s.ownExtra) : chartAttrs;
        // A spot with its own settings but blank extra attributes is left out of the map.
        if (s.useOwn && s.ownExtra.trimmed().isEmpty()) continue;
        // Looks a field up among the spot's numbers first and then its texts, so a number wins
        // when a name is in both, and returns false when neither has it.
        const FieldLookup lookup = [&s](const QString& name, QString* text, double* number, bool* isNumber) {
            auto n = s.numbers.constFind(name);
            if (n != s.numbers.constEnd()) {
                *number = n.value();
                *isNumber = true;
                return true;
            }
            auto t = s.texts.constFind(name);
            if (t != s.texts.constEnd()) {
                *text = t.value();
                *isNumber = false;
                return true;
            }
            return false;
        };
        HotSpot h;
        h.shape = s.shape;
        const QString u = s.useOwn ? s.ownUrl : url;
        const QString q = s.useOwn ? s.ownQuery : queryFormat;
        // With an empty query format the URL is used as is; otherwise "?" and the formatted query
        // are appended.
        h.url = q.isEmpty() ? u : u + QLatin1Char('?') + FormatFields(q, lookup);
        for (auto it = attrs.constBegin(); it != attrs.constEnd(); ++it)
            h.attributes.insert(it.key(), FormatFields(it.value(), lookup));
        h.dataSetName = s.dataSetName;
        h.xLabel = s.xLabel;
        h.value = s.value;
        h.layer = s.layer;
        h.dataSet = s.dataSet;
        h.index = s.index;
        map.spots.push_back(std::move(h));
    }
    return map;
}

} // namespace ixo::chartkit
