// Verify after write: the written blocks are read back on the same link and
// compared; a radio that stores one byte wrongly fails by field name.

#include "ScriptedLink.h"
#include "TestSupport.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "link/CodeplugSession.h"
#include "link/WriteVerify.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Fills the channel table with i * 13 truncated to a byte; for example, byte 20 holds 260 - 256 =
// 4. It also sets the band code that the session tests give the radio.
RadioImage imageToWrite()
{
    RadioImage image = makeDefaultImage();
    for (int i = 0; i < layout::ChannelTableSize; ++i)
        image[i] = static_cast<std::uint8_t>(i * 13);
    image[layout::BandCode] = 0x01;
    return image;
}

// A write request with verify on. serviceCalibration turns on both serviceMode and squelchWrite,
// which decides whether calibration bytes are among the written ones.
SessionRequest verifiedWrite(const RadioImage& image, bool serviceCalibration = false)
{
    SessionRequest request;
    request.direction = TransferDirection::Write;
    request.image = image;
    request.bandLimits = {13600000, 17400000, 40000000, 48000000};
    request.serviceMode = serviceCalibration;
    request.squelchWrite = serviceCalibration;
    request.verify = true;
    return request;
}

} // namespace

// For both modes, every read-back block is 8-aligned and 8 bytes long, and together the blocks
// cover every byte writtenBytes marks. Whole blocks can cover more than was written: 0x0FED is
// written and 0x0FEE is not, yet both lie in the block at 0x0FE8.
TEST(WriteVerify, ReadBackCoversExactlyTheWrittenBytesInWholeBlocks)
{
    for (bool calibration : {false, true}) {
        SCOPED_TRACE(calibration);
        const std::vector<bool> written = writeverify::writtenBytes(calibration);
        std::vector<bool> covered(RadioImage::Size, false);
        for (const writeverify::Block& block : writeverify::readBackBlocks(calibration)) {
            EXPECT_EQ(block.address % 8, 0);
            EXPECT_EQ(block.length, 8);
            for (int i = 0; i < block.length; ++i)
                covered[static_cast<std::size_t>(block.address + i)] = true;
        }
        for (int a = 0; a < RadioImage::Size; ++a) {
            if (written[static_cast<std::size_t>(a)])
                ASSERT_TRUE(covered[static_cast<std::size_t>(a)]) << a;
        }
        EXPECT_FALSE(written[0x0FF0]) << "the band limits are never written";
        // Only a calibration write touches 0x0FA0.
        EXPECT_EQ(written[0x0FA0], calibration);
        EXPECT_TRUE(written[0x0FED]);
        EXPECT_FALSE(written[0x0FEE]);
    }
}

TEST(WriteVerify, CleanWriteVerifiesAndSaysSo)
{
    const RadioImage image = imageToWrite();
    RadioImage radioMemory = makeDefaultImage();
    radioMemory[layout::BandCode] = 0x01;
    // The radio starts from the default image, not from the image being written, so the read-back
    // only matches if the writes really landed.
    ScriptedLink link(radioMemory);
    RecordingHost host;
    CodeplugSession session(link, host, verifiedWrite(image));
    const SessionResult result = session.run();
    EXPECT_TRUE(result.completed());
    EXPECT_TRUE(result.verified);
    EXPECT_TRUE(result.mismatches.isEmpty());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, SessionMessageId::Verified);
    // 250 rows and the tail are read back after the writes, in the same
    // session (one open, one close).
    EXPECT_EQ(link.count("open"), 1);
    EXPECT_EQ(link.count("close"), 1);
    // Matches logged outgoing frames of 52, any two bytes, then 08, the length of every read-back
    // block.
    const QRegularExpression readRequest(QStringLiteral("^write 52 .. .. 08$"));
    EXPECT_EQ(link.eventLog().filter(readRequest).size(), 1 + static_cast<int>(writeverify::readBackBlocks(false).size()))
        << "the band-code pre-check, then one read request per block";
    EXPECT_EQ(host.statusTexts.last(), "Verifying 252");
    // The session leaves the link closed after the read-back.
    EXPECT_FALSE(link.isOpen);
}

