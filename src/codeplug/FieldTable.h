#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <cstdint>
#include <vector>

// A settings block of the image described as data: one Field per control of
// a dialog (where it lives in the image, how its bits read and write, its
// texts in both languages). One small engine turns any table into load,
// store and display, so dialogs, the dump, comparisons and reports share
// one copy of every field's rule.
namespace fieldtable {

// A text in both languages.
struct Text {
    QString english;
    QString chinese;
    QString in(bool chineseText) const { return chineseText ? chinese : english; }
};

enum class Kind {
    List,   // one of a fixed set of items, each with its stored bit pattern
    Check,  // one bit; optionally inverted (stored 0 = checked)
    Number, // an unsigned value in the field's bits, within [minimum, maximum]
    Text,   // characters, one byte each, padded after the text
};

// What a List shows for a stored pattern that no item has.
enum class OddValue {
    ShowItem,  // show item `oddItem`; OK stores that item's pattern
    ShowBlank, // show no selection; OK keeps the stored bits
    ShowStored, // as ShowBlank, but the value's text is the stored pattern ("0x0E")
};

struct Item {
    Text text;
    std::uint32_t pattern = 0; // value of the field's bits (not shifted)
};

struct Field {
    QString key;         // stable ASCII name, e.g. "backLight"
    Text label;          // the dialog's label
    int controlId = 0;   // control id, also the F1 help context
    int address = 0;     // image offset of the field's first byte
    int byteCount = 1;   // bytes the field spans (Text: its storage size)
    int lowBit = 0;      // List/Check/Number: lowest bit of the value
    int bitCount = 8;    //   and its width; more than 8 spans bytes, LSB first
    Kind kind = Kind::List;

    // List
    std::vector<Item> items;
    OddValue odd = OddValue::ShowItem;
    int oddItem = 0;
    // Check
    bool inverted = false;
    // Number (Clamp: values outside the range show and store the nearest end)
    int minimum = 0;
    int maximum = 255;
    // Text: accepted characters (empty = any printable ASCII), the longest
    // text (0 = byteCount), the byte after it, and whether letters are shown in upper case.
    QString charset;
    int maxLength = 0;
    std::uint8_t padding = 0xFF;
    bool upperCase = false;

    std::uint32_t mask() const; // the value's bits, before shifting
    int textLimit() const;      // Text: maxLength, at most byteCount
};

// A dialog's block: the dialog's name in both languages and its fields.
struct Table {
    QString key;      // stable ASCII name, e.g. "optionalFeatures"
    Text title;
    int templateId = 0;
    std::vector<Field> fields;

    // Index of the field with this key, or -1.
    int indexOf(const QString& fieldKey) const;
    const Field& field(const QString& fieldKey) const; // the key must exist
};

// A field's value as a dialog shows it.
struct Value {
    int item = -1;        // List: shown item, -1 = no selection
    bool checked = false; // Check
    int number = 0;       // Number; List: the stored pattern
    QString text;         // Text

    friend bool operator==(const Value&, const Value&) = default;
};

// Values in the order of the table's fields.
using Values = std::vector<Value>;

// Reads one field / every field of a table from the image.
Value load(const Field& field, const RadioImage& image);
Values load(const Table& table, const RadioImage& image);

// Writes values back read-modify-write: bits no field names never change; a
// List without selection keeps its stored bits.
void store(const Field& field, const Value& value, RadioImage& image);
void store(const Table& table, const Values& values, RadioImage& image);

// The text the dialog shows for a value: the item, "On"/"Off" for a check
// box, the number, or the text. Empty for a List without selection.
QString valueText(const Field& field, const Value& value, bool chinese);

// Characters accepted by a Text field (after upper-casing, when it does).
bool acceptsChar(const Field& field, QChar c);
// The text as a Text field keeps it: upper-cased, cut at the first refused
// character and at maxLength.
QString cleanText(const Field& field, const QString& text);

// The bytes a field touches and which of their bits.
struct ByteSpan {
    int address = 0;
    std::uint8_t bits = 0xFF;
};
std::vector<ByteSpan> byteSpans(const Field& field);
std::vector<ByteSpan> byteSpans(const Table& table);

// Builders for tables written as data.
Text text(const char* english, const char* chineseUtf8);
Item item(const char* english, const char* chineseUtf8, std::uint32_t pattern);
// A list in bits lowBit .. lowBit+bitCount-1 of one byte; odd patterns show
// item oddItem.
Field listField(const char* key, Text label, int controlId, int address, int lowBit, int bitCount,
                std::vector<Item> items, int oddItem = 0);
Field checkField(const char* key, Text label, int controlId, int address, int bit, bool inverted = false);
Field textField(const char* key, Text label, int controlId, int address, int byteCount, const char* charset,
                bool upperCase = false);
// Items "first" .. "last" (decimal), patterns starting at firstPattern.
std::vector<Item> numberItems(int first, int last, int step = 1, std::uint32_t firstPattern = 0);

} // namespace fieldtable
