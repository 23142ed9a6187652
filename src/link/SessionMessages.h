#pragma once

#include <QString>

// Everything the read/write session says to the user, in one place.
enum class SessionMessageId {
    PortOpenFailed,     // string 61451, followed by the system's reason
    CommunicationError, // string 61449, Retry/Cancel
    ProgramInterrupt,   // string 61452
    BandOverRange,      // string 61453, OK/Cancel
    RadioTypeMismatch,
    BandNotMatch,
    BandInvalid,
    PasswordError,
    VerifyFailed, // verify after write: the lines of what differs follow
    Verified,     // verify after write: all equal
    PartlyWritten, // after a write that stopped once blocks were sent
    // The short transfers of the service dialogs.
    ServiceReadDone,
    ServiceWriteDone,
    ServiceBackupFailed,
};

enum class MessageButtons { Ok, OkCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Retry };

struct SessionMessage {
    SessionMessageId id;
    QString text;
    // Empty: the application name is the caption.
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
};

namespace SessionTexts {

// detail is appended on a new line (the reason a port could not be opened).
SessionMessage message(SessionMessageId id, bool chinese, const QString& detail = {});

QString waitingForRadio(bool chinese);
QString readTitle(bool chinese);
QString writeTitle(bool chinese);
// Status text while the written blocks are read back.
QString verifying(bool chinese, int row);
// "Read completed in 12.3 s." for the status bar.
QString completedStatus(bool write, double seconds, bool chinese);

} // namespace SessionTexts
