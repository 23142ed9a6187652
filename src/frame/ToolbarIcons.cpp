/*
 * Paints the toolbar and close-button pictures from vector shapes at run time. forCommand picks a
 * drawing routine for a command id, and drawn turns that routine into a QIcon. Each routine draws
 * in a 24-unit square, whatever the pixel size. drawn runs it once at 1x and once at 2x device
 * pixel ratio, so one icon holds both a normal and a high-DPI pixmap.
 */
#include "frame/ToolbarIcons.h"

#include "app/CommandIds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace toolbaricons {
namespace {

using Drawing = std::function<void(QPainter&)>;

// For each scale the pixmap is Size*scale pixels square, and the painter is scaled so the 24-unit
// drawing fills it. With Size 24 and scale 2 the factor is 2*24/24 = 2, so the point (24,24) lands
// on pixel 48. Each scale gets a fresh painter, so a transform a routine leaves behind never
// carries into the next pixmap.
QIcon drawn(const Drawing& draw)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(Size * scale, Size * scale);
        // A new pixmap's contents are undefined, so it is cleared first to keep the area around
        // the shapes see-through.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale * Size / 24.0, scale * Size / 24.0);
        draw(p);
        // Painting is ended before the pixmap is marked with its ratio and copied into the icon.
        p.end();
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor Ink(50, 50, 60);

// Page outline with the top-right corner cut from (14,2) to (19,7); the polyline then draws the
// fold. newDocument draws over this same page.
void page(QPainter& p)
{
    QPainterPath path;
    path.moveTo(5, 2);
    path.lineTo(14, 2);
    path.lineTo(19, 7);
    path.lineTo(19, 22);
    path.lineTo(5, 22);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(14, 2), QPointF(14, 7), QPointF(19, 7)}));
}

void newDocument(QPainter& p)
{
    page(p);
    // A plus sign centred at (17,18), over the page's lower right.
    p.setPen(QPen(QColor(240, 170, 0), 1.6));
    p.drawLine(QPointF(17, 14), QPointF(17, 22));
    p.drawLine(QPointF(13, 18), QPointF(21, 18));
}

void openFolder(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(235, 200, 90));
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(10, 8), QPointF(20, 8), QPointF(20, 20), QPointF(2, 20)}));
    p.setBrush(QColor(250, 220, 120));
    p.drawPolygon(QPolygonF({QPointF(5, 11), QPointF(23, 11), QPointF(20, 20), QPointF(2, 20)}));
}

void floppy(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(60, 90, 170));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 12, 7));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(7, 14, 10, 7));
}

// Handset drawn at horizontal offset x: antenna, an 8-wide body from y 7 to 22, and a display.
void radio(QPainter& p, qreal x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(x + 1.5, 2, 2, 6));
    p.setBrush(QColor(60, 80, 110));
    p.drawRoundedRect(QRectF(x, 7, 8, 15), 1.5, 1.5);
    p.setBrush(QColor(150, 210, 160));
    p.drawRect(QRectF(x + 1.5, 9, 5, 3));
}

void arrow(QPainter& p, qreal fromX, qreal toX, const QColor& color)
{
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(fromX, 14), QPointF(toX, 14));
    // dir points the head's barbs back toward the tail. Going from 11 to 22 gives dir -1, so the
    // barbs sit at x 18 either side of the tip at 22.
    const qreal dir = toX > fromX ? -1 : 1;
    p.drawPolyline(QPolygonF({QPointF(toX + dir * 4, 10), QPointF(toX, 14), QPointF(toX + dir * 4, 18)}));
}

void readFromRadio(QPainter& p)
{
    radio(p, 1);
    arrow(p, 11, 22, QColor(20, 140, 60));
}

void writeToRadio(QPainter& p)
{
    radio(p, 1);
    arrow(p, 22, 11, QColor(200, 60, 40));
}

void printer(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 2, 12, 8));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(2, 9, 20, 9), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 15, 12, 7));
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.drawLine(QPointF(8, 18), QPointF(16, 18));
}

void about(QPainter& p)
{
    p.setPen(QPen(QColor(30, 80, 170), 1.2));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QFont font;
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(30, 80, 170));
    p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
}

// A curved arrow turning left (undo) or, mirrored, right (redo).
void turnArrow(QPainter& p, bool redo)
{
    // translate(24,0) then scale(-1,1) maps x to 24-x, so the left-turning path draws as its
    // mirror for redo.
    if (redo) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    const QColor blue(30, 80, 170);
    p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath curve;
    curve.moveTo(7, 10);
    curve.cubicTo(12, 5, 21, 7, 20, 14);
    curve.cubicTo(19.5, 18, 16, 20, 12, 20);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    QPainterPath head;
    head.moveTo(3, 10);
    head.lineTo(10, 5);
    head.lineTo(10, 15);
    head.closeSubpath();
    p.drawPath(head);
}

void undoArrow(QPainter& p) { turnArrow(p, false); }
void redoArrow(QPainter& p) { turnArrow(p, true); }

void cross(QPainter& p)
{
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(17, 17));
    p.drawLine(QPointF(17, 7), QPointF(7, 17));
}

} // namespace

QIcon forCommand(int commandId)
{
    switch (commandId) {
    case Cmd::FileNew: return drawn(newDocument);
    case Cmd::FileOpen: return drawn(openFolder);
    case Cmd::FileSave: return drawn(floppy);
    case Cmd::EditUndo: return drawn(undoArrow);
    case Cmd::EditRedo: return drawn(redoArrow);
    case Cmd::Read: return drawn(readFromRadio);
    case Cmd::Write: return drawn(writeToRadio);
    case Cmd::FilePrint: return drawn(printer);
    case Cmd::AppAbout: return drawn(about);
    // Ids with no picture get a null QIcon.
    default: return {};
    }
}

QIcon closeGlyph()
{
    return drawn(cross);
}

} // namespace toolbaricons
