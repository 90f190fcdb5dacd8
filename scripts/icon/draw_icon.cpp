// Draws the program's icon: three lottery balls, one PNG per size.
// Build with `cmake --build build --target ixo_draw_icon`, then run
//   build/scripts/icon/ixo_draw_icon src/frame/icons
// and commit the PNG files it writes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

struct Ball {
    QPointF centre;   // in a 256 x 256 design square
    double radius;
    QColor colour;
    const char* number;
    double discLift;  // the number disc sits this share of the radius above the centre
};

void drawBall(QPainter& p, const Ball& b, double scale, bool numbers)
{
    const QPointF c = b.centre * scale;
    const double r = b.radius * scale;
    // Shadow beneath, then the glossy body lit from the top left.
    QRadialGradient shadow(c + QPointF(0, r * 0.9), r);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, r * 0.9), r, r * 0.25);

    QRadialGradient body(c - QPointF(r * 0.35, r * 0.4), r * 1.5, c - QPointF(r * 0.35, r * 0.4));
    body.setColorAt(0, b.colour.lighter(170));
    body.setColorAt(0.45, b.colour);
    body.setColorAt(1, b.colour.darker(220));
    p.setBrush(body);
    p.setPen(QPen(b.colour.darker(300), std::max(1.0, r * 0.04)));
    p.drawEllipse(c, r, r);

    if (numbers) {
        // White number disc with the number in dark text.
        const double dr = r * 0.46;
        const QPointF d = c - QPointF(0, r * b.discLift);
        p.setPen(QPen(QColor(0, 0, 0, 60), std::max(1.0, r * 0.02)));
        p.setBrush(QColor(255, 255, 255, 240));
        p.drawEllipse(d, dr, dr);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(static_cast<int>(dr * (qstrlen(b.number) > 1 ? 1.05 : 1.3)));
        p.setFont(f);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRectF(d.x() - dr, d.y() - dr, 2 * dr, 2 * dr), Qt::AlignCenter, QString::fromLatin1(b.number));
    }

    // Highlight.
    QRadialGradient shine(c - QPointF(r * 0.4, r * 0.45), r * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c - QPointF(r * 0.4, r * 0.45), r * 0.45, r * 0.35);
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double scale = size / 256.0;
    const bool numbers = size >= 48;
    const Ball balls[] = {
        {{80, 84}, 68, QColor(0x1E, 0x5F, 0xD0), "7", 0.3},     // back left, blue
        {{176, 84}, 68, QColor(0xF2, 0xB8, 0x00), "21", 0.3},   // back right, yellow
        {{128, 170}, 76, QColor(0xD8, 0x24, 0x24), "42", 0.0},  // front, red
    };
    for (const Ball& b : balls)
        drawBall(p, b, scale, numbers);
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QDir(dir).filePath(QStringLiteral("ixoran-%1.png").arg(size));
        if (!drawIcon(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
