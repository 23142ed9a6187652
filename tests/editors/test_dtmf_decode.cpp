/*
 * Tests the DTMF decode block (ID code, stun code, group code byte and two stun flags) and the
 * DTMF call-list block. Each block loads into a value struct and stores back into the RadioImage
 * at fixed offsets. It also covers the helpers that turn the group code byte and stun type into
 * combo box items and find an item by its text. Round trips check that load followed by store
 * changes no byte.
 */
#include "../codeplug/CodecTestHelpers.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfCallList.h"
#include "editors/DtmfDecode.h"

#include <gtest/gtest.h>

namespace {

std::string bytes(const RadioImage& image, int offset, int count)
{
    // Hex text of count bytes from offset, for comparing regions of the image.
    return hexBytes(image.span(offset, count));
}

} // namespace

TEST(DtmfDecodeBlock, NewDocumentRoundTripsUnchanged)
{
    const RadioImage fresh = makeDefaultImage();
    const dtmfdecode::Values v = dtmfdecode::load(fresh);
    EXPECT_EQ(v.idCode, QString());
    EXPECT_EQ(v.stunCode, QString());
    // groupCode holds the raw byte, 0x0E in a new image, not an item index.
    EXPECT_EQ(v.groupCode, 14);
    EXPECT_TRUE(v.stunActivation);
    EXPECT_TRUE(v.txInhibit);
    EXPECT_EQ(dtmfdecode::stunTypeText(v.txInhibit, false), QStringLiteral("Tx inhibit"));

    RadioImage image = fresh;
    dtmfdecode::store(image, v);
    // Storing the values just loaded must leave every byte as it was.
    EXPECT_EQ(image, fresh);
}

TEST(DtmfDecodeBlock, StoresCodesPaddedAndStunBitsEvenWhenInactive)
{
    RadioImage image = makeDefaultImage();
    dtmfdecode::Values v = dtmfdecode::load(image);
    v.idCode = QStringLiteral("12AB");
    v.stunCode = QStringLiteral("0123456789");
    v.stunActivation = false;
    v.txInhibit = false;
    // Item 5 of the group code list maps to the byte '*'.
    v.groupCode = dtmfdecode::groupCodeByte(5); // "*"
    dtmfdecode::store(image, v);
    // The ID code is stored as ASCII and padded with FF to ten bytes.
    EXPECT_EQ(bytes(image, 0x0CC0, 10), "31 32 41 42 FF FF FF FF FF FF");
    EXPECT_EQ(bytes(image, 0x0CD0, 10), "30 31 32 33 34 35 36 37 38 39");
    EXPECT_EQ(image[0x0CCF], '*');
    // With both stun settings false, the bits 0x30 are cleared even though stun is inactive.
    EXPECT_EQ(image[0x0C70], 0xCD); // bits 4 and 5 cleared, the others kept
    EXPECT_EQ(dtmfdecode::load(image), v);
}

TEST(DtmfDecodeBlock, CodesRoundTripEveryByteAndNeverStoreWideCharacters)
{
    RadioImage image = makeDefaultImage();
    image[0x0CC0] = 0x00;
    image[0x0CC1] = 0xE9;
    image[0x0CC2] = 'Z';
    const RadioImage before = image;
    // Bytes that are no DTMF characters (0x00, 0xE9, 'Z') must survive an unchanged load and
    // store.
    dtmfdecode::store(image, dtmfdecode::load(image));
    EXPECT_EQ(image, before);

    dtmfdecode::Values v = dtmfdecode::load(image);
    v.idCode = QString::fromUtf8("AB中CD");
    // Writing ends at the first character that does not fit one byte, so CD after it is dropped
    // too and the rest is FF.
    dtmfdecode::store(image, v);
    EXPECT_EQ(bytes(image, 0x0CC0, 10), "41 42 FF FF FF FF FF FF FF FF");
}

