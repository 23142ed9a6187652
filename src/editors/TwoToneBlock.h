#pragma once

#include "codeplug/RadioImage.h"

#include <array>
#include <optional>

// The 2-Tone blocks of the image: the encode settings with the 32-entry tone
// list, and eight decode entries. Each value is kept twice: in display units
// (read back by the editor) and as a companion the radio works with (only
// written). Companions that fall on the squelch and calibration values of
// the radio (0x0FA0..0x0FCF) are never written: those bytes are adjusted for
// each radio and belong to the service dialogs.
namespace twotone {

inline constexpr int ToneListCount = 32;
inline constexpr int DecodeEntryCount = 8;

// Tenths of a hertz; empty when stored as 0xFFFF.
using Tone = std::optional<int>;

struct TonePair {
    Tone tone1;
    Tone tone2;
    friend bool operator==(const TonePair&, const TonePair&) = default;
};

struct EncodeValues {
    int firstDelay = 0;    // tenths of a second
    int secondDelay = 0;
    int longToneDelay = 0;
    int toneInterval = 0;  // tenths of a second
    int txRiseDelay = 0;   // hundredths of a second
    bool shortBeep = false;
    std::array<TonePair, ToneListCount> toneList;

    friend bool operator==(const EncodeValues&, const EncodeValues&) = default;
};

struct DecodeEntry {
    int aTone = 0;         // tenths of a hertz
    int bTone = 0;
    int firstDelay = 0;    // tenths of a second
    int secondDelay = 0;
    int interval = 0;
    int longToneDelay = 0;

    friend bool operator==(const DecodeEntry&, const DecodeEntry&) = default;
};

EncodeValues loadEncode(const RadioImage& image);
void storeEncode(RadioImage& image, const EncodeValues& values);

// n = 1 .. 8.
DecodeEntry loadDecode(const RadioImage& image, int n);
void storeDecode(RadioImage& image, int n, const DecodeEntry& entry);

int toneListOffset(int k);   // k = 1 .. 32, Tone1; Tone2 is 2 bytes on
int decodeEntryOffset(int n); // n = 1 .. 8

} // namespace twotone
