/*
 * Checks the stun/kill field table on its own: what a new image loads as, that storing unchanged
 * values rewrites nothing, that codes are upper-cased, cut to seven characters and padded with
 * 0xFF, and that bits and bytes the table does not own survive a store. It also checks the
 * character filter and the report lines built from the same table.
 */
#include "TestSupport.h"
#include "codeplug/NewImage.h"
#include "editors/FeatureReport.h"
#include "editors/StunKillFields.h"

#include <gtest/gtest.h>

namespace {

// Shorthand that loads every stun/kill field from the image in table order.
fieldtable::Values load(const RadioImage& image)
{
    return fieldtable::load(stunkill::table(), image);
}

// Position of the named field in the Values vector that load returns.
int index(const char* key)
{
    return stunkill::table().indexOf(QString::fromLatin1(key));
}

} // namespace

// On a new image the type is Stun and both codes are empty; storing those values must leave every
// byte as it was.
TEST(StunKillFields, NewDocumentShowsStunAndEmptyCodesAndStoresNothingNew)
{
    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    const fieldtable::Values values = load(image);
    EXPECT_EQ(values[index("stunType")].item, stunkill::Stun);
    EXPECT_TRUE(values[index("stunCode")].text.isEmpty());
    EXPECT_TRUE(values[index("reviveCode")].text.isEmpty());
    fieldtable::store(stunkill::table(), values, image);
    EXPECT_EQ(image, before);
}

TEST(StunKillFields, StoresUpperCaseAndKeepsTheBytesItDoesNotOwn)
{
    RadioImage image = makeDefaultImage();
    // Ten characters are poked, but the stun code reads only the first seven.
    const char tenCharacters[] = "123456789A";
    for (int i = 0; i < 10; ++i)
        image[0x0CD0 + i] = static_cast<std::uint8_t>(tenCharacters[i]);
    image[0x0C73] = 0xBF; // every bit but the type
    fieldtable::Values values = load(image);
    EXPECT_EQ(values[index("stunCode")].text, "1234567");
    // With bit 6 clear (0xBF) the type shows Kill; storing Stun sets that bit again, giving 0xFF.
    EXPECT_EQ(values[index("stunType")].item, stunkill::Kill);

    values[index("stunType")].item = stunkill::Stun;
    values[index("stunCode")].text = "ab*#";
    values[index("reviveCode")].text = "c1d";
    fieldtable::store(stunkill::table(), values, image);
    EXPECT_EQ(image[0x0C73], 0xFF);
    // "ab*#" is stored upper-cased and padded with 0xFF up to seven bytes, while bytes 7..9 ('8',
    // '9', 'A') lie outside the field and keep their poked values.
    const std::uint8_t stun[] = {'A', 'B', '*', '#', 0xFF, 0xFF, 0xFF, '8', '9', 'A'};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(image[0x0CD0 + i], stun[i]) << i;
    EXPECT_EQ(load(image)[index("reviveCode")].text, "C1D");
    EXPECT_EQ(image[0x0CE7], 0xFF);
}

TEST(StunKillFields, OnlyDtmfCharactersPassAndTheDumpNamesTheFields)
{
    const fieldtable::Field& code = stunkill::table().field("stunCode");
    for (QChar c : QStringLiteral("0123456789abcdABCD*#"))
        EXPECT_TRUE(fieldtable::acceptsChar(code, c)) << c.toLatin1();
    for (QChar c : QStringLiteral("EeFf.x "))
        EXPECT_FALSE(fieldtable::acceptsChar(code, c)) << c.toLatin1();
    // cleanText cuts ten digits to the field's seven.
    EXPECT_EQ(fieldtable::cleanText(code, "0123456789"), "0123456");

    const QStringList lines = featurereport::lines(stunkill::table(), makeDefaultImage(), false);
    // Each line is "group / label: value", and an empty code leaves nothing after the colon.
    EXPECT_EQ(lines, (QStringList{"Stun/Kill / Stun Type: Stun", "Stun/Kill / Stun/Kill Code: ", "Stun/Kill / Remove Stun/Kill code: "}));
}
