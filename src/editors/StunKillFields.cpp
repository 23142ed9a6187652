#include "editors/StunKillFields.h"


namespace stunkill {

namespace {

QString loadCode(const RadioImage& image, int address)
{
    QString code;
    for (int i = 0; i < CodeLength; ++i) {
        const QChar c = QChar::fromLatin1(static_cast<char>(image[address + i]));
        if (!isDtmfCharacter(c))
            break;
        code += c;
    }
    return code;
}

void storeCode(const QString& code, int address, RadioImage& image)
{
    image.fill(address, CodeLength, 0xFF);
    const QString filtered = filteredCode(code);
    for (int i = 0; i < filtered.size(); ++i)
        image[address + i] = static_cast<std::uint8_t>(filtered[i].toLatin1());
}

} // namespace

bool isDtmfCharacter(QChar c)
{
    return QStringLiteral("0123456789ABCD*#").contains(c.toUpper());
}

QString filteredCode(const QString& typed)
{
    QString code;
    for (QChar c : typed) {
        if (code.size() == CodeLength)
            break;
        if (isDtmfCharacter(c))
            code += c.toUpper();
    }
    return code;
}

Fields load(const RadioImage& image)
{
    Fields fields;
    fields.type = (image[TypeAddress] & TypeBit) ? StunType::Stun : StunType::Kill;
    fields.stunCode = loadCode(image, StunCodeAddress);
    fields.reviveCode = loadCode(image, ReviveCodeAddress);
    return fields;
}

void store(const Fields& fields, RadioImage& image)
{
    if (fields.type == StunType::Stun)
        image[TypeAddress] |= TypeBit;
    else
        image[TypeAddress] &= static_cast<std::uint8_t>(~TypeBit);
    storeCode(fields.stunCode, StunCodeAddress, image);
    storeCode(fields.reviveCode, ReviveCodeAddress, image);
}

QString typeText(StunType type, bool chinese)
{
    if (type == StunType::Stun)
        return QString::fromUtf8(chinese ? "遥晕" : "Stun");
    return QString::fromUtf8(chinese ? "遥毙" : "Kill");
}

} // namespace stunkill
