#pragma once

#include "codeplug/RadioImage.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The automatic copies of every image completely read from a radio, one
// .dat file per read in a per-user folder, named by the time of the read
// ("20261213-031500-read.dat"). Only the newest ones are kept.
class ImageBackups {
public:
    static constexpr int DefaultKeep = 200;

    // $XDG_DATA_HOME/radioprog/backups, or ~/.local/share/radioprog/backups.
    static QString defaultFolder();

    explicit ImageBackups(QString folder = defaultFolder(), int keep = DefaultKeep);
    // The backups of this program run: the folder the program state names,
    // else the default one.
    static ImageBackups ofProgram();

    QString folder() const { return folder_; }

    struct Entry {
        QString path;
        QDateTime time; // local time of the read, from the file name
        int sequence = 1; // 2, 3 ... for further reads within the same second
    };
    // Backups in the folder, newest first. Other files are ignored.
    std::vector<Entry> list() const;
    std::optional<Entry> newest() const;

    struct Result {
        bool ok = false;
        QString path;  // the new backup
        QString error; // what went wrong (file and system reason), in English
    };
    // Writes the image atomically as the backup of a read made at `time`,
    // then removes the oldest backups beyond the number kept.
    Result save(const RadioImage& image, const QDateTime& time = QDateTime::currentDateTime()) const;

private:
    QString nameFor(const QDateTime& time, int sequence) const;
    void prune() const;

    QString folder_;
    int keep_;
};

// The words the program and the command line use for a backup's outcome.
namespace backuptexts {
QString saved(const QString& path, bool chinese);
QString failed(const QString& reason, bool chinese);
} // namespace backuptexts
