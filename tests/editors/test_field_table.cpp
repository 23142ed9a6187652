// The field-table engine on a small table of its own: every kind of field,
// both rules for odd stored values, bits no field names, text filters.
#include "TestSupport.h"

#include "codeplug/FieldTable.h"

#include <gtest/gtest.h>

using namespace fieldtable;

namespace {

// The sample fields occupy Base through Base + 8, leaving every other byte of the image to the
// round-trip test.
constexpr int Base = 0x0100;

// mode is bits 3..2 of Base, and its stored pattern 3, which names no item, loads as item 1 (Mid).
// code uses the whole byte at Base + 1 and shows blank for unknown bytes. level is the 10 bits
// 13..4 of the little-endian word at Base + 2, limited to 5..600. lock is bit 7 of Base, read
// inverted. name is five bytes at Base + 4 restricted to the characters "ABC12".
Table sampleTable()
{
    Table t;
    t.key = "sample";
    t.title = text("Sample", "样例");
    Field blank = listField("code", text("Code", "代码"), 11, Base + 1, 0, 8,
                            {item("A", "甲", 0), item("B", "乙", 1)});
    blank.odd = OddValue::ShowBlank;
    Field number;
    number.key = "level";
    number.label = text("Level", "等级");
    number.address = Base + 2;
    number.byteCount = 2;
    number.lowBit = 4;
    number.bitCount = 10;
    number.kind = Kind::Number;
    number.minimum = 5;
    number.maximum = 600;
    t.fields = {
        listField("mode", text("Mode", "模式"), 10, Base, 2, 2,
                  {item("Low", "低", 0), item("Mid", "中", 1), item("High", "高", 2)}, 1),
        blank,
        number,
        checkField("lock", text("Lock", "锁"), 12, Base, 7, true),
        textField("name", text("Name", "名称"), 13, Base + 4, 5, "ABC12", true),
    };
    return t;
}

} // namespace

// Only bits 3..2 are read and written. 0x0C holds pattern 3, which loads as item 1 and stores back
// as 01, giving 0x04. 0xFF loads the same way, and storing item 1 over it gives 0xF3 | 0x04 =
// 0xF7.
TEST(FieldTable, ListsShowTheirItemOrTheOddRuleAndStoreOnlyTheirBits)
{
    const Table t = sampleTable();
    const Field& mode = t.field("mode");
    struct Case { std::uint8_t stored; int item; std::uint8_t afterStore; };
    const Case cases[] = {
        {0x00, 0, 0x00}, {0x04, 1, 0x04}, {0x08, 2, 0x08},
        {0x0C, 1, 0x04},   // fourth pattern: the odd item, which then stores its own bits
        {0xF3, 0, 0xF3},   // the other bits pass through
        {0xFF, 1, 0xF7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RadioImage image;
        image[Base] = c.stored;
        const Value value = load(mode, image);
        EXPECT_EQ(value.item, c.item);
        store(mode, value, image);
        EXPECT_EQ(image[Base], c.afterStore);
    }
}

// With ShowBlank, 0x41 loads as no selection, so storing leaves the byte alone. Choosing item 1
// then writes that item's value, 0x01.
TEST(FieldTable, AListWithoutSelectionKeepsItsStoredByte)
{
    const Table t = sampleTable();
    const Field& code = t.field("code");
    RadioImage image;
    image[Base + 1] = 0x41;
    Value value = load(code, image);
    EXPECT_EQ(value.item, -1);
    EXPECT_EQ(valueText(code, value, false), "");
    store(code, value, image);
    EXPECT_EQ(image[Base + 1], 0x41);
    value.item = 1;
    store(code, value, image);
    EXPECT_EQ(image[Base + 1], 0x01);
}

// Loading: 0xC15A >> 4 = 0xC15, and masking with 0x3FF gives 0x015. Storing 600 puts 0x2580 into
// the field bits: the low byte becomes 0x80 | 0x0A = 0x8A and the high byte 0x25 | 0xC0 = 0xE5.
// 1000 is clamped to 600, and a stored 0 (0x000F has no field bits set) reads as the minimum 5.
TEST(FieldTable, NumbersSpanBytesLeastSignificantFirstAndClamp)
{
    const Table t = sampleTable();
    const Field& level = t.field("level");
    RadioImage image;
    image[Base + 2] = 0x5A; // bits 3..0 are not the field's
    image[Base + 3] = 0xC1; // bits 7..6 neither
    // Word 0xC15A, bits 13..4 = 0x015.
    EXPECT_EQ(load(level, image).number, 0x015);
    Value v;
    v.number = 600; // 0x258
    store(level, v, image);
    EXPECT_EQ(image[Base + 2], 0x8A);
    EXPECT_EQ(image[Base + 3], 0xE5);
    v.number = 1000; // above the range: the maximum
    store(level, v, image);
    EXPECT_EQ(load(level, image).number, 600);
    image[Base + 2] = 0x0F;
    image[Base + 3] = 0x00; // 0 reads as the minimum
    EXPECT_EQ(load(level, image).number, 5);
}

// Because the box is inverted, bit 7 clear (0x7F) reads as checked, and storing unchecked sets the
// bit, giving 0xFF. valueText gives "Off", or "开" for checked in Chinese.
TEST(FieldTable, InvertedCheckBoxReadsStoredZeroAsChecked)
{
    const Table t = sampleTable();
    const Field& lock = t.field("lock");
    RadioImage image;
    image[Base] = 0x7F;
    EXPECT_TRUE(load(lock, image).checked);
    Value v;
    v.checked = false;
    store(lock, v, image);
    EXPECT_EQ(image[Base], 0xFF);
    EXPECT_EQ(valueText(lock, v, false), "Off");
    v.checked = true;
    EXPECT_EQ(valueText(lock, v, true), "开");
}

// Loading takes bytes up to the first one outside "ABC12", so lower-case "ab2C1" gives "" and
// "A?B12" gives "A". Storing upper-cases the typed text, stops at a refused character ("A9B" gives
// "A") or at five bytes, and pads with 0xFF. The 0x77 after the field must survive every store.
TEST(FieldTable, TextsStopAtTheFirstRefusedByteAndStorePadded)
{
    const Table t = sampleTable();
    const Field& name = t.field("name");
    struct Case { const char* stored; const char* shown; };
    const Case loads[] = {
        {"AB1\xFF\xFF", "AB1"}, {"ab2C1", ""} /* stored bytes must be the characters themselves */, {"A?B12", "A"}, {"\xFF" "ABC1", ""},
    };
    for (const Case& c : loads) {
        SCOPED_TRACE(c.stored);
        RadioImage image;
        for (int i = 0; i < 5; ++i)
            image[Base + 4 + i] = static_cast<std::uint8_t>(c.stored[i]);
        EXPECT_EQ(load(name, image).text, c.shown);
    }

    struct Stored { const char* typed; std::array<std::uint8_t, 6> bytes; };
    const Stored stores[] = {
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x77}},
        {"c1", {'C', '1', 0xFF, 0xFF, 0xFF, 0x77}},
        {"AB12CBA", {'A', 'B', '1', '2', 'C', 0x77}}, // cut at the size, the next byte kept
        {"A9B", {'A', 0xFF, 0xFF, 0xFF, 0xFF, 0x77}},
    };
    for (const Stored& s : stores) {
        SCOPED_TRACE(s.typed);
        RadioImage image;
        image.fill(Base + 4, 5, 0x00);
        image[Base + 9] = 0x77;
        Value v;
        v.text = s.typed;
        store(name, v, image);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(image[Base + 4 + i], s.bytes[static_cast<std::size_t>(i)]) << i;
    }
}

