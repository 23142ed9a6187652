/*
 * Reads and writes the raw image as a .dat file and turns each failure into one sentence.
 * state.text picks the English or Chinese wording, and the sentence names the file with native
 * separators. load copies into the image only after every check passes; save hands the whole image
 * to writeFileAtomically.
 */
#include "codeplug/DatFile.h"

#include "app/AtomicFile.h"
#include "app/ProgramState.h"
#include "codeplug/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatFile {

Result load(const QString& path, RadioImage* image)
{
    const ProgramState& state = programState();
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, state.text("Cannot open \"%1\": %2", "无法打开“%1”：%2")
                           .arg(shown, fileerrors::openReason(path, file.errorString()))};
    // At most Size bytes are read, so a longer file loads and its tail is ignored.
    const QByteArray bytes = file.read(RadioImage::Size);
    if (file.error() != QFileDevice::NoError)
        return {false, state.text("Cannot read \"%1\": %2", "无法读取“%1”：%2").arg(shown, file.errorString())};
    if (bytes.size() < RadioImage::Size)
        return {false, state.text("\"%1\" is not a radio data file: it holds %2 bytes, a data file holds %3.",
                                  "“%1”不是对讲机数据文件：它只有 %2 字节，数据文件应为 %3 字节。")
                           .arg(shown)
                           .arg(QFileInfo(path).size())
                           .arg(RadioImage::Size)};
    // Copying happens only here, after all checks, so a failed load leaves *image as it was.
    std::copy(bytes.cbegin(), bytes.cend(), image->data());
    return {true, {}};
}

Result save(const QString& path, const RadioImage& image)
{
    std::string reason;
    int code = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), RadioImage::Size);
    // The path goes through QFile::encodeName to get the local 8-bit file name. The returned code
    // and reason are worded by fileerrors::reason.
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), bytes, &reason, &code))
        return {false, programState()
                           .text("Cannot save \"%1\": %2", "无法保存“%1”：%2")
                           .arg(QDir::toNativeSeparators(path),
                                fileerrors::reason(code, QString::fromLocal8Bit(reason.c_str())))};
    return {true, {}};
}

} // namespace DatFile
