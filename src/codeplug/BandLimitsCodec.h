#pragma once

#include "app/ProgramState.h"
#include "codeplug/RadioImage.h"

#include <QString>
#include <cstdint>
#include <optional>

// Band limits in 0x0FF0..0x0FF5: per band (VHF, then UHF) three bytes,
// BCD of low/10, BCD of high/10, then low%10 in the high nibble and
// high%10 in the low nibble, in whole MHz (136..174 -> 13 17 64).
BandLimits decodeBandLimits(const RadioImage& image);
// Values are cut to whole MHz; limits above 999 MHz are stored as 999.
void encodeBandLimits(RadioImage& image, const BandLimits& limits);

// True when every nibble of 0x0FF0..0x0FF5 is a decimal digit. A blank
// radio (0xFF) or a damaged image holds other bytes, which would decode to
// limits above 1000 MHz and hide every channel.
bool bandLimitBytesValid(const RadioImage& image);

// The limits of a frequency section, both pairs alike, as Software
// Information fills them: band code 2 is U Section (400..480 MHz), any
// other code V Section (136..174 MHz).
BandLimits sectionBandLimits(std::uint8_t bandCode);

// The limits the image's channels are shown and checked with: its limit
// bytes when they are valid, otherwise those of its section.
struct ImageBandLimits {
    BandLimits limits;
    bool fromSection = false;
};
ImageBandLimits imageBandLimits(const RadioImage& image);

// Writes limits into the image, except over invalid limit bytes while the
// limits are still the section's stand-in for them: those bytes stay as
// they are until the user stores limits of their own.
void storeBandLimits(RadioImage& image, const BandLimits& limits);

// Tells the user, in the chosen language, that the image's limit bytes are
// not valid and which section's limits are used instead.
QString sectionLimitsNote(const BandLimits& limits, bool chinese);

// What the channel view does to the image before decoding it. A new
// document is completed: radio type byte 0x0FE1 from the low byte of the
// per-user Type value (0 when absent), band limits 136..174 twice and the
// software-information bytes. For any other document the radio type byte
// is mirrored to the per-user Type: the returned value is what the caller
// stores (nothing to store for a new document).
std::optional<std::uint32_t> prepareImageForDecode(RadioImage& image, bool newDocument,
                                                   std::optional<std::uint32_t> storedType);

void completeNewDocument(RadioImage& image, std::uint32_t type);
