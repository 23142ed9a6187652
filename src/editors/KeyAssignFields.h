#pragma once

#include "codeplug/FieldTable.h"

// The Key Assignment dialog's one field: the function of the side key,
// shown as four radio buttons.
namespace keyassign {

const fieldtable::Table& table();

inline constexpr int TemplateId = 202;
// Ids of the four radio buttons, in order.
inline constexpr int FirstButtonId = 1076;

} // namespace keyassign
