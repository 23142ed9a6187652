/*
 * Lets the user pick the current port and remap port numbers to device files. The dialog keeps its
 * own copy of the sixteen mappings in devices_, probes each device to enable or disable its radio
 * button, and records edits in changed_ for the caller to store. An optional adapter inventory
 * from setInventory adds what is plugged in where. The port group is built before the mapping
 * group, so code run during construction checks mapPort_ and details_ for null.
 */
#include "link/PortSettingDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPortSettingDlg::CPortSettingDlg(const PortMap& ports, int currentPort, Probe probe, QWidget* parent)
    : QDialog(parent)
    , probe_(std::move(probe))
{
    helpcontext::setId(this, TemplateId);
    setWindowTitle(tr("Port Setting"));
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number)
        devices_.insert(number, ports.devicePath(number));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createPortGroup(currentPort));
    layout->addWidget(createMappingGroup());
    layout->addWidget(buttons);
    // Checking the current port inside createPortGroup fired idToggled while mapPort_ was still
    // null, so the combo box is synced here instead.
    if (selectedPort() != 0)
        mapPort_->setCurrentIndex(selectedPort() - 1);
    showDetails();
}

QWidget* CPortSettingDlg::createPortGroup(int currentPort)
{
    auto* group = new QGroupBox(tr("Port"), this);
    auto* grid = new QGridLayout(group);
    auto* exclusive = new QButtonGroup(this);
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        buttons_[index] = new QRadioButton(QStringLiteral("COM%1").arg(number), group);
        labels_[index] = new QLabel(group);
        // Four ports per row, two grid columns each: COM6 lands in row 1, columns 2 and 3.
        const int row = (number - 1) / 4;
        const int column = ((number - 1) % 4) * 2;
        grid->addWidget(buttons_[index], row, column);
        grid->addWidget(labels_[index], row, column + 1);
        exclusive->addButton(buttons_[index], number);
        // canonical_ is still empty here, so this first pass only probes and labels.
        refreshPort(number);
    }
    grid->setHorizontalSpacing(12);
    connect(exclusive, &QButtonGroup::idToggled, this, [this](int number, bool checked) {
        // Checking a port selects it in the mapping combo box, which in turn refills the device
        // choices and details.
        if (checked && mapPort_)
            mapPort_->setCurrentIndex(number - 1);
    });

    // The current port is checked only when it opens right now.
    if (PortNames::isValidNumber(currentPort) && probe_(devices_.value(currentPort)))
        portButton(currentPort)->setChecked(true);
    return group;
}

QWidget* CPortSettingDlg::createMappingGroup()
{
    auto* group = new QGroupBox(tr("Cable"), this);
    details_ = new QLabel(group);
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    mapPort_ = new QComboBox(group);
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number)
        mapPort_->addItem(QStringLiteral("COM%1").arg(number), number);
    mapDevice_ = new QComboBox(group);
    mapDevice_->setEditable(true);
    mapDevice_->setMinimumContentsLength(28);
    mapDevice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* apply = new QPushButton(tr("Map"), group);
    connect(mapPort_, &QComboBox::currentIndexChanged, this, [this] {
        fillDeviceChoices();
        showDetails();
    });
    connect(apply, &QPushButton::clicked, this,
            [this] { mapPort(mapPort_->currentData().toInt(), mapDevice_->currentText().trimmed()); });

    auto* mapping = new QHBoxLayout;
    mapping->addWidget(new QLabel(tr("Map port"), group));
    mapping->addWidget(mapPort_);
    mapping->addWidget(new QLabel(tr("to device"), group));
    mapping->addWidget(mapDevice_, 1);
    mapping->addWidget(apply);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(details_);
    layout->addLayout(mapping);
    fillDeviceChoices();
    return group;
}

void CPortSettingDlg::setInventory(const QList<SerialAdapter>& adapters, const CanonicalPath& canonical)
{
    // A new inventory refreshes every port's label and tooltip and rebuilds the device choices for
    // the selected port.
    adapters_ = adapters;
    canonical_ = canonical;
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number)
        refreshPort(number);
    fillDeviceChoices();
    showDetails();
}

PortRow CPortSettingDlg::rowOf(int number) const
{
    const QMap<int, QString> devices = devices_;
    const PortMap map([devices](int n) { return devices.value(n); });
    // Without a canonical-path function every path resolves to empty, so the row shows nothing
    // present.
    const CanonicalPath canonical = canonical_ ? canonical_ : CanonicalPath([](const QString&) { return QString(); });
    // All sixteen rows are built from the dialog's current mappings, and the row for number is
    // picked out.
    return portRows(map, adapters_, canonical).at(number - 1);
}

