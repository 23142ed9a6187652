#pragma once

#include "link/RadioLink.h"

#include <QSerialPort>
#include <memory>

// The radio link on a real serial device (or a pseudo-terminal) through
// QSerialPort, with blocking calls: use it on the thread that created it.
// The device is opened exclusively; a second open of the same device fails.
class SerialLink : public RadioLink {
public:
    // chinese chooses the language of openError().
    SerialLink(const QString& devicePath, bool chinese);
    ~SerialLink() override;

    bool open(const TimeoutProfile& profile) override;
    QString openError() const override { return openError_; }
    QString noAnswerHint() const override;
    void close() override;
    bool write(const QByteArray& bytes) override;
    bool read(int count, QByteArray* received) override;
    void purge(Purge mask) override;
    void sleepMs(int ms) override;

    QString devicePath() const { return devicePath_; }

    // True when the device opens (and is closed again at once); used to
    // probe the ports of the Port Setting dialog.
    static bool canOpen(const QString& devicePath);

    // The user's explanation of a failed open of devicePath.
    static QString describeOpenFailure(const QString& devicePath, QSerialPort::SerialPortError error,
                                       const QString& systemText, bool chinese);

    // What describeOpenFailure() finds out about the device file.
    struct DeviceFacts {
        bool exists = false;
        bool readWrite = false; // this user may read and write it
        QString group;          // group owning the device
    };
    static QString explainOpenFailure(const QString& devicePath, QSerialPort::SerialPortError error, const QString& systemText,
                                      const DeviceFacts& facts, bool chinese);

private:
    QString devicePath_;
    bool chinese_;
    std::unique_ptr<QSerialPort> port_;
    TimeoutProfile profile_ = TimeoutProfile::session();
    QString openError_;
    // A purge right after a write keeps what arrived after that write.
    bool lastCallWasWrite_ = false;
    qint64 inputBeforeWrite_ = 0;
};
