/*
 * Encodes, decodes, saves and loads backup files of one service range, and guards a service write
 * with such a backup. A file is the magic, the start and end address of the range, then its bytes;
 * decode() checks each of these in turn and refuses anything that does not fit.
 * serviceWriteWithBackup() uses one ServiceSession twice: a quiet read of the range, a save of
 * those bytes, and only then a write whose own messages are shown.
 */
#include "link/ServiceBackup.h"

#include "app/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QByteArray Magic = QByteArrayLiteral("RPSVCBK1");
// Eight bytes of magic plus two bytes each for the start and end address.
constexpr int HeaderSize = 12;

// Only the low 16 bits are kept: 0x01A0 becomes 0x01, 0xA0.
void appendAddress(QByteArray& out, int address)
{
    out.append(static_cast<char>((address >> 8) & 0xFF));
    out.append(static_cast<char>(address & 0xFF));
}

int addressAt(const QByteArray& bytes, int index)
{
    return static_cast<std::uint8_t>(bytes[index]) << 8 | static_cast<std::uint8_t>(bytes[index + 1]);
}

QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    return QString::fromUtf8(chinese ? chineseUtf8 : english);
}

} // namespace

namespace ServiceBackup {

QString defaultFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored as the XDG base directory rules require, falling back to
    // ~/.local/share.
    if (base.isEmpty() || QFileInfo(base).isRelative())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/radioprog/backups");
}

QString rangeName(ServiceRange range)
{
    if (range == serviceranges::ParamAdjust)
        return QStringLiteral("param");
    if (range == serviceranges::SquelchTuning)
        return QStringLiteral("squelch");
    return QStringLiteral("range");
}

QByteArray encode(const Contents& contents)
{
    QByteArray out = Magic;
    appendAddress(out, contents.range.start);
    appendAddress(out, contents.range.end);
    out.append(contents.data);
    return out;
}

std::optional<Contents> decode(const QByteArray& file, QString* error)
{
    // The length is checked first so that reading the addresses at bytes 8..11 stays inside the
    // file.
    if (file.size() < HeaderSize || !file.startsWith(Magic)) {
        *error = QStringLiteral("not a calibration backup of this program");
        return std::nullopt;
    }
    const ServiceRange range{addressAt(file, 8), addressAt(file, 10)};
    // An empty range (start equal to end) is refused as well as one reaching past the image.
    if (range.start >= range.end || range.end > RadioImage::Size) {
        *error = QStringLiteral("the backup names an impossible address range");
        return std::nullopt;
    }
    // The size must match exactly: a truncated or padded file is refused rather than partly
    // loaded.
    if (file.size() != HeaderSize + range.size()) {
        *error = QStringLiteral("the backup holds %1 bytes for a range of %2").arg(file.size() - HeaderSize).arg(range.size());
        return std::nullopt;
    }
    return Contents{range, file.mid(HeaderSize)};
}

QString save(const QString& folder, const Contents& contents, const QDateTime& when, QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the backup folder %1").arg(folder);
        return {};
    }
    // The stem is the timestamp then the range name, as in yyyyMMdd-HHmmss-param.
    const QString stem = when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-') + rangeName(contents.range);
    QString path = QDir(folder).filePath(stem + QStringLiteral(".bin"));
    // Never replace an earlier backup, even one of the same second.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.bin").arg(stem).arg(n));
    const QByteArray bytes = encode(contents);
    std::string reason;
    // The path goes through QFile::encodeName to reach the std::string interface in the local
    // file-name encoding.
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()), &reason)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromStdString(reason));
        return {};
    }
    return path;
}

std::optional<Contents> load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // A backup is small; anything much larger is not one.
    const QByteArray bytes = file.read(HeaderSize + RadioImage::Size + 1);
    return decode(bytes, error);
}

} // namespace ServiceBackup

GuardedWriteResult serviceWriteWithBackup(RadioLink& link, SessionHost& host, bool chinese, ServiceRange range,
                                          const RadioImage& image, const QString& backupFolder,
                                          const ServiceSession::ReplyCheck& replyCheck)
{
    GuardedWriteResult result;
    ServiceSession session(link, host, chinese);
    session.setReplyCheck(replyCheck);
    session.setQuiet(true);
    // Quiet, so the session shows no success message for this read; its failure is reported below.
    const ServiceResult before = session.read(range);
    if (!before.ok) {
        // The port could not be opened, or the radio did not give its
        // current values: say so, and why nothing was written.
        SessionMessage message = before.message.value_or(ServiceTexts::communicationError(chinese));
        message.text += QStringLiteral("\n\n")
                        + pick(chinese, "The radio's current values could not be read for a backup, so nothing was written.",
                               "无法读取对讲机当前数据作备份，未写入任何数据。");
        result.write = {false, message, std::nullopt};
        host.showMessage(message);
        return result;
    }
    QString error;
    // ServiceSession::run() sets data whenever a read succeeds, so dereferencing it here is
    // covered by the ok check above.
    result.backupPath = ServiceBackup::save(backupFolder, {range, *before.data}, QDateTime::currentDateTime(), &error);
    // An empty path is how save() reports failure; error then holds the reason.
    if (result.backupPath.isEmpty()) {
        SessionMessage message{SessionMessageId::ServiceBackupFailed,
                               pick(chinese, "The backup of the radio's current values could not be kept, so nothing was written.",
                                    "无法保存对讲机当前数据的备份，未写入任何数据。")
                                   + QLatin1Char('\n') + error,
                               {},
                               MessageButtons::Ok};
        result.write = {false, message, std::nullopt};
        host.showMessage(message);
        return result;
    }
    // From here the session shows the write's own outcome, success or failure.
    session.setQuiet(false);
    result.write = session.write(range, image);
    return result;
}
