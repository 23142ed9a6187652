#pragma once

#include <QString>

// Names of the image's bytes for messages and comparisons, in the user's
// language: "Channel 7 Rx Frequency" for the channel records, "Optional
// Features / Squelch Level" for the fields of the feature dialogs. Bytes
// that no editor names give an empty name.
namespace imagefields {

// The parts of a channel record, in record order.
struct ChannelField {
    int offset; // inside the record
    int size;
    const char* english;
    const char* chinese; // UTF-8
};
const ChannelField* channelFields(int* count);
// The field of a record that holds byte `recordOffset` (0 .. 23).
const ChannelField& channelFieldAt(int recordOffset);
QString fieldName(const ChannelField& field, bool chinese);

// "Channel 7 Rx Frequency" / "信道 7 接收频率" for a byte of the channel
// table; empty for any other byte.
QString channelByteName(int address, bool chinese);

// The name of any byte: a channel field, the feature fields that own it
// (joined with ", "), else empty.
QString nameAt(int address, bool chinese);

// "0x0D90..0x0D9F" (or "0x0D95" for one byte).
QString addressRange(int first, int last);

} // namespace imagefields
