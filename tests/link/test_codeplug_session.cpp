/*
 * Drives CodeplugSession end to end against a ScriptedLink, whose VirtualRadio plays the radio,
 * and a RecordingHost, which keeps the progress, status texts and messages and gives scripted
 * answers or cancels. Each test builds radio memory with patternImage and may set
 * VirtualRadioOptions faults or a replyFilter. It then runs one session through runSession and
 * checks the result, the host's records, the link's event log and the radio's counters. Read tests
 * cover the handshake, the identity, band-code and password checks, damaged blocks and cancelling.
 * Write tests cover which addresses reach the radio, the block order, the band-range prompt and
 * the band-code refusal, and a last test covers the Chinese texts.
 */
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "codeplug/NewImage.h"
#include "link/CodeplugSession.h"

#include <gtest/gtest.h>

namespace {

// A radio memory where every byte differs from its neighbours, band code 1
// and no password.
RadioImage patternImage(int seed)
{
    RadioImage image;
    // Each byte is i*7 plus seed, kept to eight bits, so neighbours differ by 7 mod 256, which is
    // never zero, and a block landing at the wrong address shows up in the comparison. With seed
    // 3, address 0 holds 3, address 1 holds 10, and address 37 holds (259 + 3) & 0xFF = 6.
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0xFF);
    // 0x0FD1 is the band-code byte the session checks, and 1 is one of the two values it accepts.
    image[0x0FD1] = 0x01;
    // Six 0xFF bytes from 0x0FE2 are what the password tests treat as an unset password.
    image.fill(0x0FE2, 6, 0xFF);
    return image;
}

// Copies exactly six characters into the password bytes at 0x0FE2 and adds no terminator, so
// digits must hold at least six characters.
void setPassword(RadioImage& image, const char* digits)
{
    for (int i = 0; i < 6; ++i)
        image[0x0FE2 + i] = static_cast<std::uint8_t>(digits[i]);
}

// Scales each MHz figure by 100000 into BandLimits units, so 136 becomes 13600000 and 480 becomes
// 48000000.
BandLimits limitsMHz(int vhfLow, int vhfHigh, int uhfLow, int uhfHigh)
{
    return {vhfLow * 100000, vhfHigh * 100000, uhfLow * 100000, uhfHigh * 100000};
}

struct SessionRun {
    SessionResult result;
    QStringList linkLog;
};

// The document image defaults to patternImage(0), whose password is unset, so a radio that also
// has no password passes the password check.
SessionRequest readRequest(const RadioImage& documentImage = patternImage(0))
{
    SessionRequest request;
    request.direction = TransferDirection::Read;
    request.image = documentImage;
    return request;
}

// Every write request carries limits of 136–174 and 400–480 MHz, and the band-range tests replace
// them.
SessionRequest writeRequest(const RadioImage& image)
{
    SessionRequest request;
    request.direction = TransferDirection::Write;
    request.image = image;
    request.bandLimits = limitsMHz(136, 174, 400, 480);
    return request;
}

// Takes the request by value and moves it into a fresh session, so each call runs exactly one
// session from open to close.
SessionResult runSession(ScriptedLink& link, RecordingHost& host, SessionRequest request)
{
    CodeplugSession session(link, host, std::move(request));
    return session.run();
}

// Yields "1" up to last, the status text each row shows in turn; a last of 0 or less gives an
// empty list.
QStringList numbersUpTo(int last)
{
    QStringList texts;
    for (int i = 1; i <= last; ++i)
        texts.append(QString::number(i));
    return texts;
}

// Inclusive at both ends, so range(0x0FD0, 0x0FED) holds 0x1D + 1 = 30 addresses.
std::set<int> range(int first, int lastInclusive)
{
    std::set<int> addresses;
    for (int a = first; a <= lastInclusive; ++a)
        addresses.insert(a);
    return addresses;
}

} // namespace

