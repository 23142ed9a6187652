#pragma once

#include <QString>

// Why a file could not be read or written, in the program's language: the
// common reasons in our own words, any other in the system's.
namespace fileerrors {

// errnoCode: the errno value of the failed call; systemText: its text.
QString reason(int errnoCode, const QString& systemText);

// The reason a file cannot be opened for reading, from what the file system
// says about it (the open call itself gives no code).
QString openReason(const QString& path, const QString& systemText);

} // namespace fileerrors
