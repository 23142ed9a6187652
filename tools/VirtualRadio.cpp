/*
 * Parses the program's bytes one at a time into frame_ and appends the radio's answers to the
 * caller's buffer. receive hands each byte to feed, which either completes a write's data, follows
 * a wake-up string or passes the frame to onFrame for the current state. The state runs from a
 * wake-up, through the identity request and its acknowledge, to Ready, where R and W block
 * commands are served. After a read reply the radio waits for the program's acknowledge. The
 * request counters select which block the fault options hit.
 */
#include "VirtualRadio.h"

#include <algorithm>

namespace {

int addressOf(const QByteArray& frame)
{
    // Big-endian address from bytes 1 and 2, wrapped modulo RadioImage::Size so that it always
    // lies inside memory_.
    return (static_cast<std::uint8_t>(frame[1]) << 8 | static_cast<std::uint8_t>(frame[2])) % RadioImage::Size;
}

int lengthOf(const QByteArray& frame)
{
    // One byte, so a block carries 0 to 255 data bytes.
    return static_cast<std::uint8_t>(frame[3]);
}

} // namespace

VirtualRadio::VirtualRadio(const RadioImage& memory, VirtualRadioOptions options)
    : memory_(memory)
    , options_(std::move(options))
    , silentLeft_(options_.silentWakeUps)
{
}

QByteArray VirtualRadio::identityReply() const
{
    // The replacement is zero-padded or truncated to exactly IdentityReplySize bytes.
    if (options_.identity)
        return options_.identity->leftJustified(RadioFrames::IdentityReplySize, '\0', true);
    const auto band = RadioFrames::encodeBandEdges(options_.band);
    QByteArray reply;
    reply.append(options_.typeLetter).append("888").append('\0');
    for (std::uint8_t b : band)
        reply.append(static_cast<char>(b));
    return reply;
}

QByteArray VirtualRadio::receive(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes)
        feed(static_cast<std::uint8_t>(c), out);
    return out;
}

void VirtualRadio::feed(std::uint8_t byte, QByteArray& out)
{
    frame_.append(static_cast<char>(byte));
    // No other parsing happens here, so every byte goes into the data. With length 16 the write is
    // stored once the frame holds 20 bytes.
    if (state_ == State::WriteData) {
        if (frame_.size() == 4 + lengthOf(frame_))
            storeWrite(out);
        return;
    }
    // feedWakeUp returns true on every path, so a frame starting with this byte never reaches
    // onFrame.
    if (static_cast<std::uint8_t>(frame_[0]) == RadioFrames::WakeUp[0]) {
        if (feedWakeUp(out))
            return;
    }
    onFrame(out);
}

// Follows a wake-up string; returns false when the bytes turn out not to be one.
bool VirtualRadio::feedWakeUp(QByteArray& out)
{
    const auto& wake = RadioFrames::WakeUp;
    const auto n = static_cast<std::size_t>(frame_.size());
    // A wrong byte or an overlong frame discards the frame; a correct prefix stays pending.
    if (!std::equal(frame_.cbegin(), frame_.cend(), wake.begin(), wake.begin() + std::min(n, wake.size()),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })
        || n > wake.size()) {
        frame_.clear();
        return true;
    }
    if (n == wake.size()) {
        frame_.clear();
        onWakeUp(out);
    }
    return true;
}

void VirtualRadio::onWakeUp(QByteArray& out)
{
    ++wakeUps_;
    // Silent wake-ups are still counted but get no answer, and the radio stays Asleep.
    if (silentLeft_ > 0) {
        --silentLeft_;
        state_ = State::Asleep;
        return;
    }
    if (options_.strayByte)
        out.append(static_cast<char>(*options_.strayByte));
    out.append(static_cast<char>(RadioFrames::Ack));
    state_ = State::AwaitIdentityRequest;
}

void VirtualRadio::onFrame(QByteArray& out)
{
    const std::uint8_t first = static_cast<std::uint8_t>(frame_[0]);
    switch (state_) {
    case State::Asleep:
    case State::WriteData:
        frame_.clear();
        return;
    case State::AwaitIdentityRequest:
        // Only a lone 0x4D byte is kept waiting; from two bytes on, the frame is compared and then
        // cleared whether or not it matched.
        if (frame_.size() < 2 && first == 0x4D)
            return;
        if (frame_ == RadioFrames::identityRequest()) {
            out.append(identityReply());
            state_ = State::AwaitIdentityAck;
        }
        frame_.clear();
        return;
    case State::AwaitIdentityAck:
        if (first == RadioFrames::Ack) {
            out.append(static_cast<char>(RadioFrames::Ack));
            state_ = State::Ready;
        }
        frame_.clear();
        return;
    // Any byte other than the acknowledge is taken as the start of the next command.
    case State::AwaitReadAck:
        if (first == RadioFrames::Ack) {
            frame_.clear();
            state_ = State::Ready;
            acknowledgeBlock(out);
            return;
        }
        state_ = State::Ready;
        [[fallthrough]];
    case State::Ready:
        if (first != RadioFrames::ReadCommand && first != RadioFrames::WriteCommand) {
            frame_.clear();
            return;
        }
        // Waits for the 4-byte header: command, address high, address low, length.
        if (frame_.size() < 4)
            return;
        // Counted once per header, reads and writes alike, which is what noAckAfterBlock counts
        // against.
        ++blockRequests_;
        if (first == RadioFrames::ReadCommand)
            answerRead(out);
        else if (lengthOf(frame_) == 0)
            storeWrite(out);
        else
            state_ = State::WriteData;
        return;
    }
}

void VirtualRadio::answerRead(QByteArray& out)
{
    const int address = addressOf(frame_);
    // Clipped at the end of memory: with a Size of 4096, address 4090 and length 16 give 6 bytes.
    const int length = std::min(lengthOf(frame_), RadioImage::Size - address);
    ++readRequests_;
    QByteArray reply = options_.echoHeader ? RadioFrames::blockHeader(RadioFrames::WriteCommand, address, length)
                                           : QByteArray(RadioFrames::ReplyHeaderSize, '\0');
    if (readRequests_ == options_.strayBeforeReplyBlock)
        reply.prepend(static_cast<char>(options_.strayReplyByte));
    reply.append(reinterpret_cast<const char*>(memory_.data() + address), length);
    // Drops up to four bytes from the end, so a reply with fewer than four data bytes loses all of
    // them.
    if (readRequests_ == options_.shortReplyBlock)
        reply.chop(std::min<qsizetype>(4, length));
    out.append(reply);
    frame_.clear();
    state_ = State::AwaitReadAck;
}

void VirtualRadio::storeWrite(QByteArray& out)
{
    const int address = addressOf(frame_);
    const int length = std::min(lengthOf(frame_), RadioImage::Size - address);
    for (int i = 0; i < length; ++i) {
        std::uint8_t value = static_cast<std::uint8_t>(frame_[4 + i]);
        // The stored byte has bit 4 flipped, while written_ still records the address.
        if (options_.corruptAddress == address + i)
            value ^= 0x10;
        memory_[address + i] = value;
        written_.insert(address + i);
    }
    frame_.clear();
    state_ = State::Ready;
    acknowledgeBlock(out);
}

void VirtualRadio::acknowledgeBlock(QByteArray& out)
{
    // The counter is already 1 or more here, so the default 0 never skips an acknowledge.
    if (blockRequests_ == options_.noAckAfterBlock)
        return;
    out.append(static_cast<char>(RadioFrames::Ack));
}