TEST(CodeplugSessionRead, CopiesTheWholeRadioMemoryWithProgress)
{
    const RadioImage memory = patternImage(3);
    ScriptedLink link(memory);
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    // failureText is printed only to explain a run that did not complete.
    ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
    ASSERT_TRUE(result.image.has_value());
    EXPECT_EQ(*result.image, memory);
    EXPECT_TRUE(host.messages.isEmpty());
    // 256 rows make up the whole memory, and each row reports progress once, so the last value
    // equals the maximum.
    EXPECT_EQ(host.progressMax, 256);
    EXPECT_EQ(host.progress.size(), 256);
    EXPECT_EQ(host.progress.last(), 256);
    // Two handshake passes (the first checks the band code), then the rows.
    EXPECT_EQ(link.radio.wakeUpCount(), 2);
    // Each handshake pass shows the waiting text once before the row numbers begin.
    const QString waiting = SessionTexts::waitingForRadio(false);
    QStringList expectedStatus = {waiting, waiting};
    expectedStatus += numbersUpTo(256);
    EXPECT_EQ(host.statusTexts, expectedStatus);
    // The link is closed after a successful run too, and close is the last call it logs.
    EXPECT_FALSE(link.isOpen);
    EXPECT_EQ(link.eventLog().last(), "close");
}

TEST(CodeplugSessionRead, SendsTheWakeUpBytesOneByOneAfterAFullPurge)
{
    ScriptedLink link(patternImage(0));
    RecordingHost host;
    runSession(link, host, readRequest());

    const QStringList log = link.eventLog();
    // The wake-up starts after the full purge, which the log writes as mask 0f in two hex digits.
    const int start = static_cast<int>(log.indexOf("purge 0f"));
    ASSERT_GE(start, 0);
    // Seven bytes, each taking three entries (sleep, purge, write), make the 21 entries that
    // follow the purge.
    const QStringList wakeUp = log.mid(start + 1, 21);
    QStringList expected;
    // Any reply to one byte is still in flight until the next sleep delivers it, and the purge 0c
    // that follows discards it. Only the answer to the last byte survives to reach the read.
    for (const char* byte : {"02", "50", "52", "4f", "47", "52", "43"})
        expected << "sleep 2" << "purge 0c" << QStringLiteral("write %1").arg(byte);
    EXPECT_EQ(wakeUp, expected);
    // start + 22 is the first entry after the wake-up: a one-byte read of the answer, then the
    // sleep, purge and write of the next command.
    EXPECT_EQ(log.mid(start + 22, 4), (QStringList{"read 1 -> 06", "sleep 1", "purge 0c", "write 4d 02"}));
}

TEST(CodeplugSessionRead, AcceptsAStrayByteBeforeTheAcknowledge)
{
    VirtualRadioOptions options;
    options.strayByte = 0x33;
    ScriptedLink link(patternImage(1), options);
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    // A byte arriving ahead of the answer is skipped within the same pass, so the wake-up count
    // stays at the usual two.
    EXPECT_TRUE(result.completed());
    EXPECT_EQ(link.radio.wakeUpCount(), 2) << "the stray byte must not cost an attempt";
}

TEST(CodeplugSessionRead, SilentRadioPromptsAfterFifteenAttemptsAndRetryGivesFifteenMore)
{
    VirtualRadioOptions options;
    // 1000 silent wake-ups keep the radio quiet for every attempt this test can reach.
    options.silentWakeUps = 1000;
    ScriptedLink link(patternImage(0), options);
    RecordingHost host;
    // Retry at the first prompt buys fifteen more attempts, and Cancel at the second ends the
    // session.
    host.answers = {MessageAnswer::Retry, MessageAnswer::Cancel};
    QList<int> attemptsAtPrompt;
    // Records the wake-up count at each prompt, so 15 and 30 show that a prompt follows every
    // fifteenth failed attempt.
    host.onMessage = [&](const SessionMessage&) { attemptsAtPrompt.append(link.radio.wakeUpCount()); };
    const SessionResult result = runSession(link, host, readRequest());

    EXPECT_EQ(attemptsAtPrompt, (QList<int>{15, 30}));
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[0].id, SessionMessageId::CommunicationError);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::RetryCancel);
    // Cancelling at the communication-error prompt still ends as Failed with CommunicationError,
    // not as Cancelled.
    EXPECT_EQ(result.outcome, SessionResult::Outcome::Failed);
    EXPECT_EQ(result.failure, SessionMessageId::CommunicationError);
    EXPECT_FALSE(result.image.has_value());
    EXPECT_FALSE(link.isOpen);
}

