#pragma once

#include <QMap>
#include <QString>

class QWidget;

// The port choice as the application keeps it: the per-user value `com`,
// the [Ports] section of Program.ini and the Com Setup command.
namespace PortSettingCommand {

// Sets the current port from the per-user value (missing: 1; only the low
// 8 bits count). Called whenever a channel view is created.
void restorePort();

// Keeps port mappings changed in Com Setup: in the program's state and in
// the [Ports] section of Program.ini (an empty device removes a mapping).
void storeMappings(const QMap<int, QString>& changed);

// Runs the Port Setting dialog; OK with a port checked makes it current
// and stores it per user.
void run(QWidget* parent);

} // namespace PortSettingCommand
