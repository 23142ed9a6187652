#pragma once

#include "VirtualRadio.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// One direction of a 9600-baud line: a frame handed to it is on the wire
// for its bytes' line time, after whatever the line still carries.
class LinePacer {
public:
    static constexpr double ByteTimeMs = 10.0 * 1000.0 / 9600.0; // 8N1: 10 bits

    // When a frame of `bytes` bytes handed over at nowMs has fully arrived.
    double frameEndMs(double nowMs, qsizetype bytes)
    {
        freeAtMs_ = std::max(freeAtMs_, nowMs) + static_cast<double>(bytes) * ByteTimeMs;
        return freeAtMs_;
    }

private:
    double freeAtMs_ = 0;
};

// Runs a VirtualRadio on a pseudo-terminal pair: the program opens the
// slave device like a serial port, the radio sits on the master side.
class PtyRadio {
public:
    // Time the real line needs for one byte at 9600 baud, 8N1 (10 bits).
    static constexpr double ByteTimeMs = LinePacer::ByteTimeMs;

    PtyRadio(const RadioImage& memory, VirtualRadioOptions options = {}, bool paced = false);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Opens the pair (the slave in raw mode at once). False with error().
    bool open();
    QString error() const { return error_; }
    // The device to point the program at, e.g. /dev/pts/7.
    QString devicePath() const { return devicePath_; }

    // Unpaced mode: the radio waits this long before it answers. A real
    // radio needs at least the time of one byte; with no delay at all the
    // program's purge right after a write could throw the answer away.
    void setReplyDelayMs(double ms) { replyDelayMs_ = ms; }

    // Serves on a thread of its own until stop().
    void start();
    void stop();
    // Serves on the calling thread until *stopFlag becomes true.
    void serve(const std::atomic<bool>& stopFlag);

    RadioImage memory() const;
    std::set<int> writtenAddresses() const;
    int wakeUpCount() const;

private:
    void handleInput(const QByteArray& bytes);
    void send(const QByteArray& bytes);

    mutable std::mutex mutex_;
    VirtualRadio radio_;
    bool paced_;
    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
    QString error_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    // Paced mode: the line in each direction.
    LinePacer rx_;
    LinePacer tx_;
    double replyDelayMs_ = 1.0;
};
