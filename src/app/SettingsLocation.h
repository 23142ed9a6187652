#pragma once

#include <QString>
#include <functional>

// Where the program keeps Program.ini. Beside the program when the user may
// write there (a build folder, a portable copy). An installed program's
// folder belongs to root: each user then gets a copy of the installed file
// in their own configuration folder, made on first use, so changes
// (language, squelch switch, port mappings) are kept instead of lost.
struct SettingsLocation {
    QString path;         // the Program.ini to open
    bool perUser = false; // a per-user copy of the installed one
    QString error;        // why a per-user copy could not be made
};

// programDir: the running program's folder; userConfigDir: the user's
// configuration folder ($XDG_CONFIG_HOME or ~/.config).
// writable tells whether this user may write a file or folder (the
// system's answer by default).
using WritableCheck = std::function<bool(const QString& path)>;
SettingsLocation locateProgramSettings(const QString& programDir, const QString& userConfigDir,
                                       const WritableCheck& writable = {});

// The same with the running program's folder and the user's folder.
SettingsLocation locateProgramSettings();
