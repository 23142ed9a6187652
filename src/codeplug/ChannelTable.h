#pragma once

#include "app/ProgramState.h"
#include "codeplug/RadioImage.h"

#include <QString>
#include <span>
#include <vector>

// One channel as the grid shows it: the texts of columns 1 .. 9.
struct ChannelTexts {
    QString rx, tx, decodeTone, encodeTone, name, power, bandwidth, scanAdd, busyLock;

    bool isEmpty() const { return rx.isEmpty(); }
    friend bool operator==(const ChannelTexts&, const ChannelTexts&) = default;
};

// Record n -> texts. An empty record or an Rx in neither band gives all
// texts empty; a missing Tx gives only the Rx text.
ChannelTexts decodeChannelRow(const RadioImage& image, int channel, bool chinese, const BandLimits& limits);

// Texts -> record n. An Rx text in neither band (or empty) writes 0xFF x 24.
// Otherwise frequencies, tones, name and the enumerated flag bits are
// written, the shift bits are derived from the two frequencies, and bytes
// +12, +14 and +15 are kept. A cell whose text is what the record's bytes
// decode to now (in either language) keeps its bytes, so values the grid
// cannot represent survive until the user edits their cell; in a record
// without Tx only the Rx cell is treated so.
void encodeChannelRow(RadioImage& image, int channel, const ChannelTexts& texts, const BandLimits& limits);

// A new channel typed into an empty row: Tx = Rx, no tones, no name, High,
// Wide, scanned, busy lock Off.
ChannelTexts newChannelTexts(const QString& rxText, bool chinese);

struct DecodedChannelTable {
    BandLimits limits;              // from 0x0FF0..0x0FF5 (see imageBandLimits)
    bool limitsFromSection = false; // the limit bytes were not valid
    std::vector<ChannelTexts> rows; // channels 1 .. 129 at index 0 .. 128
};

// Decodes the band limits of the image and, with them, every channel.
DecodedChannelTable decodeChannelTable(const RadioImage& image, bool chinese);

// Writes the band limits (storeBandLimits), then rows[i] into channel i + 1. Channels without
// a row (rows shorter than 129) are left as they are; extra rows are ignored.
void encodeChannelTable(RadioImage& image, std::span<const ChannelTexts> rows, const BandLimits& limits);
