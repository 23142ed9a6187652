#pragma once

#include "codeplug/RadioImage.h"

#include <QStringList>
#include <array>

// The Squelch Tuning levels: one byte per 10 MHz band at 0x0FA0..0x0FB3,
// with 0x0FA5 and 0x0FA6 outside the table and set to 0x1A by every store.
namespace sqltuning {

inline constexpr int BandCount = 18;
inline constexpr int LevelMin = 5;
inline constexpr int LevelMax = 100;
inline constexpr int FillerFirst = 0x0FA5;
inline constexpr int FillerSecond = 0x0FA6;
inline constexpr std::uint8_t FillerValue = 0x1A;

struct Band {
    const char* text; // "130-139", the same in both languages
    int address;
    int defaultLevel;
};
const std::array<Band, BandCount>& bands();

// Image -> the 18 cell texts; levels outside 5..100 show the band default.
QStringList show(const RadioImage& image);
// Cell texts -> image; numbers outside 5..100 store the band default.
void store(const QStringList& cells, RadioImage& image);
// "+1": each level up by one; outside 5..100 it becomes 5.
QStringList plusOne(const QStringList& cells);
// "-1": each level down by one; outside 5..100 it becomes 100.
QStringList minusOne(const QStringList& cells);

} // namespace sqltuning
