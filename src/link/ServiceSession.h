#pragma once

#include "codeplug/RadioImage.h"
#include "link/CodeplugSession.h"
#include "link/RadioLink.h"
#include "link/SessionMessages.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One small range [start, end) of the image moved between the program and
// the radio by the service dialogs.
struct ServiceRange {
    int start;
    int end; // one past the last byte

    int size() const { return end - start; }
    friend bool operator==(const ServiceRange&, const ServiceRange&) = default;
};

namespace serviceranges {
// Param Adjust: the adjustment values and the byte after them.
inline constexpr ServiceRange ParamAdjust{0x0FB4, 0x0FD0};
// Squelch Tuning: one level per 10 MHz band.
inline constexpr ServiceRange SquelchTuning{0x0FA0, 0x0FB4};
} // namespace serviceranges

struct ServiceResult {
    bool ok = false;
    // The message shown at the end (success or the reason of the failure).
    std::optional<SessionMessage> message;
    // Read: the bytes of the range, only when every block arrived whole.
    std::optional<QByteArray> data;
};

// The short transfers of the service dialogs: a short handshake (wake-up,
// identity, acknowledge), then the range in blocks that never cross an
// 8-byte boundary. Each transfer opens the link, uses it once, closes it and
// shows one message through the host.
class ServiceSession {
public:
    static constexpr int MaxWakeUpAttempts = 4;

    struct Block {
        int address;
        int length;
        friend bool operator==(const Block&, const Block&) = default;
    };
    // Decides whether a read block's reply (the 4-byte header and the data)
    // is acceptable. The default accepts every reply that arrived whole.
    using ReplyCheck = std::function<bool(const Block& block, const QByteArray& header, const QByteArray& data)>;

    ServiceSession(RadioLink& link, SessionHost& host, bool chinese);

    void setReplyCheck(ReplyCheck check) { replyCheck_ = std::move(check); }
    // Show nothing at the end (the caller reports the result itself).
    void setQuiet(bool quiet) { quiet_ = quiet; }

    // Reads the range from the radio. The image is not touched: the bytes
    // come back in the result only when the whole range arrived.
    ServiceResult read(ServiceRange range);
    // Writes image bytes of the range to the radio.
    ServiceResult write(ServiceRange range, const RadioImage& image);

    static std::vector<Block> blocks(ServiceRange range);

private:
    enum class Direction { Read, Write };
    enum class HandshakeStep { WakeUp, Identity, IdentityAck };

    ServiceResult run(Direction direction, ServiceRange range, const RadioImage* image);
    bool handshake(Direction direction, ServiceRange range);
    bool wakeUp();
    bool readBlock(const Block& block, QByteArray& data);
    bool writeBlock(const Block& block, const RadioImage& image);
    ServiceResult finish(ServiceResult result);
    ServiceResult communicationError(bool englishOnly = false);

    RadioLink& link_;
    SessionHost& host_;
    bool chinese_;
    bool quiet_ = false;
    ReplyCheck replyCheck_;
    HandshakeStep lastHandshakeStep_ = HandshakeStep::WakeUp;
};

// Copies a successful read into the image; a failed one leaves it as it was.
// Returns true when the image was changed.
bool applyServiceRead(const ServiceResult& result, ServiceRange range, RadioImage& image);

namespace ServiceTexts {
SessionMessage portOpenFailed(const QString& reason);
SessionMessage communicationError(bool chinese);
SessionMessage readSuccessfully(bool chinese);
SessionMessage writeSuccessfully(bool chinese);
} // namespace ServiceTexts
