// The real serial class against the virtual radio on a pseudo-terminal.

#include "PtyRadio.h"
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "codeplug/NewImage.h"
#include "link/CodeplugSession.h"
#include "link/SerialLink.h"

#include <QSerialPort>
#include <gtest/gtest.h>

namespace {

// Uses a different multiplier from the other tests' patterns, with a fixed band code byte and six
// 0xFF bytes from 0x0FE2.
RadioImage radioMemory()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 13 + 5) & 0xFF);
    image[0x0FD1] = 0x02;
    image.fill(0x0FE2, 6, 0xFF);
    return image;
}

class SerialEndToEnd : public ::testing::Test {
protected:
    // startRadio must run before run(), because run() opens a new SerialLink on the
    // pseudo-terminal that startRadio created.
    void startRadio(const RadioImage& memory, VirtualRadioOptions options = {})
    {
        radio_ = std::make_unique<PtyRadio>(memory, options);
        ASSERT_TRUE(radio_->open()) << radio_->error().toStdString();
        radio_->start();
    }

    SessionResult run(SessionRequest request)
    {
        SerialLink link(radio_->devicePath(), false);
        CodeplugSession session(link, host_, std::move(request));
        return session.run();
    }

    std::unique_ptr<PtyRadio> radio_;
    RecordingHost host_;
};

} // namespace

TEST_F(SerialEndToEnd, FullReadEqualsTheRadioMemory)
{
    const RadioImage memory = radioMemory();
    startRadio(memory);
    SessionRequest request;
    request.direction = TransferDirection::Read;
    request.image = makeDefaultImage();
    const SessionResult result = run(request);

    ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
    EXPECT_EQ(*result.image, memory);
    EXPECT_TRUE(host_.messages.isEmpty());
}

TEST_F(SerialEndToEnd, FullWriteLeavesExactlyTheSentBlocksInTheRadio)
{
    RadioImage before;
    // Every untouched address keeps 0x5A, so any byte the write did not send is easy to tell apart
    // from the sent image.
    before.fill(0, RadioImage::Size, 0x5A);
    before[0x0FD1] = 0x01;
    startRadio(before);
    RadioImage image = makeDefaultImage();
    image[0x0FD1] = 0x01;
    for (int i = 0; i < 0x0C18; ++i)
        image[i] = static_cast<std::uint8_t>(i & 0xFF);
    SessionRequest request;
    request.direction = TransferDirection::Write;
    request.image = image;
    const SessionResult result = run(request);

    ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
    const RadioImage after = radio_->memory();
    for (int a = 0; a < RadioImage::Size; ++a) {
        // Only [0, 0x0FA0) and [0x0FD0, 0x0FEE) may change. For example, address 0x0FB0 must still
        // hold 0x5A, and 0x0FD5 must hold image[0x0FD5].
        const bool sent = a < 0x0FA0 || (a >= 0x0FD0 && a < 0x0FEE);
        ASSERT_EQ(after[a], sent ? image[a] : before[a]) << "address " << a;
    }
    EXPECT_EQ(radio_->writtenAddresses().count(0x0FEE), 0u);
    EXPECT_EQ(radio_->writtenAddresses().count(0x0FFF), 0u);
}

TEST_F(SerialEndToEnd, StrayByteAndLateWakeUpOverTheRealPort)
{
    VirtualRadioOptions options;
    // A stray zero byte plus two unanswered wake-ups must still give a complete read. Direction is
    // left at its default, and the test expects an image back.
    options.strayByte = 0x00;
    options.silentWakeUps = 2;
    const RadioImage memory = radioMemory();
    startRadio(memory, options);
    SessionRequest request;
    request.image = makeDefaultImage();
    const SessionResult result = run(request);

    ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
    EXPECT_EQ(*result.image, memory);
    EXPECT_EQ(radio_->wakeUpCount(), 4);
}

TEST_F(SerialEndToEnd, ReadThatRunsOutOfTimeIsNoFailure)
{
    VirtualRadioOptions options;
    options.silentWakeUps = 1000;
    startRadio(radioMemory(), options);
    SerialLink link(radio_->devicePath(), false);
    ASSERT_TRUE(link.open(TimeoutProfile::session()));
    QByteArray got;
    // A timed-out read returns true with an empty buffer, so callers must check the buffer's
    // length rather than the return value.
    EXPECT_TRUE(link.read(1, &got)) << "a read that runs out of time is no failure";
    EXPECT_TRUE(got.isEmpty());
    link.close();
}

TEST_F(SerialEndToEnd, SecondOpenOfTheSameDeviceIsReportedAsInUse)
{
    startRadio(radioMemory());
    SerialLink first(radio_->devicePath(), false);
    ASSERT_TRUE(first.open(TimeoutProfile::session()));
    SerialLink second(radio_->devicePath(), false);
    // While the first link holds the device, a second open fails with an in-use text that names
    // the device path.
    EXPECT_FALSE(second.open(TimeoutProfile::session()));
    EXPECT_EQ(second.openError(), QStringLiteral("The device %1 is in use by another program.").arg(radio_->devicePath()));
    first.close();
    EXPECT_TRUE(second.open(TimeoutProfile::session())) << "closed at the end of the transfer, the port is free again";
}
