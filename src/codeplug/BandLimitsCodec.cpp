/*
 * Converts band limits between BandLimits values in tens of hertz and six decimal-digit nibbles in
 * the image, three bytes per band, VHF first. imageBandLimits and storeBandLimits handle invalid
 * bytes. Reading substitutes the section limits chosen by the band code, and storing leaves the
 * invalid bytes alone while the limits still equal those section limits. completeNewDocument and
 * prepareImageForDecode fill in a new document before it is decoded.
 */
#include "codeplug/BandLimitsCodec.h"

#include "codeplug/ImageLayout.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::int32_t TenHertzPerMegahertz = 100000;
constexpr int LargestStorableMegahertz = 999;

int highNibble(std::uint8_t b)
{
    return b >> 4;
}

int lowNibble(std::uint8_t b)
{
    return b & 0x0F;
}

std::uint8_t nibbles(int high, int low)
{
    return static_cast<std::uint8_t>((high << 4) | low);
}

void decodeBand(const RadioImage& image, int offset, std::int32_t& low, std::int32_t& high)
{
    const std::uint8_t a = image[offset];
    const std::uint8_t b = image[offset + 1];
    const std::uint8_t c = image[offset + 2];
    // With bytes 13 17 64: low = 1*100 + 3*10 + 6 = 136 and high = 1*100 + 7*10 + 4 = 174. Each is
    // then scaled to tens of hertz, giving 13600000 and 17400000.
    low = (highNibble(a) * 100 + lowNibble(a) * 10 + highNibble(c)) * TenHertzPerMegahertz;
    high = (highNibble(b) * 100 + lowNibble(b) * 10 + lowNibble(c)) * TenHertzPerMegahertz;
}

int wholeMegahertz(std::int32_t value)
{
    // Truncates to whole MHz and clamps to 0..999, the largest three-digit value the nibbles hold.
    // 1000 MHz is stored as 999, and a negative value as 0.
    return std::clamp(value / TenHertzPerMegahertz, 0, LargestStorableMegahertz);
}

void encodeBand(RadioImage& image, int offset, std::int32_t lowValue, std::int32_t highValue)
{
    const int low = wholeMegahertz(lowValue);
    const int high = wholeMegahertz(highValue);
    // For 136..174 this gives bytes 0x13 and 0x17, then 0x64 from the last digits 6 and 4; this is
    // the inverse of decodeBand.
    image[offset] = nibbles(low / 100, low / 10 % 10);
    image[offset + 1] = nibbles(high / 100, high / 10 % 10);
    image[offset + 2] = nibbles(low % 10, high % 10);
}

void put(RadioImage& image, int offset, std::initializer_list<std::uint8_t> bytes)
{
    for (std::uint8_t b : bytes)
        image[offset++] = b;
}

} // namespace

BandLimits decodeBandLimits(const RadioImage& image)
{
    BandLimits limits;
    decodeBand(image, layout::VhfLimitBytes, limits.vhfLow, limits.vhfHigh);
    decodeBand(image, layout::UhfLimitBytes, limits.uhfLow, limits.uhfHigh);
    return limits;
}

void encodeBandLimits(RadioImage& image, const BandLimits& limits)
{
    encodeBand(image, layout::VhfLimitBytes, limits.vhfLow, limits.vhfHigh);
    encodeBand(image, layout::UhfLimitBytes, limits.uhfLow, limits.uhfHigh);
}

bool bandLimitBytesValid(const RadioImage& image)
{
    // 0xFF, as on a blank radio, fails because both of its nibbles are 15.
    for (std::uint8_t b : image.span(layout::BandLimitBytes.offset, layout::BandLimitBytes.size)) {
        if (highNibble(b) > 9 || lowNibble(b) > 9)
            return false;
    }
    return true;
}

BandLimits sectionBandLimits(std::uint8_t bandCode)
{
    constexpr std::int32_t MHz = TenHertzPerMegahertz;
    constexpr std::uint8_t USection = 2;
    // Only code 2 gives 400..480 MHz. Every other code, including 0xFF, gives 136..174.
    if (bandCode == USection)
        return {400 * MHz, 480 * MHz, 400 * MHz, 480 * MHz};
    return {136 * MHz, 174 * MHz, 136 * MHz, 174 * MHz};
}

ImageBandLimits imageBandLimits(const RadioImage& image)
{
    if (bandLimitBytesValid(image))
        return {decodeBandLimits(image), false};
    return {sectionBandLimits(image[layout::BandCode]), true};
}

void storeBandLimits(RadioImage& image, const BandLimits& limits)
{
    // Invalid bytes stay untouched while the limits still equal the section's limits, so the image
    // goes on reporting fromSection. Any other limits overwrite the bytes, after which the bytes
    // are valid.
    if (!bandLimitBytesValid(image) && limits == sectionBandLimits(image[layout::BandCode]))
        return;
    encodeBandLimits(image, limits);
}

QString sectionLimitsNote(const BandLimits& limits, bool chinese)
{
    const int low = limits.vhfLow / TenHertzPerMegahertz;
    const int high = limits.vhfHigh / TenHertzPerMegahertz;
    // Only the VHF pair is read, because section limits set both pairs alike. A low limit of 400
    // MHz or more names the U Section.
    const bool uSection = limits.vhfLow >= 400 * TenHertzPerMegahertz;
    if (chinese) {
        return QString::fromUtf8("此文件的频段限制数据无效，按%1段 %2-%3 MHz 显示和检查信道。")
            .arg(uSection ? QStringLiteral("U") : QStringLiteral("V"))
            .arg(low)
            .arg(high);
    }
    return QStringLiteral("The band limits stored in this image are not valid; channels are shown and checked with "
                          "the %1 Section limits, %2-%3 MHz.")
        .arg(uSection ? QStringLiteral("U") : QStringLiteral("V"))
        .arg(low)
        .arg(high);
}

void completeNewDocument(RadioImage& image, std::uint32_t type)
{
    image[layout::RadioType] = static_cast<std::uint8_t>(type & 0xFF);
    // Sets 136..174 MHz for both bands, in the nibble form decodeBand reads.
    put(image, layout::BandLimitBytes.offset, {0x13, 0x17, 0x64, 0x13, 0x17, 0x64});
    put(image, layout::SoftwareInfo.offset, {0x00, 0x01});
    put(image, layout::SoftwareInfo.offset + 4, {0x88, 0x00, 0xAE, 0x00, 0xAE, 0x00, 0xAE, 0x00});
}

std::optional<std::uint32_t> prepareImageForDecode(RadioImage& image, bool newDocument,
                                                   std::optional<std::uint32_t> storedType)
{
    if (newDocument) {
        completeNewDocument(image, storedType.value_or(0));
        return std::nullopt;
    }
    // For an existing document, the stored radio type byte is returned for the caller to keep, and
    // the image is not changed.
    return image[layout::RadioType];
}
