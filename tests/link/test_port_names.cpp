/*
 * Checks the mapping between COM port names and numbers, and how PortMap turns a number or a
 * command-line argument into a Unix device path, with optional overrides. It also checks the
 * wording SerialLink gives to open failures and how overrides are read from the Ports section of a
 * settings file. Apart from one real open of a missing device and one temporary settings file, the
 * tests call these functions directly.
 */
#include "TestSupport.h"
#include "base/IniFile.h"
#include "link/PortDevices.h"
#include "link/PortNames.h"
#include "link/SerialLink.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PortNames, NamesAndNumbersRoundTrip)
{
    EXPECT_EQ(PortNames::nameOf(1), "COM1");
    EXPECT_EQ(PortNames::nameOf(9), "COM9");
    // From 10 up, the name takes the device-namespace form with the escaped backslash prefix.
    EXPECT_EQ(PortNames::nameOf(10), "\\\\.\\COM10");
    EXPECT_EQ(PortNames::nameOf(12), "\\\\.\\COM12");
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(PortNames::numberOf(PortNames::nameOf(n)), n) << n;
    EXPECT_EQ(PortNames::numberOf("MODEM"), std::nullopt);
    EXPECT_EQ(PortNames::numberOf("ttyS0"), std::nullopt);
    // The rule skips up to the first M, whatever stands before it.
    EXPECT_EQ(PortNames::numberOf("xyzM7"), 7);
}

TEST(PortMap, DefaultDevicesAndOverrides)
{
    const PortMap defaults;
    // Defaults come in four groups: 1–8 map to ttyUSB0–7, 9–12 to ttyACM0–3 and 13–16 to ttyS0–3,
    // so 12 maps to ttyACM(12 − 9) = ttyACM3. Numbers outside 1–16 give an empty path.
    EXPECT_EQ(defaults.devicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(defaults.devicePath(8), "/dev/ttyUSB7");
    EXPECT_EQ(defaults.devicePath(9), "/dev/ttyACM0");
    EXPECT_EQ(defaults.devicePath(12), "/dev/ttyACM3");
    EXPECT_EQ(defaults.devicePath(13), "/dev/ttyS0");
    EXPECT_EQ(defaults.devicePath(16), "/dev/ttyS3");
    EXPECT_EQ(defaults.devicePath(0), "");
    EXPECT_EQ(defaults.devicePath(17), "");

    // Overrides are trimmed of spaces, and an empty override falls back to the default path.
    const QMap<int, QString> ini = {{1, "/dev/pts/7"}, {12, " /dev/radio-cable "}, {3, ""}};
    const PortMap mapped([&](int n) { return ini.value(n); });
    EXPECT_EQ(mapped.devicePath(1), "/dev/pts/7");
    EXPECT_EQ(mapped.devicePath(12), "/dev/radio-cable");
    EXPECT_EQ(mapped.devicePath(3), "/dev/ttyUSB2") << "an empty override keeps the default";
    EXPECT_EQ(mapped.devicePath(2), "/dev/ttyUSB1");
}

TEST(PortMap, CommandLinePortArgument)
{
    const PortMap mapped([](int n) { return n == 2 ? QStringLiteral("/dev/pts/4") : QString(); });
    EXPECT_EQ(mapped.resolve("COM2"), "/dev/pts/4");
    // COM names are matched in any case and in device-namespace form, so com14 becomes ttyS(14 −
    // 13) = ttyS1.
    EXPECT_EQ(mapped.resolve("com14"), "/dev/ttyS1");
    EXPECT_EQ(mapped.resolve("\\\\.\\COM13"), "/dev/ttyS0");
    // Any argument that is not a COM name passes through unchanged, even a path that contains
    // COM2.
    EXPECT_EQ(mapped.resolve("/dev/ttyUSB3"), "/dev/ttyUSB3");
    EXPECT_EQ(mapped.resolve("/tmp/COM2"), "/tmp/COM2");
}

TEST(SerialLinkOpenFailure, ExplainsMissingDeviceInUseAndPermission)
{
    using Facts = SerialLink::DeviceFacts;
    const QString dev = "/dev/ttyUSB0";
    // A missing device is named plainly. For a permission error, the second fact chooses between
    // "in use" and a hint naming the owning group. Other errors repeat the system text after the
    // path, and the last argument selects Chinese.
    EXPECT_EQ(SerialLink::explainOpenFailure(dev, QSerialPort::DeviceNotFoundError, "No such file", Facts{}, false),
              "The device /dev/ttyUSB0 does not exist.");
    EXPECT_EQ(SerialLink::explainOpenFailure(dev, QSerialPort::PermissionError, "Permission error", Facts{true, true, "dialout"}, false),
              "The device /dev/ttyUSB0 is in use by another program.");
    EXPECT_EQ(SerialLink::explainOpenFailure(dev, QSerialPort::PermissionError, "Permission error", Facts{true, false, "uucp"}, false),
              "Permission denied for /dev/ttyUSB0: the user must be in the group that owns the device (uucp; dialout on Debian).");
    EXPECT_EQ(SerialLink::explainOpenFailure(dev, QSerialPort::OpenError, "Device busy", Facts{true, true, "dialout"}, false),
              "/dev/ttyUSB0: Device busy");
    EXPECT_EQ(SerialLink::explainOpenFailure(dev, QSerialPort::DeviceNotFoundError, "", Facts{}, true),
              QString::fromUtf8("设备 /dev/ttyUSB0 不存在。"));
}

TEST(SerialLinkOpenFailure, RealOpenOfAMissingDevice)
{
    // Opens a path that does not exist, so the explanation comes from a real failed open.
    SerialLink link("/dev/nonexistent-radio-cable", false);
    EXPECT_FALSE(link.open(TimeoutProfile::session()));
    EXPECT_EQ(link.openError(), "The device /dev/nonexistent-radio-cable does not exist.");
}

TEST(PortDevices, PortsSectionOfTheSettingsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Program.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Keys are COMn in the Ports section, and spaces around = are allowed. COM17 is outside 1–16
    // and COM3 is empty, so both are dropped, and the Setup section is ignored.
    file.write("[Setup]\nLanguage=English\n[Ports]\nCOM1=/dev/pts/5\nCOM12 = /dev/radio-cable\nCOM17=/dev/ttyS9\nCOM3=\n");
    file.close();
    CIniFile settings;
    ASSERT_TRUE(settings.Open(path.toStdString(), false, true));
    const QMap<int, QString> devices = portDevicesFromSettings(settings);
    EXPECT_EQ(devices, (QMap<int, QString>{{1, "/dev/pts/5"}, {12, "/dev/radio-cable"}}));
}
