#include "link/PortSettingCommand.h"

#include "app/ProgramState.h"
#include "base/UserSettings.h"
#include "link/PortSettingDlg.h"
#include "link/SerialLink.h"

namespace PortSettingCommand {

void restorePort()
{
    ProgramState& state = programState();
    state.portNumber = UserSettings(state.appName).comPort() & 0xFF;
}

void run(QWidget* parent)
{
    ProgramState& state = programState();
    const QMap<int, QString> devices = state.portDevices;
    const PortMap map([devices](int number) { return devices.value(number); });
    CPortSettingDlg dialog(map, state.portNumber, &SerialLink::canOpen, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CPortSettingDlg::applyChoice(dialog.selectedPort(), [&state](int port) { UserSettings(state.appName).setComPort(port); });
}

} // namespace PortSettingCommand
