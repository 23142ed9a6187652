#pragma once

#include <string>
#include <string_view>

// Replaces the file at `path` with `contents` so that readers only ever see
// the old file or the complete new one: the bytes go to a temporary file
// beside it, which is flushed to disk and renamed into place. Every write is
// checked (a short write on a full disk is a failure). On failure the old
// file is untouched, the temporary file is removed, and *error (when given)
// holds the system's reason and *errorCode (when given) its errno value. An
// existing file's permissions are kept.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr,
                         int* errorCode = nullptr);
