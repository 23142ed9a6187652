#pragma once

#include "codeplug/ChannelTable.h"
#include "codeplug/RadioImage.h"
#include "print/PrintPage.h"
#include "print/PrintSections.h"

#include <span>
#include <vector>

// What a report is made from: the document's image, the grid's channel
// texts (rows[i] is grid row i + 1), the language and the footer's owner
// text ([<Language>] Copyrights Owner).
struct ReportSource {
    const RadioImage& image;
    std::span<const ChannelTexts> rows;
    bool chinese = false;
    QString copyrightOwner;
};

// The pages of a report for a selection.
class ReportLayout {
public:
    ReportLayout(const ReportSource& source, const PrintSelection& selection);

    const PrintPlan& plan() const { return plan_; }
    int pageCount() const { return plan_.totalPages(); }

    // Page p (1 .. pageCount()) with its rules and footer.
    PrintPage page(int p, const PageMetrics& metrics) const;

private:
    ReportSource source_;
    PrintPlan plan_;
};

// The footer's page text, "Page 1 of 3".
QString pageNumberText(int page, int total, bool chinese);
