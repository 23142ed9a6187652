#pragma once

#include "codeplug/FieldTable.h"

// The Optional Features dialog's fields: back light, power-on display, key
// lock, priority channel, scan mode, squelch, step, time-out timer, VOX,
// display mode, battery saver, beep, stopwatch, MSK, password and the rest,
// in image order.
namespace optionalfeatures {

const fieldtable::Table& table();

inline constexpr int TemplateId = 133;

} // namespace optionalfeatures
