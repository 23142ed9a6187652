/*
 * Builds the PTT ID dialog's field table once, on the first call to table(). The two on/off lists
 * use single bits of FunctionBitsB and features::ModeBits. Work status and group code take whole
 * bytes, and the PTT ID code and local ID are text runs limited to the sixteen DTMF characters.
 */
#include "editors/DtmfPttIdFields.h"

#include "codeplug/ImageLayout.h"

namespace dtmfpttid {
namespace {

using namespace fieldtable;
using namespace layout;

// Off stores 0 and On stores 1 in the field's one bit.
std::vector<Item> offOn() { return {item("Off", "关", 0), item("On", "开", 1)}; }

std::vector<Item> groupCodes()
{
    std::vector<Item> items;
    // The stored value is the index and the text is the character at that index: 0..9 are the
    // digits, 10..13 are "A".."D", 14 is "*" and 15 is "#".
    for (std::uint32_t code = 0; code < 16; ++code) {
        const QString text(QChar::fromLatin1(DtmfCharacters[code]));
        items.push_back(Item{{text, text}, code});
    }
    return items;
}

Table build()
{
    Field groupCode = listField("groupCode", text("Group Code", "组呼码"), 1119, DtmfGroupCode, 0, 8, groupCodes());
    // A byte above 15, such as the Decode page's 'A' (0x41, 65), matches no item.
    groupCode.odd = OddValue::ShowBlank;

    Table t;
    t.key = QStringLiteral("dtmfPttId");
    t.title = text("DTMF", "DTMF");
    t.templateId = TemplateId;
    t.fields = {
        listField("pttId", text("PTTID", "PTTID"), 1151, FunctionBitsB, 5, 1, offOn()),
        listField("trunking", text("Trunking", "集群"), 1117, features::ModeBits, 5, 1, offOn()),
        // 0xA5 stuns the radio; any other byte reads as "Normal", stored 0xFF.
        listField("workStatus", text("Work Status", "工作状态"), 1118, WorkStatus, 0, 8,
                  {item("Stun", "遥晕", 0xA5), item("Normal", "正常", 0xFF)}, 1),
        groupCode,
        textField("pttIdCode", text("PTTID Code", "PTTID码"), 1134, PttIdCode.offset, PttIdCode.size, DtmfCharacters, true),
        textField("localId", text("Local ID", "本机ID"), 1152, LocalId.offset, LocalId.size, DtmfCharacters, true),
    };
    return t;
}

} // namespace

const Table& table()
{
    static const Table t = build();
    return t;
}

} // namespace dtmfpttid
