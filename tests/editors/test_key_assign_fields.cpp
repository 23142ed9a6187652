// The Key Assignment table: button position p stores 3 - p in bits 1..0.
#include "TestSupport.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "editors/KeyAssignFields.h"

#include <gtest/gtest.h>

using namespace fieldtable;

// Only bits 1..0 are decoded as 3 - p: 0xFF (11) is button 0, 0xA5 (01) is 2, 0xFE (10) is 1 and
// 0x00 is 3. Storing keeps the upper six bits, so picking 0 over 0xA5 writes 11 and gives 0xA7,
// and picking 3 over 0xFE gives 0xFC.
TEST(KeyAssignFields, ButtonsReadAndWriteBitsOneAndZeroOnly)
{
    const Field& sideKey = keyassign::table().field("sideKey");
    struct Case { std::uint8_t stored; int button; const char* text; int picked; std::uint8_t afterOk; };
    const Case cases[] = {
        {0xFF, 0, "Option Signalling Call", -1, 0xFF}, // new document
        {0x00, 3, "Squelch Off Momentary", 1, 0x02},
        {0xA5, 2, "Send 1750Hz Signal", -1, 0xA5},
        {0xA5, 2, "Send 1750Hz Signal", 0, 0xA7},
        {0xFE, 1, "Emergency Call", 3, 0xFC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        RadioImage image = makeDefaultImage();
        image[layout::KeyAssignment] = c.stored;
        Value value = load(sideKey, image);
        EXPECT_EQ(value.item, c.button);
        EXPECT_EQ(valueText(sideKey, value, false), c.text);
        if (c.picked >= 0)
            value.item = c.picked;
        store(sideKey, value, image);
        EXPECT_EQ(image[layout::KeyAssignment], c.afterOk);
    }
    // A new document stores 0xFF, which reads as button 0.
    EXPECT_EQ(makeDefaultImage()[layout::KeyAssignment], 0xFF);
}
