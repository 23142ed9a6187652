#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <array>

// The DTMF CallList page: nine fast-call DTMF strings of up to 16
// characters.
namespace dtmfcalllist {

inline constexpr int EntryCount = 9;
inline constexpr int EntryLength = 16;

using Entries = std::array<QString, EntryCount>;

// Entry n (0-based here) reads up to the first 0xFF or 0x00, at most 16
// characters.
Entries load(const RadioImage& image);
// Each entry: its characters, then 0xFF to the end of its 16 bytes.
void store(RadioImage& image, const Entries& entries);

int entryOffset(int index);

} // namespace dtmfcalllist
