/*
 * Decides which pages the printed report has. filledRows and channelPageBreaks split the channel
 * grid into pages of five filled rows, and PrintPlan adds up the pages of the selected sections.
 * PrintPlan then maps a report page number back to a page kind by counting the pages of unselected
 * sections that come before it. ReportLayout sizes a PrintPlan with
 * channelPageCount(filledRows(...)) and asks it about each page.
 */
#include "print/PrintSections.h"

#include "codeplug/ImageLayout.h"

#include <algorithm>

PrintSelection PrintSelection::defaults()
{
    PrintSelection selection;
    selection.set(PrintSection::Optional, true);
    selection.set(PrintSection::Channels, true);
    return selection;
}

PrintSelection PrintSelection::all()
{
    PrintSelection selection;
    selection.selected.fill(true);
    return selection;
}

std::vector<int> filledRows(std::span<const ChannelTexts> rows)
{
    std::vector<int> filled;
    // Rows past layout::ChannelCount are ignored, so a longer span prints no extra channels; the
    // returned row numbers are 1-based.
    const int count = std::min<int>(static_cast<int>(rows.size()), layout::ChannelCount);
    for (int i = 0; i < count; ++i) {
        if (!rows[static_cast<std::size_t>(i)].isEmpty())
            filled.push_back(i + 1);
    }
    return filled;
}

int channelPageCount(int filledCount)
{
    // Rounds up: 0 gives 0, 5 gives 1, 11 gives 3.
    return (filledCount + ChannelsPerPage - 1) / ChannelsPerPage;
}

std::vector<int> channelPageBreaks(std::span<const ChannelTexts> rows)
{
    const std::vector<int> filled = filledRows(rows);
    const int pages = channelPageCount(static_cast<int>(filled.size()));
    std::vector<int> breaks{0};
    for (int k = 1; k < pages; ++k)
        breaks.push_back(filled[static_cast<std::size_t>(k * ChannelsPerPage - 1)]);
    if (pages > 0)
        breaks.push_back(layout::LastChannel);
    return breaks;
}

PrintPlan::PrintPlan(const PrintSelection& selection, int channelPages)
    : selection_(selection)
    , channelPages_(std::max(0, channelPages))
{
    for (int s = 0; s < PrintSectionCount; ++s) {
        const auto section = static_cast<PrintSection>(s);
        if (selection_.has(section))
            total_ += sectionPages(section);
    }
}

int PrintPlan::sectionPages(PrintSection section) const
{
    switch (section) {
    case PrintSection::TwoTone: return 2;
    case PrintSection::Channels: return channelPages_;
    default: return 1;
    }
}

PageRef PrintPlan::page(int p) const
{
    // Walk the sections in order; skipped pages of unselected sections turn
    // the report's page number into an index over all possible pages.
    int skipped = 0;
    int taken = 0;
    for (int s = 0; s < PrintSectionCount; ++s) {
        const auto section = static_cast<PrintSection>(s);
        if (!selection_.has(section)) {
            skipped += sectionPages(section);
            continue;
        }
        taken += sectionPages(section);
        if (taken >= p)
            break;
    }
    // Pages of unselected sections before p's section shift p onto the full page order: Dtmf, Msk,
    // Optional, two two-tone pages, then the channel pages. Example with Optional and Channels
    // selected and 2 channel pages: page 2 skips Dtmf, Msk and both two-tone pages (4 pages), so
    // index 5 gives channel page 2 - 1 = 1.
    const int index = p + skipped - 1;
    if (index >= PageRef::Channels)
        return {PageRef::Channels, p - pagesBeforeChannels()};
    return {static_cast<PageRef::Kind>(index), 0};
}
