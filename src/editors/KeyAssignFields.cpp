/*
 * Defines the Key Assignment field table: one list field on the KeyAssignment byte, whose four
 * items pair the buttons with the codes 3, 2, 1 and 0.
 */
#include "editors/KeyAssignFields.h"

#include "codeplug/ImageLayout.h"

namespace keyassign {
namespace {

using namespace fieldtable;

Table build()
{
    Table t;
    t.key = QStringLiteral("keyAssignment");
    t.title = text("Key Assignment", "侧键设定");
    t.templateId = TemplateId;
    // Button position p stores 3 - p in bits 1..0; bits 7..2 stay.
    t.fields = {
        listField("sideKey", text("Side Key", "侧键"), FirstButtonId, layout::KeyAssignment, 0, 2,
                  {item("Option Signalling Call", "选择信令呼叫", 3), item("Emergency Call", "紧急呼叫", 2),
                   item("Send 1750Hz Signal", "发射1750Hz信号", 1), item("Squelch Off Momentary", "瞬时静噪关闭", 0)}),
    };
    return t;
}

} // namespace

const Table& table()
{
    // The table is built once, on the first call. The static keeps it alive for the program's
    // life, which matters because FieldWidgets holds a reference to it.
    static const Table t = build();
    return t;
}

} // namespace keyassign