TEST(CodeplugSessionRead, RadioThatWakesAfterAFewAttemptsIsRead)
{
    VirtualRadioOptions options;
    // Fourteen silent attempts leave the fifteenth to succeed inside the first batch, so no prompt
    // is shown.
    options.silentWakeUps = 14;
    const RadioImage memory = patternImage(9);
    ScriptedLink link(memory, options);
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    ASSERT_TRUE(result.completed());
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(*result.image, memory);
}

TEST(CodeplugSessionRead, RadioTypeIsCheckedOnTheIdentity)
{
    struct Case {
        const char* identity;
        bool accepted;
    };
    const Case cases[] = {
        {"V888", true}, {"U888", true}, {"P888", true}, {"X888", true}, {"A888", false}, {"V887", false}, {"v888", false},
    };
    for (const Case& c : cases) {
        VirtualRadioOptions options;
        // The four bytes after the type text are the same in every case, so only the type text
        // decides.
        options.identity = QByteArray(c.identity) + QByteArray("\x5A\x13\x17\x64", 4);
        ScriptedLink link(patternImage(0), options);
        RecordingHost host;
        const SessionResult result = runSession(link, host, readRequest());

        SCOPED_TRACE(c.identity);
        EXPECT_EQ(result.completed(), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages[0].id, SessionMessageId::RadioTypeMismatch);
            EXPECT_EQ(host.messages[0].text, "Because the type of radio does not match,\ncommunications is interrupt.");
            EXPECT_EQ(host.messages[0].caption, "Caution");
            // No block request is made, so the type is refused before any memory is read.
            EXPECT_EQ(link.radio.blockRequestCount(), 0);
        }
    }
}

TEST(CodeplugSessionRead, ShortIdentityReplyIsACommunicationError)
{
    VirtualRadioOptions options;
    options.identity = QByteArray("V888", 4); // padded with zeros by the radio...
    ScriptedLink link(patternImage(0), options);
    // Cuts any 8-byte answer down to its first five bytes, and the session must report that
    // shortened reply as a communication error.
    link.replyFilter = [](const QByteArray& reply) { return reply.size() == 8 ? reply.left(5) : reply; };
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].id, SessionMessageId::CommunicationError);
    EXPECT_EQ(result.outcome, SessionResult::Outcome::Failed);
}

TEST(CodeplugSessionRead, BandCodeMustBeOneOrTwo)
{
    // 0 and 3 lie on either side of the accepted codes 1 and 2.
    for (int code : {0, 1, 2, 3, 0xFF}) {
        RadioImage memory = patternImage(0);
        memory[0x0FD1] = static_cast<std::uint8_t>(code);
        ScriptedLink link(memory);
        RecordingHost host;
        const SessionResult result = runSession(link, host, readRequest());

        SCOPED_TRACE(code);
        const bool valid = code == 1 || code == 2;
        EXPECT_EQ(result.completed(), valid);
        if (!valid) {
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages[0].id, SessionMessageId::BandInvalid);
            EXPECT_EQ(host.messages[0].text, "Frequency band is invalid");
            EXPECT_EQ(link.radio.blockRequestCount(), 1) << "only the band-code block is read";
        }
    }
}

TEST(CodeplugSessionRead, PasswordBytesAreComparedOneByOne)
{
    struct Case {
        const char* radio;    // nullptr: unset (0xFF)
        const char* document; // nullptr: unset (0xFF)
        bool accepted;
    };
    // Both passwords unset passes. Any difference fails, whether one side is unset, the last digit
    // differs or the first does.
    const Case cases[] = {
        {nullptr, nullptr, true},
        {"123456", "123456", true},
        {"123456", nullptr, false},
        {nullptr, "123456", false},
        {"123456", "123457", false},
        {"923456", "123456", false},
    };
    for (const Case& c : cases) {
        RadioImage memory = patternImage(0);
        // The document starts from makeDefaultImage and gets a password only when the case names
        // one.
        RadioImage document = makeDefaultImage();
        if (c.radio)
            setPassword(memory, c.radio);
        if (c.document)
            setPassword(document, c.document);
        ScriptedLink link(memory);
        RecordingHost host;
        const SessionResult result = runSession(link, host, readRequest(document));

        SCOPED_TRACE(std::string(c.radio ? c.radio : "unset") + " / " + (c.document ? c.document : "unset"));
        EXPECT_EQ(result.completed(), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages[0].text, "Password Error!");
            EXPECT_TRUE(host.messages[0].caption.isEmpty()) << "the application name is the caption";
            EXPECT_EQ(link.radio.blockRequestCount(), 2) << "band code and password blocks only";
            EXPECT_FALSE(result.image.has_value());
        }
    }
}

