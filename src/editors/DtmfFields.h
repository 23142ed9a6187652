#pragma once

#include "codeplug/FieldTable.h"

// The DTMF tab dialog's pages as field tables, so that reports and
// comparisons name and show their fields as the pages do. The pages
// themselves keep their own rules (DtmfEncode, DtmfDecode, DtmfCallList).
namespace dtmffields {

const fieldtable::Table& encodeTable();
const fieldtable::Table& decodeTable();
const fieldtable::Table& callListTable();

} // namespace dtmffields
