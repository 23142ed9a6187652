/*
 * Checks the service forms as plain functions over a RadioImage, with no widgets. Each form module
 * has a show function that turns image bytes into display values, substituting defaults for erased
 * or out-of-range bytes. Its store function writes the values back, repairing invalid ones. The
 * software-info rules add section switching, which resets the limits to the section's defaults,
 * and leaveEdit, which copies an accepted edit into its twin limit or resets the form.
 */
#include "TestSupport.h"
#include "service/ParamAdjustForm.h"
#include "service/ServiceNumbers.h"
#include "service/SoftwareInfoRules.h"
#include "service/SqlTuningForm.h"

#include <gtest/gtest.h>

namespace {

RadioImage erased()
{
    // A default-constructed image; the forms tests treat its bytes as erased, that is, 0xFF.
    return RadioImage();
}

} // namespace

TEST(ServiceNumbers, ReadsLikeTheCLibraryAndTheEditorClamps)
{
    struct Case {
        const char* text;
        int number;
        const char* cell;
    };
    // leadingInt reads the way the C library does: it skips leading spaces, takes a sign, stops at
    // the first non-digit and saturates at INT_MAX. editorCellText then clamps the result to
    // 5..100, so " -3x" reads -3 and shows "5".
    for (const Case c : {Case{"7", 7, "7"}, Case{"abc", 0, "5"}, Case{"250", 250, "100"}, Case{" -3x", -3, "5"},
                         Case{"+42", 42, "42"}, Case{"", 0, "5"}, Case{"99999999999", INT_MAX, "100"}, Case{"3", 3, "5"},
                         Case{"999", 999, "100"}}) {
        EXPECT_EQ(servicenumbers::leadingInt(c.text), c.number) << c.text;
        EXPECT_EQ(servicenumbers::editorCellText(c.text), c.cell) << c.text;
    }
}

