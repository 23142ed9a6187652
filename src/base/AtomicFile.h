#pragma once

#include <string>
#include <string_view>

// Replaces the file at `path` with `contents` so that readers only ever see
// the old file or the complete new one: the bytes go to a temporary file
// beside it (a short name, so any name that fits the folder works), which is
// flushed to disk and renamed into place. Every write is checked (a short
// write on a full disk is a failure). On failure the old file is untouched,
// the temporary file is removed, and *error (when given) holds the reason and
// *errorCode (when given) its errno value (NotARegularFile for a refused
// kind of file, ELOOP for a chain of links that does not end).
// An existing file's permissions are kept.
//
// A symbolic link is followed: its target is replaced and the link stays.
// Anything that exists but is not a regular file (a device, a FIFO, a
// socket, a folder) is never replaced.
// errorCode of a refused device, FIFO or socket; no errno value says it.
constexpr int NotARegularFile = -1;

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error = nullptr,
                         int* errorCode = nullptr);

// The file a write to path lands in: path with every symbolic link along
// the last component followed (a dangling link gives its missing target).
std::string resolveWriteTarget(const std::string& path);
