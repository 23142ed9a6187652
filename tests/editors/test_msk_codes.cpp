/*
 * Tests mskcodes load and store. A new image loads as an empty ID code and call list and stores
 * back unchanged. Codes are kept as ASCII characters in four-byte slots starting at 0x0C80, with
 * the ID code first and unused bytes padded with 0xFF.
 */
#include "../codeplug/CodecTestHelpers.h"
#include "codeplug/NewImage.h"
#include "editors/MskCodes.h"

#include <gtest/gtest.h>

TEST(MskCodes, NewDocumentIsEmptyAndStoresBackAllFF)
{
    RadioImage image = makeDefaultImage();
    const mskcodes::Values v = mskcodes::load(image);
    EXPECT_TRUE(v.idCode.isEmpty());
    for (const QString& code : v.callList)
        EXPECT_TRUE(code.isEmpty());
    mskcodes::store(image, v);
    EXPECT_EQ(image, makeDefaultImage());
}

// The ID "1A2B" fills 0x0C80..0x0C83, and call-list entry 0 starts right after it, so entry 8
// lands in slot 9 at 0x0C80 + 9 * 4 = 0x0CA4. The byte after the last slot keeps its default
// value, and loading returns the stored values.
TEST(MskCodes, CodesLieBackToBack)
{
    RadioImage image = makeDefaultImage();
    mskcodes::Values v;
    v.idCode = QStringLiteral("1A2B");
    v.callList[0] = QStringLiteral("12");
    v.callList[8] = QStringLiteral("FFFF");
    mskcodes::store(image, v);
    EXPECT_EQ(hexBytes(image.span(0x0C80, 8)), "31 41 32 42 31 32 FF FF");
    EXPECT_EQ(hexBytes(image.span(0x0CA4, 4)), "46 46 46 46");
    EXPECT_EQ(mskcodes::codeOffset(9) + mskcodes::CodeLength - 1, 0x0CA7);
    EXPECT_EQ(image[0x0CA8], makeDefaultImage()[0x0CA8]);
    EXPECT_EQ(mskcodes::load(image), v);
}
