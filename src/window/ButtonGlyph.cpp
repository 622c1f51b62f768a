/*
 * Draws the button icons in code, without image files. make() prepares a transparent square
 * pixmap, lets the one drawing function for the requested kind paint on it and wraps the result in
 * an icon. The drawing functions use fixed coordinates within that square, so they depend on its
 * size.
 */
#include "ButtonGlyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The shapes do not scale with this value; a change means redrawing them.
constexpr int side = 16;

void drawRun(QPainter& p) {
    // A green tick: the statement is computed.
    QPen pen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
}

void drawPrint(QPainter& p) {
    // A printer: paper above a grey body.
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    // Later rectangles cover earlier ones: the body, from y 6.5, hides the foot of this sheet,
    // which ends at 7.5, and the lower sheet then overlaps the body.
    p.drawRect(QRectF(4.5, 1.5, 7, 6));
    p.setBrush(QColor(176, 176, 176));
    p.drawRect(QRectF(1.5, 6.5, 13, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void drawExcel(QPainter& p) {
    // A green sheet with a grid of cells.
    p.setPen(QColor(0, 100, 0));
    p.setBrush(QColor(220, 240, 220));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    for (double x : {5.5, 10.0})
        p.drawLine(QPointF(x, 1.5), QPointF(x, 14.5));
    for (double y : {5.5, 10.0})
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
}

void drawClose(QPainter& p) {
    // A red cross.
    QPen pen(QColor(176, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

} // namespace

QIcon ButtonGlyph::make(Kind kind) {
    QPixmap pixmap(side, side);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Kind::Run:
        drawRun(painter);
        break;
    case Kind::Print:
        drawPrint(painter);
        break;
    case Kind::Excel:
        drawExcel(painter);
        break;
    case Kind::Close:
        drawClose(painter);
        break;
    }
    // Ends the painting before the icon copies the pixmap.
    painter.end();
    return QIcon(pixmap);
}
