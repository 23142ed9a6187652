/*
 * Keeps the single list of every feature dialog's field table, built once on first call in report
 * order, and finds a table by key with a linear search.
 */
#include "editors/FeatureTables.h"

#include "editors/DtmfFields.h"
#include "editors/MskFields.h"
#include "editors/DtmfPttIdFields.h"
#include "editors/KeyAssignFields.h"
#include "editors/OptionalFeaturesFields.h"
#include "editors/StunKillFields.h"

namespace featuretables {

const std::vector<const fieldtable::Table*>& all()
{
    // One line per dialog.
    static const std::vector<const fieldtable::Table*> tables{
        &optionalfeatures::table(),
        &dtmffields::encodeTable(),
        &dtmffields::decodeTable(),
        &dtmffields::callListTable(),
        &mskfields::table(),
        &dtmfpttid::table(),
        &keyassign::table(),
        &stunkill::table(),
    };
    return tables;
}

// Returns the first table whose key matches, e.g. "dtmfEncode", and nullptr when none does.
const fieldtable::Table* find(const QString& key)
{
    for (const fieldtable::Table* table : all()) {
        if (table->key == key)
            return table;
    }
    return nullptr;
}

} // namespace featuretables
