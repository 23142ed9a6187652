// The DTMF PTT ID table: work status, the shared group code byte, the two
// codes and the bytes around them.
#include "TestSupport.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfPttIdFields.h"

#include <gtest/gtest.h>

using namespace fieldtable;

namespace {

// Every helper below works on the DTMF PTT ID table, so each test reads and writes exactly the
// fields that table defines.
const Table& table() { return dtmfpttid::table(); }

// Loads one field from the image and formats it as the English dialog would; the false selects
// English, as the Chinese "开" for true in the field-table tests shows.
QString shown(const RadioImage& image, const char* key)
{
    const Field& field = table().field(key);
    return valueText(field, load(field, image), false);
}

// Acts like the dialog's OK: it loads all fields, lets the optional change edit the values, then
// stores them into a copy. The input stays untouched, and with no change the result must equal the
// input byte for byte.
RadioImage okWith(const RadioImage& image, const std::function<void(Values&)>& change = {})
{
    Values values = load(table(), image);
    if (change)
        change(values);
    RadioImage out = image;
    store(table(), values, out);
    return out;
}

// Values is indexed in table order, so the key's position from indexOf picks the value to edit.
Value& valueOf(Values& values, const char* key)
{
    return values[static_cast<std::size_t>(table().indexOf(key))];
}

// The count is given explicitly so that exactly the field's bytes are written, including 0xFF
// bytes and without the string's terminating zero.
void put(RadioImage& image, int address, const char* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        image[address + i] = static_cast<std::uint8_t>(bytes[i]);
}

} // namespace

// The group code list has 16 items. The cases in the next tests show that an item's index is the
// byte stored: 0x0E shows "*" and 0x0F shows "#".
TEST(DtmfPttIdFields, NewDocumentShowsItsDefaultsAndOkChangesNothing)
{
    const RadioImage image = makeDefaultImage();
    EXPECT_EQ(shown(image, "pttId"), "Off");
    EXPECT_EQ(shown(image, "trunking"), "Off");
    EXPECT_EQ(shown(image, "workStatus"), "Normal");
    EXPECT_EQ(shown(image, "groupCode"), "*");
    EXPECT_EQ(shown(image, "pttIdCode"), "");
    EXPECT_EQ(shown(image, "localId"), "");
    EXPECT_EQ(okWith(image), image);
    EXPECT_EQ(table().field("groupCode").items.size(), 16u);
    EXPECT_EQ(table().field("groupCode").items[13].text.english, "D");
}

// Only the exact byte 0xA5 reads as Stun. Every other byte reads as Normal, and OK rewrites it as
// 0xFF, so 0x00 and 0xA4 both come back as 0xFF.
TEST(DtmfPttIdFields, WorkStatusIsStunOnlyForA5AndNormalStoresFF)
{
    struct Case { std::uint8_t stored; const char* text; std::uint8_t afterOk; };
    const Case cases[] = {{0xA5, "Stun", 0xA5}, {0xFF, "Normal", 0xFF}, {0x00, "Normal", 0xFF}, {0xA4, "Normal", 0xFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RadioImage image = makeDefaultImage();
        image[layout::WorkStatus] = c.stored;
        EXPECT_EQ(shown(image, "workStatus"), c.text);
        EXPECT_EQ(okWith(image)[layout::WorkStatus], c.afterOk);
    }
}

// A byte that matches no item loads with no selection (-1), shows blank, and OK leaves it as it
// was. Once the user picks an item, its index replaces the byte, e.g. item 10 over 0x41 stores
// 0x0A.
TEST(DtmfPttIdFields, GroupCodeItCannotReadShowsBlankAndOkKeepsIt)
{
    struct Case { std::uint8_t stored; const char* text; int picked; std::uint8_t afterOk; };
    const Case cases[] = {
        {0xFF, "", -1, 0xFF},
        {0x41, "", -1, 0x41},   // "A" as the Decode page stores it: kept, not wiped
        {0x10, "", -1, 0x10},
        {0x41, "", 10, 0x0A},   // picking a code stores its index
        {0x0E, "*", -1, 0x0E},
        {0x0F, "#", 3, 0x03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RadioImage image = makeDefaultImage();
        image[layout::DtmfGroupCode] = c.stored;
        EXPECT_EQ(shown(image, "groupCode"), c.text);
        const RadioImage after = okWith(image, [&](Values& v) {
            if (c.picked >= 0)
                valueOf(v, "groupCode").item = c.picked;
        });
        EXPECT_EQ(after[layout::DtmfGroupCode], c.afterOk);
    }
}

// Each switch owns only bit 5 of its byte, so turning both on sets that bit and keeps the rest:
// 0x5A | 0x20 = 0x7A and 0xDF | 0x20 = 0xFF.
TEST(DtmfPttIdFields, SwitchesTouchOnlyBitFive)
{
    RadioImage image = makeDefaultImage();
    image[layout::features::ModeBits] = 0x5A;
    image[layout::FunctionBitsB] = 0xDF;
    const RadioImage after = okWith(image, [](Values& v) {
        valueOf(v, "pttId").item = 1;
        valueOf(v, "trunking").item = 1;
    });
    EXPECT_EQ(after[layout::features::ModeBits], 0x7A);
    EXPECT_EQ(after[layout::FunctionBitsB], 0xFF);
    EXPECT_EQ(shown(after, "trunking"), "On");
}

// The local ID shows only its first seven bytes, and the PTT ID code stops at "E". Storing
// upper-cases "a*#" and pads with 0xFF up to seven bytes, leaving "89A" in bytes 7..9. "ABCD01234"
// is cut to seven characters, and the byte at PttIdCode.end() is unchanged.
TEST(DtmfPttIdFields, CodesKeepDtmfCharactersAndLeaveTheIdCodeTail)
{
    RadioImage image = makeDefaultImage();
    put(image, layout::DtmfIdCode.offset, "123456789A", 10);
    put(image, layout::PttIdCode.offset, "12E4\xFF\xFF\xFF", 7);
    EXPECT_EQ(shown(image, "localId"), "1234567");
    EXPECT_EQ(shown(image, "pttIdCode"), "12"); // "E" is no DTMF character
    const RadioImage after = okWith(image, [](Values& v) {
        valueOf(v, "localId").text = "a*#";
        valueOf(v, "pttIdCode").text = "ABCD01234";
    });
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data() + layout::DtmfIdCode.offset), 10),
              QByteArray("A*#\xFF\xFF\xFF\xFF" "89A"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(after.data() + layout::PttIdCode.offset), 8),
              QByteArray("ABCD012") + char(image[layout::PttIdCode.end()]));
}
