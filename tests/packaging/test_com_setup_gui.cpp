/*
 * Tests the serial-port setup dialog and the command that stores its port mappings. The dialog is
 * built from a PortMap, a starting port and a probe that decides which device paths open.
 * setInventory then gives it the detected USB adapters and a function that resolves any path to
 * its canonical device. The tests remap COM ports, then check which ports are enabled and what the
 * details label says. They also check that stored mappings reach Program.ini and the program
 * state, and they can render the dialog in English and Chinese.
 */
#include "TestSupport.h"

#include "app/IniFile.h"
#include "app/ProgramState.h"
#include "link/PortDevices.h"
#include "link/PortSettingCommand.h"
#include "link/PortSettingDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The pseudo-terminal used as the mapping target; it resolves to itself in fakeCanonical.
const QString Pty = QStringLiteral("/dev/pts/7");

// A probe that accepts exactly one path, so only ports whose device is that path are enabled.
CPortSettingDlg::Probe opensOnly(const QString& device)
{
    return [device](const QString& path) { return path == device; };
}

// One adapter given as device, product, vendor and its by-id link. The details label shows vendor
// and product together.
QList<SerialAdapter> oneCable()
{
    return {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("CP2102 USB to UART"), QStringLiteral("Silicon Labs"),
             QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00")}};
}

// Both ttyUSB0 and its by-id links resolve to ttyUSB0, so a port mapped to either counts as that
// adapter. Pty resolves to itself, and every other path resolves to an empty QString.
QString fakeCanonical(const QString& path)
{
    if (path == "/dev/ttyUSB0" || path.startsWith("/dev/serial/by-id/usb-Silicon"))
        return QStringLiteral("/dev/ttyUSB0");
    return path == Pty ? Pty : QString();
}

} // namespace

TEST(ComSetup, MappingAPortToADeviceEnablesItAndIsReturnedAsAChange)
{
    CPortSettingDlg dlg(PortMap(), 1, opensOnly(Pty));
    dlg.setInventory(oneCable(), &fakeCanonical);
    // COM5's default device is not the one path that opens, so its button starts disabled.
    EXPECT_FALSE(dlg.portButton(5)->isEnabled());

    dlg.mapPort(5, Pty);
    EXPECT_TRUE(dlg.portButton(5)->isEnabled());
    EXPECT_EQ(dlg.deviceOf(5), Pty);
    dlg.portButton(5)->setChecked(true);
    EXPECT_TRUE(dlg.detailsLabel()->text().contains("COM5 is /dev/pts/7")) << dlg.detailsLabel()->text().toStdString();
    EXPECT_EQ(dlg.changedMappings(), (QMap<int, QString>{{5, Pty}}));

    // Mapping back to the default device removes the mapping and the
    // check of a port that no longer opens.
    dlg.mapPort(5, PortMap::defaultDevice(5));
    EXPECT_FALSE(dlg.portButton(5)->isEnabled());
    // The checked port was disabled, so no port stays selected.
    EXPECT_EQ(dlg.selectedPort(), 0);
    EXPECT_EQ(dlg.changedMappings(), (QMap<int, QString>{{5, QString()}}));
}

TEST(ComSetup, OffersTheStableNamesOfPresentAdaptersAndShowsWhatIsPluggedIn)
{
    CPortSettingDlg dlg(PortMap(), 1, opensOnly(QStringLiteral("/dev/ttyUSB0")));
    dlg.setInventory(oneCable(), &fakeCanonical);
    // Port 1 was passed in and its device opens, so it stays selected and the label describes the
    // adapter found there.
    EXPECT_EQ(dlg.selectedPort(), 1);
    EXPECT_TRUE(dlg.detailsLabel()->text().contains("Silicon Labs CP2102 USB to UART"));
    EXPECT_TRUE(dlg.detailsLabel()->text().contains("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00"));

    dlg.mapPortBox()->setCurrentIndex(2); // COM3
    QStringList offered;
    for (int i = 0; i < dlg.mapDeviceBox()->count(); ++i)
        offered << dlg.mapDeviceBox()->itemText(i);
    EXPECT_TRUE(offered.contains("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00")) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.contains(PortMap::defaultDevice(3)));
}

TEST(ComSetup, StoredMappingsReachProgramIniAndTheCurrentState)
{
    QTemporaryDir dir;
    CIniFile settings;
    ASSERT_TRUE(settings.Open(dir.filePath("Program.ini").toStdString(), false, true));
    programState().programSettings = &settings;
    programState().portDevices = {{2, QStringLiteral("/dev/pts/2")}};

    // Sets 5 and clears 2 in one call. The state keeps only the non-empty mapping.
    PortSettingCommand::storeMappings({{5, Pty}, {2, QString()}});
    EXPECT_EQ(programState().portDevices, (QMap<int, QString>{{5, Pty}}));

    // A second CIniFile reads the file from disk, so this checks what was written, not an
    // in-memory copy.
    CIniFile reread;
    ASSERT_TRUE(reread.Open(dir.filePath("Program.ini").toStdString(), false, true));
    EXPECT_EQ(portDevicesFromSettings(reread), (QMap<int, QString>{{5, Pty}}));
    // Drops the pointer to the local settings object before it goes out of scope.
    programState().resetToDefaults();
}

TEST(ComSetup, Screenshots)
{
    const QString out = qEnvironmentVariable("RADIO_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set RADIO_SCREENSHOT_DIR to render Com Setup";
    for (bool chinese : {false, true}) {
        // A new translator for each pass; it is removed after the grab, so the English pass is
        // never translated.
        QTranslator translator;
        if (chinese) {
            ASSERT_TRUE(translator.load(testsupport::binDir() + "/Chinese.qm"));
            QCoreApplication::installTranslator(&translator);
        }
        // Only COM3 is mapped away from its default, to Pty, and the probe opens both Pty and the
        // adapter.
        const PortMap ports([](int n) { return n == 3 ? Pty : QString(); });
        CPortSettingDlg dlg(ports, 3, [](const QString& path) { return path == Pty || path == "/dev/ttyUSB0"; });
        dlg.setInventory(oneCable(), &fakeCanonical);
        dlg.adjustSize();
        dlg.grab().save(out + (chinese ? "/comsetup_zh.png" : "/comsetup_en.png"));
        QCoreApplication::removeTranslator(&translator);
    }
}
