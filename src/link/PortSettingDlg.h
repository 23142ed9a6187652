#pragma once

#include "link/PortInventory.h"
#include "link/PortNames.h"

#include <QDialog>
#include <QMap>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;

// Setup > Com Setup: the sixteen numbered ports, each shown with its device.
// A port whose device cannot be opened now is disabled; the current port is
// checked when it opens. Below them: what is plugged into the checked port,
// and a mapping of any port to a device (the stable by-id names of the
// adapters present are offered).
class CPortSettingDlg : public QDialog {
    Q_OBJECT
public:
    // Tries to open a device and closes it again at once.
    using Probe = std::function<bool(const QString& devicePath)>;
    // Dialog template id, also the help context id of the whole window.
    static constexpr int TemplateId = 204;


    CPortSettingDlg(const PortMap& ports, int currentPort, Probe probe, QWidget* parent = nullptr);

    // What is plugged in; without it the dialog shows the devices only.
    void setInventory(const QList<SerialAdapter>& adapters, const CanonicalPath& canonical);

    // The checked port, 0 when none is checked.
    int selectedPort() const;
    QRadioButton* portButton(int number) const;
    QString deviceOf(int number) const { return devices_.value(number); }

    // Maps a port to a device inside the dialog (the Apply button does this).
    void mapPort(int number, const QString& device);
    // The mappings changed in the dialog: number -> device, empty for the
    // port's default device.
    QMap<int, QString> changedMappings() const;

    QComboBox* mapPortBox() const { return mapPort_; }
    QComboBox* mapDeviceBox() const { return mapDevice_; }
    QLabel* detailsLabel() const { return details_; }

    // OK with a port checked: it becomes the current port and is stored as
    // the per-user value. Returns false, changing nothing, for 0.
    static bool applyChoice(int port, const std::function<void(int)>& storeUserValue);

private:
    QWidget* createPortGroup(int currentPort);
    QWidget* createMappingGroup();
    void refreshPort(int number);
    void showDetails();
    void fillDeviceChoices();
    PortRow rowOf(int number) const;

    Probe probe_;
    QMap<int, QString> devices_;
    QMap<int, QString> changed_;
    QList<SerialAdapter> adapters_;
    CanonicalPath canonical_;
    std::array<QRadioButton*, PortNames::LastPort> buttons_{};
    std::array<QLabel*, PortNames::LastPort> labels_{};
    QLabel* details_ = nullptr;
    QComboBox* mapPort_ = nullptr;
    QComboBox* mapDevice_ = nullptr;
};
