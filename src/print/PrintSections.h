#pragma once

#include "codeplug/ChannelTable.h"

#include <array>
#include <span>
#include <vector>

// The sections of the printed report, in print order, and which pages of
// the report each of them takes.
enum class PrintSection : int { Dtmf = 0, Msk, Optional, TwoTone, Channels };
inline constexpr int PrintSectionCount = 5;
inline constexpr int ChannelsPerPage = 5;

// What the PrintList dialog chose: one flag per section.
struct PrintSelection {
    std::array<bool, PrintSectionCount> selected{};

    bool has(PrintSection section) const { return selected[static_cast<std::size_t>(section)]; }
    void set(PrintSection section, bool on) { selected[static_cast<std::size_t>(section)] = on; }

    // The check boxes' state when the dialog opens: Optional and Channel
    // Info.
    static PrintSelection defaults();
    static PrintSelection all();
};

// Grid rows (1 .. 129) whose channel is filled (Rx text not empty).
// `rows[i]` is grid row i + 1.
std::vector<int> filledRows(std::span<const ChannelTexts> rows);

// Channel pages needed for `filledCount` channels: one per five, rounded up.
int channelPageCount(int filledCount);

// Page breaks of the channel section: entry 0 is 0, entry k the grid row of
// the (5k)-th filled channel; the last entry is always the grid's last row,
// so the last page runs to the end of the grid. Page j (1-based) prints the
// filled rows from breaks[j - 1] + 1 to breaks[j].
std::vector<int> channelPageBreaks(std::span<const ChannelTexts> rows);

// One page of the report as the layout needs it.
struct PageRef {
    enum Kind : int { Dtmf = 0, Msk, Optional, TwoToneDecode, TwoToneEncode, Channels };
    Kind kind = Dtmf;
    int channelPage = 0; // 1-based page of the channel section
};

// The report's pages for a selection and a grid.
class PrintPlan {
public:
    PrintPlan(const PrintSelection& selection, int channelPages);

    // Pages of a section (also when it is not selected).
    int sectionPages(PrintSection section) const;
    // Pages of the selected sections; 0 prints nothing.
    int totalPages() const { return total_; }
    // Selected pages ahead of the channel section.
    int pagesBeforeChannels() const { return total_ - (selection_.has(PrintSection::Channels) ? channelPages_ : 0); }
    // Page p (1 .. totalPages()).
    PageRef page(int p) const;

private:
    PrintSelection selection_;
    int channelPages_ = 0;
    int total_ = 0;
};
