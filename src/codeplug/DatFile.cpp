#include "codeplug/DatFile.h"

#include "base/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatFile {

Result load(const QString& path, RadioImage* image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    const QByteArray bytes = file.read(RadioImage::Size);
    if (file.error() != QFileDevice::NoError)
        return {false, QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    if (bytes.size() < RadioImage::Size)
        return {false, QStringLiteral("\"%1\" is not a radio data file: it holds %2 bytes, a data file holds %3.")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(QFileInfo(path).size())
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
