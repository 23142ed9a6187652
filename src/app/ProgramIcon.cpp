/*
 * Draws the program icon on a 32-unit grid scaled to the requested size, so one set of coordinates
 * serves every size. It paints back to front on a transparent pixmap: a dark antenna, a gradient
 * body, a green display, a 3 by 3 keypad and two orange arcs.
 */
#include "app/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace programicon {

QPixmap pixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A size of 64 gives a scale of 2, so the body rectangle at 7,8 of 18 by 23 covers pixels
    // 14,16 to 50,62.
    p.scale(size / 32.0, size / 32.0);

    // Antenna
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(9, 1, 4, 10), 1.5, 1.5);
    // Body
    QLinearGradient body(0, 8, 0, 31);
    body.setColorAt(0, QColor(70, 90, 120));
    body.setColorAt(1, QColor(25, 35, 55));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(7, 8, 18, 23), 3, 3);
    // Display
    p.setBrush(QColor(150, 210, 160));
    p.drawRect(QRectF(10, 12, 12, 6));
    // Keypad
    p.setBrush(QColor(210, 215, 225));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(10 + col * 4.2, 20.5 + row * 3.3, 3.2, 2.3));
    }
    // Signal arcs
    p.setPen(QPen(QColor(230, 120, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 90*16 draws the quarter from three o'clock up
    // to twelve.
    p.drawArc(QRectF(14, 0, 10, 10), 0, 90 * 16);
    p.drawArc(QRectF(13, -3, 16, 16), 0, 90 * 16);
    return pixmap;
}

} // namespace programicon
