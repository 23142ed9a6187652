#pragma once

#include "app/ProgramState.h"
#include "codeplug/ChannelTable.h"

#include <QString>
#include <optional>
#include <vector>

// Checks a channel row that did not come from the grid's editors (pasted
// rows, imported channels) with the rules the grid applies to typed cells:
// the Rx frequency's range, step and band, a Tx inside one of the bands,
// tones of the tone table, a name that fits the record's 8 bytes, and the
// texts of the drop-down columns. Texts of either language are accepted and
// come back in the program's language.
enum class RowProblem {
    RxBadFormat,     // not a frequency of 67 .. 600 MHz
    RxBadStep,       // on neither the 5 kHz nor the 6.25 kHz step
    RxOutOfBand,     // in neither band of the document
    TxOutOfBand,     // a Tx that is not a frequency in one of the bands
    UnknownTone,     // not a text of the tone table
    NameTooLong,     // more than 8 bytes in the radio's code page
    NameUnsupported, // characters the radio cannot store
    UnknownChoice,   // not one of the column's choices
};

struct RowRefusal {
    int column = 0; // grid column (channelgrid::Column)
    QString value;
    RowProblem problem = RowProblem::RxBadFormat;
};

struct CheckedRow {
    ChannelTexts row;
    std::vector<RowRefusal> refusals;
    bool ok() const { return refusals.empty(); }
};

CheckedRow checkChannelRow(const ChannelTexts& texts, bool chinese, const BandLimits& limits);

// The reason in words.
QString rowProblemText(RowProblem problem, bool chinese);

// Index of a text in the tone table of either language (case ignored);
// empty when the text is no tone of the table.
std::optional<int> toneIndex(const QString& text);
