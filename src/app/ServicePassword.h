#pragma once

#include <QString>

// The fixed service password that guards calibration, stun/kill and
// service mode. Only its digest is kept in the program; an entry is
// compared without regard to the case of its letters.
namespace servicepassword {

inline constexpr int MaxEntryLength = 8;

bool matches(const QString& entry);

} // namespace servicepassword
