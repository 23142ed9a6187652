#pragma once

#include "codeplug/RadioImage.h"
#include "link/RadioFrames.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <set>

// How the virtual radio behaves; the defaults make a well-behaved radio.
struct VirtualRadioOptions {
    char typeLetter = 'V';
    RadioFrames::BandEdgesMHz band{136, 174};
    // Replaces the whole 8-byte identity reply.
    std::optional<QByteArray> identity;
    // Sent just before the acknowledge of a wake-up.
    std::optional<std::uint8_t> strayByte;
    // So many complete wake-up strings go unanswered.
    int silentWakeUps = 0;
    // The k-th block request (1-based, counting every R and W since start)
    // gets no acknowledge; 0 = never.
    int noAckAfterBlock = 0;
    // The k-th read request gets a reply four data bytes short; 0 = never.
    int shortReplyBlock = 0;
    // The k-th read request's reply is preceded by one stray byte; 0 = never.
    int strayBeforeReplyBlock = 0;
    std::uint8_t strayReplyByte = 0x41;
    // Block replies repeat the request's address and length in their header
    // bytes 1..3; false gives a radio whose header is four zero bytes.
    bool echoHeader = true;
    // A faulty memory cell: a byte written to this address is stored with
    // one bit flipped (what a read then returns differs from what was sent).
    std::optional<int> corruptAddress;
};

// The radio's side of the protocol, without any I/O: bytes from the
// program go in, the radio's answer comes out. Its memory is 4096 bytes
// addressed like the image.
class VirtualRadio {
public:
    explicit VirtualRadio(const RadioImage& memory, VirtualRadioOptions options = {});

    // Feeds bytes received from the program; returns the bytes to send back.
    QByteArray receive(const QByteArray& bytes);

    const RadioImage& memory() const { return memory_; }
    RadioImage& memory() { return memory_; }
    // Every address a write request stored to.
    const std::set<int>& writtenAddresses() const { return written_; }
    int wakeUpCount() const { return wakeUps_; }
    int blockRequestCount() const { return blockRequests_; }

    QByteArray identityReply() const;

private:
    enum class State { Asleep, AwaitIdentityRequest, AwaitIdentityAck, Ready, AwaitReadAck, WriteData };

    void feed(std::uint8_t byte, QByteArray& out);
    bool feedWakeUp(QByteArray& out);
    void onWakeUp(QByteArray& out);
    void onFrame(QByteArray& out);
    void answerRead(QByteArray& out);
    void storeWrite(QByteArray& out);
    void acknowledgeBlock(QByteArray& out);

    RadioImage memory_;
    VirtualRadioOptions options_;
    State state_ = State::Asleep;
    QByteArray frame_;
    std::set<int> written_;
    int wakeUps_ = 0;
    int silentLeft_ = 0;
    int blockRequests_ = 0;
    int readRequests_ = 0;
};
