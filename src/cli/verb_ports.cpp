/*
 * Lists the serial ports with the device each maps to and the adapters found, one line per row, in
 * English or Chinese.
 */
#include "cli/CliVerb.h"
#include "link/PortDevices.h"
#include "link/PortInventory.h"

#include <cstdio>

namespace {

int runPorts(const QStringList& args)
{
    const bool chinese = args.contains(QStringLiteral("--chinese"));
    // The only accepted argument is --chinese. Any other argument, or --chinese given twice, is a
    // usage error.
    if (args.size() != (chinese ? 1 : 0)) {
        cliError("usage: radioprog-cli ports [--chinese]");
        return 2;
    }
    const QMap<int, QString> devices = portDevicesBesideProgram();
    // The map looks port numbers up in the device table found beside the program. A number without
    // an entry resolves to an empty string.
    const PortMap map([devices](int number) { return devices.value(number); });
    for (const PortRow& row : portRows(map, presentAdapters(), &canonicalDevicePath))
        std::printf("%s\n", describePortRow(row, chinese).toLocal8Bit().constData());
    return 0;
}

const CliVerbRegistration registration({"ports", "[--chinese]",
                                         "list COM1..COM16 with the device each maps to and what is plugged in there",
                                         runPorts});

} // namespace
