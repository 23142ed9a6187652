/*
 * Lays out the DTMF, MSK and Optional pages of the printed report by reading bytes and bits of the
 * radio image at fixed layout offsets and turning them into labelled text through PageWriter. Each
 * page function writes its title, then calls helpers that each fill their own band of body lines,
 * so those bands must not overlap. Numeric settings are decoded by masking, table lookup or
 * scaling; texts come from imageText, which stops at 0xFF.
 */
#include "print/SectionPages.h"

#include "codeplug/ImageLayout.h"

namespace rp = layout::report;

// Reads at most maxLength bytes and never past the image end; the first 0xFF ends the text, so a
// field filled with 0xFF prints as empty.
QString imageText(const RadioImage& image, int offset, int maxLength)
{
    QString text;
    for (int i = 0; i < maxLength && offset + i < RadioImage::Size; ++i) {
        const std::uint8_t byte = image[offset + i];
        if (byte == 0xFF)
            break;
        // A QChar built from a byte takes it as the Latin-1 code point of the same value.
        text += QChar(byte);
    }
    return text;
}

namespace {

QString number(int value)
{
    return QString::number(value);
}

// A label at column 9 and its value at column `valueCol` on body line n.
void labelled(PageWriter& page, int n, const QString& label, int valueCol, const QString& value)
{
    page.at(9, n, label);
    page.at(valueCol, n, value);
}

QString onOff(const PageWriter& page, bool on)
{
    return on ? page.pick("On", "开") : page.pick("Off", "关");
}

// The group code byte holds a character ("A" .. "D", "*", "#") or, as the
// DTMF PTT ID dialog stores it, a list index 0 .. 15 for "0" .. "9",
// "A" .. "D", "*", "#" (the new-document value 14 is "*"). An index would
// otherwise print as a control character.
QString groupCodeText(std::uint8_t code)
{
    if (code == 0xFF)
        return QStringLiteral("Off");
    // An index reads the table: 10 gives A, 14 gives *, 15 gives #; codes 16 and up are taken as
    // the character itself.
    if (code < 16)
        return QString(QChar::fromLatin1("0123456789ABCD*#"[code]));
    return QString(QChar(code));
}

void dtmfEncode(PageWriter& page, const RadioImage& image)
{
    page.at(6, 4, page.pick("Encode", "编码"));
    static constexpr int Speeds[] = {6, 8, 10};
    const int speedCode = image[rp::DtmfSpeed];
    // Codes 0..2 map to 6, 8 and 10; any other code prints 15.
    const int speed = speedCode < 3 ? Speeds[speedCode] : 15;
    labelled(page, 5, page.pick("DTMF Speed:", "DTMF 速率:"), 40, number(speed));
    // These bytes count steps of 50 ms, so a stored 4 prints 200.
    labelled(page, 6, page.pick("First Digit Delay Time(ms):", "首位数码持续时间 (毫秒):"), 40,
             number(image[rp::DtmfFirstDigitDelay] * 50));
    labelled(page, 7, page.pick("First Digit Time(ms):", "首位数码时间 (毫秒):"), 40,
             number(image[rp::DtmfFirstDigitTime] * 50));
    labelled(page, 8, page.pick("* and # Digit Time(ms):", "* 和 # 数码时间 (毫秒):"), 40,
             number(image[rp::DtmfStarHashTime] * 50));
    labelled(page, 9, page.pick("Side Tone:", "侧音:"), 40,
             imageBit(image, layout::FunctionBitsA, 6) ? QStringLiteral("√") : QStringLiteral("×"));
}

void dtmfDecode(PageWriter& page, const RadioImage& image)
{
    page.at(6, 11, page.pick("Decode", "解码"));
    labelled(page, 12, page.pick("ID Code:", "身份码:"), 40, imageText(image, layout::DtmfIdCode.offset, rp::DtmfCodeSize));
    labelled(page, 13, page.pick("Group Code:", "组呼码:"), 40, groupCodeText(image[layout::DtmfGroupCode]));
    // Stun activation and stun code response share FunctionBitsA with the side tone, at bits 4 and
    // 5; bit 5 set prints Tx inhibit.
    labelled(page, 14, page.pick("Stun Activation:", "遥毙激活:"), 40, onOff(page, imageBit(image, layout::FunctionBitsA, 4)));
    labelled(page, 15, page.pick("Stun Code:", "遥毙码:"), 40, imageText(image, layout::StunCode.offset, rp::DtmfCodeSize));
    labelled(page, 16, page.pick("Stun Code Response:", "遥毙码回应:"), 40,
             imageBit(image, layout::FunctionBitsA, 5) ? page.pick("Tx inhibit", "禁止发射")
                                                       : page.pick("Transceiver inhibit", "禁止收发"));
}

void dtmfCallList(PageWriter& page, const RadioImage& image)
{
    page.at(6, 18, page.pick("CallList", "呼叫列表"));
    page.at(9, 19, page.pick("Num", "编号"));
    page.at(21, 19, page.pick("FastCallList", "快速呼叫列表"));
    for (int entry = 1; entry <= rp::DtmfCallEntries; ++entry) {
        const int y = page.line(19 + entry) + 50;
        page.text(page.col(10), y, number(entry));
        // Entry n starts DtmfCallEntrySize * (n - 1) bytes into the call list, so entries lie back
        // to back.
        const int offset = layout::DtmfCallList.offset + rp::DtmfCallEntrySize * (entry - 1);
        page.text(page.col(18), y, imageText(image, offset, rp::DtmfCallEntrySize));
    }
    const int underTitles = page.line(20) - 25;
    page.rule(page.col(8), underTitles, page.col(40), underTitles);
    page.rule(page.col(15), page.line(19) - 50, page.col(15), page.line(29));
}

} // namespace