TEST(WriteVerify, RadioThatCorruptsChannel7FailsNamingIt)
{
    // The same fault runs in both languages: the field name is translated, and the address text
    // stays the same.
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        RadioImage radioMemory = makeDefaultImage();
        radioMemory[layout::BandCode] = 0x01;
        VirtualRadioOptions options;
        // The faulty address is the first byte of channel 7. The expected text below shows it is
        // 0x0090 and falls in that channel's Rx field.
        options.corruptAddress = layout::channelOffset(7);
        ScriptedLink link(radioMemory, options);
        RecordingHost host;
        SessionRequest request = verifiedWrite(imageToWrite());
        request.chinese = chinese;
        CodeplugSession session(link, host, request);
        const SessionResult result = session.run();
        EXPECT_FALSE(result.completed()) << "a write that does not verify has failed";
        EXPECT_FALSE(result.verified);
        EXPECT_EQ(result.failure, SessionMessageId::VerifyFailed);
        const QString expected = chinese ? QString::fromUtf8("信道 7 接收频率 (0x0090)") : QStringLiteral("Channel 7 Rx Frequency (0x0090)");
        EXPECT_EQ(result.mismatches, QStringList{expected});
        ASSERT_EQ(host.messages.size(), 1);
        // The message ends with the mismatch list, one name per line after a newline.
        EXPECT_TRUE(host.messages[0].text.endsWith("\n" + expected)) << host.messages[0].text.toStdString();
    }
}

TEST(WriteVerify, MismatchesAreGroupedByFieldAndCapped)
{
    const RadioImage sent = imageToWrite();
    RadioImage back = sent;
    for (int i = 0; i < 4; ++i)
        back[layout::channelOffset(12) + i] ^= 0xFF; // Rx of channel 12
    back[layout::channelOffset(12) + 4] ^= 0xFF;     // first Tx byte
    back[0x0D95] ^= 0xFF;
    back[0x0FF0] ^= 0xFF; // never written: not compared
    // compare() checks only the bytes the mask marks as written, so the flipped 0x0FF0 yields
    // nothing.
    const auto mismatches = writeverify::compare(sent, back, writeverify::writtenBytes(false), false);
    // The four adjacent Rx bytes of channel 12 (0x0108..0x010B) merge into one range entry. The Tx
    // byte gets its own entry because it belongs to another field, and 0x0D95 has no field name,
    // so it appears as a bare address.
    EXPECT_EQ(writeverify::describe(mismatches, false),
              QStringList({"Channel 12 Rx Frequency (0x0108..0x010B)", "Channel 12 Tx Frequency (0x010C)", "0x0D95"}));
    // With a cap of 2, the entries after the second are replaced by a count: three entries become
    // two plus "... and 1 more".
    EXPECT_EQ(writeverify::describe(mismatches, false, 2),
              QStringList({"Channel 12 Rx Frequency (0x0108..0x010B)", "Channel 12 Tx Frequency (0x010C)", "... and 1 more"}));
}

TEST(WriteVerify, ReadBackFailureEndsTheWriteAsInterrupted)
{
    RadioImage radioMemory = makeDefaultImage();
    radioMemory[layout::BandCode] = 0x01;
    VirtualRadioOptions options;
    options.shortReplyBlock = 10; // the pre-check is read 1, so read-back block 9
    ScriptedLink link(radioMemory, options);
    RecordingHost host;
    // A short reply during the read-back is a link failure, not a mismatch, so it reports
    // ProgramInterrupt rather than VerifyFailed.
    CodeplugSession session(link, host, verifiedWrite(imageToWrite()));
    const SessionResult result = session.run();
    EXPECT_EQ(result.outcome, SessionResult::Outcome::Failed);
    EXPECT_EQ(result.failure, SessionMessageId::ProgramInterrupt);
    EXPECT_FALSE(result.verified);
    EXPECT_TRUE(result.writeComplete) << "the failure came after every block was written";
}
