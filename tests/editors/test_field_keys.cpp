/*
 * Tests the fieldkeys key filters and whole-string character checks. One table of key presses with
 * modifiers gives, for each of five rules, whether that key is accepted. Separate checks cover
 * allDtmf, allHex and allPrintableAscii.
 */
#include "editors/FieldKeys.h"

#include <gtest/gtest.h>

using fieldkeys::accepts;
using fieldkeys::KeyPress;
using fieldkeys::Rule;

namespace {

// Short names keep each row of the case table on one line.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Holds one key press and its verdict under each rule, in the order of the rules array in the
// test.
struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    // Expected for DtmfEncode, DtmfCode, DtmfCallList, Msk, TwoTone.
    bool expected[5];
};

} // namespace

// Digits pass every rule unless Shift is held. A–D pass DtmfCode, DtmfCallList and Msk, while E
// and F pass only Msk. "*" and "#" pass only the DTMF code and call-list rules, and "." passes
// only TwoTone. Left is refused by DtmfEncode, and Up by DtmfEncode and DtmfCode. Backspace,
// Delete, Tab, Backtab and F1 pass every rule, while Return, Escape, Space and Ctrl+V pass none.
TEST(FieldKeys, EachRuleLetsThroughItsKeys)
{
    const Rule rules[] = {Rule::DtmfEncode, Rule::DtmfCode, Rule::DtmfCallList, Rule::Msk, Rule::TwoTone};
    const Case cases[] = {
        {Qt::Key_5, None, {true, true, true, true, true}},
        {Qt::Key_5, Keypad, {true, true, true, true, true}},
        {Qt::Key_5, Shift, {false, false, false, false, false}},
        {Qt::Key_A, None, {false, true, true, true, false}},
        {Qt::Key_A, Shift, {false, false, false, false, false}},
        {Qt::Key_D, None, {false, true, true, true, false}},
        {Qt::Key_E, None, {false, false, false, true, false}},
        {Qt::Key_F, None, {false, false, false, true, false}},
        {Qt::Key_G, None, {false, false, false, false, false}},
        {Qt::Key_NumberSign, Shift, {false, true, true, false, false}},
        {Qt::Key_Asterisk, Shift, {false, true, true, false, false}},
        {Qt::Key_Asterisk, Keypad, {false, true, true, false, false}},
        {Qt::Key_Period, None, {false, false, false, false, true}},
        {Qt::Key_Period, Keypad, {false, false, false, false, true}},
        {Qt::Key_Minus, None, {false, false, false, false, false}},
        {Qt::Key_Backspace, None, {true, true, true, true, true}},
        {Qt::Key_Delete, None, {true, true, true, true, true}},
        {Qt::Key_Left, None, {false, true, true, true, true}},
        {Qt::Key_Left, Shift, {false, false, false, false, false}},
        {Qt::Key_Up, None, {false, false, true, true, true}},
        {Qt::Key_Return, None, {false, false, false, false, false}},
        {Qt::Key_Escape, None, {false, false, false, false, false}},
        {Qt::Key_Space, None, {false, false, false, false, false}},
        {Qt::Key_V, Qt::ControlModifier, {false, false, false, false, false}},
        {Qt::Key_F1, None, {true, true, true, true, true}},
        {Qt::Key_Tab, None, {true, true, true, true, true}},
        {Qt::Key_Backtab, Shift, {true, true, true, true, true}},
    };
    // Each case is checked under all five rules, and a failure message names the key, the
    // modifiers and the rule index.
    for (const Case& c : cases)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(accepts(rules[r], KeyPress{c.key, c.modifiers}), c.expected[r])
                << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt() << " rule " << r;
}

// allDtmf is case sensitive, so "a" fails. allHex takes only 0–9 and A–F. allPrintableAscii
// accepts space and "~" but refuses 0x7F and any non-ASCII character.
TEST(FieldKeys, CharacterSets)
{
    EXPECT_TRUE(fieldkeys::allDtmf("0123456789ABCD*#"));
    EXPECT_FALSE(fieldkeys::allDtmf("E"));
    EXPECT_FALSE(fieldkeys::allDtmf("a"));
    EXPECT_TRUE(fieldkeys::allHex("09AF"));
    EXPECT_FALSE(fieldkeys::allHex("G"));
    EXPECT_FALSE(fieldkeys::allHex("*"));
    EXPECT_TRUE(fieldkeys::allPrintableAscii("AZ az~ !"));
    EXPECT_FALSE(fieldkeys::allPrintableAscii(QString::fromUtf8("中")));
    EXPECT_FALSE(fieldkeys::allPrintableAscii(QString(QChar(0x7F))));
}
