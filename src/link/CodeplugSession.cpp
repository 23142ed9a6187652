/*
 * Runs a whole-image read or write over a RadioLink and reports through a SessionHost. run opens
 * the link and resets the per-run state. runOnOpenLink then repeats handshakePass until a pass
 * returns Transfer or Stop. A write's first pass only checks the band range, and a later pass only
 * runs preCheck on the band code. Only a pass after both has been done reaches the transfer, so a
 * write takes three passes and a read two. Every way of ending goes through stop or fail, which
 * fill result_, and that is what run returns.
 */
#include "link/CodeplugSession.h"

#include "link/RadioFrames.h"

#include <algorithm>

namespace {

constexpr int BandCodeAddress = 0x0FD1;
constexpr int SoftwareInfoAddress = 0x0FD0;
constexpr int PasswordBlockAddress = 0x0FE0;
constexpr int PasswordFirst = 0x0FE2;
constexpr int PasswordLength = 6;
constexpr int BlockReplySize = RadioFrames::ReplyHeaderSize + CodeplugSession::BlockSize;
constexpr int CancelRoundsBeforePass = 6;
constexpr int CancelRoundsAfterRow = 5;
// Compared against retryCounter_, which starts at 1 and is also raised by failed wake-ups.
constexpr int MaxIdentityAckRetries = 5;

std::uint8_t byteAt(const QByteArray& bytes, int index)
{
    return static_cast<std::uint8_t>(bytes[index]);
}

// The caller has already ensured the identity has the full reply size. The first byte must be one
// of four letters, followed by the three characters "888".
bool isKnownRadioType(const QByteArray& identity)
{
    const char letter = identity[0];
    const bool knownLetter = letter == 'U' || letter == 'P' || letter == 'X' || letter == 'V';
    return knownLetter && identity.mid(1, 3) == "888";
}

// Both of the radio's edges are scaled from MHz to 10 Hz units. The image's range must lie inside
// them. With radio edges of 400 and 470 MHz, an image range of 41,000,000..46,000,000 fits.
bool bandFits(RadioFrames::BandEdgesMHz radio, std::int32_t low, std::int32_t high)
{
    constexpr std::int32_t TenHzPerMHz = 100000;
    return radio.low * TenHzPerMHz <= low && high <= radio.high * TenHzPerMHz;
}

} // namespace

CodeplugSession::CodeplugSession(RadioLink& link, SessionHost& host, SessionRequest request)
    : link_(link)
    , host_(host)
    , request_(std::move(request))
{
}

std::vector<CodeplugSession::Block> CodeplugSession::tailBlocks(bool withCalibration)
{
    // Six fixed blocks in this order. Calibration adds 0x0FA0 through 0x0FC8 in 8-byte steps, six
    // more blocks.
    std::vector<Block> blocks = {{0x0FD0, 2}, {0x0FE0, 8}, {0x0FE8, 6}, {0x0FD4, 8}, {0x0FD2, 2}, {0x0FDC, 4}};
    if (withCalibration) {
        for (int address = 0x0FA0; address < 0x0FD0; address += BlockSize)
            blocks.push_back({address, BlockSize});
    }
    return blocks;
}

SessionResult CodeplugSession::run()
{
    // Every field is reset, so a second run of the same object starts from the first handshake.
    result_ = SessionResult{};
    retryCounter_ = 1;
    bandRangePending_ = request_.direction == TransferDirection::Write;
    preCheckDone_ = false;
    echo_ = ReplyEcho{};

    if (!link_.open(TimeoutProfile::session())) {
        // The link never opened, so it is not closed; fail records the link's open error as the
        // detail.
        fail(SessionMessageId::PortOpenFailed);
        return result_;
    }
    SessionResult result = runOnOpenLink();
    // Every exit of runOnOpenLink comes back here, so the link is closed after each outcome.
    link_.close();
    return result;
}