TEST(CodeplugSessionRead, ReplyHeaderIsNotExamined)
{
    const RadioImage memory = patternImage(5);
    ScriptedLink link(memory);
    // Overwrites the first four bytes of every 12-byte reply with 0xEE. The image still matches,
    // so those four bytes never reach the image.
    link.replyFilter = [](QByteArray reply) {
        if (reply.size() == 12)
            reply.replace(0, 4, QByteArray(4, '\xEE'));
        return reply;
    };
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    ASSERT_TRUE(result.completed());
    EXPECT_EQ(*result.image, memory);
}

TEST(CodeplugSessionRead, DamagedBlockExchangeEndsWithProgramInterruptAndNoImage)
{
    // Block requests 1 and 2 are the band code and the password; 3.. the rows.
    struct Case {
        const char* name;
        int shortReply;
        int noAck;
    };
    // Requests are counted from 1, two per row after the two check blocks, so row r starts at 3 +
    // 2r: 103 is in row 50 and 203 in row 100.
    const Case cases[] = {{"short band-code reply", 1, 0},          {"short password reply", 2, 0},
                          {"short reply in row 0", 3, 0},           {"short reply in row 100", 203, 0},
                          {"no acknowledge in row 50", 0, 103},     {"no acknowledge after the password", 0, 2},
                          {"no acknowledge after the band code", 0, 1}};
    for (const Case& c : cases) {
        VirtualRadioOptions options;
        // Each case turns on one fault and leaves the other option at 0.
        options.shortReplyBlock = c.shortReply;
        options.noAckAfterBlock = c.noAck;
        ScriptedLink link(patternImage(0), options);
        RecordingHost host;
        const SessionResult result = runSession(link, host, readRequest());

        SCOPED_TRACE(c.name);
        EXPECT_EQ(result.outcome, SessionResult::Outcome::Failed);
        EXPECT_EQ(result.failure, SessionMessageId::ProgramInterrupt);
        EXPECT_FALSE(result.image.has_value());
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text, "Program Interrupt, Please reset the radio and try again");
        EXPECT_FALSE(link.isOpen);
    }
}

TEST(CodeplugSessionRead, CancelEndsSilentlyBeforeTheFirstReplyAndDuringTheRows)
{
    struct Case {
        const char* name;
        std::function<bool(const RecordingHost&)> when;
        int wakeUps;
    };
    const Case cases[] = {
        {"at the first check", [](const RecordingHost&) { return true; }, 0},
        {"after 10 rows", [](const RecordingHost& h) { return h.progress.size() >= 10; }, 2},
    };
    for (const Case& c : cases) {
        ScriptedLink link(patternImage(0));
        RecordingHost host;
        host.cancelWhen = c.when;
        const SessionResult result = runSession(link, host, readRequest());

        SCOPED_TRACE(c.name);
        EXPECT_EQ(result.outcome, SessionResult::Outcome::Cancelled);
        // A cancel shows no message and leaves no image, whether it comes early or mid-transfer.
        EXPECT_TRUE(host.messages.isEmpty());
        EXPECT_FALSE(result.image.has_value());
        EXPECT_EQ(link.radio.wakeUpCount(), c.wakeUps);
        EXPECT_FALSE(link.isOpen);
    }
}

TEST(CodeplugSessionRead, PortThatCannotBeOpenedIsReportedWithItsReason)
{
    ScriptedLink link(patternImage(0));
    // The session puts this reason on its own line after the fixed port message.
    link.failOpen("The device /dev/ttyUSB0 does not exist.");
    RecordingHost host;
    const SessionResult result = runSession(link, host, readRequest());

    EXPECT_EQ(result.failure, SessionMessageId::PortOpenFailed);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Could not Open the Port, Please check whether the Port are occupied or the device are ok\n"
              "The device /dev/ttyUSB0 does not exist.");
    // When the open fails, no wake-up is sent.
    EXPECT_EQ(link.radio.wakeUpCount(), 0);
}

