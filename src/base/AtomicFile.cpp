/*
 * Replaces a file's contents so that readers see either the old file or the new one. The data goes
 * into a temporary file in the same folder, is synced and is renamed over the target. Symbolic
 * links are followed first, so the link stays and the file it points to is replaced. Failures
 * report an errno text and code through out-parameters that may be null.
 */
#include "base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the caller wants the reason of a failure.
struct Failure {
    std::string* text;
    int* code;
};

// Either out-parameter may be null; it always returns false so that callers can return its result.
bool fail(Failure failure, int code)
{
    if (failure.text)
        *failure.text = std::strerror(code);
    if (failure.code)
        *failure.code = code;
    return false;
}

bool writeAll(int fd, std::string_view contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        // An interrupted write is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes would loop forever, so it is reported as a full disk.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    // A bare name lives in the current folder; "a/b" gives "a", and "/b" gives "/".
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string resolveWriteTarget(const std::string& path)
{
    constexpr int MaxLinks = 40;
    std::string target = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        // A link's st_size is the length of its target; 4096 is used when the system reports zero.
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0)
            return target;
        link.resize(static_cast<std::size_t>(n));
        // A relative target is resolved against the link's folder: a link /a/b pointing to c/d
        // gives /a/c/d.
        target = (link.front() == '/') ? link : folderOf(target) + "/" + link;
    }
    // After 40 hops the last name is returned; the lstat in writeFileAtomically then sees a link
    // and reports ELOOP.
    return target;
}

bool writeFileAtomically(const std::string& requested, std::string_view contents, std::string* error, int* errorCode)
{
    const Failure reason{error, errorCode};
    const std::string path = resolveWriteTarget(requested);
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(reason, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) {
        if (error)
            *error = S_ISLNK(old.st_mode) ? "too many levels of symbolic links" : "it is not a regular file";
        if (errorCode)
            *errorCode = S_ISLNK(old.st_mode) ? ELOOP : NotARegularFile;
        return false;
    }

    // The temporary file sits in the target's folder, so the rename stays on one file system and
    // replaces the target in one step.
    std::string tempName = folderOf(path) + "/.rp-XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        return fail(reason, errno);
    // A new file gets 0644; a replaced one keeps its permission bits, setuid, setgid and sticky
    // included.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    int code = 0;
    if (!writeAll(fd, contents) || ::fsync(fd) != 0)
        code = errno;
    // close can report a write error that was held back, but the first error found is the one
    // kept.
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && std::rename(tempName.c_str(), path.c_str()) != 0)
        code = errno;
    // On any failure the temporary file is removed, and the target keeps its old contents.
    if (code != 0) {
        ::unlink(tempName.c_str());
        return fail(reason, code);
    }
    return true;
}