SessionResult CodeplugSession::runOnOpenLink()
{
    const bool write = request_.direction == TransferDirection::Write;
    host_.setProgressRange(write ? WriteRows : ReadRows);
    Next next = Next::NewPass;
    while (next == Next::NewPass)
        next = handshakePass();
    if (next == Next::Transfer) {
        const bool verify = write && request_.verify;
        // Verify runs only after the write succeeded. Completed is set only when every step
        // passed; a failure or cancel has already set the outcome.
        if (write ? writeTransfer() && (!verify || verifyTransfer()) : readTransfer())
            result_.outcome = SessionResult::Outcome::Completed;
    }
    return result_;
}

CodeplugSession::Next CodeplugSession::handshakePass()
{
    // Six cancel rounds with a 1 ms sleep between each, before any byte is sent.
    if (cancelCheck(CancelRoundsBeforePass, true))
        return stop(SessionResult::Outcome::Cancelled);
    host_.setStatusText(SessionTexts::waitingForRadio(request_.chinese));
    link_.purge(Purge::AbortAndClear);

    if (!wakeUp())
        return failedWakeUp();

    link_.sleepMs(1);
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::identityRequest());
    QByteArray identity;
    // Only bytes that arrived are judged: a short reply counts as no reply.
    if (!link_.read(RadioFrames::IdentityReplySize, &identity) || identity.size() < RadioFrames::IdentityReplySize)
        return communicationPrompt();
    if (!isKnownRadioType(identity))
        return fail(SessionMessageId::RadioTypeMismatch);

    // Even when the range fits, the pass ends with NewPass. The next pass redoes the wake-up and
    // identity and then goes on to the acknowledge.
    if (bandRangePending_)
        return checkBandRange(identity);

    link_.purge(Purge::Clear);
    // The identity is acknowledged, and one acknowledge byte must come back. A miss prompts the
    // user to retry. Once the shared counter has passed 5, the session fails instead. A Retry at
    // the prompt resets the counter to 1.
    link_.write(RadioFrames::ack());
    link_.purge(Purge::Clear);
    link_.sleepMs(1);
    QByteArray reply;
    link_.read(1, &reply);
    if (!RadioFrames::isAck(reply)) {
        if (retryCounter_ > MaxIdentityAckRetries)
            return fail(SessionMessageId::ProgramInterrupt);
        ++retryCounter_;
        return communicationPrompt();
    }

    // preCheck ends the pass, so the transfer starts only on the pass after it.
    if (!preCheckDone_)
        return preCheck();
    return Next::Transfer;
}

// Sends the wake-up string byte by byte and waits for the acknowledge; one
// stray byte before it is tolerated.
bool CodeplugSession::wakeUp()
{
    // A 2 ms pause and a purge come before each wake-up byte.
    for (std::uint8_t byte : RadioFrames::WakeUp) {
        link_.sleepMs(2);
        link_.purge(Purge::Clear);
        link_.write(QByteArray(1, static_cast<char>(byte)));
    }
    QByteArray reply;
    if (!link_.read(1, &reply))
        return false;
    if (RadioFrames::isAck(reply))
        return true;
    // A first byte that is not an acknowledge is dropped, and one more byte is judged.
    return link_.read(1, &reply) && RadioFrames::isAck(reply);
}

// The counter starts at 1, so the 15th failed wake-up makes it 16 and brings up the prompt;
// earlier failures just start another pass.
CodeplugSession::Next CodeplugSession::failedWakeUp()
{
    link_.sleepMs(2);
    ++retryCounter_;
    if (retryCounter_ > MaxWakeUpAttempts)
        return communicationPrompt();
    return Next::NewPass;
}

// Retry starts a fresh pass with the counter at 1. Any other answer ends the session Failed and
// records the message. Unlike fail, no link detail is added.
CodeplugSession::Next CodeplugSession::communicationPrompt()
{
    const SessionMessage message = SessionTexts::message(SessionMessageId::CommunicationError, request_.chinese);
    if (host_.showMessage(message) == MessageAnswer::Retry) {
        retryCounter_ = 1;
        return Next::NewPass;
    }
    result_.failure = message.id;
    result_.failureText = message.text;
    return stop(SessionResult::Outcome::Failed);
}