TEST(CodeplugSessionWrite, SendsRowsAndTailButNeverTheBandLimitArea)
{
    struct Case {
        bool serviceMode;
        bool squelchWrite;
    };
    // All four combinations of service mode and squelch write.
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        RadioImage before;
        // Every byte starts as 0xA5, so any address the write skips still holds the old value, and
        // the band code is set to 1 to match the image's.
        before.fill(0, RadioImage::Size, 0xA5);
        before[0x0FD1] = 0x01;
        const RadioImage image = patternImage(11);
        ScriptedLink link(before);
        RecordingHost host;
        SessionRequest request = writeRequest(image);
        request.serviceMode = c.serviceMode;
        request.squelchWrite = c.squelchWrite;
        const SessionResult result = runSession(link, host, request);

        SCOPED_TRACE(testing::Message() << "service " << c.serviceMode << " switch " << c.squelchWrite);
        ASSERT_TRUE(result.completed()) << result.failureText.toStdString();
        // Rows cover 0x0000–0x0F9F, which is 4000 bytes, and the tail covers 0x0FD0–0x0FED.
        // 0x0FA0–0x0FCF joins only when both flags are on, and 0x0FEE–0x0FFF is never written.
        std::set<int> expected = range(0x0000, 0x0F9F);
        expected.merge(range(0x0FD0, 0x0FED));
        if (c.serviceMode && c.squelchWrite)
            expected.merge(range(0x0FA0, 0x0FCF));
        EXPECT_EQ(link.radio.writtenAddresses(), expected);
        // Every address is checked: written ones must hold the new image, and all others the 0xA5
        // fill.
        for (int a = 0; a < RadioImage::Size; ++a) {
            const std::uint8_t want = expected.count(a) ? image[a] : before[a];
            ASSERT_EQ(link.radio.memory()[a], want) << "address " << a;
        }
        // 4000 bytes make 250 rows of two 8-byte blocks, as the next test's headers show.
        EXPECT_EQ(host.progressMax, 250);
        // The first three status texts belong to the three handshake passes named below.
        EXPECT_EQ(host.statusTexts.mid(3), numbersUpTo(250));
        EXPECT_EQ(link.radio.wakeUpCount(), 3) << "band range, band code, transfer";
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(CodeplugSessionWrite, TailBlocksGoInTheirOrderAfterTheRows)
{
    ScriptedLink link(patternImage(0));
    RecordingHost host;
    SessionRequest request = writeRequest(patternImage(0));
    request.serviceMode = true;
    request.squelchWrite = true;
    runSession(link, host, request);

    QStringList headers;
    for (const QString& entry : link.eventLog()) {
        // Keeps the header after "write ", such as "57 0f d0 02": the first byte, two address
        // bytes and the length.
        if (entry.startsWith("write 57 "))
            headers.append(entry.mid(6));
    }
    // 500 row blocks of 8 bytes, from 0x0000 through 0x0F98, plus twelve tail blocks.
    ASSERT_EQ(headers.size(), 500 + 12);
    EXPECT_EQ(headers.first(), "57 00 00 08");
    EXPECT_EQ(headers[499], "57 0f 98 08");
    // The first six tail blocks cover 0x0FD0–0x0FED without gap or overlap, in the order 0FD0,
    // 0FE0, 0FE8, 0FD4, 0FD2, 0FDC, and the six 8-byte blocks from 0x0FA0 come last.
    EXPECT_EQ(headers.mid(500), (QStringList{"57 0f d0 02", "57 0f e0 08", "57 0f e8 06", "57 0f d4 08", "57 0f d2 02", "57 0f dc 04",
                                             "57 0f a0 08", "57 0f a8 08", "57 0f b0 08", "57 0f b8 08", "57 0f c0 08", "57 0f c8 08"}));
}

TEST(CodeplugSessionWrite, BandRangeOfTheRadioIsComparedOnce)
{
    struct Case {
        const char* name;
        RadioFrames::BandEdgesMHz radio;
        BandLimits image;
        bool prompt;
    };
    // A fit in either band of the image avoids the prompt. A radio of 400–470 fits neither, and
    // 136–173 falls one MHz short of the image's 174 in both bands.
    const Case cases[] = {
        {"VHF image fits a VHF radio", {136, 174}, limitsMHz(136, 174, 400, 480), false},
        {"UHF band fits a UHF radio", {400, 480}, limitsMHz(136, 174, 400, 480), false},
        {"nothing fits", {400, 470}, limitsMHz(136, 174, 400, 480), true},
        {"VHF one MHz too wide", {136, 173}, limitsMHz(136, 174, 136, 174), true},
    };
    for (const Case& c : cases) {
        // Each case runs with both answers: OK lets the write go on, and Cancel stops it before
        // any address is written.
        for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
            VirtualRadioOptions options;
            options.band = c.radio;
            ScriptedLink link(patternImage(0), options);
            RecordingHost host;
            host.answers = {answer};
            SessionRequest request = writeRequest(patternImage(0));
            request.bandLimits = c.image;
            const SessionResult result = runSession(link, host, request);

            SCOPED_TRACE(testing::Message() << c.name << (answer == MessageAnswer::Ok ? " / OK" : " / Cancel"));
            if (!c.prompt) {
                EXPECT_TRUE(host.messages.isEmpty());
                EXPECT_TRUE(result.completed());
                continue;
            }
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages[0].id, SessionMessageId::BandOverRange);
            EXPECT_EQ(host.messages[0].caption, "Caution");
            EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
            EXPECT_EQ(result.completed(), answer == MessageAnswer::Ok);
            if (answer == MessageAnswer::Cancel)
                EXPECT_TRUE(link.radio.writtenAddresses().empty());
        }
    }
}

