#pragma once

#include "codeplug/FieldTable.h"

// The MSK dialog as a field table, for reports and comparisons.
namespace mskfields {

const fieldtable::Table& table();

} // namespace mskfields
