#pragma once

#include "codeplug/RadioImage.h"

#include <QStringList>
#include <vector>

// The differences between two images in words, one line each, in address
// order: channel fields with both values as the grid shows them
// ("CH 12 Rx Frequency: 145.50000 -> 145.52500"), feature fields with the
// names and value texts of their dialogs, and bytes no editor names as
// address ranges ("0x0D90..0x0D9F: bytes differ").
namespace imagediff {

struct Difference {
    int address = 0; // where the line sorts: a channel's record, a field's first byte
    QString text;
};

std::vector<Difference> compare(const RadioImage& before, const RadioImage& after, bool chinese);
QStringList lines(const RadioImage& before, const RadioImage& after, bool chinese);

// "(empty)" for a value the grid shows as an empty cell.
QString shownValue(const QString& text, bool chinese);

} // namespace imagediff
