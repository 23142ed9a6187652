#pragma once

#include "app/ProgramState.h"
#include "codeplug/RadioImage.h"
#include "link/RadioLink.h"
#include "link/ReplyEcho.h"
#include "link/SessionMessages.h"

#include <QMetaType>
#include <QStringList>
#include <optional>

enum class TransferDirection { Read, Write };

// What a session needs from the program, taken when the user presses Start.
struct SessionRequest {
    TransferDirection direction = TransferDirection::Read;
    // Write: the image sent. Read: the document's image, whose password
    // bytes the radio's must match.
    RadioImage image;
    BandLimits bandLimits;
    bool serviceMode = false;
    bool squelchWrite = false;
    bool chinese = false;
    // Write: read the written blocks back and compare them afterwards.
    bool verify = false;
};

struct SessionResult {
    enum class Outcome { Completed, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // The message that ended a failed session.
    std::optional<SessionMessageId> failure;
    QString failureText;
    // Read: the complete image, only when the outcome is Completed.
    std::optional<RadioImage> image;
    // Write with verify: true when every written byte read back equal;
    // otherwise the fields the radio holds differently, one line each.
    bool verified = false;
    QStringList mismatches;
    // Write with verify: every block was written before the read-back began
    // (a verify that fails or stops leaves no partly written radio).
    bool writeComplete = false;
    // Write: at least one block reached the radio, so a write that did not
    // complete left the radio's memory partly overwritten.
    bool radioChanged = false;

    bool completed() const { return outcome == Outcome::Completed; }
};

// The session's window on the user: progress, status, message boxes and the
// Cancel button.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    virtual void setProgressRange(int maximum) = 0;
    virtual void setProgress(int position) = 0;
    virtual void setStatusText(const QString& text) = 0;
    // Shows a message box and returns the button pressed.
    virtual MessageAnswer showMessage(const SessionMessage& message) = 0;
    // One round of a cancel check; may let the user interface run.
    virtual bool cancelRequested() = 0;
};

// The whole-image read or write over one opened link: handshake passes
// (wake-up, identity, radio type, band range, band code), then the password
// check and 512 block reads, or 500 block writes and the tail blocks.
class CodeplugSession {
public:
    static constexpr int MaxWakeUpAttempts = 15;
    static constexpr int ReadRows = 256;
    static constexpr int WriteRows = 250;
    static constexpr int BlockSize = 8;

    CodeplugSession(RadioLink& link, SessionHost& host, SessionRequest request);

    // Runs the session to its end; the link is closed on every way out.
    SessionResult run();

    struct Block {
        int address;
        int length;
    };
    // The blocks written after the rows, in order; the calibration blocks
    // only in service mode with the squelch-write switch on.
    static std::vector<Block> tailBlocks(bool withCalibration);

private:
    enum class Next { NewPass, Transfer, Stop };

    SessionResult runOnOpenLink();
    Next handshakePass();
    Next failedWakeUp();
    Next communicationPrompt();
    Next checkBandRange(const QByteArray& identity);
    Next preCheck();
    bool wakeUp();
    bool sendAckExpectAck();
    // Sends a read request and takes its whole reply; false on a short,
    // failed or (for a radio that echoes) misaligned reply.
    bool requestBlock(int address, int length, QByteArray* reply);
    bool cancelCheck(int rounds, bool sleepBetween);
    void afterRow(int row);

    bool readTransfer();
    bool writeTransfer();
    bool writeBlock(const Block& block);
    // One read exchange: request, reply of 4 + length bytes, acknowledge
    // both ways. false when the radio did not answer as it must.
    bool readBlock(int address, int length, QByteArray* data);
    // After a write: reads the written blocks back (WriteVerify.cpp).
    bool verifyTransfer();

    Next stop(SessionResult::Outcome outcome);
    Next fail(SessionMessageId id, const QString& detail = {});
    bool failed(SessionMessageId id);

    RadioLink& link_;
    SessionHost& host_;
    SessionRequest request_;
    SessionResult result_;
    int retryCounter_ = 1;
    bool bandRangePending_ = false;
    bool preCheckDone_ = false;
    ReplyEcho echo_;
};
Q_DECLARE_METATYPE(SessionResult)
