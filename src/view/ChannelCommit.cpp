#include "view/ChannelCommit.h"

#include "view/ChannelColumns.h"

namespace {

ChannelCellCommit commitRx(const ChannelTexts& row, const QString& editorText, CommitTrigger trigger,
                           bool chinese, const BandLimits& limits)
{
    ChannelCellCommit result{row, {}, false};
    if (editorText.trimmed().isEmpty()) {
        result.row = ChannelTexts{}; // the channel is deleted
        return result;
    }
    const Frequency rx = parseFrequency(editorText);
    result.validation = validateRxFrequency(rx, limits);
    if (!result.validation.accepted()) {
        // The row keeps what it had, also for a value off the channel step:
        // a mistyped digit must not wipe a whole channel.
        result.editorStaysOpen = trigger == CommitTrigger::EnterKey;
        return result;
    }
    const QString text = formatFrequency(rx);
    if (row.rx.isEmpty())
        result.row = newChannelTexts(text, chinese);
    else
        result.row.rx = text;
    return result;
}

// Tx is checked like Rx; a refused or emptied Tx keeps the old value, so
// nothing the user did not type is ever stored.
ChannelCellCommit commitTx(const ChannelTexts& row, const QString& editorText, CommitTrigger trigger,
                           const BandLimits& limits)
{
    ChannelCellCommit result{row, {}, false};
    if (editorText.trimmed().isEmpty())
        return result;
    const Frequency tx = parseFrequency(editorText);
    result.validation = validateTxFrequency(tx, limits);
    if (!result.validation.accepted()) {
        result.editorStaysOpen = trigger == CommitTrigger::EnterKey;
        return result;
    }
    result.row.tx = formatFrequency(tx);
    return result;
}

} // namespace

ChannelCellCommit commitChannelCell(const ChannelTexts& row, int column, const QString& editorText,
                                    CommitTrigger trigger, bool chinese, const BandLimits& limits)
{
    using namespace channelgrid;
    if (column == Rx)
        return commitRx(row, editorText, trigger, chinese, limits);

    ChannelCellCommit result{row, {}, false};
    if (column == Tx) {
        if (!row.rx.isEmpty())
            return commitTx(row, editorText, trigger, limits);
        return result;
    }
    if (column > Tx && column < ColumnCount && !(row.rx.isEmpty() && row.tx.isEmpty()))
        textOf(result.row, column) = editorText;
    return result;
}
