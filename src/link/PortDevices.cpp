/*
 * Reads the [Ports] overrides. Each COMn key, from the first to the last port number, whose
 * trimmed value is not blank becomes a number-to-device entry, so a blank key means the default
 * device.
 */
#include "link/PortDevices.h"

#include "app/IniFile.h"
#include "app/SettingsLocation.h"
#include "link/PortNames.h"

#include <QCoreApplication>
#include <QFileInfo>

QMap<int, QString> portDevicesFromSettings(const CIniFile& settings)
{
    QMap<int, QString> devices;
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        const std::string key = "COM" + std::to_string(number);
        const QString path = QString::fromStdString(settings.GetValue("Ports", key, "")).trimmed();
        if (!path.isEmpty())
            devices.insert(number, path);
    }
    return devices;
}

QMap<int, QString> portDevicesBesideProgram()
{
    const QString path = locateProgramSettings().path;
    // A missing settings file, or one that fails to open, gives no overrides rather than an error.
    if (!QFileInfo::exists(path))
        return {};
    CIniFile settings;
    if (!settings.Open(path.toStdString(), false, true))
        return {};
    return portDevicesFromSettings(settings);
}
