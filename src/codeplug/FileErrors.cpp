/*
 * Turns a failed file call into a reason in the program's language. reason maps common errno codes
 * to the program's own English or Chinese text and passes the system text through for any other
 * code. openReason serves opens that give no code: it infers one from the file's existence, kind
 * and readability, then hands it to reason.
 */
#include "codeplug/FileErrors.h"

#include "app/ProgramState.h"
#include "base/AtomicFile.h"

#include <QFileInfo>

#include <cerrno>

namespace fileerrors {

QString reason(int errnoCode, const QString& systemText)
{
    const ProgramState& state = programState();
    switch (errnoCode) {
    case ENOENT: return state.text("The file or its folder does not exist.", "文件或其所在的文件夹不存在。");
    case EACCES:
    case EPERM: return state.text("Permission denied.", "没有访问权限。");
    case ENOSPC:
    case EDQUOT: return state.text("The disk is full.", "磁盘已满。");
    case EFBIG: return state.text("The file is too large for this system.", "文件超出系统允许的大小。");
    case EROFS: return state.text("The disk is read-only.", "磁盘是只读的。");
    case EISDIR: return state.text("The name is a folder.", "该名称是一个文件夹。");
    case ENOTDIR: return state.text("A part of the path is not a folder.", "路径中有一部分不是文件夹。");
    case ELOOP: return state.text("Too many levels of symbolic links.", "符号链接层数过多。");
    case NotARegularFile: return state.text("It is not a regular file.", "它不是普通文件。");
    default: return systemText;
    }
}

QString openReason(const QString& path, const QString& systemText)
{
    const QFileInfo info(path);
    // The checks run in order, so a missing path reports ENOENT before the folder test. A readable
    // path that is not a folder falls back to the system text.
    if (!info.exists())
        return reason(ENOENT, systemText);
    if (info.isDir())
        return reason(EISDIR, systemText);
    if (!info.isReadable())
        return reason(EACCES, systemText);
    return systemText;
}

} // namespace fileerrors
