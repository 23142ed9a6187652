#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// The start-up picture (startup.bmp beside the program): a borderless
// window that goes away after a second, or at once on any key press or
// mouse button press anywhere in the program. That key or click is used up.
// The window deletes itself when it goes.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    // Shows the splash when allowed and the picture loads; nullptr otherwise
    // (nothing shown). The caller may keep the pointer in a QPointer to learn
    // whether the splash is still up.
    static CSplashWnd* showSplash(const QString& programDir, bool allowed);

    static constexpr int DisplayMs = 1000;

    // The main window is repainted when the splash goes.
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    void hideSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(const QPixmap& picture);

    QPixmap picture_;
    QPointer<QWidget> mainWindow_;
    int timerId_ = 0;
    bool hiding_ = false;
};
