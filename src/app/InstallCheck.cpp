/*
 * Checks five items: the settings file, the language bundle that the settings name, the help index
 * for that language and two pictures. It reports one line per item, and result.ok becomes false
 * once any item is missing.
 */
#include "app/InstallCheck.h"

#include "app/HelpBundle.h"
#include "app/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace {

void report(InstallCheckResult* result, bool found, const QString& what)
{
    result->lines << (found ? QStringLiteral("ok: ") : QStringLiteral("missing: ")) + what;
    result->ok = result->ok && found;
}

} // namespace

InstallCheckResult checkInstall(const QString& programDir, const QString& settingsPath)
{
    InstallCheckResult result;
    const QDir dir(programDir);
    // A missing settings file is reported, but the check goes on. The language it reads is then
    // empty, so the bundle counts as missing and the English help folder is checked.
    report(&result, QFileInfo::exists(settingsPath), QStringLiteral("settings %1").arg(settingsPath));

    CIniFile settings;
    settings.Open(QFile::encodeName(settingsPath).toStdString(), false, true);
    const QString language = QString::fromStdString(settings.GetValue("Setup", "Language", ""));
    const QString bundle = dir.filePath(language + QStringLiteral(".qm"));
    QTranslator translator;
    report(&result, !language.isEmpty() && translator.load(bundle), QStringLiteral("language bundle %1").arg(bundle));

    // Only the exact name "Chinese" selects the Chinese help folder; any other value, including an
    // empty one, selects the English folder.
    const QString help = dir.filePath(HelpBundle::folderName(language == QLatin1String("Chinese")) + '/'
                                      + QLatin1String(HelpBundle::IndexFileName));
    report(&result, QFileInfo::exists(help), QStringLiteral("help index %1").arg(help));
    for (const char* picture : {"startup.bmp", "title.ico"})
        report(&result, QFileInfo::exists(dir.filePath(QLatin1String(picture))), QStringLiteral("picture %1").arg(dir.filePath(QLatin1String(picture))));
    return result;
}
