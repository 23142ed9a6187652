#include "TestSupport.h"
#include "PtyRadio.h"
#include "VirtualRadio.h"
#include "codeplug/NewImage.h"

#include <gtest/gtest.h>

namespace {

QByteArray wakeUp()
{
    return QByteArray(reinterpret_cast<const char*>(RadioFrames::WakeUp.data()), RadioFrames::WakeUp.size());
}

} // namespace

// The short handshake of the service dialogs and their blocks of 4 and 8
// bytes that never cross an 8-byte boundary.
TEST(VirtualRadio, PlaysTheServiceHandshakeAndShortBlocks)
{
    RadioImage memory = makeDefaultImage();
    VirtualRadio radio(memory);
    EXPECT_EQ(radio.receive(wakeUp()), QByteArray("\x06", 1));
    EXPECT_EQ(radio.receive(RadioFrames::identityRequest()), QByteArray("V888\x00\x13\x17\x64", 8));
    EXPECT_EQ(radio.receive(RadioFrames::ack()), QByteArray("\x06", 1));

    const QByteArray reply = radio.receive(RadioFrames::readRequest(0x0FB4, 4));
    ASSERT_EQ(reply.size(), 8);
    EXPECT_EQ(reply.mid(4), QByteArray(reinterpret_cast<const char*>(memory.data() + 0x0FB4), 4));
    EXPECT_EQ(radio.receive(RadioFrames::ack()), QByteArray("\x06", 1));

    EXPECT_EQ(radio.receive(RadioFrames::writeHeader(0x0FB0, 4) + QByteArray("\x02\x50\x52\x4F", 4)), QByteArray("\x06", 1))
        << "data bytes that look like a wake-up are data";
    EXPECT_EQ(radio.memory()[0x0FB0], 0x02);
    EXPECT_EQ(radio.memory()[0x0FB3], 0x4F);
    EXPECT_EQ(radio.writtenAddresses(), (std::set<int>{0x0FB0, 0x0FB1, 0x0FB2, 0x0FB3}));
}

TEST(VirtualRadio, MisbehavesAsTold)
{
    VirtualRadioOptions options;
    options.silentWakeUps = 2;
    options.strayByte = 0x7F;
    options.typeLetter = 'A';
    options.band = {400, 480};
    VirtualRadio radio(makeDefaultImage(), options);
    EXPECT_TRUE(radio.receive(wakeUp()).isEmpty());
    EXPECT_TRUE(radio.receive(wakeUp()).isEmpty());
    EXPECT_EQ(radio.receive(wakeUp()), QByteArray("\x7F\x06", 2));
    EXPECT_EQ(radio.receive(RadioFrames::identityRequest()), QByteArray("A888\x00\x40\x48\x00", 8));
    EXPECT_EQ(radio.wakeUpCount(), 3);
}

// The paced radio hands each frame to the line whole: it is due once the
// frame's bytes could have crossed the line, queued behind what the line
// still carries; a frame handed over late starts when it is handed over.
TEST(LinePacer, AFrameIsDueAfterItsLineTimeBehindTheFrameBefore)
{
    const double byte = LinePacer::ByteTimeMs;
    EXPECT_NEAR(byte, 1.0417, 0.0001);
    LinePacer line;
    EXPECT_DOUBLE_EQ(line.frameEndMs(100.0, 13), 100.0 + 13 * byte);
    // Handed over while the first is still on the line: right behind it.
    EXPECT_DOUBLE_EQ(line.frameEndMs(101.0, 1), 100.0 + 14 * byte);
    // Handed over after a pause (or a stall): from that moment.
    EXPECT_DOUBLE_EQ(line.frameEndMs(500.0, 12), 500.0 + 12 * byte);
    EXPECT_DOUBLE_EQ(line.frameEndMs(600.0, 0), 600.0);
}
