/*
 * Chooses the Program.ini to open. It uses the file beside the program when this user may write
 * it, or may create it there. Otherwise it uses a per-user file under the user's configuration
 * folder, copied from the installed file on first use. The writable check can be replaced so that
 * tests decide the outcome.
 */
#include "app/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

bool systemSaysWritable(const QString& path)
{
    // access() with W_OK asks the system, with the real user's permissions, whether the path may
    // be written.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

SettingsLocation locateProgramSettings(const QString& programDir, const QString& userConfigDir,
                                       const WritableCheck& writableCheck)
{
    const WritableCheck writable = writableCheck ? writableCheck : WritableCheck(&systemSaysWritable);
    const QString besideProgram = QDir(programDir).filePath(QStringLiteral("Program.ini"));
    const bool exists = QFileInfo::exists(besideProgram);
    // An existing file must itself be writable; a missing one needs a writable folder to be
    // created in.
    if (exists ? writable(besideProgram) : writable(programDir))
        return {besideProgram, false, {}};

    SettingsLocation location;
    location.perUser = true;
    const QString folder = QDir(userConfigDir).filePath(QStringLiteral("radioprog/program"));
    location.path = QDir(folder).filePath(QStringLiteral("Program.ini"));
    // An existing per-user file is kept as it is and never copied again.
    if (QFileInfo::exists(location.path))
        return location;
    if (!QDir().mkpath(folder)) {
        location.error = QStringLiteral("cannot create %1").arg(folder);
        return location;
    }
    // Without an installed file no copy is made and no error is set; only the path is returned.
    if (exists && !QFile::copy(besideProgram, location.path))
        location.error = QStringLiteral("cannot copy %1 to %2").arg(besideProgram, location.path);
    else if (exists)
        QFile::setPermissions(location.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return location;
}

SettingsLocation locateProgramSettings()
{
    return locateProgramSettings(QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
