/*
 * Converts the text of a tone cell to the two stored bytes and back, and builds the 261 choices
 * those cells offer. CTCSS tones are stored as four BCD digits of tenths, byte 1 holding the high
 * pair and byte 0 the low pair. DCS codes put the hundreds digit plus a polarity base (0x80
 * normal, 0xC0 inverted) into byte 1 and the last two digits as BCD into byte 0. Text that does
 * not fit either form stores FF FF, which decodes to None.
 */
#include "codeplug/ToneCodec.h"

#include "codeplug/DecimalNumber.h"

namespace {

constexpr const char* CtcssTones[tone::CtcssCount] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

constexpr const char* DcsCodes[tone::DcsCount] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

constexpr std::uint8_t DcsNormal = 0x80;
constexpr std::uint8_t DcsInverted = 0xC0;
// Byte 1 of a normal code must stay below 0xC0, so the hundreds part may be 0..63.
constexpr int LargestDcsHundreds = DcsInverted - DcsNormal - 1; // 0x3F
constexpr int LargestCtcssTenths = 9999;

QString noneText(bool chinese)
{
    return chinese ? QStringLiteral("无") : QStringLiteral("None");
}

// Takes 0..99 only: 70 gives 0x70, 6 gives 0x06.
std::uint8_t toBcd(int twoDigits)
{
    return static_cast<std::uint8_t>((twoDigits / 10) * 16 + twoDigits % 10);
}

int fromBcd(std::uint8_t byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

void setNone(std::span<std::uint8_t, 2> out)
{
    out[0] = 0xFF;
    out[1] = 0xFF;
}

// Reads the digits after the first character up to the first non-digit: "D023N" gives 23, so byte
// 1 is 0 + 0x80 = 0x80 and byte 0 is 0x23. "D754I" gives 7 + 0xC0 = 0xC7 and 0x54. A code of 6400
// or more has hundreds above 63 and stores FF FF.
void encodeDcs(const QString& text, std::span<std::uint8_t, 2> out)
{
    int code = 0;
    for (int i = 1; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        code = code * 10 + (text[i].unicode() - u'0');
        if (code / 100 > LargestDcsHundreds) {
            setNone(out);
            return;
        }
    }
    // Polarity is normal only when an 'N' appears anywhere in the text; a code with no suffix is
    // stored inverted.
    const std::uint8_t polarity = text.contains(u'N') ? DcsNormal : DcsInverted;
    out[1] = static_cast<std::uint8_t>(code / 100 + polarity);
    out[0] = toBcd(code % 100);
}

void encodeCtcss(const QString& text, std::span<std::uint8_t, 2> out)
{
    const std::int64_t tenths = DecimalNumber::parseLeading(text).scaledCeiling(1);
    // Four BCD digits hold at most 9999 tenths; "67.0" is 670 tenths, giving byte 1 = 0x06 and
    // byte 0 = 0x70.
    if (tenths <= 0 || tenths > LargestCtcssTenths) {
        setNone(out);
        return;
    }
    const int v = static_cast<int>(tenths);
    out[1] = toBcd(v / 100);
    out[0] = toBcd(v % 100);
}

} // namespace

// The order is None, the 50 CTCSS tones, the 105 DCS codes with N, then the same codes with I, for
// 261 entries.
QStringList toneTable(bool chinese)
{
    QStringList table;
    table.reserve(tone::TableSize);
    table << noneText(chinese);
    for (const char* ctcss : CtcssTones)
        table << QString::fromLatin1(ctcss);
    for (const char* code : DcsCodes)
        table << QStringLiteral("D%1N").arg(QLatin1String(code));
    for (const char* code : DcsCodes)
        table << QStringLiteral("D%1I").arg(QLatin1String(code));
    return table;
}

void encodeTone(const QString& text, std::span<std::uint8_t, 2> out)
{
    // Any 'D' in the text picks DCS; every other text, "None" included, goes through the CTCSS
    // number parse.
    if (text.contains(u'D'))
        encodeDcs(text, out);
    else
        encodeCtcss(text, out);
}

std::array<std::uint8_t, 2> encodeTone(const QString& text)
{
    std::array<std::uint8_t, 2> bytes{};
    encodeTone(text, std::span<std::uint8_t, 2>(bytes));
    return bytes;
}

QString decodeTone(std::span<const std::uint8_t, 2> bytes, bool chinese)
{
    const std::uint8_t low = bytes[0];
    const std::uint8_t high = bytes[1];
    // A zeroed byte 1 counts as None just like 0xFF.
    if (high == 0xFF || high == 0x00)
        return noneText(chinese);
    if (high < DcsNormal) {
        // Bytes 70 06 give 6 * 100 + 70 = 670 tenths, shown as "67.0".
        const int tenths = fromBcd(high) * 100 + fromBcd(low);
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    const bool inverted = high >= DcsInverted;
    const int hundreds = high - (inverted ? DcsInverted : DcsNormal);
    const int code = hundreds * 100 + fromBcd(low);
    // Hundreds of 0 add a leading "0": bytes 23 80 give "D0" + "23" + "N" = "D023N".
    return QStringLiteral("%1%2%3")
        .arg(hundreds == 0 ? QStringLiteral("D0") : QStringLiteral("D"))
        .arg(code)
        .arg(inverted ? QLatin1Char('I') : QLatin1Char('N'));
}
