#pragma once

#include "app/ProgramState.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/FrequencyCodec.h"

#include <QString>

// What a row of the channel grid becomes when the text of a cell editor is
// written back into it. Pure: the view applies the result, shows the
// message and places the editor.
enum class CommitTrigger {
    LeaveCell, // the current cell was left (or a pending edit is flushed)
    EnterKey,  // Enter in the frequency editor
};

struct ChannelCellCommit {
    ChannelTexts row;         // the row's texts after the commit
    RxValidation validation;  // not accepted: the message to show
    bool editorStaysOpen = false; // Enter after a message: the editor stays, emptied
};

// column is a grid column 1 .. 9 (channelgrid::Column).
ChannelCellCommit commitChannelCell(const ChannelTexts& row, int column, const QString& editorText,
                                    CommitTrigger trigger, bool chinese, const BandLimits& limits);
