// Renders the shell's windows offscreen, in English and Chinese, for a look
// by eye: frame_screenshots <output folder>. Uses the bundles, pictures and
// help pages beside the program in the build's bin folder.
#include "ScreenshotMain.h"
#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/LanguageDlg.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "frame/NavigationBar.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {

// Shows the widget and processes pending events so it is painted before the grab is saved.
void shoot(QWidget* widget, const QString& path)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(path);
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    programState().chinese = chinese;
    const QString language = chinese ? "Chinese" : "English";
    const QString tag = chinese ? "zh" : "en";

    FrameSettings settings;
    settings.title = programState().text("Dual-Band Radio Programming Software", "双段对讲机编程软件");
    settings.company = programState().text("Dual-Band Radio", "双段对讲机");
    // showLanguage makes the frame create the Language item in its Options menu.
    settings.showLanguage = true;
    settings.programDir = binDir + "/";
    {
        CMainFrame frame(settings);
        frame.resize(1200, 760);
        auto* doc = new CProgramDoc(&frame);
        doc->initNew(QStringLiteral("Radio"));
        auto* child = new CChildFrame(new CProgramView(doc));
        // The child takes the document's title as its window title.
        child->setWindowTitle(doc->title());
        frame.addChildFrame(child);
        child->resize(700, 450);
        shoot(&frame, out.filePath("main_" + tag + ".png"));
        shoot(frame.navigationBar(), out.filePath("navigation_" + tag + ".png"));
        // menu(1) is the Edit menu, shown only while a document is open; it is popped up and
        // processed so it paints before the grab.
        QMenu* edit = frame.menu(1);
        edit->popup(frame.mapToGlobal(QPoint(60, 20)));
        QApplication::processEvents();
        edit->grab().save(out.filePath("menu_edit_" + tag + ".png"));
        edit->hide();
        // Each help shot is taken only when a help window opened, since none opens without a help
        // bundle.
        frame.showHelpTopic(32799);
        if (frame.helpWindow())
            shoot(frame.helpWindow(), out.filePath("help_language_" + tag + ".png"));
        frame.showHelpContents();
        if (frame.helpWindow())
            shoot(frame.helpWindow(), out.filePath("help_contents_" + tag + ".png"));
        frame.showHelpTopic(32787);
        if (frame.helpWindow())
            shoot(frame.helpWindow(), out.filePath("help_channels_" + tag + ".png"));
    }
    // The About and language dialogs are built after the frame's scope has ended, so the frame is
    // already destroyed.
    CAboutDlg about({programState().text("About Dual-Band Radio Programming Software", "关于双段对讲机编程软件"),
                     programState().text("Programming Software Version 1.0", "编程软件 版本 1.0"),
                     programState().text("Copyright (C) 2026", "版权所有 (C) 2026"),
                     programState().text("The Dual-Band Radio software team", "双段对讲机软件团队")},
                    binDir + "/");
    shoot(&about, out.filePath("about_" + tag + ".png"));
    // The dialog starts with the running language's button selected: 1 for Chinese, 0 for English.
    CLanguageDlg languageDlg(chinese ? 1 : 0);
    shoot(&languageDlg, out.filePath("language_" + tag + ".png"));
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
