#pragma once

#include <QString>
#include <QStringList>

// `radioprog --check-install`: what the program finds beside itself, checked
// without opening a window, for packagers and for a user whose program does
// not start.
struct InstallCheckResult {
    bool ok = true;
    QStringList lines; // "ok: ..." or "missing: ..."
};

InstallCheckResult checkInstall(const QString& programDir, const QString& settingsPath);
