#pragma once

#include "link/ServiceSession.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Copies of the radio's calibration kept before a service write overwrites
// it. A backup file is a 12-byte header ("RPSVCBK1", start and end address,
// big-endian) followed by the bytes of the range, named
// YYYYMMDD-HHMMSS-param.bin or YYYYMMDD-HHMMSS-squelch.bin.
namespace ServiceBackup {

struct Contents {
    ServiceRange range;
    QByteArray data;
};

// $XDG_DATA_HOME/radioprog/backups (by default ~/.local/share/radioprog/backups).
QString defaultFolder();

// "param" or "squelch" for the two known ranges, "range" otherwise.
QString rangeName(ServiceRange range);

QByteArray encode(const Contents& contents);
// Reads a backup back; nullopt with *error set when it is not one.
std::optional<Contents> decode(const QByteArray& file, QString* error);

// Writes a backup into folder (created when missing); returns the file's
// path, or an empty string with *error set.
QString save(const QString& folder, const Contents& contents, const QDateTime& when, QString* error);
std::optional<Contents> load(const QString& path, QString* error);

} // namespace ServiceBackup

// A service write that keeps the radio's range first: reads the range from
// the radio, saves it as a backup, and only then writes the image's bytes.
// When the read or the backup fails, nothing is written and the message
// says why.
struct GuardedWriteResult {
    ServiceResult write;
    QString backupPath; // set when the backup was kept
};

GuardedWriteResult serviceWriteWithBackup(RadioLink& link, SessionHost& host, bool chinese, ServiceRange range,
                                          const RadioImage& image, const QString& backupFolder,
                                          const ServiceSession::ReplyCheck& replyCheck = {});