void layoutDtmfPage(PageWriter& page, const RadioImage& image)
{
    page.title(QStringLiteral("DTMF"));
    dtmfEncode(page, image);
    dtmfDecode(page, image);
    dtmfCallList(page, image);
}

void layoutMskPage(PageWriter& page, const RadioImage& image)
{
    page.title(QStringLiteral("MSK"));
    page.at(6, 4, page.pick("ID Code:", "身份码:"));
    page.at(15, 4, imageText(image, rp::MskIdCode, rp::MskCodeSize));
    page.at(6, 6, page.pick("CallList", "呼叫列表"));
    page.at(9, 7, page.pick("Num", "编号"));
    page.at(16, 7, page.pick("CallList", "呼叫列表"));
    for (int entry = 1; entry <= rp::MskCallEntries; ++entry) {
        // Entries here sit 25 twips below their line, half the DTMF page's offset.
        const int y = page.line(7 + entry) + 25;
        page.text(page.col(10), y, number(entry));
        // Entry n is at MskIdCode + MskCodeSize * n, so the ID code itself holds slot 0 and entry
        // 1 follows right after it.
        page.text(page.col(17), y, imageText(image, rp::MskIdCode + rp::MskCodeSize * entry, rp::MskCodeSize));
    }
    const int underTitles = page.line(8) - 25;
    page.rule(page.col(8), underTitles, page.col(25), underTitles);
    page.rule(page.col(14), page.line(7) - 25, page.col(14), page.line(17) + 50);
}