TEST(DtmfDecodeLists, GroupCodeTextsAndBytes)
{
    const QStringList items = dtmfdecode::groupCodeItems(false);
    EXPECT_EQ(items, (QStringList{"Off", "A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(dtmfdecode::groupCodeItems(true).first(), QString::fromUtf8("关"));
    // Item 0 (Off) maps to FF; items 1 to 6 map to their own ASCII characters.
    EXPECT_EQ(dtmfdecode::groupCodeByte(0), 0xFF);
    EXPECT_EQ(dtmfdecode::groupCodeByte(1), 'A');
    EXPECT_EQ(dtmfdecode::groupCodeByte(6), '#');

    EXPECT_EQ(dtmfdecode::groupCodeText(0xFF, false), QStringLiteral("Off"));
    EXPECT_EQ(dtmfdecode::groupCodeText(0xFF, true), QString::fromUtf8("关"));
    EXPECT_EQ(dtmfdecode::groupCodeText('C', false), QStringLiteral("C"));
    // A byte no item stands for shows as what it is and matches no item.
    EXPECT_EQ(dtmfdecode::groupCodeText(0x0E, false), QStringLiteral("0x0E"));
    EXPECT_EQ(dtmfdecode::groupCodeText('E', false), QStringLiteral("0x45"));
    EXPECT_EQ(dtmfdecode::findListItem(items, dtmfdecode::groupCodeText(0x0E, false)), -1);
}

TEST(DtmfDecodeLists, SearchStartsAtTheSecondItemAndWraps)
{
    const QStringList items = dtmfdecode::groupCodeItems(false);
    // The search begins at index 1 and wraps to index 0, so Off is still found. Matching ignores
    // case, as "c" finding C shows. With duplicates, index 1 wins over index 0.
    EXPECT_EQ(dtmfdecode::findListItem(items, "Off"), 0);
    EXPECT_EQ(dtmfdecode::findListItem(items, "A"), 1);
    EXPECT_EQ(dtmfdecode::findListItem(items, "#"), 6);
    EXPECT_EQ(dtmfdecode::findListItem(items, "c"), 3);
    EXPECT_EQ(dtmfdecode::findListItem({"Same", "Same", "Other"}, "Same"), 1);

    const QStringList stun = dtmfdecode::stunTypeItems(false);
    EXPECT_EQ(dtmfdecode::findListItem(stun, "Tx inhibit"), 0);
    EXPECT_EQ(dtmfdecode::findListItem(stun, "Transceiver inhibit"), 1);
    // The Chinese stun list keeps the English order, with transceiver inhibit at index 1.
    EXPECT_EQ(dtmfdecode::findListItem(dtmfdecode::stunTypeItems(true), QString::fromUtf8("禁止收发")), 1);
}

TEST(DtmfCallListBlock, EntriesArePaddedWithFF)
{
    RadioImage image = makeDefaultImage();
    dtmfcalllist::Entries entries = dtmfcalllist::load(image);
    for (const QString& e : entries)
        EXPECT_TRUE(e.isEmpty());

    entries[0] = QStringLiteral("0123456789ABCD*#");
    entries[1] = QStringLiteral("12");
    dtmfcalllist::store(image, entries);
    // Entries are 16 bytes each from 0x0D00, stored as ASCII; a full entry has no padding.
    EXPECT_EQ(bytes(image, 0x0D00, 16), "30 31 32 33 34 35 36 37 38 39 41 42 43 44 2A 23");
    EXPECT_EQ(bytes(image, 0x0D10, 4), "31 32 FF FF");
    // The region up to 0x0D90 holds nine 16-byte entries, and every unused byte in it stays FF.
    for (int offset = 0x0D12; offset < 0x0D90; ++offset)
        ASSERT_EQ(image[offset], 0xFF) << offset;
    EXPECT_EQ(image[0x0D90], 0xFF) << "nothing written past entry 9";
    EXPECT_EQ(dtmfcalllist::load(image), entries);
}

TEST(DtmfCallListBlock, ReadingStopsAtFFOrZero)
{
    RadioImage image = makeDefaultImage();
    image[0x0D20] = '5';
    image[0x0D21] = 0x00;
    image[0x0D22] = '6';
    // Reading stops at FF or 0x00, so the '6' after the zero is not read.
    EXPECT_EQ(dtmfcalllist::load(image)[2], QStringLiteral("5"));
}
