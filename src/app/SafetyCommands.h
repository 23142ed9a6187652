#pragma once

#include <QString>

class CProgramApp;
class CMainFrame;

// File > Open Backup... and File > Compare With...: the program's windows
// for the backups of reads and for comparing images.
namespace safetycommands {

// Installs both commands on the main frame.
void install(CProgramApp& app, CMainFrame& frame);

// Shows the list of backups (modeless).
void showBackupList(CProgramApp& app);
// Compares the active document with a .dat file and shows the result
// (modeless). Returns false when there was nothing to compare (no document,
// or the file could not be read: the user was told why).
bool compareWithFile(CProgramApp& app, const QString& path);

} // namespace safetycommands