void CPortSettingDlg::refreshPort(int number)
{
    const auto index = static_cast<std::size_t>(number - 1);
    const QString device = devices_.value(number);
    // Each refresh probes again, so a port whose device starts opening is enabled on its next
    // refresh.
    const bool opens = probe_(device);
    buttons_[index]->setEnabled(opens);
    if (!opens && buttons_[index]->isChecked()) {
        // An exclusive group keeps one button checked; take the check away.
        buttons_[index]->group()->setExclusive(false);
        buttons_[index]->setChecked(false);
        buttons_[index]->group()->setExclusive(true);
    }
    QLabel* label = labels_[index];
    label->setText(device);
    label->setEnabled(opens); // shown dimmed beside a port that does not open
    const PortRow row = canonical_ ? rowOf(number) : PortRow{};
    QFont font = label->font();
    font.setBold(row.present && !row.what.isEmpty()); // an adapter is plugged in here
    label->setFont(font);
    QString tip = device;
    if (!row.what.isEmpty())
        tip += '\n' + row.what;
    if (!row.byIdPath.isEmpty() && row.byIdPath != device)
        tip += '\n' + row.byIdPath;
    buttons_[index]->setToolTip(tip);
    label->setToolTip(tip);
}

void CPortSettingDlg::showDetails()
{
    if (!details_)
        return;
    const int number = mapPort_->currentData().toInt();
    // Without an inventory the port is assumed present, so only the cannot-be-opened note can
    // appear.
    const PortRow row = canonical_ ? rowOf(number) : PortRow{number, devices_.value(number), true, {}, {}};
    QString text = tr("COM%1 is %2.").arg(number).arg(row.device);
    if (!row.present)
        text += ' ' + tr("Nothing is plugged in there.");
    else if (!portButton(number)->isEnabled())
        text += ' ' + tr("It cannot be opened now: radioprog-cli doctor tells why.");
    if (!row.what.isEmpty())
        text += ' ' + tr("Plugged in: %1.").arg(row.what);
    if (!row.byIdPath.isEmpty() && row.byIdPath != row.device)
        text += ' ' + tr("Stable name: %1").arg(row.byIdPath);
    details_->setText(text);
}

void CPortSettingDlg::fillDeviceChoices()
{
    const int number = mapPort_->currentData().toInt();
    // The current mapping comes first, then the default device, then each adapter by its by-id
    // name when it has one; duplicates and empty entries are dropped.
    QStringList choices{devices_.value(number), PortMap::defaultDevice(number)};
    for (const SerialAdapter& adapter : adapters_)
        choices << (adapter.byIdPath.isEmpty() ? adapter.device : adapter.byIdPath);
    choices.removeDuplicates();
    choices.removeAll(QString());
    mapDevice_->clear();
    mapDevice_->addItems(choices);
    // setCurrentText on the editable box shows the current mapping even if it is not in the list.
    mapDevice_->setCurrentText(devices_.value(number));
}

void CPortSettingDlg::mapPort(int number, const QString& device)
{
    if (!PortNames::isValidNumber(number))
        return;
    // An empty entry resets the port to its default device.
    const QString target = device.isEmpty() ? PortMap::defaultDevice(number) : device;
    devices_.insert(number, target);
    // Mapping back to the default is recorded as an empty value so that storeMappings removes the
    // override; mapping COM3 to /dev/ttyUSB2 records an empty value.
    changed_.insert(number, target == PortMap::defaultDevice(number) ? QString() : target);
    refreshPort(number);
    showDetails();
}

QMap<int, QString> CPortSettingDlg::changedMappings() const
{
    return changed_;
}

int CPortSettingDlg::selectedPort() const
{
    for (int number = PortNames::FirstPort; number <= PortNames::LastPort; ++number) {
        if (portButton(number)->isChecked())
            return number;
    }
    // Returns 0 when no button is checked, which applyChoice rejects.
    return 0;
}

QRadioButton* CPortSettingDlg::portButton(int number) const
{
    return buttons_.at(static_cast<std::size_t>(number - 1));
}

bool CPortSettingDlg::applyChoice(int port, const std::function<void(int)>& storeUserValue)
{
    // An invalid port, such as 0 from selectedPort, changes neither the program state nor the
    // stored value.
    if (!PortNames::isValidNumber(port))
        return false;
    programState().portNumber = port;
    storeUserValue(port);
    return true;
}
