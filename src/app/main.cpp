/*
 * Starts the program. With --check-install as the first argument it prints the install check's
 * lines and exits with 0 or 1 without opening a window. Otherwise it starts the application, runs
 * the event loop and shuts down.
 */
#include "app/InstallCheck.h"
#include "app/ProgramApp.h"
#include "app/SettingsLocation.h"

#include <QApplication>
#include <cstdio>

namespace {

int runInstallCheck()
{
    const InstallCheckResult result
        = checkInstall(QCoreApplication::applicationDirPath(), locateProgramSettings().path);
    for (const QString& line : result.lines)
        std::printf("%s\n", line.toLocal8Bit().constData());
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("radioprog");
    if (QApplication::arguments().value(1) == QLatin1String("--check-install"))
        return runInstallCheck();
    CProgramApp app;
    if (!app.initInstance(CProgramApp::defaultStartup()))
        return 1;
    const int status = QApplication::exec();
    // exitInstance runs after the loop in every case, so the settings are saved even when the loop
    // ended with an error status.
    const int exitStatus = app.exitInstance();
    // A non-zero status from the event loop wins over the one from exitInstance.
    return status != 0 ? status : exitStatus;
}
