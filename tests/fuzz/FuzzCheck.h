#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a fuzz target that must hold for every input. A failure
// aborts, which libFuzzer reports with the input that caused it and the
// replay program reports as a crash.
#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);    \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

// A scratch file of this process for targets that read files.
const char* fuzzScratchPath(const char* suffix);
