#pragma once

#include "codeplug/FieldTable.h"

// The Stun/Kill block: the kind of disable (bit 6 of 0x0C73), the code that
// disables the radio (the first seven bytes of 0x0CD0..0x0CD9, whose last
// three belong to the DTMF decode page) and the code that lifts it
// (0x0CE0..0x0CE6): DTMF characters, 0xFF after them.
namespace stunkill {

inline constexpr int TemplateId = 208;
inline constexpr int CodeLength = 7;
inline constexpr char DtmfCharacters[] = "0123456789ABCD*#";

// Items of "stunType", in list order.
enum StunType { Kill = 0, Stun = 1 };

const fieldtable::Table& table();

} // namespace stunkill
