/*
 * Checks how ReplyEcho uses a radio's first block reply to decide whether later reply headers must
 * echo their requests, and how a read session fails when a stray byte shifts an echoed reply. The
 * unit cases call ReplyEcho directly with requests built by RadioFrames. The session cases run
 * CodeplugSession over a ScriptedLink whose virtual radio can add a stray byte or leave out the
 * echo.
 */
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "link/CodeplugSession.h"
#include "link/RadioFrames.h"
#include "link/ReplyEcho.h"

#include <gtest/gtest.h>

namespace {

// Each byte follows (i * 7 + 3) & 0xFF, so a reply shifted by one byte cannot match the image. The
// band code byte and the six bytes from 0x0FE2 are then set to fixed values.
RadioImage patternImage()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    image[0x0FD1] = 0x01;
    image.fill(0x0FE2, 6, 0xFF);
    return image;
}

SessionResult readFrom(ScriptedLink& link, RecordingHost& host)
{
    SessionRequest request;
    request.direction = TransferDirection::Read;
    request.image = patternImage();
    CodeplugSession session(link, host, request);
    return session.run();
}

QByteArray reply(const char* hexHeader)
{
    // Adds eight 0x11 data bytes after the four-byte header, matching the length 8 that both test
    // requests ask for.
    return QByteArray::fromHex(hexHeader) + QByteArray(8, '\x11');
}

} // namespace

TEST(ReplyEcho, FirstReplyDecidesWhetherLaterHeadersAreJudged)
{
    const QByteArray first = RadioFrames::readRequest(0x0FD0, 8);
    const QByteArray later = RadioFrames::readRequest(0x0010, 8);
    struct Case {
        const char* name;
        QByteArray firstReply;
        QByteArray laterReply;
        bool laterAccepted;
    };
    const Case cases[] = {
        {"echoing radio, echoed reply", reply("570fd008"), reply("57001008"), true},
        {"echoing radio, any byte 0", reply("000fd008"), reply("ee001008"), true},
        {"echoing radio, shifted reply", reply("570fd008"), reply("41570010"), false},
        {"echoing radio, wrong address", reply("570fd008"), reply("57002008"), false},
        {"echoing radio, wrong length", reply("570fd008"), reply("57001004"), false},
        {"radio without echo, any header", reply("00000000"), reply("41570010"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyEcho echo;
        EXPECT_FALSE(echo.learned());
        // The first reply is always accepted and only teaches the instance. Per the cases, a
        // 00000000 header marks a radio without echo, and after it any later header passes.
        // Otherwise a later reply must match its request's address and length, and its leading
        // byte is not compared.
        EXPECT_TRUE(echo.accept(first, c.firstReply));
        EXPECT_TRUE(echo.learned());
        EXPECT_EQ(echo.accept(later, c.laterReply), c.laterAccepted);
    }
    // A two-byte reply is too short to count as an echo.
    EXPECT_FALSE(ReplyEcho::echoes(first, QByteArray::fromHex("570f")));
}

// A byte that arrives before a block reply shifts the whole block; a radio
// that echoes its requests shows it, and the read must fail instead of
// storing shifted bytes.
TEST(ReplyEcho, StrayByteBeforeAnEchoedReplyFailsTheRead)
{
    // Read requests: 1 = band code, 2 = password, 3 = address 0x0000, ...
    for (int block : {2, 3, 4, 300, 514}) {
        SCOPED_TRACE(block);
        VirtualRadioOptions options;
        options.strayBeforeReplyBlock = block;
        ScriptedLink link(patternImage(), options);
        RecordingHost host;
        const SessionResult result = readFrom(link, host);

        // A failed read returns no image at all, shows exactly one message and leaves the link
        // closed.
        EXPECT_EQ(result.outcome, SessionResult::Outcome::Failed);
        EXPECT_EQ(result.failure, SessionMessageId::ProgramInterrupt);
        EXPECT_FALSE(result.image.has_value());
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_FALSE(link.isOpen);
    }
}

TEST(ReplyEcho, RadioWithoutEchoIsReadAsBefore)
{
    VirtualRadioOptions options;
    // With the echo off, the first reply teaches that nothing is echoed, and the whole image must
    // still read back unchanged.
    options.echoHeader = false;
    ScriptedLink link(patternImage(), options);
    RecordingHost host;
    const SessionResult result = readFrom(link, host);

    ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
    EXPECT_EQ(*result.image, patternImage());
    EXPECT_TRUE(host.messages.isEmpty());
}
