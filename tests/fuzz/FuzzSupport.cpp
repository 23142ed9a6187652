#include "FuzzCheck.h"

#include <string>
#include <unistd.h>

const char* fuzzScratchPath(const char* suffix)
{
    static std::string path;
    // Memory-backed /dev/shm when there is one: the settings file is synced
    // to disk on every write, which would make each run take milliseconds.
    const char* dir = std::getenv("FUZZ_SCRATCH_DIR");
    if (!dir || !*dir)
        dir = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/radioprog-fuzz-" + std::to_string(::getpid()) + suffix;
    return path.c_str();
}
