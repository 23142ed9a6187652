#pragma once

#include "codeplug/RadioImage.h"

#include <QString>

// The DTMF Encode page: transmit speed, digit timing and side tone, with the
// rules its number fields follow. Speeds are in digits per second, times in
// milliseconds.
namespace dtmfencode {

struct Values {
    int speed = 6;
    int firstDigitDelay = 0;
    int firstDigitTime = 0;
    int starHashDigitTime = 0;
    bool sideTone = false;

    friend bool operator==(const Values&, const Values&) = default;
};

Values load(const RadioImage& image);
// Stores the values, each normalised as on leaving its field first; bits of
// the shared bytes that are not the page's stay as they are.
void store(RadioImage& image, const Values& values);

// The number a field's text reads as: a leading decimal integer, anything
// else 0.
int readNumber(const QString& text);

// Leaving a field: the number brought to one of the field's values.
int normalizeSpeed(int value);          // 6, 8, 10, 15
int normalizeFirstDigitDelay(int value); // 0 .. 1000 in steps of 50
int normalizeDigitTime(int value);      // 0, 100, 500, 1000

// A spin click (delta +1 up, -1 down): the field's next value, wrapping
// around at both ends. Speed and digit times ignore other deltas.
int spinSpeed(int value, int delta);
int spinFirstDigitDelay(int value, int delta);
int spinDigitTime(int value, int delta);

// Stored forms: speed code in bits 1..0, times as milliseconds / 50 (shown
// from the low five bits only).
int speedFromCode(std::uint8_t byte);
std::uint8_t speedCode(int speed);
int timeFromByte(std::uint8_t byte);

} // namespace dtmfencode
