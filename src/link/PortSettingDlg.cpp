#include "link/PortSettingDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPortSettingDlg::CPortSettingDlg(const PortMap& ports, int currentPort, Probe probe, QWidget* parent)
    : QDialog(parent)
{
    helpcontext::setId(this, TemplateId);
    setWindowTitle(tr("Port Setting"));
    auto* group = new QGroupBox(tr("Port"), this);
    auto* grid = new QGridLayout(group);
    auto* exclusive = new QButtonGroup(this);
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        const QString device = ports.devicePath(number);
        auto* button = new QRadioButton(QStringLiteral("COM%1").arg(number), group);
        auto* deviceLabel = new QLabel(device, group);
        deviceLabel->setEnabled(false); // shown dimmed beside its port
        button->setToolTip(device);
        const bool opens = probe(device);
        button->setEnabled(opens);
        const int row = (number - 1) / 4;
        const int column = ((number - 1) % 4) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(deviceLabel, row, column + 1);
        exclusive->addButton(button, number);
        buttons_[static_cast<std::size_t>(number - 1)] = button;
    }
    grid->setHorizontalSpacing(6);

    // The current port is checked only when it opens right now.
    if (PortNames::isValidNumber(currentPort) && probe(ports.devicePath(currentPort)))
        portButton(currentPort)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

int CPortSettingDlg::selectedPort() const
{
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        if (portButton(number)->isChecked())
            return number;
    }
    return 0;
}

QRadioButton* CPortSettingDlg::portButton(int number) const
{
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

bool CPortSettingDlg::applyChoice(int port, const std::function<void(int)>& storeUserValue)
{
    if (!PortNames::isValidNumber(port))
        return false;
    programState().portNumber = port;
    storeUserValue(port);
    return true;
}
