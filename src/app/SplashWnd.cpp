/*
 * Shows startup.bmp as a centred, frameless window that stays on top. A timer of DisplayMs and an
 * application-wide event filter both lead to hideSplash. hideSplash acts once: it removes the
 * filter, stops the timer, closes the window, which deletes it, and repaints the main window if
 * one was set.
 */
#include "app/SplashWnd.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace {

bool hidesSplash(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

CSplashWnd* CSplashWnd::showSplash(const QString& programDir, bool allowed)
{
    if (!allowed)
        return nullptr;
    QPixmap picture(QDir(programDir).filePath(QStringLiteral("startup.bmp")));
    if (picture.isNull())
        return nullptr;
    auto* splash = new CSplashWnd(picture);
    splash->show();
    // repaint() paints at once, so the picture shows before the event loop runs.
    splash->repaint();
    return splash;
}

CSplashWnd::CSplashWnd(const QPixmap& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , picture_(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture_.size());
    // Centred on the primary screen: a 400 by 300 picture on a 1920 by 1080 screen gets its
    // top-left corner at 760,390.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    timerId_ = startTimer(DisplayMs);
    qApp->installEventFilter(this);
}

void CSplashWnd::hideSplash()
{
    // The guard makes a second call, from the timer or from a later event, do nothing.
    if (hiding_)
        return;
    hiding_ = true;
    qApp->removeEventFilter(this);
    killTimer(timerId_);
    close();
    if (mainWindow_)
        mainWindow_->repaint();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId_)
        hideSplash();
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event)
{
    if (hiding_ || !hidesSplash(event->type()))
        return false;
    hideSplash();
    // Returning true swallows the key press or click that hid the splash, so no other widget gets
    // it.
    return true;
}
