/*
 * Registers the doctor verb, which checks serial devices and prints a verdict for each one.
 * devicesToCheck either resolves the --port argument through a PortMap built from
 * portDevicesBesideProgram, or, without one, takes every present device from portRows. runDoctor
 * runs diagnosePort on the facts gathered for each device, and exits 1 when no device is found or
 * when any device has findings.
 */
#include "cli/CliVerb.h"
#include "link/PortDevices.h"
#include "link/PortDiagnosis.h"
#include "link/PortInventory.h"
#include "link/PortNames.h"

#include <cstdio>

namespace {

// The devices to check: the one given, or every mapped port that is present.
QStringList devicesToCheck(const QString& port)
{
    const QMap<int, QString> devices = portDevicesBesideProgram();
    // The map looks numbers up in the devices table. QMap::value returns an empty string for an
    // unmapped number.
    const PortMap map([devices](int number) { return devices.value(number); });
    if (!port.isEmpty())
        return {map.resolve(port)};
    QStringList present;
    for (const PortRow& row : portRows(map, presentAdapters(), &canonicalDevicePath)) {
        if (row.present)
            present << row.device;
    }
    return present;
}

int runDoctor(const QStringList& args)
{
    QString port;
    bool chinese = false;
    // A --port with no value after it falls through to the usage error.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--chinese") {
            chinese = true;
        } else if (args[i] == "--port" && i + 1 < args.size()) {
            port = args[++i];
        } else {
            cliError("usage: radioprog-cli doctor [--port DEVICE] [--chinese]");
            return 2;
        }
    }
    const QStringList devices = devicesToCheck(port);
    if (devices.isEmpty()) {
        std::printf("%s\n", chinese ? "没有找到串口设备：请插好数据线，或用 --port 指定设备。"
                                    : "No serial device is present: plug the cable in, or name a device with --port.");
        return 1;
    }
    bool problems = false;
    for (const QString& device : devices) {
        const QList<PortFinding> findings = diagnosePort(gatherPortFacts(device), chinese);
        // Every device is still checked and printed after one of them has findings.
        problems = problems || !findings.isEmpty();
        const QString verdict = findings.isEmpty() ? (chinese ? QStringLiteral("正常") : QStringLiteral("ok"))
                                                   : formatFindings(findings);
        // Findings start on the line below the device name, while "ok" stays on the same line.
        std::printf("%s: %s\n", device.toLocal8Bit().constData(),
                    (findings.isEmpty() ? verdict : '\n' + verdict).toLocal8Bit().constData());
    }
    return problems ? 1 : 0;
}

const CliVerbRegistration registration({"doctor", "[--port DEVICE] [--chinese]",
                                         "check the serial devices for what keeps the radio from answering, with fixes",
                                         runDoctor});

} // namespace
