// The Optional Features table against the radio's byte map: new-document
// values, odd stored values, bits of other dialogs, the password.
#include "TestSupport.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "editors/OptionalFeaturesFields.h"

#include <gtest/gtest.h>

using namespace fieldtable;

namespace {

// Every helper below goes through this one table, so a key, its index and its position in a Values
// vector all refer to the same field list.
const Table& table() { return optionalfeatures::table(); }

// Loads just this one field from the image and renders it the way the dialog shows it; chinese
// picks the Chinese item text where the field has one.
QString shown(const RadioImage& image, const char* key, bool chinese = false)
{
    const Field& field = table().field(key);
    return valueText(field, load(field, image), chinese);
}

// Loads the image, lets `change` edit the values like the dialog would,
// and stores them into a copy.
RadioImage okWith(const RadioImage& image, const std::function<void(Values&)>& change = {})
{
    Values values = load(table(), image);
    if (change)
        change(values);
    // Storing into a copy keeps the caller's image untouched, so a test can compare bytes before
    // and after OK.
    RadioImage out = image;
    store(table(), values, out);
    return out;
}

// Values from load(table(), ...) are in table order, so the field's index from indexOf picks its
// entry; the returned reference lets a lambda edit the value in place before okWith stores it.
Value& valueOf(Values& values, const char* key)
{
    return values[static_cast<std::size_t>(table().indexOf(key))];
}

} // namespace

// A fresh image must display the dialog's defaults, and OK with no edits must reproduce the image
// byte for byte, including bits the table does not own.
TEST(OptionalFeaturesFields, NewDocumentShowsItsDefaultsAndOkChangesNothing)
{
    const RadioImage image = makeDefaultImage();
    const std::pair<const char*, const char*> expected[] = {
        {"tot", "30"}, {"squelchLevel", "4"}, {"voxGainLevel", "Off"}, {"step", "5"}, {"totPreAlert", "Off"},
        {"shortPressOrangeKey", "Emergency Call"}, {"keyLock", "Manual"}, {"beep", "On"}, {"stopwatch", "On"},
        {"scanMode", "CO"}, {"tail", "On"}, {"strSet", "Manual"}, {"powerOnStyle", "Off"}, {"backLight", "Auto"},
        {"backLightColor", "Light 1"}, {"displayMode", "FREQ.CH"}, {"batterySaver", "On"},
        {"priorityChannel", "None"}, {"allowReset", "Disable"}, {"password", ""}, {"mskType", "MSK-I"},
        {"keypadLock", "Off"}, {"repeaterMskInvert", "Off"},
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(shown(image, key), text) << key;
    // The same stored values rendered with the chinese flag give the Chinese item texts.
    EXPECT_EQ(shown(image, "backLight", true), "自动");
    EXPECT_EQ(shown(image, "shortPressOrangeKey", true), "发射报警信号");
    EXPECT_EQ(okWith(image), image);
}

TEST(OptionalFeaturesFields, ListSizesAndItemsAreTheDialogs)
{
    // priorityChannel has 129 items: item 0 is None and items 1..128 carry the channel numbers, so
    // items[128] reads "128".
    const std::pair<const char*, int> sizes[] = {
        {"tot", 10}, {"squelchLevel", 10}, {"voxGainLevel", 10}, {"step", 5}, {"totPreAlert", 10},
        {"priorityChannel", 129}, {"displayMode", 4}, {"shortPressOrangeKey", 3},
    };
    for (const auto& [key, size] : sizes)
        EXPECT_EQ(table().field(key).items.size(), static_cast<std::size_t>(size)) << key;
    EXPECT_EQ(table().field("tot").items[9].text.english, "270");
    EXPECT_EQ(table().field("priorityChannel").items[128].text.english, "128");
    EXPECT_EQ(table().field("step").items[3].text.english, "12.5");
}

TEST(OptionalFeaturesFields, OddStoredValuesShowTheirRuleAndOkStoresWhatIsShown)
{
    // Each case pokes one stored byte, checks the text shown for one field on it, then checks the
    // whole byte after an OK with no edits.
    struct Case { int address; std::uint8_t stored; const char* key; const char* text; std::uint8_t afterOk; };
    // Examples: tot 0x0A is item 10 of items 0..9, shown "Off" and stored back as 0; scanMode 0xFE
    // has bits 6..5 = 11, which become 00, giving 1001 1110 = 0x9E.
    const Case cases[] = {
        {0x0C40, 0x0A, "tot", "Off", 0x00},                      // past the ten items
        {0x0C41, 0xFF, "squelchLevel", "0", 0x00},
        {0x0C43, 0x05, "step", "5", 0x00},
        {0x0C71, 0x81, "priorityChannel", "None", 0x00},         // 129 is no channel
        {0x0C71, 0x80, "priorityChannel", "128", 0x80},
        {0x0C45, 0xBF, "shortPressOrangeKey", "Emergency Call", 0xBE}, // 11 -> 10
        {0x0C45, 0xFE, "scanMode", "TO", 0x9E},                  // 11 -> 00, bits 7 and 4..0 kept
        {0x0C46, 0x1F, "powerOnStyle", "Off", 0x13},
        {0x0C46, 0x33, "backLight", "Off", 0x03},
        {0x0C46, 0xD3, "backLightColor", "Light 1", 0x13},
        {0x0C47, 0x5B, "displayMode", "FREQ", 0x5B},             // all four patterns are items
    };
    // Each case starts from a new default image, so a byte poked by one case cannot leak into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RadioImage image = makeDefaultImage();
        image[c.address] = c.stored;
        EXPECT_EQ(shown(image, c.key), c.text);
        // OK rewrites every field that shares the byte, so the expected value is the whole byte,
        // e.g. 0x1F becomes 0x13 with only bits 3..2 cleared.
        EXPECT_EQ(okWith(image)[c.address], c.afterOk);
    }
}

