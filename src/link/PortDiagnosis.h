#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Why a serial device cannot be used on this machine, worked out from plain
// facts so that every rule can be tested without root or real devices.

struct PortHolder {
    qint64 pid = 0;
    QString command; // the holder's program name, when readable
};

struct PortFacts {
    QString device;            // the path as configured
    bool exists = false;
    bool isCharDevice = false; // a terminal device, not a plain file
    bool accessible = false;   // this user may read and write it
    bool isRoot = false;
    bool usbAdapter = false;   // a USB serial adapter (ttyUSB*, ttyACM*, by-id names)
    QString group;             // group owning the device
    bool groupGivesAccess = true; // the owning group has read and write permission
    QStringList sessionGroups; // groups of the running process
    QStringList accountGroups; // groups the account is configured with
    QList<PortHolder> holders; // other processes that have the device open
    bool brailleServiceInstalled = false;
    bool modemManagerRunning = false;
    bool udevRuleInstalled = false;
};

enum class PortProblem {
    Missing,
    NotADevice,
    NotInGroup,
    GroupNotActiveYet,
    NoAccess,
    HeldByProcess,
    BrailleService,
    ModemManager,
};

struct PortFinding {
    PortProblem problem;
    QString text; // what is wrong
    QString fix;  // what to do about it
};

// Findings in the order a user should act on them; empty when nothing is
// wrong with the device.
QList<PortFinding> diagnosePort(const PortFacts& facts, bool chinese);

// Findings as lines for a message box or a terminal: "text" then "  fix".
QString formatFindings(const QList<PortFinding>& findings);

// Reads the facts of device from this machine (/dev, /proc, /etc/group,
// installed services). Never blocks and needs no privileges.
PortFacts gatherPortFacts(const QString& device);

// The udev rule shipped with the program, installed as
// /etc/udev/rules.d/60-radioprog.rules by the package.
QString udevRuleFileName();
