// Draws the program's own pictures into resources/pictures/:
//   background_tile.png  the MDI area's built-in tile (238 x 157)
//   startup.bmp          the start-up picture shipped beside the program
//   title.ico            the program icon shipped beside the program
//   icons/radioprog-N.png  the desktop entry's icon, N = 16 ... 256
// Run it after changing a drawing and commit the files:
//   make_artwork <resources/pictures>
#include "app/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage backgroundTile()
{
    QImage tile(238, 157, QImage::Format_RGB888);
    tile.fill(QColor(90, 113, 143));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // Faint radio waves around every corner: each tile draws a quarter of
    // each circle, so the waves join up across neighbouring tiles.
    p.setPen(QPen(QColor(255, 255, 255, 26), 2));
    const QPointF corners[] = {{0, 0}, {238, 0}, {0, 157}, {238, 157}};
    for (const QPointF& corner : corners) {
        for (int r = 18; r < 78; r += 18)
            p.drawEllipse(corner, r, r);
    }
    return tile;
}

QImage startupPicture()
{
    QImage image(480, 270, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 270);
    sky.setColorAt(0, QColor(28, 52, 92));
    sky.setColorAt(1, QColor(12, 22, 44));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(255, 170, 60, 120), 3));
    for (int r = 40; r < 320; r += 34)
        p.drawArc(QRectF(120 - r, 140 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    p.drawPixmap(56, 76, programicon::pixmap(128));
    QFont title;
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // Only band names, which read the same in every language: the picture
    // is shown before the program knows which language the user reads.
    p.drawText(QRectF(200, 90, 270, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VHF / UHF"));
    p.setPen(QPen(QColor(200, 215, 235), 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(202, 148 + i * 14), QPointF(202 + 200 - i * 50, 148 + i * 14));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QImage icon = programicon::pixmap(48).toImage();
    const bool ok = save(backgroundTile(), out.filePath("background_tile.png"))
        && save(startupPicture(), out.filePath("startup.bmp"))
        && save(icon, out.filePath("title.ico"));
    // The desktop entry's icon in the sizes desktops ask for.
    bool iconsOk = out.mkpath(QStringLiteral("icons"));
    for (int size : {16, 32, 48, 64, 128, 256})
        iconsOk = iconsOk && save(programicon::pixmap(size).toImage(), out.filePath(QStringLiteral("icons/radioprog-%1.png").arg(size)));
    return ok && iconsOk ? 0 : 1;
}
