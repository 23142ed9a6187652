/*
 * Converts the Decode page values to and from the image: the ID and stun codes as text of up to 10
 * characters, the group code as one raw byte, and the stun activation and stun type as two bits of
 * the shared FunctionBitsA byte. It also supplies the item lists of the page's two combo boxes and
 * maps between list items, stored bytes and field text.
 */
#include "editors/DtmfDecode.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/ImageText.h"

namespace dtmfdecode {

namespace {

constexpr std::uint8_t StunActivationBit = 0x10;
constexpr std::uint8_t StunTypeBit = 0x20;
constexpr std::uint8_t GroupOff = 0xFF;
constexpr char GroupCharacters[] = "ABCD*#";

// Only the given bit changes; FunctionBitsA also holds other settings, such as the encode page's
// side tone bit 0x40.
void setBit(std::uint8_t& byte, std::uint8_t bit, bool on)
{
    byte = static_cast<std::uint8_t>(on ? byte | bit : byte & ~bit);
}

QString offText(bool chinese)
{
    return chinese ? QString::fromUtf8("关") : QStringLiteral("Off");
}

} // namespace

Values load(const RadioImage& image)
{
    Values v;
    v.idCode = imagetext::read(image, layout::DtmfIdCode.offset, CodeLength);
    v.stunCode = imagetext::read(image, layout::StunCode.offset, CodeLength);
    // Kept raw, so a byte that stands for no list item survives a load and store unchanged.
    v.groupCode = image[layout::DtmfGroupCode];
    v.stunActivation = (image[layout::FunctionBitsA] & StunActivationBit) != 0;
    v.txInhibit = (image[layout::FunctionBitsA] & StunTypeBit) != 0;
    return v;
}

void store(RadioImage& image, const Values& values)
{
    imagetext::write(image, layout::DtmfIdCode.offset, CodeLength, values.idCode);
    imagetext::write(image, layout::StunCode.offset, CodeLength, values.stunCode);
    image[layout::DtmfGroupCode] = values.groupCode;
    setBit(image[layout::FunctionBitsA], StunActivationBit, values.stunActivation);
    setBit(image[layout::FunctionBitsA], StunTypeBit, values.txInhibit);
}

QStringList groupCodeItems(bool chinese)
{
    QStringList items{offText(chinese)};
    for (const char* c = GroupCharacters; *c; ++c)
        items << QString(QLatin1Char(*c));
    return items;
}

// Item 0 ("Off") and any index outside 1..6 give 0xFF, where 6 is the string's length without its
// terminator. Item 1 gives the character code of 'A', item 6 that of '#'.
std::uint8_t groupCodeByte(int item)
{
    if (item <= 0 || item > static_cast<int>(sizeof GroupCharacters) - 1)
        return GroupOff;
    return static_cast<std::uint8_t>(GroupCharacters[item - 1]);
}

QString groupCodeText(std::uint8_t byte, bool chinese)
{
    if (byte == GroupOff)
        return offText(chinese);
    for (const char* c = GroupCharacters; *c; ++c)
        if (byte == static_cast<std::uint8_t>(*c))
            return QString(QLatin1Char(*c));
    // A byte no item stands for is shown in hex: 14 gives "0x0E".
    return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

QStringList stunTypeItems(bool chinese)
{
    return {stunTypeText(true, chinese), stunTypeText(false, chinese)};
}

QString stunTypeText(bool txInhibit, bool chinese)
{
    if (txInhibit)
        return chinese ? QString::fromUtf8("禁止发射") : QStringLiteral("Tx inhibit");
    return chinese ? QString::fromUtf8("禁止收发") : QStringLiteral("Transceiver inhibit");
}

// Visits indexes 1, 2, ... count - 1 and then 0: with the group list, "Off" is found only on the
// last pass and gives 0. Empty text matches the first visited item, index 1. An empty list never
// runs the loop and gives -1.
int findListItem(const QStringList& items, const QString& text)
{
    const int count = static_cast<int>(items.size());
    for (int k = 1; k <= count; ++k) {
        const int i = k % count;
        if (items[i].startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace dtmfdecode