TEST(CodeplugSessionWrite, BandCodeMismatchIsRefusedBeforeAnyBlock)
{
    RadioImage memory = patternImage(0);
    // Radio band code 2 against the image's 1.
    memory[0x0FD1] = 0x02;
    ScriptedLink link(memory);
    RecordingHost host;
    const SessionResult result = runSession(link, host, writeRequest(patternImage(4)));

    EXPECT_EQ(result.failure, SessionMessageId::BandNotMatch);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "Frequency band is not match");
    EXPECT_TRUE(link.radio.writtenAddresses().empty());
    // No block header is ever sent, so the refusal comes before the first block.
    EXPECT_EQ(link.count("write 57"), 0);
    EXPECT_EQ(link.radio.memory(), memory);
}

TEST(CodeplugSessionWrite, MissingBlockAcknowledgeStopsTheWrite)
{
    VirtualRadioOptions options;
    // The failing block is the 21st request, counting the band-code read as the first.
    options.noAckAfterBlock = 1 + 20; // the band-code read, then 20 written blocks
    ScriptedLink link(patternImage(0), options);
    RecordingHost host;
    const SessionResult result = runSession(link, host, writeRequest(patternImage(2)));

    EXPECT_EQ(result.failure, SessionMessageId::ProgramInterrupt);
    EXPECT_EQ(link.count("write 57"), 20);
    // Blocks 19 and 20 make up row 10, and the missing acknowledge after block 20 keeps row 10
    // from reporting, leaving 9 progress steps.
    EXPECT_EQ(host.progress.size(), 9);
}

TEST(CodeplugSessionTexts, ChineseTwinsFollowTheLanguageOfTheRequest)
{
    VirtualRadioOptions options;
    // Type letter A is refused, which yields exactly one message to check the texts against.
    options.typeLetter = 'A';
    ScriptedLink link(patternImage(0), options);
    RecordingHost host;
    SessionRequest request = readRequest();
    request.chinese = true;
    runSession(link, host, request);

    ASSERT_EQ(host.messages.size(), 1);
    // When request.chinese is set, both the message and the first waiting status use the Chinese
    // texts.
    EXPECT_EQ(host.messages[0].text, QString::fromUtf8("对讲机类型不匹配,无法通讯。"));
    EXPECT_EQ(host.messages[0].caption, QString::fromUtf8("警告"));
    EXPECT_EQ(host.statusTexts.first(), QString::fromUtf8("请等待对讲机响应...."));
}
