/*
 * Draws the small pictures the tool windows use: twelve 28 × 23 tool pictures on transparent
 * ground, the two-row tab strip of the syndicate manager, and a round go button with an arrow.
 * Each picture is painted fresh with QPainter on a new image. The member pictures share one figure
 * drawn by Member, and the close picture comes in two colourings.
 */
#include "tools/tool_pictures.h"

#include "core/rich_text.h"

#include <QPainter>
#include <QPainterPath>

namespace ixo {
namespace {

// Every tool picture starts from this transparent image, so a number without a drawing stays
// invisible.
QImage Blank()
{
    QImage img(28, 23, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The figure keeps to the left part of the picture, leaving the right side free for the plus, the
// cross or the pencil.
void Member(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 130));
    p.drawEllipse(QRectF(6, 2, 8, 8));
    p.drawRoundedRect(QRectF(3, 11, 14, 10), 5, 5);
}

QImage AddMember()
{
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Member(p);
    p.setBrush(QColor(30, 160, 40));
    p.drawRect(QRectF(20, 9, 3, 11));
    p.drawRect(QRectF(16, 13, 11, 3));
    return img;
}

QImage DeleteMember()
{
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Member(p);
    p.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 10), QPointF(25, 19));
    p.drawLine(QPointF(25, 10), QPointF(18, 19));
    return img;
}

QImage EditMember()
{
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Member(p);
    p.setPen(QPen(QColor(30, 90, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 20), QPointF(26, 9));
    p.setPen(QPen(QColor(240, 190, 60), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(18, 20), QPointF(19.5, 18));
    return img;
}

// plate fills the disc, a darker shade of it outlines the disc, and cross colours the X.
QImage Close(const QColor& plate, const QColor& cross)
{
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(plate.darker(130), 1));
    p.setBrush(plate);
    p.drawEllipse(QRectF(5, 2, 18, 18));
    p.setPen(QPen(cross, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 7), QPointF(18, 15));
    p.drawLine(QPointF(18, 7), QPointF(10, 15));
    return img;
}

QImage Save()
{
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(40, 80, 170));
    p.drawRoundedRect(QRectF(5, 1.5, 18, 20), 2, 2);
    p.setBrush(QColor(230, 230, 235));
    p.drawRect(QRectF(9, 2, 10, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 13, 12, 8));
    return img;
}

} // namespace

ImageList SyndicateToolPictures()
{
    ImageList list;
    // Images are added in order 1 to 12, so each one's place in the list follows its number;
    // numbers without a case get a blank image.
    for (int i = 1; i <= 12; ++i) {
        switch (i) {
        case 7: list.add(AddMember()); break;
        case 9: list.add(EditMember()); break;
        case 8: list.add(Close(QColor(150, 150, 150), Qt::white)); break;
        case 10: list.add(Close(QColor(250, 210, 40), QColor(60, 40, 0))); break;
        case 11: list.add(Save()); break;
        case 12: list.add(DeleteMember()); break;
        default: list.add(Blank()); break;
        }
    }
    return list;
}

QImage SyndicateTabStrip(int chosen, int width)
{
    QImage img(width, 44, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Three equal columns across the width, less 1 pixel at each side; width 650 gives cw = 216,
    // so cell 2 (Numbers) starts at x = 217, is 214 wide and spans y 1 to 21, and the bottom row
    // starts at y = 22.
    const double cw = (width - 2) / 3.0;
    for (int i = 0; i < 6; ++i) {
        const int row = i < 3 ? 0 : 1;
        const int col = i % 3;
        // Cells 1..3 are the top row (Status, Numbers, History), 4..6 the bottom one.
        const QRectF cell(1 + col * cw, 1 + row * 21, cw - 2, 20);
        QLinearGradient g(cell.topLeft(), cell.bottomLeft());
        g.setColorAt(0, QColor(236, 236, 236));
        g.setColorAt(1, QColor(206, 206, 206));
        p.setPen(QColor(160, 160, 160));
        p.setBrush(g);
        p.drawRoundedRect(cell, 3, 3);
        // chosen is 1-based; a value outside 1 to 6 lights no cell.
        const bool lit = i + 1 == chosen;
        p.setPen(QColor(120, 120, 120));
        p.setBrush(lit ? QColor(255, 215, 0) : QColor(175, 175, 175));
        p.drawEllipse(QPointF(cell.left() + 10, cell.center().y()), 4.5, 4.5);
    }
    return img;
}

QImage ToolGoButton(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The plate is the largest centred circle that fits with a 1-pixel margin; the gradient's
    // centre is shifted up and left by d/5.
    const double d = std::min(width, height) - 2;
    const QRectF plate((width - d) / 2, (height - d) / 2, d, d);
    QRadialGradient g(plate.center() - QPointF(d / 5, d / 5), d);
    g.setColorAt(0, QColor(120, 210, 120));
    g.setColorAt(1, QColor(20, 120, 40));
    p.setPen(QPen(QColor(10, 80, 20), 1));
    p.setBrush(g);
    p.drawEllipse(plate);
    QPainterPath arrow;
    const QPointF c = plate.center();
    // The shaft runs from c.x − s to c.x with half-height s/2.5 and the head runs to the tip at
    // c.x + s; a 30 × 22 image gives d = 20 and s = 5, so the shaft is 4 pixels high.
    const double s = d / 4;
    arrow.moveTo(c.x() - s, c.y() - s / 2.5);
    arrow.lineTo(c.x(), c.y() - s / 2.5);
    arrow.lineTo(c.x(), c.y() - s);
    arrow.lineTo(c.x() + s, c.y());
    arrow.lineTo(c.x(), c.y() + s);
    arrow.lineTo(c.x(), c.y() + s / 2.5);
    arrow.lineTo(c.x() - s, c.y() + s / 2.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return img;
}

} // namespace ixo
