/*
 * Turns the field tables into report lines and finds the fields that own a byte of the image.
 * lines loads a table's values in one pass and pairs each field with its value by index. The
 * whole-image form walks featuretables::all() in order and appends the 2-Tone lines last. fieldsAt
 * scans every span of every field of every table, and nameAt joins the names of its hits.
 */
#include "editors/FeatureReport.h"

#include "editors/FeatureTables.h"
#include "editors/TwoToneReport.h"

namespace featurereport {

QStringList lines(const fieldtable::Table& table, const RadioImage& image, bool chinese)
{
    QStringList out;
    // values[i] belongs to table.fields[i]; the loop relies on that index match.
    const fieldtable::Values values = fieldtable::load(table, image);
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const fieldtable::Field& field = table.fields[i];
        out << QStringLiteral("%1: %2").arg(FieldRef{&table, &field}.name(chinese),
                                            fieldtable::valueText(field, values[i], chinese));
    }
    return out;
}

QStringList lines(const RadioImage& image, bool chinese)
{
    QStringList out;
    for (const fieldtable::Table* table : featuretables::all())
        out << lines(*table, image, chinese);
    // 2-Tone's values (big-endian words in tenths) do not fit a table.
    out << twotonereport::lines(image, chinese);
    return out;
}

QString FieldRef::name(bool chinese) const
{
    return QStringLiteral("%1 / %2").arg(table->title.in(chinese), field->label.in(chinese));
}

std::vector<FieldRef> fieldsAt(int address, std::uint8_t bits)
{
    std::vector<FieldRef> found;
    for (const fieldtable::Table* table : featuretables::all()) {
        for (const fieldtable::Field& field : table->fields) {
            for (const fieldtable::ByteSpan& span : fieldtable::byteSpans(field)) {
                // A span counts only when it shares a bit with `bits`, so bits 0 finds nothing.
                // The break lists a field once even if several of its spans hit the address.
                if (span.address == address && (span.bits & bits)) {
                    found.push_back({table, &field});
                    break;
                }
            }
        }
    }
    return found;
}

QString nameAt(int address, bool chinese, std::uint8_t bits)
{
    QStringList names;
    for (const FieldRef& ref : fieldsAt(address, bits))
        names << ref.name(chinese);
    // Joining no names gives an empty string.
    return names.join(QStringLiteral(", "));
}

} // namespace featurereport
