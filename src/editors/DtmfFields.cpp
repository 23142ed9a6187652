/*
 * Builds the three field tables of the DTMF tab dialog (Encode, Decode, CallList), each once on
 * first use through a function-local static and returned by reference. A table carries a key, a
 * bilingual title, the page's template id and its fields, and each field names its control id,
 * image address and bit range. The encode fields sit at consecutive bytes from
 * layout::DtmfEncodeSettings. Side tone and the decode stun flags share the FunctionBitsA byte at
 * different bits.
 */
#include "editors/DtmfFields.h"

#include "codeplug/ImageLayout.h"
#include "editors/DtmfCallList.h"
#include "editors/DtmfDecode.h"

namespace dtmffields {
namespace {

using namespace fieldtable;

constexpr const char* DtmfCharacters = "0123456789ABCD*#";

// The tab dialog's title with the page's: the Edit menu's DTMF dialog is
// called "DTMF" too and names some of the same fields.

// A digit time as the page shows it: the low five bits times 50 ms.
Field timeField(const char* key, Text label, int controlId, int address)
{
    // Bits 0..4 of the byte hold milliseconds / 50, so the items run from 0 to 31 × 50 = 1550 in
    // steps of 50; a stored 3 shows as 150.
    return listField(key, std::move(label), controlId, address, 0, 5, numberItems(0, 31 * 50, 50, 0));
}

Table buildEncode()
{
    // The speed byte is the base. Its bits 0..1 code 6, 8, 10 and 15 digits/s as 0..3, and the
    // three time bytes follow at +1, +2 and +3.
    const int speed = layout::DtmfEncodeSettings.offset;
    Table t;
    t.key = QStringLiteral("dtmfEncode");
    t.title = text("DTMF Encode", "DTMF 编码");
    t.templateId = 143;
    t.fields = {
        listField("speed", text("DTMF Speed(digit/s)", "DTMF速率(码/秒)"), 1084, speed, 0, 2,
                  {item("6", "6", 0), item("8", "8", 1), item("10", "10", 2), item("15", "15", 3)}),
        timeField("firstDigitDelay", text("First Digit Delay Time(ms)", "首位码延迟时间(毫秒)"), 1085, speed + 1),
        timeField("firstDigitTime", text("First Digit Time(ms)", "首位码时间(毫秒)"), 1086, speed + 2),
        timeField("starHashDigitTime", text("* and # Digit Time(ms)", "*和#码时间(毫秒)"), 1087, speed + 3),
        checkField("sideTone", text("SideTone", "侧音"), 1088, layout::FunctionBitsA, 6),
    };
    return t;
}

Table buildDecode()
{
    // The whole byte holds 0xFF for Off or the character's own code, e.g. 'A' is 0x41. The PTT ID
    // dialog keeps a list index 0..15 in this same byte instead.
    Field group = listField("groupCode", text("Group Code", "组呼码"), 1081, layout::DtmfGroupCode, 0, 8,
                            {item("Off", "关", 0xFF), item("A", "A", 'A'), item("B", "B", 'B'), item("C", "C", 'C'),
                             item("D", "D", 'D'), item("*", "*", '*'), item("#", "#", '#')});
    group.odd = OddValue::ShowStored;

    Table t;
    t.key = QStringLiteral("dtmfDecode");
    t.title = text("DTMF Decode", "DTMF 解码");
    t.templateId = 144;
    // Stun activation, stun type and side tone all live in FunctionBitsA, at bits 4, 5 and 6.
    t.fields = {
        textField("idCode", text("ID Code", "ID码"), 1080, layout::DtmfIdCode.offset, dtmfdecode::CodeLength, "", true),
        group,
        checkField("stunActivation", text("Stun Activation", "遥毙激活"), 1103, layout::FunctionBitsA, 4),
        textField("stunCode", text("Stun Code", "遥毙码"), 1082, layout::StunCode.offset, dtmfdecode::CodeLength,
                  DtmfCharacters, true),
        listField("stunType", text("Stun Type", "遥毙类型"), 1083, layout::FunctionBitsA, 5, 1,
                  {item("Tx inhibit", "禁止发射", 1), item("Transceiver inhibit", "禁止收发", 0)}),
    };
    return t;
}

Table buildCallList()
{
    Table t;
    t.key = QStringLiteral("dtmfCallList");
    t.title = text("DTMF CallList", "DTMF 呼叫列表");
    t.templateId = 142;
    // Entries are numbered from 1 in keys and labels ("callList1", "Fast Call List 1") but
    // addressed from 0 through entryOffset(k - 1). Every entry gets control id 0.
    for (int k = 1; k <= dtmfcalllist::EntryCount; ++k) {
        const QByteArray key = "callList" + QByteArray::number(k);
        const QByteArray english = "Fast Call List " + QByteArray::number(k);
        const QByteArray chinese = QByteArray("快速呼叫列表 ") + QByteArray::number(k);
        t.fields.push_back(textField(key.constData(), text(english.constData(), chinese.constData()), 0,
                                     dtmfcalllist::entryOffset(k - 1), dtmfcalllist::EntryLength, DtmfCharacters,
                                     true));
    }
    return t;
}

} // namespace

// Static initialisation runs once and is thread-safe, and the table lives to program end, so the
// pointers featuretables::all() keeps stay valid.
const Table& encodeTable()
{
    static const Table t = buildEncode();
    return t;
}

const Table& decodeTable()
{
    static const Table t = buildDecode();
    return t;
}

const Table& callListTable()
{
    static const Table t = buildCallList();
    return t;
}

} // namespace dtmffields
