#include "TestSupport.h"
#include "link/PortNames.h"
#include "link/SerialLink.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PortNames, NamesAndNumbersRoundTrip)
{
    EXPECT_EQ(PortNames::nameOf(1), "COM1");
    EXPECT_EQ(PortNames::nameOf(9), "COM9");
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
    EXPECT_EQ(defaults.devicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(defaults.devicePath(8), "/dev/ttyUSB7");
    EXPECT_EQ(defaults.devicePath(9), "/dev/ttyACM0");
    EXPECT_EQ(defaults.devicePath(12), "/dev/ttyACM3");
    EXPECT_EQ(defaults.devicePath(13), "/dev/ttyS0");
    EXPECT_EQ(defaults.devicePath(16), "/dev/ttyS3");
    EXPECT_EQ(defaults.devicePath(0), "");
    EXPECT_EQ(defaults.devicePath(17), "");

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
    EXPECT_EQ(mapped.resolve("com14"), "/dev/ttyS1");
    EXPECT_EQ(mapped.resolve("\\\\.\\COM13"), "/dev/ttyS0");
    EXPECT_EQ(mapped.resolve("/dev/ttyUSB3"), "/dev/ttyUSB3");
    EXPECT_EQ(mapped.resolve("/tmp/COM2"), "/tmp/COM2");
}

TEST(SerialLinkOpenFailure, ExplainsMissingDeviceInUseAndPermission)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("ttyUSB9");
    EXPECT_EQ(SerialLink::describeOpenFailure(missing, QSerialPort::DeviceNotFoundError, "No such file", false),
              QStringLiteral("The device %1 does not exist.").arg(missing));

    const QString readable = dir.filePath("ttyUSB0");
    QFile(readable).open(QIODevice::WriteOnly);
    EXPECT_EQ(SerialLink::describeOpenFailure(readable, QSerialPort::PermissionError, "Permission error", false),
              QStringLiteral("The device %1 is in use by another program.").arg(readable));

    QFile::setPermissions(readable, QFileDevice::ReadOwner);
    const QString denied = SerialLink::describeOpenFailure(readable, QSerialPort::PermissionError, "Permission error", false);
    if (QFileInfo(readable).isWritable())
        GTEST_SKIP() << "running as root: every file is writable";
    EXPECT_TRUE(denied.startsWith(QStringLiteral("Permission denied for %1").arg(readable))) << denied.toStdString();
    EXPECT_TRUE(denied.contains("dialout on Debian")) << denied.toStdString();
}

TEST(SerialLinkOpenFailure, RealOpenOfAMissingDevice)
{
    SerialLink link("/dev/nonexistent-radio-cable", false);
    EXPECT_FALSE(link.open(TimeoutProfile::session()));
    EXPECT_EQ(link.openError(), "The device /dev/nonexistent-radio-cable does not exist.");
}
