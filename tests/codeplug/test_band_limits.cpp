/*
 * Checks the band-limit codec on the six bytes at 0x0FF0 of a RadioImage, and the step that
 * prepares an image before it is decoded. Each test writes raw bytes with putBytes, decodes or
 * encodes, and compares hex text from limitBytes, so a failure prints the bytes themselves.
 */
#include "codeplug/BandLimitsCodec.h"

#include "CodecTestHelpers.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <gtest/gtest.h>

namespace {

std::string limitBytes(const RadioImage& image)
{
    return hexBytes(image.span(0x0FF0, 6));
}

void putBytes(RadioImage& image, int offset, const char* hex)
{
    const auto bytes = bytesFrom<6>(hex);
    for (std::uint8_t b : bytes)
        image[offset++] = b;
}

} // namespace

TEST(BandLimits, DecodesThreeBytesPerBand)
{
    RadioImage image;
    // Three bytes hold two three-digit MHz values. The 1 and 3 of byte 13 plus the high 6 of byte
    // 64 give 136. The 1 and 7 of byte 17 plus the low 4 of byte 64 give 174.
    putBytes(image, 0x0FF0, "13 17 64 40 48 00");
    const BandLimits limits = decodeBandLimits(image);
    EXPECT_EQ(limits, (BandLimits{13600000, 17400000, 40000000, 48000000}));

    putBytes(image, 0x0FF0, "14 14 48 43 44 00");
    EXPECT_EQ(decodeBandLimits(image), (BandLimits{14400000, 14800000, 43000000, 44000000}));
}

TEST(BandLimits, EncodesWholeMegahertz)
{
    RadioImage image;
    encodeBandLimits(image, BandLimits{});
    EXPECT_EQ(limitBytes(image), "13 17 64 40 48 00");

    // Values are cut to whole MHz, not rounded: 17499999 becomes 174. The two FF checks show the
    // neighbouring bytes stay untouched.
    encodeBandLimits(image, BandLimits{13612500, 17499999, 40000000, 52000000});
    EXPECT_EQ(limitBytes(image), "13 17 64 40 52 00");
    EXPECT_EQ(hexBytes(image.span(0x0FEF, 1)), "FF");
    EXPECT_EQ(hexBytes(image.span(0x0FF6, 1)), "FF");
}

TEST(BandLimits, LimitsBeyondThreeDigitsAreStoredAs999)
{
    RadioImage image;
    putBytes(image, 0x0FF0, "FF FF FF 13 17 64");
    const BandLimits limits = decodeBandLimits(image);
    // Nibble F counts as 15, so FF FF FF decodes to 15·100+15·10+15 = 1665 MHz. Encoding then
    // clamps each value to 999.
    EXPECT_EQ(limits.vhfLow, 166500000);
    encodeBandLimits(image, limits);
    EXPECT_EQ(limitBytes(image), "99 99 99 13 17 64");
}

TEST(NewDocumentCompletion, FillsTypeBandsAndSoftwareInformation)
{
    RadioImage image = makeDefaultImage();
    image.fill(0x0FF0, 6, 0xFF);
    // For a new document, the low byte 0x78 of the given type goes into RadioType, FF limits are
    // replaced and the software bytes filled in. Nothing is returned to store.
    const std::optional<std::uint32_t> toStore = prepareImageForDecode(image, true, 0x12345678u);
    EXPECT_EQ(toStore, std::nullopt);
    EXPECT_EQ(image[layout::RadioType], 0x78);
    EXPECT_EQ(limitBytes(image), "13 17 64 13 17 64");
    EXPECT_EQ(hexBytes(image.span(0x0FD0, 16)), "00 01 FF FF 88 00 AE 00 AE 00 AE 00 FF FF FF FF");

    prepareImageForDecode(image, true, std::nullopt);
    EXPECT_EQ(image[layout::RadioType], 0x00);
}

TEST(NewDocumentCompletion, OtherDocumentsMirrorTheTypeByte)
{
    RadioImage image = makeDefaultImage();
    image[layout::RadioType] = 0x05;
    const RadioImage before = image;
    // For other documents, the stored type byte is returned, the passed 0x09 is ignored and the
    // image is left exactly as it was.
    EXPECT_EQ(prepareImageForDecode(image, false, 0x09u), std::optional<std::uint32_t>(0x05));
    EXPECT_EQ(image, before);
}