CodeplugSession::Next CodeplugSession::checkBandRange(const QByteArray& identity)
{
    // Cleared first, so later passes never check the range again, even after the user accepts an
    // out-of-range image.
    bandRangePending_ = false;
    const auto radio = RadioFrames::decodeBandEdges(byteAt(identity, 5), byteAt(identity, 6), byteAt(identity, 7));
    const BandLimits& image = request_.bandLimits;
    // Fitting either the VHF or the UHF range is enough. Otherwise Ok lets the session go on, and
    // any other answer fails it.
    if (bandFits(radio, image.vhfLow, image.vhfHigh) || bandFits(radio, image.uhfLow, image.uhfHigh))
        return Next::NewPass;
    const SessionMessage message = SessionTexts::message(SessionMessageId::BandOverRange, request_.chinese);
    if (host_.showMessage(message) == MessageAnswer::Ok)
        return Next::NewPass;
    result_.failure = message.id;
    result_.failureText = message.text;
    return stop(SessionResult::Outcome::Failed);
}

// Reads the radio's band code and checks it before any block moves.
CodeplugSession::Next CodeplugSession::preCheck()
{
    QByteArray reply;
    if (!requestBlock(SoftwareInfoAddress, BlockSize, &reply))
        return fail(SessionMessageId::ProgramInterrupt);
    // The band code at 0x0FD1 sits one byte into the 0x0FD0 block, so it is read just after the
    // reply header.
    const std::uint8_t bandCode = byteAt(reply, RadioFrames::ReplyHeaderSize + (BandCodeAddress - SoftwareInfoAddress));
    if (!sendAckExpectAck())
        return fail(SessionMessageId::ProgramInterrupt);

    // A write needs the radio's code to equal the image's. A read accepts only codes 1 and 2.
    if (request_.direction == TransferDirection::Write) {
        if (bandCode != request_.image[BandCodeAddress])
            return fail(SessionMessageId::BandNotMatch);
    } else if (bandCode != 1 && bandCode != 2) {
        return fail(SessionMessageId::BandInvalid);
    }
    preCheckDone_ = true;
    return Next::NewPass;
}

bool CodeplugSession::sendAckExpectAck()
{
    link_.write(RadioFrames::ack());
    QByteArray reply;
    // The read's return value is not used; isAck judges whatever bytes arrived.
    link_.read(1, &reply);
    return RadioFrames::isAck(reply);
}

bool CodeplugSession::cancelCheck(int rounds, bool sleepBetween)
{
    for (int round = 0; round < rounds; ++round) {
        if (host_.cancelRequested())
            return true;
        if (sleepBetween)
            link_.sleepMs(1);
    }
    return false;
}

void CodeplugSession::afterRow(int row)
{
    // Rows are counted from 0, so the last read row, 255, shows 256, which equals ReadRows.
    host_.setProgress(row + 1);
    host_.setStatusText(QString::number(row + 1));
}

bool CodeplugSession::readTransfer()
{
    QByteArray reply;
    if (!requestBlock(PasswordBlockAddress, BlockSize, &reply))
        return failed(SessionMessageId::ProgramInterrupt);
    // The password starts 2 bytes into the 0x0FE0 block, so it lies at ReplyHeaderSize + 2 in the
    // reply. It is compared with image bytes 0x0FE2 to 0x0FE7.
    const int firstPasswordByte = RadioFrames::ReplyHeaderSize + (PasswordFirst - PasswordBlockAddress);
    for (int i = 0; i < PasswordLength; ++i) {
        if (byteAt(reply, firstPasswordByte + i) != request_.image[PasswordFirst + i])
            return failed(SessionMessageId::PasswordError);
    }
    if (!sendAckExpectAck())
        return failed(SessionMessageId::ProgramInterrupt);

    // Blocks land in a scratch image: the document changes only when the
    // whole image has arrived.
    RadioImage scratch = request_.image;
    // Each row is two 8-byte blocks. Row 3, half 1 is at 3*RowSize + 8.
    for (int row = 0; row < ReadRows; ++row) {
        for (int half = 0; half < 2; ++half) {
            const int address = row * RadioImage::RowSize + half * BlockSize;
            QByteArray data;
            if (!readBlock(address, BlockSize, &data))
                return failed(SessionMessageId::ProgramInterrupt);
            std::copy_n(data.constData(), BlockSize, scratch.data() + address);
        }
        afterRow(row);
        // Cancel is checked only between rows, with no sleep; a cancel leaves result_.image empty.
        if (cancelCheck(CancelRoundsAfterRow, false)) {
            stop(SessionResult::Outcome::Cancelled);
            return false;
        }
    }
    result_.image = scratch;
    return true;
}

