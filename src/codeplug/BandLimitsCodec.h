#pragma once

#include "app/ProgramState.h"
#include "codeplug/RadioImage.h"

#include <cstdint>
#include <optional>

// Band limits in 0x0FF0..0x0FF5: per band (VHF, then UHF) three bytes,
// BCD of low/10, BCD of high/10, then low%10 in the high nibble and
// high%10 in the low nibble, in whole MHz (136..174 -> 13 17 64).
BandLimits decodeBandLimits(const RadioImage& image);
// Values are cut to whole MHz; limits above 999 MHz are stored as 999.
void encodeBandLimits(RadioImage& image, const BandLimits& limits);

// What the channel view does to the image before decoding it. A new
// document is completed: radio type byte 0x0FE1 from the low byte of the
// per-user Type value (0 when absent), band limits 136..174 twice and the
// software-information bytes. For any other document the radio type byte
// is mirrored to the per-user Type: the returned value is what the caller
// stores (nothing to store for a new document).
std::optional<std::uint32_t> prepareImageForDecode(RadioImage& image, bool newDocument,
                                                   std::optional<std::uint32_t> storedType);

void completeNewDocument(RadioImage& image, std::uint32_t type);
