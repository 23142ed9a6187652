#pragma once

#include "codeplug/FieldTable.h"

#include <vector>

// Every dialog block described as a field table, so that the dump, the
// comparison of two images and the printout can name any field by its
// address. A new editor adds its table to the list in FeatureTables.cpp.
namespace featuretables {

// In the order reports list them.
const std::vector<const fieldtable::Table*>& all();

// The table with this key, or nullptr.
const fieldtable::Table* find(const QString& key);

} // namespace featuretables