bool CodeplugSession::writeTransfer()
{
    for (int row = 0; row < WriteRows; ++row) {
        for (int half = 0; half < 2; ++half) {
            if (!writeBlock({row * RadioImage::RowSize + half * BlockSize, BlockSize}))
                return failed(SessionMessageId::ProgramInterrupt);
        }
        afterRow(row);
        if (cancelCheck(CancelRoundsAfterRow, false)) {
            stop(SessionResult::Outcome::Cancelled);
            return false;
        }
    }
    // The calibration blocks go out only when both service mode and the squelch-write switch are
    // on.
    for (const Block& block : tailBlocks(request_.serviceMode && request_.squelchWrite)) {
        if (!writeBlock(block))
            return failed(SessionMessageId::ProgramInterrupt);
    }
    return true;
}

bool CodeplugSession::requestBlock(int address, int length, QByteArray* reply)
{
    const QByteArray request = RadioFrames::readRequest(address, length);
    link_.write(request);
    const int replySize = RadioFrames::ReplyHeaderSize + length;
    // A short reply fails before the echo check. The echo check then judges the request together
    // with the whole reply.
    if (!link_.read(replySize, reply) || reply->size() < replySize)
        return false;
    return echo_.accept(request, *reply);
}

bool CodeplugSession::readBlock(int address, int length, QByteArray* data)
{
    // Stale bytes are purged before the request and again before the acknowledge exchange, so
    // neither read picks up leftovers.
    link_.purge(Purge::Clear);
    QByteArray reply;
    if (!requestBlock(address, length, &reply))
        return false;
    *data = reply.mid(RadioFrames::ReplyHeaderSize, length);
    link_.purge(Purge::Clear);
    return sendAckExpectAck();
}

bool CodeplugSession::writeBlock(const Block& block)
{
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::writeHeader(block.address, block.length));
    link_.sleepMs(1);
    const auto bytes = request_.image.span(block.address, block.length);
    // Set before the data bytes are sent, so a block whose acknowledge then fails still marks the
    // radio as changed.
    result_.radioChanged = true;
    link_.write(QByteArray(reinterpret_cast<const char*>(bytes.data()), block.length));
    QByteArray reply;
    link_.read(1, &reply);
    return RadioFrames::isAck(reply);
}

CodeplugSession::Next CodeplugSession::stop(SessionResult::Outcome outcome)
{
    result_.outcome = outcome;
    return Next::Stop;
}

CodeplugSession::Next CodeplugSession::fail(SessionMessageId id, const QString& givenDetail)
{
    // For open and no-answer failures, the given detail is replaced by the link's own diagnostics.
    // Other ids keep the detail they were given.
    QString detail = givenDetail;
    if (id == SessionMessageId::PortOpenFailed)
        detail = link_.openError();
    else if (id == SessionMessageId::CommunicationError || id == SessionMessageId::ProgramInterrupt)
        detail = link_.noAnswerHint();
    const SessionMessage message = SessionTexts::message(id, request_.chinese, detail);
    host_.showMessage(message);
    result_.failure = id;
    result_.failureText = message.text;
    return stop(SessionResult::Outcome::Failed);
}

// Adapts fail for the bool-returning transfer steps: the outcome and message are recorded, and
// false is returned.
bool CodeplugSession::failed(SessionMessageId id)
{
    fail(id);
    return false;
}
