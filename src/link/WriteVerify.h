#pragma once

#include "codeplug/RadioImage.h"

#include <QStringList>
#include <vector>

// Verify after write: which blocks are read back after a whole-image write,
// and what a read-back that differs from the image sent means, in words.
namespace writeverify {

struct Block {
    int address;
    int length;
};

// The image bytes a write sends (rows 0..249 and the tail blocks; the
// calibration blocks only when they are sent).
std::vector<bool> writtenBytes(bool withCalibration);

// The 8-byte read requests that cover every written byte, in address order.
std::vector<Block> readBackBlocks(bool withCalibration);

// One run of written bytes the radio holds differently, named by field.
struct Mismatch {
    int first = 0;
    int last = 0;
    QString field; // "Channel 7 Rx Frequency", or empty where nothing is named
};

// Compares the written bytes of `sent` with the same bytes of `readBack`.
std::vector<Mismatch> compare(const RadioImage& sent, const RadioImage& readBack, const std::vector<bool>& written, bool chinese);

// "Channel 7 Rx Frequency (0x0090..0x0093)", one line per mismatch; at most
// `limit` lines, then a count of the rest.
QStringList describe(const std::vector<Mismatch>& mismatches, bool chinese, int limit = 20);

} // namespace writeverify
