/*
 * Exercises the channelrows edits on the 129-row table: insert, remove, move, sort, clear and put.
 * Rows is indexed from zero while the edit calls take channel numbers from one, so rows[127] is
 * channel 128 and rows[128] is channel 129. In every case checked here the edits work within
 * channels 1 to 128. Channel 129 is never shifted, filled, cleared or pulled up by them.
 */
#include "channels/ChannelRows.h"

#include "ChannelTestRows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using channelrows::Rows;

// Gives "-" for an empty row, so it stays distinct from a filled row whose name is blank.
QStringList names(const Rows& rows, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << (rows[std::size_t(i)].isEmpty() ? QStringLiteral("-") : rows[std::size_t(i)].name);
    return out;
}

// Channels 1 to 4 hold A to D, and the tests go on to index rows up to 128 in the returned table.
Rows abcd()
{
    return tableOf({channelRow("145.00000", "A"), channelRow("146.00000", "B"), channelRow("147.00000", "C"),
                    channelRow("148.00000", "D")});
}

} // namespace

TEST(ChannelRows, InsertShiftsDownAndIsRefusedWhenChannel128IsFilled)
{
    Rows rows = abcd();
    // Two empty rows go in at channel 2, pushing B, C and D down to channels 4 to 6.
    ASSERT_TRUE(channelrows::insertEmpty(rows, 2, 2));
    EXPECT_EQ(names(rows, 6), QStringList({"A", "-", "-", "B", "C", "D"}));

    rows[127] = channelRow("150.00000", "LAST");
    rows[128] = channelRow("151.00000", "FR");
    const Rows before = rows;
    // With channel 128 filled, any insert would push it off the list, so the call fails and the
    // rows stay exactly as before.
    EXPECT_FALSE(channelrows::insertEmpty(rows, 1, 1));
    EXPECT_EQ(rows, before);

    // Room for one row but not for two.
    rows[127] = ChannelTexts{};
    rows[126] = channelRow("150.00000", "127");
    // Channel 127 is now the last filled row before 129. One empty row shifts it to 128, but two
    // would push it past, so the pair is refused as a whole.
    EXPECT_FALSE(channelrows::insertEmpty(rows, 5, 2));
    ASSERT_TRUE(channelrows::insertEmpty(rows, 5, 1));
    EXPECT_EQ(rows[127].name, "127");
    EXPECT_EQ(rows[128].name, "FR");
}

TEST(ChannelRows, RemoveShiftsUpAndNeverPullsInChannel129)
{
    Rows rows = abcd();
    rows[127] = channelRow("150.00000", "LAST");
    rows[128] = channelRow("151.00000", "FR");
    // Channels 2 and 3 go and everything below moves up two. D lands in channel 2 and LAST moves
    // from 128 to 126. The 129 in the list is ignored, and FR is not pulled up, so channel 128 is
    // left empty.
    channelrows::remove(rows, {2, 3, 129});
    EXPECT_EQ(names(rows, 3), QStringList({"A", "D", "-"}));
    EXPECT_EQ(rows[125].name, "LAST");
    EXPECT_TRUE(rows[127].isEmpty());
    EXPECT_EQ(rows[128].name, "FR");
}

TEST(ChannelRows, MoveSwapsWithNeighboursAndNeverTouchesChannel129)
{
    // selection holds channel numbers, delta is the direction, and after is the selection the move
    // returns in its new places.
    struct Case { std::vector<int> selection; int delta; QStringList expected; std::vector<int> after; };
    // In the third case A and C each swap with the empty row below them, so "A - C -" becomes "- A
    // - C".
    const Case cases[] = {
        {{2}, -1, {"B", "A", "C", "D"}, {1}},
        {{2, 3}, 1, {"A", "D", "B", "C"}, {3, 4}},
        {{1, 3}, 1, {"-", "A", "-", "C"}, {2, 4}}, // with channels 2, 4 emptied below
        {{1}, -1, {"A", "B", "C", "D"}, {1}},     // at the top: nothing moves
    };
    for (const Case& c : cases) {
        Rows rows = abcd();
        // The third case is picked out by its expected selection, and its channels 2 and 4 are
        // emptied first.
        if (c.after == std::vector<int>{2, 4}) {
            rows[1] = ChannelTexts{};
            rows[3] = ChannelTexts{};
        }
        EXPECT_EQ(channelrows::move(rows, c.selection, c.delta), c.after);
        EXPECT_EQ(names(rows, 4), c.expected);
    }

    Rows rows = abcd();
    rows[127] = channelRow("150.00000", "LAST");
    rows[128] = channelRow("151.00000", "FR");
    const Rows before = rows;
    // Moving channel 128 down would enter channel 129, so nothing moves and the selection comes
    // back unchanged. Selecting 129 itself gives an empty selection.
    EXPECT_EQ(channelrows::move(rows, {128}, 1), std::vector<int>{128});
    EXPECT_EQ(rows, before);
    EXPECT_EQ(channelrows::move(rows, {129}, -1), std::vector<int>{});
    EXPECT_EQ(rows, before);
    // Moving up from 128 works normally: LAST goes to channel 127 and FR stays in 129.
    channelrows::move(rows, {128}, -1);
    EXPECT_EQ(rows[126].name, "LAST");
    EXPECT_EQ(rows[128].name, "FR");
}

TEST(ChannelRows, SortKeepsEmptyRowsLastAndChannel129InPlace)
{
    Rows rows(layout::ChannelCount);
    rows[0] = channelRow("440.00000", "b");
    rows[3] = channelRow("145.00000", "");
    rows[5] = channelRow("146.00000", "A");
    rows[128] = channelRow("136.00000", "FR");
    Rows byFrequency = rows;
    // Filled rows sort by Rx as 145, 146, 440, so the blank-named row comes first and empty rows
    // follow. Channel 129 at 136 MHz stays put even though it is the lowest.
    channelrows::sort(byFrequency, channelrows::SortKey::RxFrequency);
    EXPECT_EQ(names(byFrequency, 4), QStringList({"", "A", "b", "-"}));
    EXPECT_EQ(byFrequency[128].name, "FR");

    Rows byName = rows;
    channelrows::sort(byName, channelrows::SortKey::Name);
    // By name, "A" and "b" come before the filled row with a blank name, which still sorts ahead
    // of the empty rows.
    EXPECT_EQ(names(byName, 4), QStringList({"A", "b", "", "-"}));
}

TEST(ChannelRows, ClearAndPutStayInsideTheList)
{
    Rows rows = abcd();
    rows[128] = channelRow("151.00000", "FR");
    // Channel 2 is emptied in place with no shifting; 129 is left as it is.
    channelrows::clear(rows, {2, 129});
    EXPECT_EQ(names(rows, 3), QStringList({"A", "-", "C"}));
    EXPECT_EQ(rows[128].name, "FR");

    // Putting two rows from channel 128 on would need channel 129, so put refuses. From 127, X and
    // Y fill 127 and 128 and FR is untouched.
    EXPECT_FALSE(channelrows::put(rows, 128, {channelRow("145.00000", "X"), channelRow("145.00000", "Y")}));
    EXPECT_TRUE(channelrows::put(rows, 127, {channelRow("145.00000", "X"), channelRow("145.00000", "Y")}));
    EXPECT_EQ(rows[127].name, "Y");
    EXPECT_EQ(rows[128].name, "FR");
}
