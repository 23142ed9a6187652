#pragma once

#include <QMdiArea>
#include <QPixmap>

// The MDI area behind the document windows, tiled with background.bmp from
// the program's folder, or with our own tile when that picture is missing.
class CMdiClientWnd : public QMdiArea {
    Q_OBJECT
public:
    explicit CMdiClientWnd(const QString& programDir, QWidget* parent = nullptr);

    // The picture the area is tiled with.
    static QPixmap backgroundPicture(const QString& programDir);
    static QPixmap builtInTile();
};
