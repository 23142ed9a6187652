#pragma once

#include <QString>
#include <cstdint>

// The number fields of the 2-Tone pages and the encodings of their values.
// Values are whole numbers of the field's unit (tenths of a hertz, tenths of
// a second, hundredths of a second for the Tx rise delay), so that no binary
// rounding creeps into the stored bytes.
namespace twotone {

struct NumberField {
    int lo;       // in units
    int hi;
    int step;     // a spin click moves this many units
    int decimals; // units are 10^-decimals
    // Tx rise delay: values stay on the grid of `step`; a text is read by
    // truncation to the unit instead of rounding.
    bool onGrid = false;
};

inline constexpr NumberField ToneField{2885, 31060, 1, 1};     // 288.5 .. 3106.0 Hz
inline constexpr NumberField DelayField{5, 100, 1, 1};         // 0.5 .. 10.0 s
inline constexpr NumberField IntervalField{0, 20, 1, 1};       // 0.0 .. 2.0 s
inline constexpr NumberField TxRiseField{10, 100, 5, 2, true}; // 0.10 .. 1.00 s

// The text read as a decimal number in the field's units (non-numbers read
// as 0): rounded half up to the unit, or truncated for an on-grid field.
int readUnits(const NumberField& field, const QString& text);
// "%.1f" / "%.2f" of units × 10^-decimals.
QString formatUnits(int units, int decimals);
QString formatUnits(const NumberField& field, int units);

// Leaving a field: read, (grid fields: rounded down onto the grid,) clamped.
int leaveValue(const NumberField& field, const QString& text);
// A spin click, delta +1 up or -1 down: read, moved by delta steps (grid
// fields off the grid: rounded down, plus one step going up), then wrapped:
// above hi gives lo, below lo gives hi.
int spinValue(const NumberField& field, const QString& text, int delta);

// Encodings (f in tenths of a hertz, t in tenths or hundredths of a second).
inline constexpr std::uint16_t EmptyTone = 0xFFFF;
// Tone list companion: floor(111957 / f + 0.5); 0 for an empty tone.
std::uint16_t toneListCompanion(int toneTenths);
// Decode entry companion: 895658 / f rounded half up.
std::uint16_t decodeToneCompanion(int toneTenths);
// A time's companion in 50 ms ticks: truncated t × 1000 / 50.
int timeTicks(int tenths);
// Tx rise delay as stored: truncated t × 20.
int txRiseStored(int hundredths);
int txRiseHundredths(int stored);

} // namespace twotone
