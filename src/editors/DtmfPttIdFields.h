#pragma once

#include "codeplug/FieldTable.h"

// The DTMF PTT ID dialog's fields: PTT ID on/off, trunking, work status,
// group code, PTT ID code and local ID.
//
// The group code byte 0x0CCF is shared with the DTMF dialog's Decode page,
// which keeps a character code there; this dialog keeps a list index. A
// byte this dialog cannot read shows no selection and is written back as it
// was unless a code is picked.
namespace dtmfpttid {

const fieldtable::Table& table();

inline constexpr int TemplateId = 206;
// Keys typed into the two code edits ("0".."9", "A".."D", "*", "#").
inline constexpr const char* DtmfCharacters = "0123456789ABCD*#";

} // namespace dtmfpttid
