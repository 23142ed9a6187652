#pragma once

#include <QByteArray>
#include <QString>

// Read time-outs of a transfer. A read of N bytes returns when N bytes have
// arrived, when the gap between two received bytes exceeds the interval, or
// when the total budget (constant + multiplier x N) runs out.
struct TimeoutProfile {
    int intervalMs;
    int totalMultiplierMs;
    int totalConstantMs;
    int writeMultiplierMs;
    int writeConstantMs;

    int readBudgetMs(int byteCount) const { return totalConstantMs + totalMultiplierMs * byteCount; }
    int writeBudgetMs(int byteCount) const { return writeConstantMs + writeMultiplierMs * byteCount; }

    // The whole-image read/write session.
    static constexpr TimeoutProfile session() { return {30, 100, 90, 50, 50}; }
    // The short block transfers of the service dialogs.
    static constexpr TimeoutProfile service() { return {100, 50, 100, 50, 50}; }
};

// What a purge throws away. Both masks clear the driver's queues; 0x0F also
// aborts pending operations (there are none with blocking I/O).
enum class Purge : int {
    AbortAndClear = 0x0F,
    Clear = 0x0C,
};

// One serial connection to the radio, opened for one transfer. The sessions
// talk only to this interface, so they run against the real port, a scripted
// link in tests, or anything else that moves bytes.
class RadioLink {
public:
    virtual ~RadioLink() = default;

    // Opens the device at 9600 8N1 with the given time-outs. On failure
    // openError() says why, in words for the user.
    virtual bool open(const TimeoutProfile& profile) = 0;
    virtual QString openError() const = 0;
    // What on this machine may keep the radio from answering (a service
    // that grabs the cable, another program holding the port), in words for
    // the user; empty when nothing is known.
    virtual QString noAnswerHint() const { return {}; }
    virtual void close() = 0;

    // Sends all bytes; false when the write failed or timed out.
    virtual bool write(const QByteArray& bytes) = 0;
    // Reads up to count bytes under the open profile into *received (replaced).
    // Returns false only when the read itself failed; a read that ran out of
    // time returns true with fewer bytes.
    virtual bool read(int count, QByteArray* received) = 0;
    virtual void purge(Purge mask) = 0;
    virtual void sleepMs(int ms) = 0;
};
