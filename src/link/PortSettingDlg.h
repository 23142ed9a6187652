#pragma once

#include "link/PortNames.h"

#include <QDialog>
#include <array>
#include <functional>

class QRadioButton;

// Setup > Com Setup: the sixteen numbered ports, each shown with its device.
// A port whose device cannot be opened now is disabled; the current port is
// checked when it opens.
class CPortSettingDlg : public QDialog {
    Q_OBJECT
public:
    // Tries to open a device and closes it again at once.
    using Probe = std::function<bool(const QString& devicePath)>;
    // Dialog template id, also the help context id of the whole window.
    static constexpr int TemplateId = 204;


    CPortSettingDlg(const PortMap& ports, int currentPort, Probe probe, QWidget* parent = nullptr);

    // The checked port, 0 when none is checked.
    int selectedPort() const;
    QRadioButton* portButton(int number) const;

    // OK with a port checked: it becomes the current port and is stored as
    // the per-user value. Returns false, changing nothing, for 0.
    static bool applyChoice(int port, const std::function<void(int)>& storeUserValue);

private:
    std::array<QRadioButton*, PortNames::LastPort> buttons_{};
};
