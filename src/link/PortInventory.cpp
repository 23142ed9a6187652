/*
 * Builds the port inventory. presentAdapters lists what the system reports as plugged in, portRows
 * matches each of the sixteen numbered ports to those adapters by comparing canonical paths, and
 * describePortRow prints one row. The canonical-path function is passed in, so rows can be built
 * from made-up paths.
 */
#include "link/PortInventory.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

QList<PortRow> portRows(const PortMap& ports, const QList<SerialAdapter>& adapters, const CanonicalPath& canonical)
{
    QList<PortRow> rows;
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        PortRow row;
        row.number = number;
        row.device = ports.devicePath(number);
        const QString real = canonical(row.device);
        row.present = !real.isEmpty();
        for (const SerialAdapter& adapter : adapters) {
            // A port whose device does not resolve matches no adapter; when several adapters
            // resolve to the same device, the last one wins.
            if (real.isEmpty() || canonical(adapter.device) != real)
                continue;
            // Joining and then simplifying drops the gap left by an empty manufacturer or
            // description.
            row.what = QStringList{adapter.manufacturer, adapter.description}.join(' ').simplified();
            row.byIdPath = adapter.byIdPath;
        }
        rows.append(row);
    }
    return rows;
}

QString canonicalDevicePath(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

QList<SerialAdapter> presentAdapters()
{
    // by-id links name the adapter by maker, product and serial number and
    // stay the same whichever order the adapters were plugged in.
    QMap<QString, QString> byId;
    const QDir byIdDir(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byIdDir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        byId.insert(link.canonicalFilePath(), link.absoluteFilePath());

    QList<SerialAdapter> adapters;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialAdapter adapter;
        adapter.device = info.systemLocation();
        adapter.description = info.description();
        adapter.manufacturer = info.manufacturer();
        adapter.byIdPath = byId.value(canonicalDevicePath(adapter.device));
        adapters.append(adapter);
    }
    return adapters;
}

QString describePortRow(const PortRow& row, bool chinese)
{
    QString line = QStringLiteral("%1  %2  %3")
                       .arg(row.present ? (chinese ? QStringLiteral("存在") : QStringLiteral("present"))
                                        : (chinese ? QStringLiteral("无  ") : QStringLiteral("-      ")))
                       .arg(QStringLiteral("COM%1").arg(row.number), -5)
                       .arg(row.device);
    if (!row.what.isEmpty())
        line += QStringLiteral("  ") + row.what;
    if (!row.byIdPath.isEmpty() && row.byIdPath != row.device)
        line += QStringLiteral("  (%1)").arg(row.byIdPath);
    return line;
}
