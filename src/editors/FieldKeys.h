#pragma once

#include <QChar>
#include <QString>
#include <Qt>

// The keys the feature editors let through to their fields, as plain rules
// over a key press (no widgets). F1 (help) and Tab / Shift+Tab (moving
// between fields) always pass; every other key not named by a rule is
// swallowed.
namespace fieldkeys {

struct KeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

enum class Rule {
    // DTMF Encode page: digits and keypad digits, Backspace, Delete.
    DtmfEncode,
    // DTMF Stun Code: digits, "A".."D", "*", "#", keypad digits, Backspace,
    // Delete, Left and Right. Shift only for "#" and "*" (Shift+3, Shift+8).
    DtmfCode,
    // DTMF call list: as DtmfCode, plus Up and Down.
    DtmfCallList,
    // MSK dialog: hexadecimal digits, keypad digits, Backspace, Delete and
    // the four arrows; nothing with Shift.
    Msk,
    // 2-Tone pages: digits and keypad digits, the decimal point of the
    // keypad and of the main keyboard, Backspace, Delete and the four arrows;
    // nothing with Shift.
    TwoTone,
};

bool accepts(Rule rule, const KeyPress& press);

// The sixteen DTMF characters "0".."9", "A".."D", "*", "#".
bool isDtmfCharacter(QChar c);
// "0".."9", "A".."F" (upper case only).
bool isHexCharacter(QChar c);
// True when every character of text passes.
bool allDtmf(const QString& text);
bool allHex(const QString& text);
// Printable ASCII, one byte per character in the image.
bool allPrintableAscii(const QString& text);

} // namespace fieldkeys
