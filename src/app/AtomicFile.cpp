/*
 * Implements the atomic replace with POSIX calls in a fixed order. mkstemp makes a temporary file
 * beside path, the old permissions are copied onto it, the bytes are written and fsync'd, the file
 * is closed and then renamed over path. The first errno seen is the one reported; on any failure
 * the temporary file is unlinked.
 */
#include "app/AtomicFile.h"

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

// Fills whichever out parameters were given and returns false, so callers can write return
// fail(...).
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
    // Loops because write may accept fewer bytes than asked. EINTR is retried, and a write of zero
    // bytes is turned into ENOSPC, so the caller always gets an errno reason.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error, int* errorCode)
{
    const Failure reason{error, errorCode};
    // mkstemp replaces the six X's in place, which is why the name is a writable std::string.
    std::string tempName = path + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        return fail(reason, errno);

    struct stat old {};
    // Keeps only the permission bits of an existing file; a new file gets 0644.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    int code = 0;
    // code records the first failure. A close error only counts when nothing failed before it, and
    // rename is attempted only when every earlier step succeeded.
    if (!writeAll(fd, contents) || ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0 && std::rename(tempName.c_str(), path.c_str()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(tempName.c_str());
        return fail(reason, code);
    }
    return true;
}
