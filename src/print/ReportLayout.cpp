/*
 * Assembles one report page: the rules and the footer shared by every page, plus the section body
 * that PrintPlan chooses for that page number.
 */
#include "print/ReportLayout.h"

#include "print/SectionPages.h"

ReportLayout::ReportLayout(const ReportSource& source, const PrintSelection& selection)
    : source_(source)
    , plan_(selection, channelPageCount(static_cast<int>(filledRows(source.rows).size())))
{
}

QString pageNumberText(int page, int total, bool chinese)
{
    return chinese ? QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(total)
                   : QStringLiteral("Page %1 of %2").arg(page).arg(total);
}

PrintPage ReportLayout::page(int p, const PageMetrics& metrics) const
{
    PrintPage page;
    PageWriter writer(page, metrics, source_.chinese);
    const int t = metrics.titleLine;
    // Three rules run from column 5 to column 60 and depend only on the title line height T. With
    // T = 300 they lie at 650, 720 and 10650, just above the footer line at 36T = 10800.
    for (int y : {2 * t + 50, 2 * t + 120, 36 * t - t / 2})
        writer.rule(writer.col(5), y, writer.col(60), y);

    const PageRef ref = plan_.page(p);
    switch (ref.kind) {
    case PageRef::Dtmf: layoutDtmfPage(writer, source_.image); break;
    case PageRef::Msk: layoutMskPage(writer, source_.image); break;
    case PageRef::Optional: layoutOptionalPage(writer, source_.image); break;
    case PageRef::TwoToneDecode: layoutTwoToneDecodePage(writer, source_.image); break;
    case PageRef::TwoToneEncode: layoutTwoToneEncodePage(writer, source_.image); break;
    case PageRef::Channels: layoutChannelPage(writer, source_.image, source_.rows, ref.channelPage); break;
    }

    writer.text(writer.col(10), 36 * t, source_.copyrightOwner);
    writer.text(writer.col(45), 36 * t, pageNumberText(p, plan_.totalPages(), source_.chinese));
    return page;
}
