/*
 * Connects the Com Setup dialog to the program's state. run shows the dialog over a snapshot of
 * the current mappings; then storeMappings saves the changed mappings and applyChoice makes the
 * checked port current.
 */
#include "link/PortSettingCommand.h"

#include "app/IniFile.h"
#include "app/ProgramState.h"
#include "app/UserSettings.h"
#include "link/PortInventory.h"
#include "link/PortSettingDlg.h"
#include "link/SerialLink.h"

namespace PortSettingCommand {

void restorePort()
{
    ProgramState& state = programState();
    // The mask keeps only the low byte: a stored 0x0103 gives port 3.
    state.portNumber = UserSettings(state.appName).comPort() & 0xFF;
}

void storeMappings(const QMap<int, QString>& changed)
{
    ProgramState& state = programState();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.value().isEmpty())
            state.portDevices.remove(it.key());
        else
            state.portDevices.insert(it.key(), it.value());
        if (state.programSettings)
            state.programSettings->SetValue("Ports", "COM" + std::to_string(it.key()), it.value().toStdString());
    }
    if (state.programSettings && !changed.isEmpty())
        state.programSettings->Flush();
}

void run(QWidget* parent)
{
    ProgramState& state = programState();
    const QMap<int, QString> devices = state.portDevices;
    // The lambda holds a copy, so the dialog's map does not follow later changes to the program
    // state.
    const PortMap map([devices](int number) { return devices.value(number); });
    CPortSettingDlg dialog(map, state.portNumber, &SerialLink::canOpen, parent);
    dialog.setInventory(presentAdapters(), &canonicalDevicePath);
    if (dialog.exec() != QDialog::Accepted)
        return;
    storeMappings(dialog.changedMappings());
    CPortSettingDlg::applyChoice(dialog.selectedPort(), [&state](int port) { UserSettings(state.appName).setComPort(port); });
}

} // namespace PortSettingCommand
