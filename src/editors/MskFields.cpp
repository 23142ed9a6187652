/*
 * Describes the MSK codes as a field table, with one text field per code slot, so that reports and
 * comparisons can name and show them.
 */
#include "editors/MskFields.h"

#include "editors/MskCodes.h"

namespace mskfields {
namespace {

using namespace fieldtable;

constexpr const char* HexDigits = "0123456789ABCDEF";

Table build()
{
    Table t;
    t.key = QStringLiteral("msk");
    t.title = text("MSK", "MSK");
    t.templateId = 162;
    // The template and control ids are the same numbers as CMskDlg's TemplateId, IdCodeId and
    // CallListId. The offsets come from mskcodes::codeOffset, so both views address the same
    // bytes.
    t.fields.push_back(textField("idCode", text("ID Code", "ID码"), 1048, mskcodes::codeOffset(0), mskcodes::CodeLength,
                                 HexDigits, true));
    for (int n = 1; n <= mskcodes::CallListCount; ++n) {
        // Keys run from callList1 to callList9, and all nine share the call-list control id.
        const QByteArray key = "callList" + QByteArray::number(n);
        const QByteArray english = "Call List " + QByteArray::number(n);
        const QByteArray chinese = QByteArray("呼叫列表 ") + QByteArray::number(n);
        t.fields.push_back(textField(key.constData(), text(english.constData(), chinese.constData()), 1349,
                                     mskcodes::codeOffset(n), mskcodes::CodeLength, HexDigits, true));
    }
    return t;
}

} // namespace

const Table& table()
{
    static const Table t = build();
    return t;
}

} // namespace mskfields
