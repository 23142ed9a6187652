/*
 * Interprets each Field against the image: a run of bytes, a bit range within it, and one of four
 * kinds. List, Check and Number go through readWord, readBits and writeBits. These assemble the
 * bytes least significant first and replace only the field's bits, so fields sharing a byte
 * survive each other's stores. Text fields read bytes as characters up to the first refused one
 * and are rewritten whole with padding. byteSpans reports the bits each field owns, and the
 * builders at the end fill Field for tables written as data.
 */
#include "codeplug/FieldTable.h"

#include <algorithm>

namespace fieldtable {
namespace {

// The field's bytes as one number, least significant byte first.
std::uint32_t readWord(const Field& field, const RadioImage& image)
{
    std::uint32_t word = 0;
    // Walks from the highest byte down, shifting each in. Example: bytes 0x34, 0x12 give 0x1234.
    for (int i = field.byteCount - 1; i >= 0; --i)
        word = (word << 8) | image[field.address + i];
    return word;
}

void writeWord(const Field& field, std::uint32_t word, RadioImage& image)
{
    for (int i = 0; i < field.byteCount; ++i)
        image[field.address + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint32_t readBits(const Field& field, const RadioImage& image)
{
    // Example: lowBit 2, bitCount 3 on 0xBC: 0xBC >> 2 = 0x2F, and & 7 gives 7.
    return (readWord(field, image) >> field.lowBit) & field.mask();
}

void writeBits(const Field& field, std::uint32_t bits, RadioImage& image)
{
    const std::uint32_t mask = field.mask() << field.lowBit;
    // Bits outside the field come from the current word. The new bits are masked too, so a pattern
    // wider than the field cannot spill into its neighbours.
    const std::uint32_t word = (readWord(field, image) & ~mask) | ((bits << field.lowBit) & mask);
    writeWord(field, word, image);
}

int itemFor(const Field& field, std::uint32_t pattern)
{
    for (std::size_t i = 0; i < field.items.size(); ++i) {
        if (field.items[i].pattern == pattern)
            return static_cast<int>(i);
    }
    // The first item with a matching pattern wins. For an unmatched pattern, ShowItem gives
    // oddItem, while ShowBlank and ShowStored give -1, no selection.
    return field.odd == OddValue::ShowItem ? field.oddItem : -1;
}

QString loadText(const Field& field, const RadioImage& image)
{
    QString text;
    // Reading stops at textLimit or at the first refused byte. With an empty charset, the 0xFF
    // padding is outside 0x20..0x7E and ends the text.
    for (int i = 0; i < field.byteCount && text.size() < field.textLimit(); ++i) {
        // Stored bytes are the characters themselves: no upper-casing here.
        const QChar c = QChar::fromLatin1(static_cast<char>(image[field.address + i]));
        // acceptsChar upper-cases before testing, so a stored lower-case letter would pass it. The
        // second test makes it end the text instead.
        if (!acceptsChar(field, c) || (field.upperCase && c != c.toUpper()))
            break;
        text += c;
    }
    return text;
}

void storeText(const Field& field, const QString& text, RadioImage& image)
{
    const QByteArray bytes = cleanText(field, text).toLatin1();
    // Every byte is padded first, so a shorter new text leaves no trace of a longer old one.
    image.fill(field.address, field.byteCount, field.padding);
    for (int i = 0; i < bytes.size() && i < field.byteCount; ++i)
        image[field.address + i] = static_cast<std::uint8_t>(bytes[i]);
}

} // namespace

std::uint32_t Field::mask() const
{
    // The 32-bit case is separate because shifting 1u by 32 is undefined. Example: bitCount 3
    // gives 7.
    return bitCount >= 32 ? 0xFFFFFFFFu : (1u << bitCount) - 1u;
}

int Field::textLimit() const
{
    return maxLength > 0 ? std::min(maxLength, byteCount) : byteCount;
}

int Table::indexOf(const QString& fieldKey) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key == fieldKey)
            return static_cast<int>(i);
    }
    return -1;
}

const Field& Table::field(const QString& fieldKey) const
{
    // A missing key makes indexOf return -1. As a size_t that is out of range, so at() throws
    // std::out_of_range.
    return fields.at(static_cast<std::size_t>(indexOf(fieldKey)));
}

Value load(const Field& field, const RadioImage& image)
{
    Value value;
    switch (field.kind) {
    case Kind::List:
        // The raw pattern is kept in number, so valueText can show it for ShowStored.
        value.number = static_cast<int>(readBits(field, image));
        value.item = itemFor(field, static_cast<std::uint32_t>(value.number));
        break;
    // Any set bit counts, and inverted flips the result.
    case Kind::Check: value.checked = (readBits(field, image) != 0) != field.inverted; break;
    case Kind::Number:
        // Stored values outside the range show the nearest end. Example: range 1..10 and stored 0
        // show 1.
        value.number = std::clamp(static_cast<int>(readBits(field, image)), field.minimum, field.maximum);
        break;
    case Kind::Text: value.text = loadText(field, image); break;
    }
    return value;
}

Values load(const Table& table, const RadioImage& image)
{
    Values values;
    values.reserve(table.fields.size());
    for (const Field& field : table.fields)
        values.push_back(load(field, image));
    return values;
}

void store(const Field& field, const Value& value, RadioImage& image)
{
    switch (field.kind) {
    case Kind::List:
        // No selection (-1), or an out-of-range item, writes nothing and keeps the stored bits.
        if (value.item >= 0 && value.item < static_cast<int>(field.items.size()))
            writeBits(field, field.items[static_cast<std::size_t>(value.item)].pattern, image);
        break;
    case Kind::Check: writeBits(field, value.checked != field.inverted ? 1u : 0u, image); break;
    case Kind::Number:
        writeBits(field, static_cast<std::uint32_t>(std::clamp(value.number, field.minimum, field.maximum)), image);
        break;
    case Kind::Text: storeText(field, value.text, image); break;
    }
}

