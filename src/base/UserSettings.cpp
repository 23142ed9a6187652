/*
 * Reads and writes per-user values through a new QSettings object for each call, in INI format
 * under the user scope, named by the organisation constant and the cleaned application name.
 * Numbers pass through readDword and writeDword, which store unsigned 64-bit values and read them
 * back as 32-bit ones; the other values use QSettings defaults directly.
 */
#include "base/UserSettings.h"

#include <QSettings>
#include <QVariant>

namespace {

const char* const Organization = "radioprog";

// QSettings turns the name into a file name; a name made of path separators
// or nothing at all still needs a store of its own.
QString storeName(const QString& appName)
{
    // E.g. " my/app " becomes "my_app"; a blank name falls back to the organisation's name.
    QString name = appName.trimmed();
    name.replace('/', '_').replace('\\', '_');
    return name.isEmpty() ? QStringLiteral("radioprog") : name;
}

QSettings openStore(const QString& appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organization, storeName(appName));
}

std::optional<std::uint32_t> readDword(const QString& appName, const char* key)
{
    const QVariant value = openStore(appName).value(QLatin1String(key));
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    // A missing key (an invalid variant) or a text that is not an unsigned number gives nullopt
    // rather than 0.
    if (!value.isValid() || !ok)
        return std::nullopt;
    // The cast keeps only the low 32 bits of a larger stored number.
    return static_cast<std::uint32_t>(number);
}

void writeDword(const QString& appName, const char* key, std::uint32_t value)
{
    openStore(appName).setValue(QLatin1String(key), static_cast<qulonglong>(value));
}

} // namespace

UserSettings::UserSettings(const QString& appName)
    : appName_(appName)
{
}

int UserSettings::comPort() const
{
    const auto stored = readDword(appName_, "com");
    // Only the low byte counts: a stored 257 reads as 1, and a port of -1 passed to setComPort is
    // stored as 4294967295 and reads as 255.
    return stored ? static_cast<int>(*stored & 0xFF) : 1;
}

void UserSettings::setComPort(int port)
{
    writeDword(appName_, "com", static_cast<std::uint32_t>(port));
}

std::optional<std::uint32_t> UserSettings::type() const
{
    return readDword(appName_, "Type");
}

void UserSettings::setType(std::uint32_t type)
{
    writeDword(appName_, "Type", type);
}

std::optional<std::uint32_t> UserSettings::field() const
{
    return readDword(appName_, "Field");
}

void UserSettings::setField(std::uint32_t field)
{
    writeDword(appName_, "Field", field);
}

QStringList UserSettings::recentFiles() const
{
    // The list is cut to RecentFileCount even when the store holds more entries.
    return openStore(appName_).value(QStringLiteral("RecentFiles")).toStringList().mid(0, RecentFileCount);
}

void UserSettings::addRecentFile(const QString& path)
{
    // An existing entry moves to the front and the oldest drops off, e.g. [a, b, c, d] plus c
    // gives [c, a, b, d], and plus e gives [e, a, b, c].
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    openStore(appName_).setValue(QStringLiteral("RecentFiles"), files.mid(0, RecentFileCount));
}

bool UserSettings::verifyAfterWrite() const
{
    return openStore(appName_).value(QStringLiteral("VerifyAfterWrite"), false).toBool();
}

void UserSettings::setVerifyAfterWrite(bool on)
{
    openStore(appName_).setValue(QStringLiteral("VerifyAfterWrite"), on);
}

bool UserSettings::writePreviewHidden() const
{
    return openStore(appName_).value(QStringLiteral("HideWritePreview"), false).toBool();
}

void UserSettings::setWritePreviewHidden(bool hidden)
{
    openStore(appName_).setValue(QStringLiteral("HideWritePreview"), hidden);
}

QString UserSettings::storePath() const
{
    return openStore(appName_).fileName();
}
