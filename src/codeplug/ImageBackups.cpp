/*
 * Keeps time-stamped .dat copies of radio reads in one folder. save picks a name no existing
 * backup holds, writes it through DatFile, then calls prune. prune deletes every entry past the
 * keep count in the newest-first order that list returns. list takes only names that match the
 * backup pattern and carry a valid time, so other files in the folder are never pruned.
 */
#include "codeplug/ImageBackups.h"

#include "app/ProgramState.h"
#include "codeplug/DatFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const char* const TimeFormat = "yyyyMMdd-HHmmss";

// "20261213-031500-read.dat" or, for a further read within the same
// second, "20261213-031500-read-2.dat".
const QRegularExpression& namePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{8}-\\d{6})-read(?:-(\\d+))?\\.dat$"));
    return pattern;
}

bool newerFirst(const ImageBackups::Entry& a, const ImageBackups::Entry& b)
{
    if (a.time != b.time)
        return a.time > b.time;
    return a.sequence > b.sequence;
}

} // namespace

QString ImageBackups::defaultFolder()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is ignored in favour of ~/.local/share.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/radioprog/backups");
}

ImageBackups::ImageBackups(QString folder, int keep)
    : folder_(std::move(folder))
    , keep_(std::max(1, keep))
{
}

ImageBackups ImageBackups::ofProgram()
{
    const QString& configured = programState().backupFolder;
    return ImageBackups(configured.isEmpty() ? defaultFolder() : configured);
}

std::vector<ImageBackups::Entry> ImageBackups::list() const
{
    std::vector<Entry> entries;
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = namePattern().match(name);
        if (!match.hasMatch())
            continue;
        Entry entry;
        entry.path = dir.filePath(name);
        entry.time = QDateTime::fromString(match.captured(1), QString::fromLatin1(TimeFormat));
        // No suffix means sequence 1, which matches nameFor leaving out "-1".
        entry.sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        // Names that match the pattern but hold an impossible date or time give an invalid
        // QDateTime and are skipped.
        if (entry.time.isValid())
            entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), newerFirst);
    return entries;
}

std::optional<ImageBackups::Entry> ImageBackups::newest() const
{
    const std::vector<Entry> entries = list();
    if (entries.empty())
        return std::nullopt;
    return entries.front();
}

QString ImageBackups::nameFor(const QDateTime& time, int sequence) const
{
    QString name = time.toString(QString::fromLatin1(TimeFormat)) + QStringLiteral("-read");
    if (sequence > 1)
        name += QStringLiteral("-%1").arg(sequence);
    return QDir(folder_).filePath(name + QStringLiteral(".dat"));
}

ImageBackups::Result ImageBackups::save(const RadioImage& image, const QDateTime& time) const
{
    Result result;
    if (!QDir().mkpath(folder_)) {
        result.error = QStringLiteral("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(folder_));
        return result;
    }
    // Never overwrite an earlier backup, even of a read within the same second.
    int sequence = 1;
    // Counts up until a free name appears: with "-read.dat" and "-read-2.dat" present, this backup
    // gets "-read-3.dat".
    while (QFileInfo::exists(nameFor(time, sequence)))
        ++sequence;
    result.path = nameFor(time, sequence);
    const DatFile::Result saved = DatFile::save(result.path, image);
    if (!saved.ok) {
        result.error = saved.error;
        return result;
    }
    result.ok = true;
    // Pruning runs only after a successful write, so a failed save leaves the older backups in
    // place.
    prune();
    return result;
}

void ImageBackups::prune() const
{
    const std::vector<Entry> entries = list();
    // Entries are newest first, so the indexes from keep_ onward are the oldest backups.
    for (std::size_t i = static_cast<std::size_t>(keep_); i < entries.size(); ++i)
        QFile::remove(entries[i].path);
}

namespace backuptexts {

QString saved(const QString& path, bool chinese)
{
    const QString native = QDir::toNativeSeparators(path);
    return chinese ? QString::fromUtf8("已备份读出的数据：%1").arg(native) : QStringLiteral("Backup of the read saved as %1").arg(native);
}

QString failed(const QString& reason, bool chinese)
{
    return chinese ? QString::fromUtf8("读出的数据未能备份（读操作本身已成功）：%1").arg(reason)
                   : QStringLiteral("The read succeeded, but its backup could not be saved: %1").arg(reason);
}

} // namespace backuptexts