TEST(OptionalFeaturesFields, BitsOfOtherDialogsPassThrough)
{
    RadioImage image = makeDefaultImage();
    image[0x0C47] = 0xA9; // bits 7..2 belong elsewhere (trunking is bit 5)
    image[0x0C70] = 0x70; // bits 4..6 belong to the DTMF dialog
    image[0x0C73] = 0xE0; // bits 5..7 too
    // Each lambda edit below changes one field; after the store, only the owned bits may differ
    // from the poked bytes.
    const RadioImage after = okWith(image, [](Values& v) {
        valueOf(v, "displayMode").item = 3;         // FREQ
        valueOf(v, "batterySaver").item = 0;        // On
        valueOf(v, "keypadLock").checked = false;   // stored 1
        valueOf(v, "mskType").item = 0;             // MSK-I
        valueOf(v, "repeaterMskInvert").checked = true;
        valueOf(v, "allowReset").item = 0;          // Enable
    });
    // 0xA9 to 0xAB sets only bit 1; 0x70 to 0xF1 sets bits 7 and 0; 0xE0 to 0xF3 sets bits 4, 1
    // and 0, so bits 7..2, 6..4 and 7..5 stay as poked.
    EXPECT_EQ(after[0x0C47], 0xAB);
    EXPECT_EQ(after[0x0C70], 0xF1);
    EXPECT_EQ(after[0x0C73], 0xF3);
}

// The check box inverts the bit: 0x7D has bit 7 clear and shows "On", and checking it on 0xFD
// clears only bit 7, giving 0x7D.
TEST(OptionalFeaturesFields, KeypadLockIsCheckedWhenBitSevenIsClear)
{
    RadioImage image = makeDefaultImage();
    image[layout::FunctionBitsA] = 0x7D;
    EXPECT_EQ(shown(image, "keypadLock"), "On");
    EXPECT_EQ(okWith(image)[layout::FunctionBitsA], 0x7D);
    image[layout::FunctionBitsA] = 0xFD;
    const RadioImage checked = okWith(image, [](Values& v) { valueOf(v, "keypadLock").checked = true; });
    EXPECT_EQ(checked[layout::FunctionBitsA], 0x7D);
}

TEST(OptionalFeaturesFields, PasswordKeepsSixDigitsPaddedWithFF)
{
    struct Case { const char* typed; std::array<std::uint8_t, 6> bytes; const char* reopened; };
    // Cases: a short entry is padded with 0xFF, an empty one gives six 0xFF bytes, a long one is
    // cut to six digits, and reading stops at the first non-digit.
    const Case cases[] = {
        {"1234", {'1', '2', '3', '4', 0xFF, 0xFF}, "1234"},
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
        {"12345678", {'1', '2', '3', '4', '5', '6'}, "123456"},
        {"12a456", {'1', '2', 0xFF, 0xFF, 0xFF, 0xFF}, "12"}, // letters never reach the radio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const RadioImage after = okWith(makeDefaultImage(), [&](Values& v) { valueOf(v, "password").text = c.typed; });
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(after[layout::PowerOnPassword.offset + i], c.bytes[static_cast<std::size_t>(i)]) << i;
        // end() is the first byte past the six-byte field; it must keep the default image's value,
        // so padding never runs over.
        EXPECT_EQ(after[layout::PowerOnPassword.end()], makeDefaultImage()[layout::PowerOnPassword.end()]);
        EXPECT_EQ(shown(after, "password"), c.reopened);
    }
}

// A stored non-digit ends the shown password even though digits follow it: "12A456" shows "12".
TEST(OptionalFeaturesFields, StoredPasswordLettersShowTheDigitsBeforeThem)
{
    RadioImage image = makeDefaultImage();
    const char stored[] = "12A456";
    for (int i = 0; i < 6; ++i)
        image[layout::PowerOnPassword.offset + i] = static_cast<std::uint8_t>(stored[i]);
    EXPECT_EQ(shown(image, "password"), "12");
}
