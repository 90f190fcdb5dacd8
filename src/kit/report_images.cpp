/*
 * Paints the report window's pictures with QPainter into plain images, so no widget is needed. One
 * picture is a rounded gradient header with three shaded balls and two lines of text. The others
 * are numbered balls whose colour changes every ten numbers. Each list is built on its first call
 * and kept in a function-local static, so later calls return the same ImageList.
 */
#include "kit/report_images.h"

#include "core/rich_text.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ixo {
namespace {

QImage drawHeader()
{
    QImage img(264, 88, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 264, 88);
    g.setColorAt(0, QColor(0, 70, 110));
    g.setColorAt(1, QColor(0, 120, 120));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 260, 84), 10, 10);
    // Three balls as the mark.
    const QColor balls[3] = {QColor(230, 60, 50), QColor(250, 200, 40), QColor(70, 160, 230)};
    for (int i = 0; i < 3; ++i) {
        // Each gradient's centre sits 4 pixels left of and 6 above its circle's centre, which puts
        // the highlight at the upper left. The balls are 22 pixels apart.
        QRadialGradient rg(QPointF(22 + i * 22, 38), 14);
        rg.setColorAt(0, Qt::white);
        rg.setColorAt(1, balls[i]);
        p.setBrush(rg);
        p.drawEllipse(QPointF(26 + i * 22, 44), 12, 12);
    }
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(96, 10, 164, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ixoran"));
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(98, 52, 164, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lottery statistics"));
    return img;
}

QImage drawBall(int n)
{
    QImage img(30, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor ring[5] = {QColor(240, 200, 30), QColor(60, 140, 230), QColor(220, 60, 60),
                                   QColor(60, 170, 80), QColor(150, 90, 200)};
    QRadialGradient rg(QPointF(11, 10), 18);
    rg.setColorAt(0, Qt::white);
    // (n - 1) / 10 picks the colour by tens, and % 5 repeats the five colours. Balls 1 and 10 get
    // the first colour, ball 11 the second, and balls 51 to 55 wrap back to the first.
    rg.setColorAt(1, ring[((n - 1) / 10) % 5]);
    p.setBrush(rg);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawEllipse(QRectF(1, 1, 28, 28));
    // A white inner disc keeps the black number readable over the coloured ring.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 7, 16, 16));
    p.setPen(Qt::black);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, QString::number(n));
    return img;
}

} // namespace

const ImageList& ReportHeaderImages()
{
    // The list holds a single image, so the header is its first picture.
    static const ImageList list(QList<QImage>{drawHeader()});
    return list;
}

const ImageList& SmallBallImages()
{
    static const ImageList list = [] {
        ImageList l;
        // Pictures are added in order from 1 to 55, so the n-th picture added shows the number n.
        for (int n = 1; n <= 55; ++n)
            l.add(drawBall(n));
        return l;
    }();
    return list;
}

} // namespace ixo
