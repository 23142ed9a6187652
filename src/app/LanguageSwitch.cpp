/*
 * Decides whether a language choice needs a restart, then runs the store, close and start steps in
 * that order and stops at the first one that fails.
 */
#include "app/LanguageSwitch.h"

#include <QCoreApplication>
#include <QProcess>

namespace languageswitch {

int choiceFor(bool runningChinese)
{
    return runningChinese ? 1 : 0;
}

QString nameToStore(int choice, bool runningChinese)
{
    // For example, while Chinese is running (choiceFor gives 1), choice 1 gives an empty name and
    // choice 0 gives "English".
    if (choice == choiceFor(runningChinese))
        return {};
    return runningChinese ? QStringLiteral("English") : QStringLiteral("Chinese");
}

Outcome apply(int choice, bool runningChinese, const Steps& steps)
{
    const QString name = nameToStore(choice, runningChinese);
    if (name.isEmpty())
        return Outcome::Unchanged;
    if (steps.store)
        steps.store(name);
    // A missing closeMainWindow step counts as the window staying open, so no second program is
    // started while the old window is still open.
    if (!steps.closeMainWindow || !steps.closeMainWindow())
        return Outcome::KeptOpen;
    if (!steps.startProgram || !steps.startProgram())
        return Outcome::RestartFailed;
    return Outcome::Restarted;
}

bool startThisProgram()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

} // namespace languageswitch
