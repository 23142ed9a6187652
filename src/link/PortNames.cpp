/*
 * Converts between port numbers and their COM names and turns numbers into device files. PortMap
 * asks its override lookup first and falls back to the fixed default table.
 */
#include "link/PortNames.h"

#include <cstdio>

namespace PortNames {

bool isValidNumber(int number)
{
    return number >= FirstPort && number <= LastPort;
}

QString nameOf(int number)
{
    if (number >= 10)
        return QStringLiteral("\\\\.\\COM%1").arg(number);
    return QStringLiteral("COM%1").arg(number);
}

std::optional<int> numberOf(const QString& name)
{
    int number = 0;
    // For "\\.\COM12" the scan skips "\\.\CO", matches M and reads 12; "COM3" gives 3.
    if (std::sscanf(name.toLatin1().constData(), "%*[^M]M%d", &number) != 1)
        return std::nullopt;
    return number;
}

} // namespace PortNames

QString PortMap::defaultDevice(int number)
{
    // Each block counts its devices from 0: COM9 is /dev/ttyACM0 and COM13 is /dev/ttyS0.
    if (number >= 1 && number <= 8)
        return QStringLiteral("/dev/ttyUSB%1").arg(number - 1);
    if (number >= 9 && number <= 12)
        return QStringLiteral("/dev/ttyACM%1").arg(number - 9);
    if (number >= 13 && number <= 16)
        return QStringLiteral("/dev/ttyS%1").arg(number - 13);
    return {};
}

QString PortMap::devicePath(int number) const
{
    if (!PortNames::isValidNumber(number))
        return {};
    if (overrides_) {
        const QString path = overrides_(number).trimmed();
        if (!path.isEmpty())
            return path;
    }
    return defaultDevice(number);
}

QString PortMap::resolve(const QString& portArgument) const
{
    // A COM name is recognised in any case, but not when it contains a slash. By default "com3"
    // becomes /dev/ttyUSB2, while "COM17" or "/dev/COM3" is returned unchanged.
    if (portArgument.contains(QLatin1String("COM"), Qt::CaseInsensitive) && !portArgument.contains(QLatin1Char('/'))) {
        const auto number = PortNames::numberOf(portArgument.toUpper());
        if (number && PortNames::isValidNumber(*number))
            return devicePath(*number);
    }
    return portArgument;
}
