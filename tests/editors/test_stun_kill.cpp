#include "TestSupport.h"
#include "codeplug/NewImage.h"
#include "editors/StunKillFields.h"

#include <gtest/gtest.h>

TEST(StunKillFields, NewDocumentShowsStunAndEmptyCodesAndStoresNothingNew)
{
    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    const stunkill::Fields fields = stunkill::load(image);
    EXPECT_EQ(fields.type, stunkill::StunType::Stun);
    EXPECT_TRUE(fields.stunCode.isEmpty());
    EXPECT_TRUE(fields.reviveCode.isEmpty());
    stunkill::store(fields, image);
    EXPECT_EQ(image, before);
}

TEST(StunKillFields, StoresUpperCaseAndKeepsTheBytesItDoesNotOwn)
{
    RadioImage image = makeDefaultImage();
    const char tenCharacters[] = "123456789A";
    for (int i = 0; i < 10; ++i)
        image[0x0CD0 + i] = static_cast<std::uint8_t>(tenCharacters[i]);
    image[0x0C73] = 0xBF; // every bit but the type
    stunkill::Fields fields = stunkill::load(image);
    EXPECT_EQ(fields.stunCode, "1234567");
    EXPECT_EQ(fields.type, stunkill::StunType::Kill);

    fields.type = stunkill::StunType::Stun;
    fields.stunCode = "ab*#";
    fields.reviveCode = "c1d";
    stunkill::store(fields, image);
    EXPECT_EQ(image[0x0C73], 0xFF);
    const std::uint8_t stun[] = {'A', 'B', '*', '#', 0xFF, 0xFF, 0xFF, '8', '9', 'A'};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(image[0x0CD0 + i], stun[i]) << i;
    EXPECT_EQ(stunkill::load(image).reviveCode, "C1D");
    EXPECT_EQ(image[0x0CE7], 0xFF);
}

TEST(StunKillFields, OnlyDtmfCharactersPass)
{
    struct Case {
        const char* typed;
        const char* code;
    };
    for (const Case c : {Case{"0123456789", "0123456"}, Case{"aEfB", "AB"}, Case{"*#d c", "*#DC"}, Case{"", ""}})
        EXPECT_EQ(stunkill::filteredCode(c.typed), c.code) << c.typed;
    EXPECT_FALSE(stunkill::isDtmfCharacter(u'E'));
    EXPECT_TRUE(stunkill::isDtmfCharacter(u'd'));
}