// The filler i * 37 + 11 wraps to 8 bits. The sample fields are then set to values the table
// stores back unchanged: 0x34 holds mode 01 (Mid) with bit 7 clear (lock checked), 0x0050 holds
// level 5, and "AB" is padded with 0xFF. An out-of-range value, such as level 0, would be
// rewritten and break the equality.
TEST(FieldTable, WholeTableRoundTripLeavesEveryByteAsItWas)
{
    const Table t = sampleTable();
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>(i * 37 + 11);
    image[Base] = 0x34;     // mode Mid, lock checked
    image[Base + 2] = 0x50; // level 5 ..
    image[Base + 3] = 0x00;
    image[Base + 4] = 'A';  // name "AB"
    image[Base + 5] = 'B';
    image[Base + 6] = 0xFF;
    image[Base + 7] = 0xFF;
    image[Base + 8] = 0xFF;
    RadioImage copy = image;
    store(t, load(t, image), copy);
    EXPECT_EQ(copy, image);
}

// There is one span per owned byte, in address order: Base, then Base + 1 with 0xFF, Base + 2 with
// 0xF0 (level bits 3..0 of the word are not its own), Base + 3 with 0x3F, then the five name bytes
// up to Base + 8, which makes nine.
TEST(FieldTable, ByteSpansNameEveryBitTheTableOwns)
{
    const Table t = sampleTable();
    const std::vector<ByteSpan> spans = byteSpans(t);
    ASSERT_EQ(spans.size(), 9u);
    EXPECT_EQ(spans[0].address, Base);
    EXPECT_EQ(spans[0].bits, 0x8C); // mode bits 3..2 and lock bit 7
    EXPECT_EQ(spans[1].bits, 0xFF);
    EXPECT_EQ(spans[2].bits, 0xF0);
    EXPECT_EQ(spans[3].bits, 0x3F);
    EXPECT_EQ(spans[8].address, Base + 8);
}
