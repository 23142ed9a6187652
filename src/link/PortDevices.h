#pragma once

#include <QMap>
#include <QString>

class CIniFile;

// The [Ports] section of Program.ini: COM1..COM16 = device path, for ports
// whose device is not the default one (a pseudo-terminal, a udev symlink).
QMap<int, QString> portDevicesFromSettings(const CIniFile& settings);

// The same, read from the running program's Program.ini (beside it, or the
// user's copy of an installed one; used by radioprog-cli); empty when there
// is none.
QMap<int, QString> portDevicesBesideProgram();
