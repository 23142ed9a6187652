#include "codeplug/DatFile.h"

#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DatFile {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Reads up to size bytes; false on a read error (errno tells why).
bool readUpTo(int fd, char* buffer, int size, int* got)
{
    *got = 0;
    while (*got < size) {
        const ssize_t n = ::read(fd, buffer + *got, static_cast<std::size_t>(size - *got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        *got += static_cast<int>(n);
    }
    return true;
}

} // namespace

// Only regular files are read: the open never waits (a FIFO would block it)
// and a device such as /dev/zero is refused instead of loaded.
Result load(const QString& path, RadioImage* image)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {false, QStringLiteral("Cannot open \"%1\": %2").arg(shown(path), systemReason(errno))};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {false, QStringLiteral("Cannot open \"%1\": it is not a regular file.").arg(shown(path))};
    }
    QByteArray bytes(RadioImage::Size, '\0');
    int got = 0;
    const bool read = readUpTo(fd, bytes.data(), RadioImage::Size, &got);
    const int code = errno;
    ::close(fd);
    if (!read)
        return {false, QStringLiteral("Cannot read \"%1\": %2").arg(shown(path), systemReason(code))};
    if (got < RadioImage::Size)
        return {false, QStringLiteral("\"%1\" is not a radio data file: it holds %2 bytes, a data file holds %3.")
                           .arg(shown(path))
                           .arg(static_cast<qint64>(info.st_size))
                           .arg(RadioImage::Size)};
    std::copy(bytes.cbegin(), bytes.cend(), image->data());
    return {true, {}};
}

Result save(const QString& path, const RadioImage& image)
{
    std::string reason;
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), RadioImage::Size);
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), bytes, &reason))
        return {false, QStringLiteral("Cannot save \"%1\": %2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason.c_str()))};
    return {true, {}};
}

} // namespace DatFile