void store(const Table& table, const Values& values, RadioImage& image)
{
    // Only pairs up to the shorter of fields and values are stored.
    for (std::size_t i = 0; i < table.fields.size() && i < values.size(); ++i)
        store(table.fields[i], values[i], image);
}

QString valueText(const Field& field, const Value& value, bool chinese)
{
    switch (field.kind) {
    case Kind::List:
        if (value.item >= 0 && value.item < static_cast<int>(field.items.size()))
            return field.items[static_cast<std::size_t>(value.item)].text.in(chinese);
        if (field.odd == OddValue::ShowStored)
            return QStringLiteral("0x") + QString::number(value.number, 16).toUpper().rightJustified(2, u'0');
        return {};
    case Kind::Check:
        return value.checked ? (chinese ? QStringLiteral("开") : QStringLiteral("On"))
                             : (chinese ? QStringLiteral("关") : QStringLiteral("Off"));
    case Kind::Number: return QString::number(value.number);
    case Kind::Text: return value.text;
    }
    return {};
}

bool acceptsChar(const Field& field, QChar c)
{
    // Upper-casing before the test lets lower-case typing match an upper-case charset.
    if (field.upperCase)
        c = c.toUpper();
    if (field.charset.isEmpty())
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    return field.charset.contains(c);
}

QString cleanText(const Field& field, const QString& text)
{
    QString clean;
    for (QChar c : text) {
        // The first refused character ends the text rather than being skipped. Example: "AB-C"
        // with a letters-only charset keeps "AB".
        if (clean.size() >= field.textLimit() || !acceptsChar(field, c))
            break;
        clean += field.upperCase ? c.toUpper() : c;
    }
    return clean;
}

std::vector<ByteSpan> byteSpans(const Field& field)
{
    std::vector<ByteSpan> spans;
    if (field.kind == Kind::Text) {
        // A Text field owns every byte of its storage, padding included.
        for (int i = 0; i < field.byteCount; ++i)
            spans.push_back({field.address + i, 0xFF});
        return spans;
    }
    const std::uint32_t mask = field.mask() << field.lowBit;
    for (int i = 0; i < field.byteCount; ++i) {
        // Example: lowBit 6, bitCount 4 gives mask 0x3C0, so byte 0 gets bits 0xC0 and byte 1 gets
        // 0x03. Bytes with no bits, and bits past byteCount, are left out.
        if (const auto bits = static_cast<std::uint8_t>(mask >> (8 * i)))
            spans.push_back({field.address + i, bits});
    }
    return spans;
}

std::vector<ByteSpan> byteSpans(const Table& table)
{
    std::vector<ByteSpan> spans;
    for (const Field& field : table.fields) {
        for (const ByteSpan& span : byteSpans(field)) {
            // Fields sharing a byte merge into one span by OR-ing their bits. The list is then
            // sorted by address.
            auto same = std::find_if(spans.begin(), spans.end(), [&](const ByteSpan& s) { return s.address == span.address; });
            if (same == spans.end())
                spans.push_back(span);
            else
                same->bits |= span.bits;
        }
    }
    std::sort(spans.begin(), spans.end(), [](const ByteSpan& a, const ByteSpan& b) { return a.address < b.address; });
    return spans;
}

Text text(const char* english, const char* chineseUtf8)
{
    return Text{QString::fromUtf8(english), QString::fromUtf8(chineseUtf8)};
}

Item item(const char* english, const char* chineseUtf8, std::uint32_t pattern)
{
    return Item{text(english, chineseUtf8), pattern};
}

Field listField(const char* key, Text label, int controlId, int address, int lowBit, int bitCount,
                std::vector<Item> items, int oddItem)
{
    // Members not set here keep their defaults: odd is ShowItem, byteCount is 1 and
    // minimum/maximum are 0..255.
    Field field;
    field.key = QString::fromLatin1(key);
    field.label = std::move(label);
    field.controlId = controlId;
    field.address = address;
    field.lowBit = lowBit;
    field.bitCount = bitCount;
    field.kind = Kind::List;
    field.items = std::move(items);
    field.oddItem = oddItem;
    return field;
}

Field checkField(const char* key, Text label, int controlId, int address, int bit, bool inverted)
{
    Field field;
    field.key = QString::fromLatin1(key);
    field.label = std::move(label);
    field.controlId = controlId;
    field.address = address;
    field.lowBit = bit;
    // A check box is a single bit; inverted makes a stored 0 read as checked.
    field.bitCount = 1;
    field.kind = Kind::Check;
    field.inverted = inverted;
    return field;
}

Field textField(const char* key, Text label, int controlId, int address, int byteCount, const char* charset,
                bool upperCase)
{
    Field field;
    field.key = QString::fromLatin1(key);
    field.label = std::move(label);
    field.controlId = controlId;
    field.address = address;
    // lowBit and bitCount keep their defaults, because Text ignores them.
    field.byteCount = byteCount;
    field.kind = Kind::Text;
    field.charset = QString::fromLatin1(charset);
    field.upperCase = upperCase;
    return field;
}

std::vector<Item> numberItems(int first, int last, int step, std::uint32_t firstPattern)
{
    std::vector<Item> items;
    std::uint32_t pattern = firstPattern;
    for (int n = first; n <= last; n += step) {
        const QString text = QString::number(n);
        // The pattern rises by one per item whatever the step. Example: numberItems(5, 15, 5, 1)
        // gives "5"/1, "10"/2 and "15"/3.
        items.push_back(Item{{text, text}, pattern++});
    }
    return items;
}

} // namespace fieldtable
