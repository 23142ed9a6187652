/*
 * Drives the splash window, the about dialog and the language dialog under a running QApplication,
 * checking what a user sees and how each window reacts to input. One helper writes a small picture
 * into a temporary folder so the splash has something to show. Another pumps events, including
 * deferred deletions, until a condition holds or ten seconds pass. The splash tests watch the
 * window through QPointer, which turns null once the widget is destroyed, so a closed window is
 * observed rather than assumed.
 */
#include "TestSupport.h"

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/HelpContext.h"
#include "app/LanguageDlg.h"
#include "app/SplashWnd.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Writes a 64x48 dark blue startup.bmp into the folder and returns the path with a trailing slash,
// the form that showSplash and CAboutDlg take as a program directory. The splash test later
// expects the window to match this size.
QString programDirWithSplash(const QTemporaryDir& dir)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(dir.path() + "/startup.bmp");
    return dir.path() + "/";
}

void waitUntil(const std::function<bool()>& done)
{
    // The ten-second cap makes a window that never closes fail the test instead of hanging it.
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Deferred deletes are flushed here so a deleteLater on the splash takes effect inside the
        // loop and the QPointer can become null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(Splash, AClickAnywhereHidesItAndIsUsedUp)
{
    QTemporaryDir dir;
    QPushButton button("main window");
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);

    QPointer<CSplashWnd> splash = CSplashWnd::showSplash(programDirWithSplash(dir), true);
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(splash->size(), QSize(64, 48));
    // While the splash is up, the click on the main window is expected to be swallowed, leaving
    // the spy at zero, and the splash is expected to close because of it.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    waitUntil([&] { return splash.isNull(); });
    EXPECT_TRUE(splash.isNull());

    // Once the splash is gone, the same click reaches the button, which shows that only the splash
    // consumed the first click.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Splash, AKeyPressHidesItAndTheTimerEndsItAnyway)
{
    QTemporaryDir dir;
    const QString programDir = programDirWithSplash(dir);
    QPointer<CSplashWnd> byKey = CSplashWnd::showSplash(programDir, true);
    ASSERT_FALSE(byKey.isNull());
    QTest::keyClick(byKey.data(), Qt::Key_A);
    waitUntil([&] { return byKey.isNull(); });
    EXPECT_TRUE(byKey.isNull());

    // This second splash gets no input at all, so it can only vanish through its own timer within
    // the ten-second wait.
    QPointer<CSplashWnd> byTimer = CSplashWnd::showSplash(programDir, true);
    waitUntil([&] { return byTimer.isNull(); });
    EXPECT_TRUE(byTimer.isNull());
}

TEST(Splash, NothingWithoutPictureOrPermission)
{
    QTemporaryDir empty;
    // The empty folder has no startup.bmp. The second call has the picture but passes false.
    // Neither call yields a window.
    EXPECT_EQ(CSplashWnd::showSplash(empty.path() + "/", true), nullptr);
    QTemporaryDir dir;
    EXPECT_EQ(CSplashWnd::showSplash(programDirWithSplash(dir), false), nullptr);
}

TEST(AboutDlg, ShowsTheSettingsTextsAndFallsBackToItsOwnIcon)
{
    QTemporaryDir dir;
    CAboutDlg about({"About It", "Version 2", "(C) 2026", "The Owners"}, dir.path() + "/");
    EXPECT_EQ(about.windowTitle(), "About It");
    EXPECT_EQ(about.versionLabel()->text(), "Version 2");
    EXPECT_EQ(about.copyrightsLabel()->text(), "(C) 2026");
    EXPECT_EQ(about.ownerLabel()->text(), "The Owners");
    // The temporary folder holds no title.ico, so a non-null pixmap here must come from the
    // dialog's own fallback icon.
    EXPECT_FALSE(about.iconLabel()->pixmap().isNull());

    CAboutDlg blank({}, dir.path() + "/");
    EXPECT_TRUE(blank.windowTitle().isEmpty());
    EXPECT_TRUE(blank.versionLabel()->text().isEmpty());
}

TEST(AboutDlg, TakesTitleIcoBesideTheProgram)
{
    QTemporaryDir dir;
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.path() + "/title.ico"));
    CAboutDlg about({}, dir.path() + "/");
    // The centre pixel of the 32x32 red icon shows that the pixmap came from title.ico rather than
    // from the fallback.
    EXPECT_EQ(about.iconLabel()->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
}

TEST(LanguageDlg, StartsAtTheRunningLanguageAndMapsItsRadioButtonsToTheLanguageTopic)
{
    CLanguageDlg english(0);
    EXPECT_TRUE(english.englishButton()->isChecked());
    EXPECT_EQ(english.choice(), 0);
    english.chineseButton()->setChecked(true);
    EXPECT_EQ(english.choice(), 1);
    CLanguageDlg chinese(1);
    EXPECT_TRUE(chinese.chineseButton()->isChecked());

    // Both radio buttons share the Cmd::Language help id. The dialog's push button maps to the
    // dialog's TemplateId instead.
    EXPECT_EQ(helpcontext::idFor(english.englishButton()), Cmd::Language);
    EXPECT_EQ(helpcontext::idFor(english.chineseButton()), Cmd::Language);
    const auto buttons = english.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_EQ(helpcontext::idFor(buttons.first()), CLanguageDlg::TemplateId);
}
