/*
 * Declares the three Stun/Kill fields and returns them as one table, built on first use. The
 * disable kind is a one-bit list at bit 6 of layout::FunctionBitsB. The two codes are text fields
 * of CodeLength characters at the StunCode and ReviveCode offsets, limited to DtmfCharacters.
 */
#include "editors/StunKillFields.h"

#include "codeplug/ImageLayout.h"

namespace stunkill {
namespace {

using namespace fieldtable;

Table build()
{
    Table t;
    t.key = QStringLiteral("stunKill");
    t.title = text("Stun/Kill", "遥毙");
    t.templateId = TemplateId;
    // Kill stores 0 and Stun stores 1, the same numbers as the StunType enum, so the enum can name
    // list items.
    t.fields = {
        listField("stunType", text("Stun Type", "遥毙类型"), 1116, layout::FunctionBitsB, 6, 1,
                  {item("Kill", "遥毙", 0), item("Stun", "遥晕", 1)}),
        textField("stunCode", text("Stun/Kill Code", "遥毙码"), 1135, layout::StunCode.offset, CodeLength, DtmfCharacters, true),
        textField("reviveCode", text("Remove Stun/Kill code", "解除遥毙码"), 1153, layout::ReviveCode.offset, CodeLength,
                  DtmfCharacters, true),
    };
    return t;
}

} // namespace

const fieldtable::Table& table()
{
    static const fieldtable::Table t = build();
    return t;
}

} // namespace stunkill
