#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <array>

// The MSK dialog's codes: the radio's own ID code and a call list of nine
// codes, each up to four hexadecimal digits, back to back from 0x0C80.
namespace mskcodes {

inline constexpr int CodeLength = 4;
inline constexpr int CallListCount = 9;

struct Values {
    QString idCode;
    std::array<QString, CallListCount> callList;

    friend bool operator==(const Values&, const Values&) = default;
};

Values load(const RadioImage& image);
// Each code: its characters, then 0xFF to the end of its four bytes.
void store(RadioImage& image, const Values& values);

// Offset of code k: 0 the ID code, 1..9 the call-list entries.
int codeOffset(int k);

} // namespace mskcodes
