#pragma once

#include "app/ProgramState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// Frequency values are signed 32-bit integers in units of 10 Hz
// (145.125 MHz = 14512500); 0 means "no frequency".
using Frequency = std::int32_t;

// Reads the leading decimal number of text as MHz: rounded to 15 significant
// digits, times 100000, truncated toward zero. Exact decimal arithmetic, so
// "136.0125" gives 13601250. Text that does not start with a number gives 0;
// values beyond the 32-bit range saturate.
Frequency parseFrequency(const QString& text);

// "%3.5f" of value / 100000 ("145.12500"), computed from the integer.
QString formatFrequency(Frequency value);

// 8 BCD digits, least significant pair first (145.125 MHz -> 00 25 51 14).
// 0, and values that have no 8-digit form (negative, above 999.99999 MHz),
// give 0xFF x 4 ("no frequency").
std::array<std::uint8_t, 4> encodeFrequency(Frequency value);
void encodeFrequency(Frequency value, std::span<std::uint8_t, 4> out);

// Empty when byte 3 is 0xFF or 0x00. Nibbles above 9 are used as they are.
std::optional<Frequency> decodeFrequency(std::span<const std::uint8_t, 4> bytes);

// 1 = VHF, 2 = UHF, -1 = outside both (limits inclusive).
enum class Band { Vhf = 1, Uhf = 2, None = -1 };
Band bandOf(Frequency value, const BandLimits& limits);

// Outcome of checking a typed Rx frequency, in the order the checks run.
enum class RxCheck {
    Accepted,
    BadFormat,  // outside 67 .. 600 MHz
    BadStep,    // on neither the 5 kHz nor the 6.25 kHz step
    OutOfRange, // in neither band
};

enum class MessageIcon { None, Stop, Exclamation };

struct RxValidation {
    RxCheck check = RxCheck::Accepted;
    // The bands the value was checked against: an out-of-range message names
    // them on a second line.
    BandLimits limits{};

    bool accepted() const { return check == RxCheck::Accepted; }
    MessageIcon icon() const;
    // The message to show (empty when accepted), and its box title.
    QString message(bool chinese) const;
    static QString title(bool chinese);
};

RxValidation validateRxFrequency(Frequency value, const BandLimits& limits);
// A typed Tx frequency is checked exactly like Rx (range, step, band), so
// that a radio is never sent to a frequency nobody typed.
RxValidation validateTxFrequency(Frequency value, const BandLimits& limits);

// "VHF 136-174 MHz, UHF 400-480 MHz" (Chinese with a full-width comma).
QString bandRangesText(const BandLimits& limits, bool chinese);

