/*
 * Checks loadChannelTable, which completes or reads back the radio type and band limits of an
 * image, puts the limits into the program state and returns one text row per channel.
 * MemoryTypeStore keeps the type in a field and counts saves, so each test sees whether the load
 * read the stored type or wrote the image's own type to it. A new document takes its type from the
 * store; an opened one gives its type to the store.
 */
#include "TestSupport.h"

#include "base/UserSettings.h"
#include "codeplug/NewImage.h"
#include "view/ChannelTableLoad.h"
#include "view/RadioTypeStore.h"

#include <gtest/gtest.h>

namespace {

class MemoryTypeStore : public RadioTypeStore {
public:
    std::optional<std::uint32_t> value;
    int saves = 0;
    std::optional<std::uint32_t> load() const override { return value; }
    void save(std::uint32_t type) override
    {
        value = type;
        ++saves;
    }
};

ProgramState freshState(bool newDocument)
{
    ProgramState state;
    state.newDocument = newDocument;
    // Limits of 1..4 match no real image, so the tests see that the load replaced them.
    state.bandLimits = {1, 2, 3, 4};
    return state;
}

TEST(ChannelTableLoad, NewDocumentIsCompletedFromTheStoredType)
{
    RadioImage image = makeDefaultImage();
    // Zeroing the six limit bytes at 0x0FF0 leaves the load an image whose limits it must fill in.
    image.fill(0x0FF0, 6, 0x00);
    MemoryTypeStore store;
    store.value = 0x1207;
    ProgramState state = freshState(true);

    const std::vector<ChannelTexts> rows = loadChannelTable(image, state, store);

    // The low byte of the stored type 0x1207 lands in the image, the limit bytes are filled and
    // the store is only read, never saved.
    EXPECT_EQ(image[0x0FE1], 0x07);
    EXPECT_EQ(image[0x0FF0], 0x13);
    EXPECT_EQ(image[0x0FF5], 0x64);
    EXPECT_EQ(image[0x0FD1], 0x01);
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(state.bandLimits, (BandLimits{13600000, 17400000, 13600000, 17400000}));
    // One row per channel, 129 in all.
    ASSERT_EQ(rows.size(), 129u);
    EXPECT_TRUE(rows.back().isEmpty());
}

TEST(ChannelTableLoad, OpenedImageMirrorsItsTypeAndSetsItsLimits)
{
    RadioImage image = makeDefaultImage();
    image[0x0FE1] = 0x05;
    const std::uint8_t limits[] = {0x14, 0x17, 0x44, 0x40, 0x47, 0x09};
    std::copy(std::begin(limits), std::end(limits), image.span(0x0FF0, 6).begin());
    const std::uint8_t channel[] = {0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x50, 0x43};
    std::copy(std::begin(channel), std::end(channel), image.span(24, 8).begin());
    // A copy to show that loading an opened image leaves it byte for byte unchanged.
    const RadioImage before = image;
    MemoryTypeStore store;
    store.value = 9;
    ProgramState state = freshState(false);

    const std::vector<ChannelTexts> rows = loadChannelTable(image, state, store);

    EXPECT_EQ(image, before);
    // For an opened image the type flows the other way: the image's type replaces the stored one.
    EXPECT_EQ(store.value, 5u);
    EXPECT_EQ(state.bandLimits, (BandLimits{14400000, 17400000, 40000000, 47900000}));
    EXPECT_EQ(rows.at(1).rx, "435.00000");
}

TEST(ChannelTableLoad, UserStoreKeepsTheTypeInTheProgramsPerUserSettings)
{
    // The user store keeps the type in the per-user settings under the name it is given; another
    // name has no type yet.
    UserRadioTypeStore store("viewtest-types");
    store.save(0x21);
    EXPECT_EQ(UserSettings("viewtest-types").type(), 0x21u);
    EXPECT_EQ(UserRadioTypeStore("viewtest-types").load(), 0x21u);
    EXPECT_EQ(UserRadioTypeStore("viewtest-other").load(), std::nullopt);
}

} // namespace
