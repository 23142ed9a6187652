#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The DTMF Decode page: own ID code, group code and the remote stun
// settings.
namespace dtmfdecode {

inline constexpr int CodeLength = 10;

struct Values {
    QString idCode;
    QString stunCode;
    // The stored byte as it is: 0xFF is "Off", "A".."D", "*" and "#" are
    // their character codes. A byte that is none of these (the new document
    // holds 14) is kept until the user picks a list item.
    std::uint8_t groupCode = 0xFF;
    bool stunActivation = false;
    bool txInhibit = false; // Stun Type: true "Tx inhibit", false "Transceiver inhibit"

    friend bool operator==(const Values&, const Values&) = default;
};

Values load(const RadioImage& image);
void store(RadioImage& image, const Values& values);

// The Group Code list: "Off" then A, B, C, D, *, #.
QStringList groupCodeItems(bool chinese);
std::uint8_t groupCodeByte(int item);
// What the field shows for a stored byte: a list item's text, or for a byte
// no item stands for its value as "0x0E".
QString groupCodeText(std::uint8_t byte, bool chinese);

// The Stun Type list: "Tx inhibit", "Transceiver inhibit".
QStringList stunTypeItems(bool chinese);
QString stunTypeText(bool txInhibit, bool chinese);

// The item a list selects when it opens over its field: the first whose
// text begins with the field's text (ignoring case), searched from the
// second item and wrapping around to the first; -1 when none does.
int findListItem(const QStringList& items, const QString& text);

} // namespace dtmfdecode
