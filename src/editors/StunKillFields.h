#pragma once

#include "codeplug/RadioImage.h"

#include <QString>

// The Stun/Kill block: the kind of disable (bit 6 of 0x0C73), the code that
// disables the radio (first seven bytes of 0x0CD0..0x0CD9) and the code
// that lifts it (0x0CE0..0x0CE6), DTMF characters with 0xFF after them.
namespace stunkill {

enum class StunType { Kill = 0, Stun = 1 };

inline constexpr int CodeLength = 7;
inline constexpr int TypeAddress = 0x0C73;
inline constexpr std::uint8_t TypeBit = 0x40;
inline constexpr int StunCodeAddress = 0x0CD0;
inline constexpr int ReviveCodeAddress = 0x0CE0;

struct Fields {
    StunType type = StunType::Stun;
    QString stunCode;
    QString reviveCode;
    friend bool operator==(const Fields&, const Fields&) = default;
};

// True for the characters a code may hold, "0".."9", "A".."D", "*", "#",
// taken in upper case.
bool isDtmfCharacter(QChar c);
// What a typed text becomes: upper case, DTMF characters only, at most seven.
QString filteredCode(const QString& typed);

Fields load(const RadioImage& image);
// Writes bit 6 of 0x0C73 and the seven bytes of each code; every other
// bit and byte stays as it was.
void store(const Fields& fields, RadioImage& image);

// The list's texts: "Kill" / "遥毙", "Stun" / "遥晕".
QString typeText(StunType type, bool chinese);

} // namespace stunkill
