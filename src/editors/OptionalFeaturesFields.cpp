/*
 * Declares the table of fields behind the Optional Features dialog. Each field has a key, an
 * English and Chinese label, a numeric id, a byte in the image given by offset, first bit and bit
 * count, and, for lists, the stored value of each choice. table() builds the table on the first
 * call and returns that same object afterwards; the dialog's factory looks fields up in it by key.
 * Several settings share one byte: features::KeyBits holds the orange key in bits 0–1, key lock in
 * 2, beep in 3, stopwatch in 4, scan mode in 5–6 and tail in 7.
 */
#include "editors/OptionalFeaturesFields.h"

#include "codeplug/ImageLayout.h"

namespace optionalfeatures {
namespace {

using namespace fieldtable;
using namespace layout;

// The "off" item always stores 0 and comes first, followed by whatever numberItems gives for
// first..last in steps of step. For example, offThen("Off", "关闭", 30, 270, 30) lists Off, then 30,
// 60 .. 270, ten items in all.
std::vector<Item> offThen(const char* off, const char* offChinese, int first, int last, int step = 1)
{
    std::vector<Item> items{item(off, offChinese, 0)};
    for (Item& numbered : numberItems(first, last, step, 1))
        items.push_back(std::move(numbered));
    return items;
}

// List order and stored value are independent: onOff shows On first but stores it as 1, while
// autoManual stores its first item, Auto, as 0.
std::vector<Item> onOff() { return {item("On", "开", 1), item("Off", "关", 0)}; }
std::vector<Item> autoManual() { return {item("Auto", "自动", 0), item("Manual", "手动", 1)}; }

Table build()
{
    Table t;
    t.key = QStringLiteral("optionalFeatures");
    t.title = text("Optional Features", "可选功能");
    t.templateId = TemplateId;
    // The bit arguments follow the byte: tot uses 0, 8, the whole byte, while scanMode uses 5, 2,
    // bits 5 and 6 of the byte it shares with keyLock. Item order need not follow value order:
    // shortPressOrangeKey lists the values 1, 2, 0, and mskType lists 1 then 0. The password field
    // keeps PowerOnPassword.size characters at its offset, drawn only from the digits given.
    t.fields = {
        listField("tot", text("TOT (s)", "发射限时 (秒)"), 1125, features::Tot, 0, 8, offThen("Off", "关闭", 30, 270, 30)),
        listField("squelchLevel", text("Squelch Level", "静噪等级"), 1123, features::SquelchLevel, 0, 8, numberItems(0, 9)),
        listField("voxGainLevel", text("Vox Gain Level", "声控等级"), 1120, features::VoxGain, 0, 8, offThen("Off", "关", 1, 9)),
        listField("step", text("Step (k)", "步进 (k)"), 1124, features::Step, 0, 8,
                  {item("5", "5", 0), item("6.25", "6.25", 1), item("10", "10", 2), item("12.5", "12.5", 3), item("25", "25", 4)}),
        listField("totPreAlert", text("TOT Pre-Alert (s)", "限时预警 (秒)"), 1126, features::TotPreAlert, 0, 8,
                  offThen("Off", "关闭", 1, 9)),
        // The fourth pattern (11) reads as "Emergency Call".
        listField("shortPressOrangeKey", text("Short Press Orange Key", "短按橙色键"), 1131, features::KeyBits, 0, 2,
                  {item("Send 1750 Signal", "发射1750信号", 1), item("Emergency Call", "发射报警信号", 2), item("Off", "关闭", 0)},
                  1),
        listField("keyLock", text("Key Lock", "键盘锁定"), 1118, features::KeyBits, 2, 1, autoManual()),
        listField("beep", text("Beep", "按键音"), 1127, features::KeyBits, 3, 1, onOff()),
        listField("stopwatch", text("Stopwatch", "秒表"), 1129, features::KeyBits, 4, 1, onOff()),
        listField("scanMode", text("Scan Mode", "扫描模式"), 1122, features::KeyBits, 5, 2,
                  {item("TO", "时间", 0), item("CO", "载波", 1), item("SE", "搜索", 2)}),
        listField("tail", text("Tail", "尾音消除"), 1130, features::KeyBits, 7, 1, {item("Off", "关", 0), item("On", "开", 1)}),
        listField("strSet", text("STR Set", "STR设置"), 1136, features::DisplayBits, 0, 1, autoManual()),
        listField("powerOnStyle", text("Power-on Style", "开机显示"), 1121, features::DisplayBits, 2, 2,
                  {item("Off", "关闭", 0), item("Voltage", "电压值", 1), item("Message", "欢迎信息", 2)}),
        listField("backLight", text("Back Light", "背光"), 1115, features::DisplayBits, 4, 2,
                  {item("Off", "关闭", 0), item("Auto", "自动", 1), item("On", "打开", 2)}),
        listField("backLightColor", text("Back Light Color", "背光颜色"), 1116, features::DisplayBits, 6, 2,
                  {item("Light 1", "颜色1", 0), item("Light 2", "颜色2", 1), item("Light 3", "颜色3", 2)}),
        listField("displayMode", text("Display Mode", "显示模式"), 1117, features::ModeBits, 0, 2,
                  {item("CHANNEL", "纯信道", 0), item("NAME", "信道名称", 1), item("FREQ.CH", "频率信道", 2),
                   item("FREQ", "频率", 3)}),
        listField("batterySaver", text("Battery Saver", "省电模式"), 1128, FunctionBitsA, 0, 1, onOff()),
        // Stored 0 = checked.
        checkField("keypadLock", text("Keypad Lock", "键盘锁"), 1134, FunctionBitsA, 7, true),
        // "None" and channels 1 .. 128: 129 items, as the radio's own menu has.
        listField("priorityChannel", text("Priority Channel", "优先信道"), 1119, PriorityChannel, 0, 8,
                  offThen("None", "无", 1, 128)),
        listField("mskType", text("MSK Type", "MSK类型"), 1132, FunctionBitsB, 0, 1,
                  {item("MSK-I", "MSK-I", 1), item("MSK-II", "MSK-II", 0)}),
        checkField("repeaterMskInvert", text("Repeater Msk Invert", "中继MSK反相"), 1135, FunctionBitsB, 1),
        listField("allowReset", text("Allow Reset", "允许复位"), 1137, FunctionBitsB, 4, 1,
                  {item("Enable", "允许", 1), item("Disable", "禁止", 0)}),
        // The radio asks for these six digits when switched on, and the read
        // session compares them: only digits are kept.
        textField("password", text("Password", "开机密码"), 1133, PowerOnPassword.offset, PowerOnPassword.size, "0123456789"),
    };
    return t;
}

} // namespace

const Table& table()
{
    // A function-local static is initialised once, on the first call, and the language makes that
    // initialisation thread-safe; later calls return the same table.
    static const Table t = build();
    return t;
}

} // namespace optionalfeatures
