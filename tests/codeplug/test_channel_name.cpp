/*
 * Checks the eight-byte channel name codec. Names are stored as GBK and padded with FF, cut only
 * between whole characters, and decoded up to the first FF or 00. The encoded and decoded helpers
 * wrap the codec so each case reads as text against hex.
 */
#include "codeplug/ChannelName.h"

#include "CodecTestHelpers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::string encoded(const char* utf8)
{
    return hexBytes(encodeChannelName(QString::fromUtf8(utf8)).bytes);
}

QString decoded(const char* hex)
{
    return decodeChannelName(bytesFrom<8>(hex));
}

} // namespace

TEST(ChannelName, SingleByteNames)
{
    EXPECT_EQ(encoded("ABCDEFGH"), "41 42 43 44 45 46 47 48");
    EXPECT_EQ(encoded(""), "FF FF FF FF FF FF FF FF");
    EXPECT_EQ(encoded("CH-1"), "43 48 2D 31 FF FF FF FF");
    EXPECT_EQ(decoded("41 42 43 44 45 46 47 48"), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(decoded("FF FF FF FF FF FF FF FF"), QString());
}

TEST(ChannelName, GbkDoubleByteNamesRoundTrip)
{
    EXPECT_EQ(encoded("中文台"), "D6 D0 CE C4 CC A8 FF FF");
    EXPECT_EQ(decoded("D6 D0 CE C4 CC A8 FF FF"), QStringLiteral("中文台"));
    EXPECT_EQ(encoded("A中B文"), "41 D6 D0 42 CE C4 FF FF");
    EXPECT_EQ(decoded("41 D6 D0 42 CE C4 FF FF"), QStringLiteral("A中B文"));
    // Four double-byte characters fill all eight bytes exactly.
    EXPECT_EQ(encoded("一二三四"), "D2 BB B6 FE C8 FD CB C4");
}

TEST(ChannelName, LongNamesAreCutBetweenCharacters)
{
    const ChannelNameEncoding cut = encodeChannelName(QStringLiteral("ABC中文台"));
    EXPECT_EQ(hexBytes(cut.bytes), "41 42 43 D6 D0 CE C4 FF");
    EXPECT_TRUE(cut.truncated);
    // The double-byte 中 would need bytes 8 and 9, so it is dropped whole and byte 8 stays FF.
    EXPECT_EQ(encoded("ABCDEFG中"), "41 42 43 44 45 46 47 FF");
    EXPECT_EQ(encoded("ABCDEFGHIJ"), "41 42 43 44 45 46 47 48");
    EXPECT_FALSE(encodeChannelName(QStringLiteral("ABCDEFGH")).truncated);
}

TEST(ChannelName, CharactersGbkCannotHoldAreReportedNotReplaced)
{
    // Characters GBK lacks are skipped, with the rest closing up. They are listed in
    // unrepresentable so the caller can report them.
    const ChannelNameEncoding result = encodeChannelName(QString::fromUtf8("A\U0001F600B\u20A9"));
    EXPECT_EQ(hexBytes(result.bytes), "41 42 FF FF FF FF FF FF");
    EXPECT_EQ(result.unrepresentable, QString::fromUtf8("\U0001F600\u20A9"));
    EXPECT_EQ(unrepresentableNameCharacters(QStringLiteral("中文台")), QString());
    // NUL is counted as unrepresentable; a 00 byte would end the name when it is decoded.
    EXPECT_FALSE(unrepresentableNameCharacters(QString(QChar(0))).isEmpty());
}

TEST(ChannelName, DecodingStopsAtFFOrZeroAndDropsALoneLeadByte)
{
    EXPECT_EQ(decoded("41 42 00 43 44 FF FF FF"), QStringLiteral("AB"));
    EXPECT_EQ(decoded("41 42 FF 43 44 FF FF FF"), QStringLiteral("AB"));
    // A name cut inside a double-byte character by some other program.
    EXPECT_EQ(decoded("41 42 43 44 45 46 47 D6"), QStringLiteral("ABCDEFG"));
    // The second D6 is a lead byte followed by FF, so it is dropped and only 中 remains.
    EXPECT_EQ(decoded("D6 D0 D6 FF FF FF FF FF"), QStringLiteral("中"));
}
