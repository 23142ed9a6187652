// Commands of the main window that open further windows: the navigation
// tree's targets, the language dialog and help.
#include "frame/MainFrame.h"

#include "app/HelpContext.h"
#include "app/HelpWindow.h"
#include "app/LanguageDlg.h"
#include "app/LanguageSwitch.h"
#include "app/ProgramState.h"

#include <QApplication>

// Targets that map to a command id go through the same routing as menu items; targets with no
// command open the DTMF sheet, and nothing happens when that callback is unset.
void CMainFrame::onNavigationTarget(navigation::Target target)
{
    if (const std::optional<int> command = navigation::commandFor(target)) {
        routeCommand(*command);
        return;
    }
    if (dtmfSheet_)
        dtmfSheet_();
}

void CMainFrame::runLanguageDialog()
{
    const bool chinese = programState().chinese;
    // The dialog opens on the choice that matches the current language.
    CLanguageDlg dialog(languageswitch::choiceFor(chinese), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    languageswitch::Steps steps;
    steps.store = storeLanguage_;
    // The lambda hands back close()'s result, so apply learns whether the main window really
    // closed.
    steps.closeMainWindow = [this] { return close(); };
    steps.startProgram = restartProgram_;
    languageswitch::apply(dialog.choice(), chinese, steps);
}

void CMainFrame::showHelpPage(const QUrl& url)
{
    if (url.isEmpty())
        return;
    // The help window is made on first use, parented to the main window, and reused for every
    // later page.
    if (!helpWindow_)
        helpWindow_ = new CHelpWindow(this);
    helpWindow_->showPage(url);
}

void CMainFrame::showHelpContents()
{
    showHelpPage(help_.contentsUrl());
}

void CMainFrame::showHelpTopic(int contextId)
{
    showHelpPage(help_.topicUrl(contextId));
}

void CMainFrame::showHelpForFocus()
{
    QWidget* focus = QApplication::focusWidget();
    // Only a focused widget inside this main window gives a help context; anything else, or no
    // focus at all, asks for topic 0.
    const int id = focus && focus->window() == this ? helpcontext::idFor(focus) : 0;
    showHelpTopic(id);
}
