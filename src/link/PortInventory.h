#pragma once

#include "link/PortNames.h"

#include <QList>
#include <QString>
#include <functional>

// What is plugged in: the serial adapters the system reports, with their
// stable /dev/serial/by-id/ names.
struct SerialAdapter {
    QString device;       // /dev/ttyUSB0
    QString description;  // product text
    QString manufacturer;
    QString byIdPath;     // /dev/serial/by-id/usb-..., empty when none
};

// One numbered port as Com Setup and `radioprog-cli ports` show it.
struct PortRow {
    int number = 0;
    QString device;  // the device the number maps to
    bool present = false;
    QString what;    // "manufacturer product" of the adapter there, if known
    QString byIdPath;
};

// Resolves a path through its symbolic links; empty when it does not exist.
using CanonicalPath = std::function<QString(const QString& path)>;

// The sixteen ports with what is plugged into each. A device counts as
// present when it exists (a pseudo-terminal or a by-id link counts too).
QList<PortRow> portRows(const PortMap& ports, const QList<SerialAdapter>& adapters, const CanonicalPath& canonical);

// The adapters present now (QSerialPortInfo plus /dev/serial/by-id).
QList<SerialAdapter> presentAdapters();
QString canonicalDevicePath(const QString& path);

// "present  COM3  /dev/ttyUSB0  Prolific USB-Serial  (/dev/serial/by-id/...)"
QString describePortRow(const PortRow& row, bool chinese);
