/*
 * Checks commitChannelCell, the rule that turns one typed cell into a new row of channel texts, a
 * validation result and a flag saying whether the editor stays open. Every case goes through the
 * commit helper with fixed band limits, so only the row, column, text, trigger and language vary.
 * Rx decides whether a channel exists: typing it on an empty row creates a channel with defaults,
 * emptying it deletes the row, and a rejected value leaves the row as it was. Tx and the other
 * columns only change a row that already has an Rx.
 */
#include "TestSupport.h"

#include "view/ChannelColumns.h"
#include "view/ChannelCommit.h"

#include <gtest/gtest.h>

namespace {

using namespace channelgrid;

// Band limits in units of 10 Hz, as the out-of-range message below shows: 13600000 reads as 136
// MHz, so VHF is 136-174 MHz and UHF 400-480 MHz.
const BandLimits Limits{13600000, 17400000, 40000000, 48000000};

// A complete channel whose columns all differ from the defaults a new channel gets, so a test can
// see which column a commit changed.
ChannelTexts channel()
{
    return {"145.12500", "145.72500", "67.0", "D023N", "CALL", "Middle", "Narrow", "No", "Carrier"};
}

// A row with only its Rx text set, the smallest row the other columns treat as an existing
// channel.
ChannelTexts rxOnly()
{
    ChannelTexts texts;
    texts.rx = "146.00000";
    return texts;
}

// Wraps commitChannelCell with the fixed limits; by default the cell is left in English, the path
// taken when focus moves away.
ChannelCellCommit commit(const ChannelTexts& row, int column, const QString& text,
                         CommitTrigger trigger = CommitTrigger::LeaveCell, bool chinese = false)
{
    return commitChannelCell(row, column, text, trigger, chinese, Limits);
}

TEST(ChannelCommit, RxOnEmptyRowCreatesChannelWithDefaults)
{
    // An Rx of 145.125 is padded to five decimals and copied into Tx; the other columns take their
    // English defaults and the name stays empty.
    const ChannelCellCommit english = commit({}, Rx, "145.125");
    EXPECT_TRUE(english.validation.accepted());
    EXPECT_EQ(english.row, (ChannelTexts{"145.12500", "145.12500", "None", "None", "", "High", "Wide", "Yes", "Off"}));

    // Typing 435 gives 435.00000; in Chinese the same defaults appear as Chinese texts, and Enter
    // after an accepted value closes the editor.
    const ChannelCellCommit chinese = commit({}, Rx, "435", CommitTrigger::EnterKey, true);
    EXPECT_EQ(chinese.row, (ChannelTexts{"435.00000", "435.00000", "无", "无", "", "高", "宽", "是", "关"}));
    EXPECT_FALSE(chinese.editorStaysOpen);
}

TEST(ChannelCommit, RxOnChannelChangesOnlyTheRx)
{
    ChannelTexts expected = channel();
    expected.rx = "136.01250";
    EXPECT_EQ(commit(channel(), Rx, "136.0125").row, expected);
}

TEST(ChannelCommit, EmptyRxDeletesTheChannel)
{
    // Blank and whitespace-only Rx both count as empty: the commit is accepted and the whole row
    // is cleared, not only its Rx text.
    for (const QString text : {"", " "}) {
        const ChannelCellCommit result = commit(channel(), Rx, text);
        EXPECT_TRUE(result.validation.accepted());
        EXPECT_EQ(result.row, ChannelTexts{});
    }
}

// One rejected Rx text and the check it must fail with.
struct RejectedRx {
    const char* typed;
    RxCheck check;
};

class ChannelCommitRejects : public ::testing::TestWithParam<RejectedRx> {};

// A rejected Rx never changes the row: leaving the cell drops the text,
// Enter keeps the (emptied) editor open.
TEST_P(ChannelCommitRejects, RowKeepsItsTexts)
{
    // A full channel and an empty row are both tried, so a rejection neither deletes an existing
    // channel nor creates one.
    for (const ChannelTexts& row : {channel(), ChannelTexts{}}) {
        const ChannelCellCommit leave = commit(row, Rx, GetParam().typed);
        EXPECT_EQ(leave.validation.check, GetParam().check);
        EXPECT_EQ(leave.row, row);
        EXPECT_FALSE(leave.editorStaysOpen);

        const ChannelCellCommit enter = commit(row, Rx, GetParam().typed, CommitTrigger::EnterKey);
        EXPECT_EQ(enter.validation.check, GetParam().check);
        EXPECT_EQ(enter.row, row);
        EXPECT_TRUE(enter.editorStaysOpen);
    }
}

// Tx is refused with the same messages, and the channel keeps its old Tx.
TEST_P(ChannelCommitRejects, TxKeepsTheOldTx)
{
    const ChannelCellCommit leave = commit(channel(), Tx, GetParam().typed);
    EXPECT_EQ(leave.validation.check, GetParam().check);
    EXPECT_EQ(leave.row, channel());
    EXPECT_FALSE(leave.editorStaysOpen);

    const ChannelCellCommit enter = commit(channel(), Tx, GetParam().typed, CommitTrigger::EnterKey);
    EXPECT_EQ(enter.validation.check, GetParam().check);
    EXPECT_EQ(enter.row, channel());
    EXPECT_TRUE(enter.editorStaysOpen);
}

// 66.99999 and 600.00001 fail the format check while 600 is well formed but outside both bands;
// 145.1234 and 136.0130 fail the step check although 136.0125 and 136.00625 are accepted.
INSTANTIATE_TEST_SUITE_P(Messages, ChannelCommitRejects,
                         ::testing::Values(RejectedRx{"66.99999", RxCheck::BadFormat},
                                           RejectedRx{"600.00001", RxCheck::BadFormat},
                                           RejectedRx{"abc", RxCheck::BadFormat},
                                           RejectedRx{"145.1234", RxCheck::BadStep},
                                           RejectedRx{"136.0130", RxCheck::BadStep},
                                           RejectedRx{"300", RxCheck::OutOfRange},
                                           RejectedRx{"600", RxCheck::OutOfRange}));

TEST(ChannelCommit, TxStoresOnlyWhatWasTyped)
{
    struct Case {
        const char* typed;
        const char* cell;
    };
    // An emptied Tx cell keeps the old Tx rather than inventing one.
    for (const Case& c : {Case{"145.125", "145.12500"}, Case{"440", "440.00000"}, Case{"136.00625", "136.00625"},
                          Case{"", "145.72500"}, Case{" ", "145.72500"}}) {
        ChannelTexts expected = channel();
        expected.tx = c.cell;
        const ChannelCellCommit result = commit(channel(), Tx, c.typed);
        EXPECT_TRUE(result.validation.accepted()) << c.typed;
        EXPECT_EQ(result.row, expected) << c.typed;
    }
    // On an empty row a Tx alone is dropped: no channel exists until an Rx is typed.
    EXPECT_EQ(commit({}, Tx, "145").row, ChannelTexts{});
}

// The range message lists the bands from the limits passed in, in MHz without trailing zeros:
// 43012500 shows as 430.125.
TEST(ChannelCommit, OutOfRangeNamesTheDocumentsBands)
{
    const ChannelCellCommit english = commit(channel(), Tx, "300");
    EXPECT_EQ(english.validation.message(false),
              QStringLiteral("Out of range, please input again.\nVHF 136-174 MHz, UHF 400-480 MHz"));
    const BandLimits uhfOnly{40000000, 42000000, 43012500, 47000000};
    const ChannelCellCommit chinese = commitChannelCell(channel(), Rx, "300", CommitTrigger::LeaveCell, true, uhfOnly);
    EXPECT_EQ(chinese.validation.message(true),
              QString::fromUtf8("超出频段范围，请重新输入。\nVHF 400-420 MHz，UHF 430.125-470 MHz"));
}

TEST(ChannelCommit, OtherColumnsStayEmptyOnEmptyRow)
{
    // On an empty row any text in these columns is dropped; on a row with an Rx it is stored as
    // typed, even a text such as High in a tone column.
    for (int column = DecodeTone; column < ColumnCount; ++column) {
        EXPECT_EQ(commit({}, column, "High").row, ChannelTexts{}) << column;

        ChannelTexts expected = rxOnly();
        textOf(expected, column) = "High";
        EXPECT_EQ(commit(rxOnly(), column, "High").row, expected) << column;
    }
}

TEST(ChannelColumns, TitlesAndRows)
{
    // Titles depend on the language flag; the Bandwidth title keeps its surrounding spaces.
    EXPECT_EQ(columnTitle(Name, false), "Channel Name");
    EXPECT_EQ(columnTitle(Bandwidth, false), " W/N ");
    EXPECT_EQ(columnTitle(EncodeTone, true), "QT/DQT编码");
    // Rows 1 to 128 are numbered and row 129 is titled Fr.
    EXPECT_EQ(rowTitle(1), "1");
    EXPECT_EQ(rowTitle(128), "128");
    EXPECT_EQ(rowTitle(129), "Fr");
}

} // namespace
