#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// What the Param Adjust dialog shows: the image bytes 0x0FB4..0x0FCE as
// check boxes, value combos, the W/N squelch difference and the 4 x 4 grid
// of squelch detection levels. Show and store are plain functions over the
// image so the dialog only moves texts.
namespace paramadjust {

// The value combos, in the order of combos().
enum Combo { SqlDetectLow, SqlDetectHigh, MicGainAna, MicGainDigit, MicAmpGain, MaxAmpOffset, ToneAmpAna, ToneAmpDigit, ComboCount };

struct ComboField {
    int controlId;
    const char* label; // English source text (context CParamAdjustDlg)
    const char* chineseLabel;
    int address;
    int minimum;
    int maximum;
    int defaultValue;
    bool sixteenBit; // low byte at address, high byte after it
};
const std::array<ComboField, ComboCount>& combos();
// "%d" of every value of the combo's range, ascending.
QStringList comboItems(const ComboField& field);
// "-10" .. "10".
QStringList wnDifferenceItems();

inline constexpr int GridRows = 4;
inline constexpr int GridCols = 4;
inline constexpr int GridFirstAddress = 0x0FB7;
inline constexpr int GridStoredMax = 128;
// The table default of a grid cell (row, col 0-based); used for bytes and
// texts outside 0..128.
int gridDefault(int row, int col);

inline constexpr int DetectBitsAddress = 0x0FB4;
inline constexpr int WnDifferenceAddress = 0x0FCE;
inline constexpr int WnDifferenceEmpty = 4;

struct Form {
    // Narrow detect 1, Narrow detect 2, Wide detect 1, Wide detect 2.
    std::array<bool, 4> detect{};
    std::array<QString, ComboCount> combos;
    QString wnDifference;
    std::array<std::array<QString, GridCols>, GridRows> grid;
};

// Image -> form. Combo values outside their range show the default.
Form show(const RadioImage& image);
// Replaces combo texts whose number lies outside the range by the default.
void repairRanges(Form& form);
// Form -> image: bits 0..3 of 0x0FB4, 0x0FB5..0x0FCE; bits 4..7 of 0x0FB4
// and 0x0FCF stay as they are. Repairs the ranges first.
void store(Form form, RadioImage& image);

std::uint8_t encodeSignMagnitude(int value);
int decodeSignMagnitude(std::uint8_t byte);

} // namespace paramadjust
