#include "FuzzCheck.h"

#include <string>
#include <unistd.h>

const char* fuzzScratchPath(const char* suffix)
{
    static std::string path;
    const char* dir = std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/radioprog-fuzz-" + std::to_string(::getpid()) + suffix;
    return path.c_str();
}
