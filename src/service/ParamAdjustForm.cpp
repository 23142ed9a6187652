/*
 * Converts between the adjustment bytes of the radio image and the dialog's text Form. show reads
 * the detect bits, the combo values, the sign-magnitude W/N difference and the grid bytes,
 * replacing any out-of-range value with a default. repairRanges and store make the same checks on
 * text, and store writes every value back into the image. combos() gives each combo field's
 * address, range and default, and both directions rely on it.
 */
#include "service/ParamAdjustForm.h"

#include "service/ServiceNumbers.h"

#include <QtGlobal>
#include <cstdlib>

namespace paramadjust {

namespace {

// Default grid values by row and column, used when a stored or typed cell falls outside
// 0..GridStoredMax.
constexpr int GridDefaults[GridRows][GridCols] = {
    {62, 65, 65, 66},
    {30, 30, 44, 46},
    {80, 81, 82, 83},
    {30, 32, 30, 32},
};

constexpr int WnMagnitudeLimit = 10;

int storedValue(const RadioImage& image, const ComboField& field)
{
    // Sixteen-bit fields are stored low byte first: bytes 0x2B, 0x01 give 43 + 256 = 299.
    return field.sixteenBit ? image[field.address] + 256 * image[field.address + 1] : image[field.address];
}

bool inRange(const ComboField& field, int value)
{
    return value >= field.minimum && value <= field.maximum;
}

int gridAddress(int row, int col)
{
    // Row-major: row 1, column 2 is at GridFirstAddress + GridCols + 2.
    return GridFirstAddress + GridCols * row + col;
}

} // namespace

const std::array<ComboField, ComboCount>& combos()
{
    // Each entry holds the control id, the label, the Chinese label, the address, the minimum, the
    // maximum, the default and the 16-bit flag. Max amp offset is the only 16-bit entry here and
    // uses bytes 0x0FCA and 0x0FCB.
    static const std::array<ComboField, ComboCount> fields = {{
        {1015, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Sql detect set low"), "静噪检测设定 低", 0x0FB5, 0, 255, 219, false},
        {1020, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Sql detect set high"), "静噪检测设定 高", 0x0FB6, 0, 127, 14, false},
        {1008, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Mic input gain (ana)"), "话筒输入增益 (模拟)", 0x0FC7, 0, 31, 5, false},
        {1009, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Mic input gain (digit)"), "话筒输入增益 (数字)", 0x0FC8, 0, 127, 45, false},
        {1010, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Mic amp gain"), "话筒放大增益", 0x0FC9, 0, 15, 6, false},
        {1011, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Max amp offset"), "最大调制偏移", 0x0FCA, 30, 150, 43, true},
        {1012, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Tone amp offset (ana)"), "信令调制偏移 (模拟)", 0x0FCC, 5, 30, 13, false},
        {1013, QT_TRANSLATE_NOOP("CParamAdjustDlg", "Tone amp offset (digit)"), "信令调制偏移 (数字)", 0x0FCD, 5, 30, 10, false},
    }};
    return fields;
}

QStringList comboItems(const ComboField& field)
{
    QStringList items;
    // The range is inclusive, so 5..30 gives 26 items.
    for (int v = field.minimum; v <= field.maximum; ++v)
        items << QString::number(v);
    return items;
}

QStringList wnDifferenceItems()
{
    QStringList items;
    for (int v = -WnMagnitudeLimit; v <= WnMagnitudeLimit; ++v)
        items << QString::number(v);
    return items;
}

int gridDefault(int row, int col)
{
    return GridDefaults[row][col];
}

std::uint8_t encodeSignMagnitude(int value)
{
    // Bit 7 holds the sign and bits 0..6 the magnitude, so -3 becomes 0x83. Magnitudes above 127
    // keep only their low seven bits.
    const int magnitude = std::abs(value) & 0x7F;
    return static_cast<std::uint8_t>((value < 0 ? 0x80 : 0x00) | magnitude);
}

int decodeSignMagnitude(std::uint8_t byte)
{
    const int magnitude = byte & 0x7F;
    // 0x83 decodes to -3, and 0x80 decodes to 0.
    return (byte & 0x80) ? -magnitude : magnitude;
}

Form show(const RadioImage& image)
{
    Form form;
    for (int bit = 0; bit < 4; ++bit)
        form.detect[static_cast<std::size_t>(bit)] = (image[DetectBitsAddress] >> bit) & 1;
    for (int i = 0; i < ComboCount; ++i) {
        const ComboField& field = combos()[static_cast<std::size_t>(i)];
        const int value = storedValue(image, field);
        form.combos[static_cast<std::size_t>(i)] = QString::number(inRange(field, value) ? value : field.defaultValue);
    }
    const int difference = decodeSignMagnitude(image[WnDifferenceAddress]);
    // A magnitude beyond 10 shows as -10, the list's first item.
    form.wnDifference = QString::number(std::abs(difference) <= WnMagnitudeLimit ? difference : -WnMagnitudeLimit);
    for (int row = 0; row < GridRows; ++row) {
        for (int col = 0; col < GridCols; ++col) {
            const int value = image[gridAddress(row, col)];
            form.grid[row][col] = QString::number(value <= GridStoredMax ? value : gridDefault(row, col));
        }
    }
    return form;
}

void repairRanges(Form& form)
{
    for (int i = 0; i < ComboCount; ++i) {
        const ComboField& field = combos()[static_cast<std::size_t>(i)];
        QString& text = form.combos[static_cast<std::size_t>(i)];
        // Checks the text's leading integer against the field's inclusive range and replaces the
        // text with the default when the value falls outside it.
        if (!inRange(field, servicenumbers::leadingInt(text)))
            text = QString::number(field.defaultValue);
    }
}

void store(Form form, RadioImage& image)
{
    // form is a copy, so this repair does not change the caller's form.
    repairRanges(form);
    // The upper four bits of the detect byte are kept; only bits 0..3 come from the check boxes.
    std::uint8_t bits = image[DetectBitsAddress] & 0xF0;
    for (int bit = 0; bit < 4; ++bit)
        bits |= form.detect[static_cast<std::size_t>(bit)] ? (1 << bit) : 0;
    image[DetectBitsAddress] = bits;
    for (int i = 0; i < ComboCount; ++i) {
        const ComboField& field = combos()[static_cast<std::size_t>(i)];
        const int value = servicenumbers::leadingInt(form.combos[static_cast<std::size_t>(i)]);
        image[field.address] = static_cast<std::uint8_t>(value & 0xFF);
        if (field.sixteenBit)
            image[field.address + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    // Empty text stores WnDifferenceEmpty instead of a parsed number.
    const int difference = form.wnDifference.trimmed().isEmpty() ? WnDifferenceEmpty : servicenumbers::leadingInt(form.wnDifference);
    image[WnDifferenceAddress] = encodeSignMagnitude(difference);
    for (int row = 0; row < GridRows; ++row) {
        for (int col = 0; col < GridCols; ++col) {
            const int value = servicenumbers::leadingInt(form.grid[row][col]);
            const bool valid = value >= 0 && value <= GridStoredMax;
            image[gridAddress(row, col)] = static_cast<std::uint8_t>(valid ? value : gridDefault(row, col));
        }
    }
}

} // namespace paramadjust
