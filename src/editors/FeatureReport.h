#pragma once

#include "codeplug/FieldTable.h"
#include "codeplug/RadioImage.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Names and shows the fields of every feature dialog (featuretables::all())
// for the dump, comparisons and printouts.
namespace featurereport {

// "Dialog / Field: value" for every field of every table, in table order,
// then the 2-Tone dialog's fields, with the texts the dialogs show.
QStringList lines(const RadioImage& image, bool chinese);
// The same for one table.
QStringList lines(const fieldtable::Table& table, const RadioImage& image, bool chinese);

// A field of a table.
struct FieldRef {
    const fieldtable::Table* table = nullptr;
    const fieldtable::Field* field = nullptr;

    // "Dialog / Field" in the language given.
    QString name(bool chinese) const;
};

// The fields that own bits of the byte at this image offset (only those
// touching `bits`, when given). Several dialogs may share a byte.
std::vector<FieldRef> fieldsAt(int address, std::uint8_t bits = 0xFF);
// Their names joined with ", "; empty when no dialog owns the byte.
QString nameAt(int address, bool chinese, std::uint8_t bits = 0xFF);

} // namespace featurereport
