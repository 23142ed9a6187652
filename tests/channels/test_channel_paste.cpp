/*
 * Checks the clipboard text of channel rows, and the per-row check that pasted text passes before
 * it reaches the grid. channelclipboard::write turns (channel number, row) pairs into
 * tab-separated text, headed by column titles in either language. channelclipboard::read parses
 * that text back, with or without a header. checkChannelRow then either gives a row's texts back
 * in the program's language or lists one refusal per bad cell, judged against the band limits it
 * is handed.
 */
#include "channels/ChannelCheck.h"
#include "channels/ChannelClipboard.h"

#include "ChannelTestRows.h"
#include "TestSupport.h"
#include "view/ChannelColumns.h"

#include <gtest/gtest.h>

using namespace channelgrid;

TEST(ChannelClipboard, CopiedRowsReadBackInEitherLanguage)
{
    ChannelTexts repeater = channelRow("145.12500", "RPT 1", "145.72500");
    repeater.encodeTone = "88.5";
    repeater.decodeTone = "D023I";
    repeater.bandwidth = "Narrow";
    // Each language must round-trip, so read has to recognise the header whichever language wrote
    // it.
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        // Channel 129 is written as an empty row, and read must still give a row for it rather
        // than drop it, so two rows come back.
        const QString text = channelclipboard::write({{5, repeater}, {129, {}}}, chinese);
        EXPECT_TRUE(text.startsWith(columnTitle(Number, chinese) + "\t" + columnTitle(Rx, chinese)));
        const std::vector<ChannelTexts> rows = channelclipboard::read(text);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], repeater);
        EXPECT_TRUE(rows[1].isEmpty());
    }
    // Without a header: ten fields start with the channel number, fewer with Rx.
    const std::vector<ChannelTexts> ten = channelclipboard::read("7\t145.00000\t145.00000\tNone\tNone\tX\tHigh\tWide\tYes\tOff\r\n\n");
    ASSERT_EQ(ten.size(), 1u);
    EXPECT_EQ(ten[0].rx, "145.00000");
    EXPECT_EQ(ten[0].name, "X");
    // Two fields carry no channel number, so they are taken as Rx then Tx.
    const std::vector<ChannelTexts> two = channelclipboard::read("146.00000\t146.00000\n");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].tx, "146.00000");
}

TEST(ChannelCheck, AcceptsGridTextsOfEitherLanguageAndGivesThemInTheProgramsLanguage)
{
    ChannelTexts chinese = newChannelTexts("145.0", true);
    chinese.decodeTone = "d023n";
    // The row is built with Chinese texts but checked with chinese false, so every choice comes
    // back in English. Rx "145.0" is padded to "145.00000" and "d023n" becomes "D023N".
    const CheckedRow checked = checkChannelRow(chinese, false, BandLimits{});
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(checked.row.rx, "145.00000");
    EXPECT_EQ(checked.row.decodeTone, "D023N");
    EXPECT_EQ(checked.row.encodeTone, "None");
    EXPECT_EQ(checked.row.power, "High");
    EXPECT_EQ(checked.row.busyLock, "Off");

    // A receive-only row stays one.
    EXPECT_EQ(checkChannelRow(channelRow("145.00000", "", " "), false, {}).row.tx, "");
}

TEST(ChannelCheck, RefusesWhatTheGridWouldRefuseOrChange)
{
    struct Case { int column; QString value; RowProblem problem; };
    // Each case breaks exactly one cell of an otherwise good 145.00000 row, so exactly one refusal
    // is expected, carrying that column, the raw value and the problem. A Tx of "x" counts as out
    // of band, whereas Rx "abc" is a format error.
    const Case cases[] = {
        {Rx, "500.00000", RowProblem::RxOutOfBand},
        {Rx, "145.0021", RowProblem::RxBadStep},
        {Rx, "abc", RowProblem::RxBadFormat},
        {Tx, "300.00000", RowProblem::TxOutOfBand},
        {Tx, "x", RowProblem::TxOutOfBand},
        {DecodeTone, "67.1", RowProblem::UnknownTone},
        {EncodeTone, "D024N", RowProblem::UnknownTone},
        {Name, "NINECHARS", RowProblem::NameTooLong},
        {Name, QString::fromUtf8("中文名字五"), RowProblem::NameTooLong},
        {Name, QString::fromUtf8("\u263A"), RowProblem::NameUnsupported},
        {Power, "Max", RowProblem::UnknownChoice},
        {Bandwidth, "AM", RowProblem::UnknownChoice},
        {ScanAdd, "Maybe", RowProblem::UnknownChoice},
        {BusyLock, "On", RowProblem::UnknownChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ChannelTexts row = channelRow("145.00000");
        textOf(row, c.column) = c.value;
        const CheckedRow checked = checkChannelRow(row, false, BandLimits{});
        ASSERT_EQ(checked.refusals.size(), 1u);
        EXPECT_EQ(checked.refusals[0].column, c.column);
        EXPECT_EQ(checked.refusals[0].value, c.value);
        EXPECT_EQ(checked.refusals[0].problem, c.problem);
        // Every problem must also have a Chinese message.
        EXPECT_FALSE(rowProblemText(c.problem, true).isEmpty());
    }
    // The band limits are the document's: 440 MHz is refused by a VHF-only radio.
    BandLimits vhfOnly{13600000, 17400000, 13600000, 17400000};
    // The limits are VHF low, VHF high, UHF low, UHF high in units of 10 Hz, so 13600000 is 136
    // MHz. Both bands end at 174 MHz, which leaves 440 outside; the default BandLimits{} accept
    // it.
    EXPECT_FALSE(checkChannelRow(channelRow("440.00000"), false, vhfOnly).ok());
    EXPECT_TRUE(checkChannelRow(channelRow("440.00000"), false, BandLimits{}).ok());
}