TEST(ParamAdjustForm, ErasedBlockShowsDefaultsAndRepairs)
{
    const paramadjust::Form form = paramadjust::show(erased());
    EXPECT_EQ(form.detect, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(form.combos[paramadjust::MaxAmpOffset], "43");
    EXPECT_EQ(form.wnDifference, "-10");
    EXPECT_EQ(form.grid[0][0], "62");
    EXPECT_EQ(form.grid[3][3], "32");
    EXPECT_EQ(form.grid[1][2], "44");
    // 0xFF is inside 0..255 for "Sql detect set low", outside for the others.
    EXPECT_EQ(form.combos[paramadjust::SqlDetectLow], "255");
    EXPECT_EQ(form.combos[paramadjust::SqlDetectHigh], "14");
    EXPECT_EQ(form.combos[paramadjust::ToneAmpDigit], "10");
}

TEST(ParamAdjustForm, StoresTheEncodings)
{
    struct Case {
        const char* wn;
        std::uint8_t byte;
    };
    // Negative values set 0x80 above the magnitude, so "-3" gives 0x83 and "-10" gives 0x8A. Empty
    // text stores 0x04, unlike "0", which stores 0x00.
    for (const Case c : {Case{"-3", 0x83}, Case{"3", 0x03}, Case{"0", 0x00}, Case{"", 0x04}, Case{"-10", 0x8A}}) {
        RadioImage image = erased();
        paramadjust::Form form = paramadjust::show(image);
        form.wnDifference = c.wn;
        paramadjust::store(form, image);
        EXPECT_EQ(image[0x0FCE], c.byte) << c.wn;
    }

    RadioImage image = erased();
    image[0x0FB4] = 0xA5;
    image[0x0FCF] = 0x77;
    paramadjust::Form form = paramadjust::show(image);
    form.combos[paramadjust::MaxAmpOffset] = "150";
    form.combos[paramadjust::MicAmpGain] = "16"; // out of range: the default
    form.detect = {false, true, false, false};
    form.grid[2][1] = "abc";                    // reads 0: inside 0..128
    form.grid[0][3] = "129";                    // outside: the table default
    paramadjust::store(form, image);
    EXPECT_EQ(image[0x0FCA], 0x96);
    EXPECT_EQ(image[0x0FCB], 0x00);
    EXPECT_EQ(image[0x0FC9], 6);
    // The upper four bits of 0xA5 survive, while the lower four become 0x2, with only bit 1 set,
    // matching detect[1].
    EXPECT_EQ(image[0x0FB4], 0xA2);
    // 0x0FCF is outside what store writes, so its 0x77 survives.
    EXPECT_EQ(image[0x0FCF], 0x77);
    // Grid value [r][c] lives at 0x0FB7 + 4 * r + c, so [2][1] is 0x0FB7 + 9.
    EXPECT_EQ(image[0x0FB7 + 4 * 2 + 1], 0);
    EXPECT_EQ(image[0x0FB7 + 3], 66);
}

TEST(ParamAdjustForm, ShowAndStoreRoundTripEveryByteOfTheBlock)
{
    RadioImage image = erased();
    // One show/store pass repairs the erased block. A second pass over the repaired copy must
    // change nothing.
    paramadjust::store(paramadjust::show(image), image);
    const RadioImage once = image;
    paramadjust::store(paramadjust::show(once), image);
    EXPECT_EQ(image, once);
    for (int a = 0x0FB6; a <= 0x0FCE; ++a) // 0x0FB5 may be 255
        EXPECT_NE(once[a], 0xFF) << "address " << a;
    EXPECT_EQ(paramadjust::show(once).combos, paramadjust::show(erased()).combos);
}

TEST(SqlTuningForm, ErasedAndInvalidLevelsShowTheBandDefault)
{
    RadioImage image = erased();
    image[0x0FAC] = 4; // 450-459
    image[0x0FA0] = 100;
    // Cell 0 keeps its valid 100 from 0x0FA0, while every erased level shows its band's default.
    const QStringList cells = sqltuning::show(image);
    ASSERT_EQ(cells.size(), 18);
    EXPECT_EQ(cells.mid(0, 6), (QStringList{"100", "37", "38", "39", "37", "27"}));
    EXPECT_EQ(cells[10], "23");

    RadioImage stored = erased();
    sqltuning::store(sqltuning::show(erased()), stored);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(stored[sqltuning::bands()[i].address], sqltuning::bands()[i].defaultLevel);
    EXPECT_EQ(stored[0x0FA5], 0x1A);
    EXPECT_EQ(stored[0x0FA6], 0x1A);
    // 0x0FB4 lies outside the tuning range and stays erased.
    EXPECT_EQ(stored[0x0FB4], 0xFF);
}

TEST(SqlTuningForm, StepsWrapAndStoreRepairs)
{
    struct Case {
        const char* cell;
        const char* plus;
        const char* minus;
    };
    // Plus wraps 100 to 5 and minus wraps 5 to 100. Text that does not read as a number steps as
    // if it were at the wrap point.
    for (const Case c : {Case{"100", "5", "99"}, Case{"5", "6", "100"}, Case{"", "5", "100"}, Case{"abc", "5", "100"},
                         Case{"50", "51", "49"}}) {
        const QStringList cells(18, QString::fromLatin1(c.cell));
        EXPECT_EQ(sqltuning::plusOne(cells), QStringList(18, c.plus)) << c.cell;
        EXPECT_EQ(sqltuning::minusOne(cells), QStringList(18, c.minus)) << c.cell;
    }
    RadioImage image = erased();
    QStringList cells = sqltuning::show(image);
    cells[0] = "7";
    cells[1] = "101";
    sqltuning::store(cells, image);
    EXPECT_EQ(image[0x0FA0], 7);
    // "101" is out of range, so 0x0FA1 receives its band default of 37.
    EXPECT_EQ(image[0x0FA1], 37);
}

namespace {

RadioImage newDocumentBands()
{
    RadioImage image;
    const std::uint8_t bytes[] = {0x13, 0x17, 0x64, 0x13, 0x17, 0x64};
    for (int i = 0; i < 6; ++i)
        image[0x0FF0 + i] = bytes[i];
    // Band code 1 at 0x0FD1, alongside the six limit bytes at 0x0FF0 that the dialog tests also
    // use.
    image[0x0FD1] = 1;
    image[0x0FD0] = 0;
    return image;
}

using softwareinfo::Form;
using Limits = std::array<int, 4>;

} // namespace

TEST(SoftwareInfoRules, ShowsTheSectionAndItsLimits)
{
    struct Case {
        std::uint8_t bandCode;
        softwareinfo::Section section;
        Limits limits;
    };
    // Band code 2 with V limits in the image: outside U's range, so U's defaults.
    for (const Case c : {Case{1, softwareinfo::VSection, {136, 174, 136, 174}}, Case{0, softwareinfo::VSection, {136, 174, 136, 174}},
                         Case{3, softwareinfo::VSection, {136, 174, 136, 174}}, Case{2, softwareinfo::USection, {400, 480, 400, 480}}}) {
        RadioImage image = newDocumentBands();
        image[0x0FD1] = c.bandCode;
        const Form form = softwareinfo::show(image);
        EXPECT_EQ(form.section, c.section) << int(c.bandCode);
        EXPECT_EQ(form.limits, c.limits) << int(c.bandCode);
    }
    const Form v = softwareinfo::show(newDocumentBands());
    EXPECT_TRUE(v.pairEnabled(0));
    EXPECT_FALSE(v.pairEnabled(1));
}

TEST(SoftwareInfoRules, EditsCopyIntoTheTwinOrReset)
{
    struct Case {
        softwareinfo::Section section;
        softwareinfo::Limit edited;
        int value;
        Limits after;
    };
    using namespace softwareinfo;
    // Accepted edits in the V section (136..174) and the U section (400..520) are copied into the
    // twin limit. Any edit outside its range resets all four limits to the section's defaults; for
    // example, 521 in U gives 400, 480, 400, 480.
    for (const Case c : {Case{VSection, LowFreq1, 150, {150, 174, 150, 174}}, Case{VSection, HighFreq1, 180, {136, 174, 136, 174}},
                         Case{VSection, LowFreq1, 175, {136, 174, 136, 174}}, Case{VSection, LowFreq1, 135, {136, 174, 136, 174}},
                         Case{USection, HighFreq2, 520, {400, 520, 400, 520}}, Case{USection, HighFreq2, 521, {400, 480, 400, 480}},
                         Case{USection, LowFreq2, 399, {400, 480, 400, 480}}, Case{USection, LowFreq2, 420, {420, 480, 420, 480}}}) {
        Form form = changeSection(show(newDocumentBands()), c.section);
        form.limits[c.edited] = c.value;
        EXPECT_EQ(leaveEdit(form, c.edited).limits, c.after) << c.edited << " = " << c.value;
    }
}

TEST(SoftwareInfoRules, SwitchingToUSectionStoresItsCodeAndLimits)
{
    RadioImage image = newDocumentBands();
    Form form = softwareinfo::show(image);
    // Changing to the section already shown returns the form unchanged.
    EXPECT_EQ(softwareinfo::changeSection(form, softwareinfo::VSection), form);
    form = softwareinfo::changeSection(form, softwareinfo::USection);
    EXPECT_EQ(form.limits, (Limits{400, 480, 400, 480}));
    softwareinfo::store(form, image);
    EXPECT_EQ(image[0x0FD1], 2);
    const std::uint8_t packed[] = {0x40, 0x48, 0x00, 0x40, 0x48, 0x00};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[0x0FF0 + i], packed[i]) << i;
    const std::uint8_t words[] = {0x90, 0x01, 0xE0, 0x01, 0x90, 0x01, 0xE0, 0x01};
    // The words are stored low byte first: 0x90, 0x01 is 400 and 0xE0, 0x01 is 480.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image[0x0FD4 + i], words[i]) << i;
    // Showing the stored image gives back the same form, so store and show agree for the U
    // section.
    EXPECT_EQ(softwareinfo::show(image), form);
    EXPECT_EQ(softwareinfo::bandLimitsOf(form), (BandLimits{40000000, 48000000, 40000000, 48000000}));
}
