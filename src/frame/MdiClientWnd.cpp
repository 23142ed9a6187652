#include "frame/MdiClientWnd.h"

#include <QBrush>
#include <QDir>

CMdiClientWnd::CMdiClientWnd(const QString& programDir, QWidget* parent)
    : QMdiArea(parent)
{
    // A texture brush tiles from the area's top-left corner; the last row
    // and column are clipped.
    setBackground(QBrush(backgroundPicture(programDir)));
}

QPixmap CMdiClientWnd::builtInTile()
{
    return QPixmap(QStringLiteral(":/pictures/background_tile.png"));
}

QPixmap CMdiClientWnd::backgroundPicture(const QString& programDir)
{
    QPixmap picture;
    if (!programDir.isEmpty())
        picture.load(QDir(programDir).filePath(QStringLiteral("background.bmp")));
    return picture.isNull() ? builtInTile() : picture;
}