namespace {

QString backLightText(const PageWriter& page, int mode)
{
    // Mode 0 prints Off, 1 Auto, and 2 or 3 On; the colour and scan mode helpers below map 0, 1
    // and 2-3 the same way.
    if (mode == 0)
        return page.pick("Off", "关");
    return mode == 1 ? page.pick("Auto", "自动") : page.pick("On", "开");
}

QString backLightColourText(const PageWriter& page, int colour)
{
    if (colour == 0)
        return page.pick("Purple", "紫色");
    return colour == 1 ? page.pick("Orange", "橙色") : page.pick("Blue", "蓝色");
}

QString scanModeText(const PageWriter& page, int mode)
{
    if (mode == 0)
        return page.pick("To", "时间");
    return mode == 1 ? page.pick("Co", "载波") : page.pick("Se", "搜索");
}

QString stepText(int code)
{
    static const char* const Steps[] = {"5k", "6.25k", "10k", "12.5k"};
    // Codes 0..3 index the table; 4 to 7, the rest of the caller's three-bit mask, print 25k.
    return QString::fromLatin1(code < 4 ? Steps[code] : "25k");
}

QString voiceText(const PageWriter& page, const RadioImage& image)
{
    // Bit 2 of ScanAndTones turns voice on; only then does bit 1 of FunctionBitsA choose Chinese
    // or English.
    if (!imageBit(image, rp::ScanAndTones, 2))
        return page.pick("Off", "无");
    return imageBit(image, layout::FunctionBitsA, 1) ? page.pick("Chinese", "中文") : page.pick("English", "英文");
}

void optionalFunctions(PageWriter& page, const RadioImage& image)
{
    // BackLight packs three settings: bits 4-5 mode, bits 6-7 colour, bit 2 key lock. For 0x94
    // that gives mode 1 (Auto), colour 2 (Blue) and Manual.
    const std::uint8_t light = image[rp::BackLight];
    const std::uint8_t scan = image[rp::ScanAndTones];
    // Timer and VOX use the low nibble; the timer prints 30 per step, so 4 gives 120, and 0 prints
    // Off for both.
    const int timeout = image[rp::TimeoutTimer] & 0x0F;
    const int vox = image[rp::VoxGain] & 0x0F;
    const int display = image[rp::DisplayMode] & 0x07;
    const auto bitA = [&image](int bit) { return imageBit(image, layout::FunctionBitsA, bit); };

    page.at(6, 4, page.pick("Function", "功能"));
    labelled(page, 5, page.pick("Back Light:", "背光灯:"), 30, backLightText(page, (light >> 4) & 0x03));
    labelled(page, 6, page.pick("Back Light Color:", "背光灯颜色:"), 30, backLightColourText(page, (light >> 6) & 0x03));
    // Display codes 0..3 print as 1..4, any other as 5.
    labelled(page, 7, page.pick("Display mode:", "显示模式:"), 30, number(display < 4 ? display + 1 : 5));
    labelled(page, 8, page.pick("Key lock:", "键盘锁定:"), 30,
             (light & 0x04) ? page.pick("Manual", "手动") : page.pick("Auto", "自动"));
    labelled(page, 9, page.pick("Priority channel:", "优先信道:"), 30, number(image[layout::PriorityChannel]));
    // ScanAndTones also holds the scan mode in bits 5-6, the beep tone in bit 3 and the scrambler
    // in bit 4; the masked ints convert to bool for onOff.
    labelled(page, 10, page.pick("Scan mode:", "扫描模式:"), 30, scanModeText(page, (scan >> 5) & 0x03));
    labelled(page, 11, page.pick("Squelch level:", "静噪电平:"), 30, number(image[rp::SquelchLevel] & 0x0F));
    labelled(page, 12, page.pick("Step:", "步进:"), 30, stepText(image[rp::Step] & 0x07));
    labelled(page, 13, page.pick("Time-out Timer:", "超时定时器:"), 30,
             timeout == 0 ? page.pick("Off", "无") : number(timeout * 30));
    labelled(page, 14, page.pick("Vox Gain Level:", "声控增益电平:"), 30, vox == 0 ? page.pick("Off", "关") : number(vox));
    labelled(page, 15, page.pick("Voice annunciation:", "语音报号:"), 30, voiceText(page, image));
    labelled(page, 16, page.pick("Frequency Mode:", "频率模式:"), 30, onOff(page, bitA(3)));
    labelled(page, 17, page.pick("MSK Type:", "MSK 类型:"), 30,
             QString::fromLatin1(imageBit(image, rp::MskType, 0) ? "MSK-II" : "MSK-I"));
    labelled(page, 18, page.pick("Battery saver:", "电池省电:"), 30, onOff(page, bitA(0)));
    labelled(page, 19, page.pick("Beep tone:", "哔音:"), 30, onOff(page, scan & 0x08));
    labelled(page, 20, page.pick("Scrambler:", "扰频器:"), 30, onOff(page, scan & 0x10));
    // Bit 7 set locks the keypad off.
    labelled(page, 21, page.pick("Keypad Lock:", "数字功能键锁定:"), 30, onOff(page, !bitA(7)));
}

void optionalPttId(PageWriter& page, const RadioImage& image)
{
    page.at(6, 23, QStringLiteral("PTT ID"));
    // Bit 7 of ScanAndTones shows the PTT ID; bit 2 of FunctionBitsA picks DTMF over MSK.
    labelled(page, 24, page.pick("Display PTT ID:", "显示 PTT ID:"), 30, onOff(page, imageBit(image, rp::ScanAndTones, 7)));
    labelled(page, 25, page.pick("PTT ID type:", "PTT ID 类型:"), 30,
             QString::fromLatin1(imageBit(image, layout::FunctionBitsA, 2) ? "DTMF" : "MSK"));
    labelled(page, 26, page.pick("Beginning of Transmit:", "发射开始:"), 30,
             imageText(image, rp::BeginOfTransmit, rp::TransmitCodeSize));
    labelled(page, 27, page.pick("End of transmit:", "发射结束:"), 30, imageText(image, rp::EndOfTransmit, rp::TransmitCodeSize));
}

} // namespace

void layoutOptionalPage(PageWriter& page, const RadioImage& image)
{
    page.title(page.pick("Optional", "可选功能"));
    optionalFunctions(page, image);
    optionalPttId(page, image);
}
