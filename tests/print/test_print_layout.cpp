/*
 * Unit tests of the report's pages built with testMetrics. Its round units let each expectation
 * name a text by column and line, such as textAt(40 * C, 13 * L). The PrintPlan tests fix the
 * section order and page counts, and the ChannelPages tests check the breaks over filled grid rows
 * and the content of each channel block. The DTMF, MSK, Optional and 2-Tone tests write bytes into
 * a default image and check the printed values, partly in both languages. The last tests check the
 * rules and footer on every page and the metrics derived from a printable area.
 */
#include "PrintFixture.h"
#include "TestSupport.h"

#include "print/PrintSections.h"
#include "print/ReportLayout.h"
#include "print/SectionPages.h"

#include <gtest/gtest.h>

namespace {

// The same twips as the column, title line and body line of testMetrics, so positions read as
// multiples; its row unit is not used here.
constexpr int C = 100, T = 240, L = 190;

// Holds a default image, grid rows and a language. Each layout() call builds a fresh ReportLayout
// from the current fields, so changes to the image or rows between calls show on the next page.
struct Report {
    RadioImage image = makeDefaultImage();
    std::vector<ChannelTexts> rows;
    bool chinese = false;

    ReportLayout layout(const PrintSelection& selection) const
    {
        return ReportLayout({image, rows, chinese, QStringLiteral("Owner")}, selection);
    }
    // Builds the layout anew for each page request.
    PrintPage page(const PrintSelection& selection, int p) const { return layout(selection).page(p, testMetrics()); }
};

PrintSelection only(std::initializer_list<PrintSection> sections)
{
    PrintSelection s;
    for (PrintSection section : sections)
        s.set(section, true);
    return s;
}

// Returns the text of the first Title-font item, or an empty string when a page has none.
QString title(const PrintPage& page)
{
    for (const PrintText& t : page.texts) {
        if (t.font == PrintFont::Title)
            return t.text;
    }
    return {};
}

// Grid rows of the channel headings on a page, "Channel 12:" -> "12".
QStringList channelHeadings(const PrintPage& page)
{
    // Headings start at column 4; mid(8) drops "Channel " and chopped(1) drops the colon, so
    // "Channel FR:" gives "FR".
    QStringList numbers;
    for (const PrintText& t : page.texts) {
        if (t.x == 4 * C && t.text.startsWith(QLatin1String("Channel ")))
            numbers << t.text.mid(8).chopped(1);
    }
    return numbers;
}

} // namespace

TEST(PrintPlan, DefaultSelectionPrintsOptionalThenChannels)
{
    Report r;
    r.rows = gridWithRows({1, 2, 3, 4, 5, 6, 7});
    const ReportLayout layout = r.layout(PrintSelection::defaults());
    // The Optional page plus two channel pages for seven filled rows.
    ASSERT_EQ(layout.pageCount(), 3);
    const PrintPage first = layout.page(1, testMetrics());
    EXPECT_EQ(title(first), "Optional");
    EXPECT_EQ(first.textAt(45 * C, 36 * T), "Page 1 of 3");
    EXPECT_EQ(first.textAt(10 * C, 36 * T), "Owner");
    EXPECT_EQ(title(layout.page(2, testMetrics())), "Channel Information");
    // Five channel blocks fit on a page, so rows 6 and 7 go to page 3.
    EXPECT_EQ(channelHeadings(layout.page(2, testMetrics())), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(layout.page(3, testMetrics()).textAt(45 * C, 36 * T), "Page 3 of 3");
}

TEST(PrintPlan, PagesFollowTheSelectionInSectionOrder)
{
    const struct {
        PrintSelection selection;
        std::vector<PageRef::Kind> kinds;
    } cases[] = {
        {only({PrintSection::TwoTone}), {PageRef::TwoToneDecode, PageRef::TwoToneEncode}},
        {PrintSelection::all(),
         {PageRef::Dtmf, PageRef::Msk, PageRef::Optional, PageRef::TwoToneDecode, PageRef::TwoToneEncode,
          PageRef::Channels, PageRef::Channels}},
        {only({PrintSection::Msk, PrintSection::Channels}), {PageRef::Msk, PageRef::Channels, PageRef::Channels}},
        {only({PrintSection::Dtmf, PrintSection::TwoTone}), {PageRef::Dtmf, PageRef::TwoToneDecode, PageRef::TwoToneEncode}},
        {only({PrintSection::Channels}), {PageRef::Channels, PageRef::Channels}},
        {PrintSelection{}, {}},
    };
    // Every case plans 2 channel pages. Sections always come in the order DTMF, MSK, Optional,
    // 2-Tone, Channels, whatever order the selection was built in.
    for (const auto& c : cases) {
        const PrintPlan plan(c.selection, 2);
        ASSERT_EQ(plan.totalPages(), static_cast<int>(c.kinds.size()));
        int channelPage = 0;
        for (int p = 1; p <= plan.totalPages(); ++p) {
            const PageRef ref = plan.page(p);
            EXPECT_EQ(ref.kind, c.kinds[static_cast<std::size_t>(p - 1)]) << "page " << p;
            if (ref.kind == PageRef::Channels) {
                // channelPage counts the channel pages from 1 within their run.
                EXPECT_EQ(ref.channelPage, ++channelPage) << "page " << p;
            }
        }
    }
}

TEST(PrintPlan, OnlyTwoToneGivesDecodeThenEncode)
{
    Report r;
    r.rows = gridWithRows({1});
    const ReportLayout layout = r.layout(only({PrintSection::TwoTone}));
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(title(layout.page(1, testMetrics())), "2-Tone Decode");
    EXPECT_EQ(title(layout.page(2, testMetrics())), "2-Tone Encode");
    EXPECT_EQ(layout.page(2, testMetrics()).textAt(45 * C, 36 * T), "Page 2 of 2");
}

TEST(PrintPlan, NoFilledChannelGivesNoChannelPage)
{
    Report r;
    r.rows = gridWithRows({});
    // With an empty grid the channel section gives no page, so the defaults leave just the
    // Optional page.
    EXPECT_EQ(r.layout(only({PrintSection::Channels})).pageCount(), 0);
    EXPECT_EQ(r.layout(PrintSelection::defaults()).pageCount(), 1);
}

TEST(ChannelPages, BreaksFollowTheFilledRowsAndTheLastPageRunsToTheEnd)
{
    Report r;
    r.rows = gridWithRows({2, 3, 5, 8, 13, 21, 34, 55, 60, 61, 100, 129});
    const auto select = only({PrintSection::Channels});
    // A page closes after every fifth filled row: 13 is the fifth and 61 the tenth. The last break
    // is 129, the end of the grid, even though only two rows remain.
    EXPECT_EQ(channelPageBreaks(r.rows), (std::vector<int>{0, 13, 61, 129}));
    ASSERT_EQ(r.layout(select).pageCount(), 3);
    EXPECT_EQ(channelHeadings(r.page(select, 1)), QStringList({"2", "3", "5", "8", "13"}));
    EXPECT_EQ(channelHeadings(r.page(select, 2)), QStringList({"21", "34", "55", "60", "61"}));
    // Row 129's heading is "FR".
    EXPECT_EQ(channelHeadings(r.page(select, 3)), QStringList({"100", "FR"}));

    // Deleting channels down to 7 and printing again recomputes the breaks.
    for (int row : {3, 8, 34, 60, 100})
        r.rows[static_cast<std::size_t>(row - 1)] = ChannelTexts{};
    // The rows left are 2, 5, 13, 21, 55, 61 and 129, so 55 is now the fifth filled row and the
    // rest run to 129.
    EXPECT_EQ(channelPageBreaks(r.rows), (std::vector<int>{0, 55, 129}));
    ASSERT_EQ(r.layout(select).pageCount(), 2);
    EXPECT_EQ(channelHeadings(r.page(select, 1)), QStringList({"2", "5", "13", "21", "55"}));
    EXPECT_EQ(channelHeadings(r.page(select, 2)), QStringList({"61", "FR"}));
}

TEST(ChannelPages, ChannelBlockPositionsAndValues)
{
    Report r;
    r.rows = gridWithRows({7, 9});
    // Index 8 is grid row 9.
    r.rows[8].busyLock = QStringLiteral("QT/DQT Tone");
    // Records are 24 bytes, so row 9 begins at 8 x 24 = 192.
    const int record9 = (9 - 1) * 24;
    r.image[record9 + 12] = 0x04; // 2-Tone, encode entry 3
    r.image[record9 + 14] = 3;
    const PrintPage page = r.page(only({PrintSection::Channels}), 1);
    const int top = (4 + 8) * L; // second block
    EXPECT_EQ(page.textAt(4 * C, top), "Channel 9:");
    // Labels sit at column 5 and values at column 24 on the left or 55 on the right, one body line
    // per field.
    EXPECT_EQ(page.textAt(5 * C, top + L), "Receive Frequency:");
    EXPECT_EQ(page.textAt(24 * C, top + L), "145.00009");
    EXPECT_EQ(page.textAt(24 * C, top + 5 * L), "CH9");
    EXPECT_EQ(page.textAt(55 * C, top + 1 * L), "Wide");
    EXPECT_EQ(page.textAt(55 * C, top + 3 * L), "2-Tone");
    // The busy-lock text prints without its trailing " Tone".
    EXPECT_EQ(page.textAt(55 * C, top + 4 * L), "QT/DQT");
    EXPECT_EQ(page.textAt(40 * C, top + 5 * L), "Optional Signal:");
    EXPECT_EQ(page.textAt(55 * C, top + 5 * L), "2-Tone 3");
    // Channel 7's record is all 0xFF: no signal.
    EXPECT_EQ(page.textAt(55 * C, 4 * L + 3 * L), "None");
    EXPECT_EQ(page.textAt(55 * C, 4 * L + 5 * L), "None");
}

TEST(ChannelPages, SignalTexts)
{
    const struct {
        std::uint8_t kind, number;
        const char* english;
        const char* chinese;
    } cases[] = {
        {0x00, 0xFF, "None", "无"}, {0x01, 5, "MSK 5", "MSK 5"}, {0x02, 0, "DTMF 0", "DTMF 0"},
        {0x04, 255, "2-Tone 255", "2-Tone 255"}, {0xF9, 2, "MSK 2", "MSK 2"}, {0x03, 1, "None", "无"},
        {0xFF, 0xFF, "None", "无"},
    };
    // Each kind and number is checked in both languages; the table also pins kinds such as 0xF9
    // and 0x03 to the texts they must give.
    for (const auto& c : cases) {
        EXPECT_EQ(signalText(c.kind, c.number, false), c.english) << int(c.kind);
        EXPECT_EQ(signalText(c.kind, c.number, true), QString::fromUtf8(c.chinese)) << int(c.kind);
    }
}

TEST(DtmfPage, GroupCodeOffAndEmptyCallListInBothLanguages)
{
    for (bool chinese : {false, true}) {
        Report r;
        r.chinese = chinese;
        // 0xFF at this byte must print as "Off".
        r.image[0x0CCF] = 0xFF;
        r.image.fill(0x0D00, 16, 0xFF);                // entry 1 unset
        for (int i = 0; i < 16; ++i)                   // entry 2 full
            r.image[0x0D10 + i] = static_cast<std::uint8_t>("0123456789ABCD*#"[i]);
        const PrintPage page = r.page(only({PrintSection::Dtmf}), 1);
        EXPECT_EQ(page.textAt(40 * C, 13 * L), "Off") << chinese;
        EXPECT_EQ(page.textAt(10 * C, 20 * L + 50), "1");
        // Entry 1 was all 0xFF, so only its number prints.
        EXPECT_EQ(page.textAt(18 * C, 20 * L + 50), "");
        EXPECT_EQ(page.textAt(18 * C, 21 * L + 50), "0123456789ABCD*#");
        EXPECT_EQ(page.textAt(9 * C, 13 * L), chinese ? QString::fromUtf8("组呼码:") : QString("Group Code:"));

        // A character prints as itself, a list index as its character.
        for (auto [code, text] : {std::pair<std::uint8_t, const char*>{'7', "7"}, {'#', "#"}, {14, "*"}, {10, "A"}, {0, "0"}}) {
            r.image[0x0CCF] = code;
            EXPECT_EQ(r.page(only({PrintSection::Dtmf}), 1).textAt(40 * C, 13 * L), text) << int(code);
        }
    }
}

TEST(DtmfPage, EncodeValuesUseWholeBytes)
{
    Report r;
    const struct {
        std::uint8_t speed;
        const char* text;
    } speeds[] = {{0, "6"}, {1, "8"}, {2, "10"}, {3, "15"}, {0xFF, "15"}};
    for (const auto& s : speeds) {
        r.image[0x0CB0] = s.speed;
        EXPECT_EQ(r.page(only({PrintSection::Dtmf}), 1).textAt(40 * C, 5 * L), s.text);
    }
    r.image[0x0CB1] = 0x83; // not masked: 131 x 50
    r.image[0x0C70] = 0x40;
    const PrintPage page = r.page(only({PrintSection::Dtmf}), 1);
    // All eight bits are used: 131 x 50 = 6550, while dropping the top bit would give 3 x 50 =
    // 150.
    EXPECT_EQ(page.textAt(40 * C, 6 * L), "6550");
    EXPECT_EQ(page.textAt(40 * C, 9 * L), "√");
    EXPECT_EQ(page.textAt(40 * C, 14 * L), "Off");
    EXPECT_EQ(page.textAt(40 * C, 16 * L), "Transceiver inhibit");
}

TEST(MskPage, IdCodeAndCallList)
{
    Report r;
    // The block is filled with 0xFF first, so the ID stops after "1A" and unset list entries print
    // empty.
    r.image.fill(0x0C80, 40, 0xFF);
    r.image[0x0C80] = '1';
    r.image[0x0C81] = 'A';
    for (int i = 0; i < 4; ++i)
        r.image[0x0CA4 + i] = static_cast<std::uint8_t>("FEDC"[i]);
    const PrintPage page = r.page(only({PrintSection::Msk}), 1);
    EXPECT_EQ(page.textAt(15 * C, 4 * L), "1A");
    EXPECT_EQ(page.textAt(10 * C, 16 * L + 25), "9");
    EXPECT_EQ(page.textAt(17 * C, 16 * L + 25), "FEDC");
    EXPECT_EQ(page.textAt(17 * C, 8 * L + 25), "");
}

// The Optional page reads the positions it lists, also where the Optional
// Features dialog keeps the same setting elsewhere.
TEST(OptionalPage, ReadsItsOwnPositions)
{
    const struct {
        int offset;
        std::uint8_t value;
        int line;
        const char* english;
        const char* chinese;
    } cases[] = {
        {0x0C45, 0x00, 5, "Off", "关"},       {0x0C45, 0x10, 5, "Auto", "自动"},   {0x0C45, 0x30, 5, "On", "开"},
        {0x0C45, 0x00, 6, "Purple", "紫色"},  {0x0C45, 0x40, 6, "Orange", "橙色"}, {0x0C45, 0xC0, 6, "Blue", "蓝色"},
        {0x0C46, 0x02, 7, "3", "3"},          {0x0C46, 0x07, 7, "5", "5"},         {0x0C45, 0x04, 8, "Manual", "手动"},
        {0x0C71, 17, 9, "17", "17"},          {0x0C44, 0x20, 10, "Co", "载波"},    {0x0C44, 0x60, 10, "Se", "搜索"},
        {0x0C41, 0xF9, 11, "9", "9"},         {0x0C43, 0x03, 12, "12.5k", "12.5k"}, {0x0C43, 0x06, 12, "25k", "25k"},
        {0x0C40, 0x00, 13, "Off", "无"},      {0x0C40, 0x14, 13, "120", "120"},    {0x0C42, 0x00, 14, "Off", "关"},
        {0x0C73, 0x01, 17, "MSK-II", "MSK-II"}, {0x0C73, 0xFE, 17, "MSK-I", "MSK-I"},
        {0x0C70, 0x80, 21, "Off", "关"},      {0x0C70, 0x00, 21, "On", "开"},      {0x0C44, 0x80, 24, "On", "开"},
        {0x0C70, 0x04, 25, "DTMF", "DTMF"},
    };
    for (bool chinese : {false, true}) {
        // Each case starts from a fresh default image, so only the written byte and its neighbour
        // differ.
        for (const auto& c : cases) {
            Report r;
            r.chinese = chinese;
            r.image[c.offset] = c.value;
            // The dialog's byte for the same setting holds something else.
            if (c.offset >= 0x0C44 && c.offset <= 0x0C46)
                r.image[c.offset + 1] = static_cast<std::uint8_t>(~c.value);
            // The neighbour holds the complement, which differs in every bit, so reading the wrong
            // byte would give another text.
            const PrintPage page = r.page(only({PrintSection::Optional}), 1);
            // Optional values sit at column 30, one body line per setting.
            EXPECT_EQ(page.textAt(30 * C, c.line * L), QString::fromUtf8(chinese ? c.chinese : c.english))
                << std::hex << c.offset << " = " << int(c.value) << (chinese ? " zh" : " en");
        }
    }
}

TEST(OptionalPage, VoiceAndTransmitCodes)
{
    Report r;
    r.image[0x0C44] = 0x04;
    r.image[0x0C70] = 0x02;
    r.image.fill(0x0C50, 32, 0xFF);
    // The 32 bytes of 0xFF make the code end after "1" and "2", so the next line prints empty.
    r.image[0x0C50] = '1';
    r.image[0x0C51] = '2';
    const PrintPage page = r.page(only({PrintSection::Optional}), 1);
    EXPECT_EQ(page.textAt(30 * C, 15 * L), "Chinese");
    EXPECT_EQ(page.textAt(30 * C, 26 * L), "12");
    EXPECT_EQ(page.textAt(30 * C, 27 * L), "");
    EXPECT_EQ(page.textAt(6 * C, 23 * L), "PTT ID");
}

TEST(TwoTonePages, DecodeEntriesInTwoColumnsAndEncodeTable)
{
    Report r;
    // Decode entry 4 (k = 3): second column, second block.
    const std::uint8_t entry[8] = {0x03, 0xE8, 0xFF, 0xFF, 0x05, 0x0A, 0x02, 0x19};
    // Entries are 8 bytes, so k = 3 starts at 0x0E80 + 24.
    for (int i = 0; i < 8; ++i)
        r.image[0x0E80 + 24 + i] = entry[i];
    const PrintPage decode = r.page(only({PrintSection::TwoTone}), 1);
    const int n = 9;
    EXPECT_EQ(decode.textAt(35 * C, (4 + n) * L), "2-Tone 4:");
    // 0x03E8 is 1000 tenths, printed as 100.0. The single bytes are tenths too: 5, 10, 2 and 25
    // give 0.5, 1.0, 0.2 and 2.5.
    EXPECT_EQ(decode.textAt(58 * C, (5 + n) * L), "100.0");
    EXPECT_EQ(decode.textAt(58 * C, (6 + n) * L), ""); // unset tone
    EXPECT_EQ(decode.textAt(58 * C, (7 + n) * L), "0.5");
    EXPECT_EQ(decode.textAt(58 * C, (8 + n) * L), "1.0");
    EXPECT_EQ(decode.textAt(58 * C, (9 + n) * L), "2.5"); // long tone: byte +7
    EXPECT_EQ(decode.textAt(58 * C, (10 + n) * L), "0.2"); // interval: byte +6
    EXPECT_EQ(decode.textAt(26 * C, 5 * L), "2000.0");     // entry 1, default image

    r.image[0x0E40 + 4 * 15] = 0xFF; // entry 32, tone 1 unset
    // Each pair reads high byte first, so 0x01 0x2C is 300 and 0x00 0x05 is 5; the page divides
    // each by 20.
    r.image[0x0EC3] = 0x01;
    r.image[0x0EC4] = 0x2C; // 300 / 20
    r.image[0x0EC5] = 0x00;
    r.image[0x0EC6] = 0x05; // 5 / 20
    const PrintPage encode = r.page(only({PrintSection::TwoTone}), 2);
    EXPECT_EQ(encode.textAt(30 * C, 7 * L), "15.0");
    EXPECT_EQ(encode.textAt(30 * C, 8 * L), "0.25");
    EXPECT_EQ(encode.textAt(7 * C, 13 * L + 25), "1");
    EXPECT_EQ(encode.textAt(13 * C, 13 * L + 25), "2000.0");
    EXPECT_EQ(encode.textAt(35 * C, 28 * L + 25), "32");
    // Entry 32's unset first tone prints empty while its second tone still shows.
    EXPECT_EQ(encode.textAt(41 * C, 28 * L + 25), "");
    EXPECT_EQ(encode.textAt(51 * C, 28 * L + 25), "1000.0");

    r.chinese = true;
    const PrintPage chinese = r.page(only({PrintSection::TwoTone}), 2);
    // The Chinese tone headers sit at half columns, 13.5 C and 51.5 C.
    EXPECT_EQ(chinese.textAt(27 * C / 2, 12 * L), QString::fromUtf8("音频1"));
    EXPECT_EQ(chinese.textAt(103 * C / 2, 12 * L), QString::fromUtf8("音频2"));
}

TEST(ReportLayout, EveryPageHasTheThreeRulesAndTheFooter)
{
    Report r;
    r.rows = gridWithRows({1, 129});
    r.chinese = true;
    const ReportLayout layout = r.layout(PrintSelection::all());
    ASSERT_EQ(layout.pageCount(), 6);
    for (int p = 1; p <= layout.pageCount(); ++p) {
        const PrintPage page = layout.page(p, testMetrics());
        int rules = 0;
        for (const PrintLine& line : page.lines) {
            // With T = 240 the three rules lie at y = 530, 600 and 8520, each running from column
            // 5 to column 60.
            if (line.x1 == 5 * C && line.x2 == 60 * C && line.y1 == line.y2)
                rules += line.y1 == 2 * T + 50 || line.y1 == 2 * T + 120 || line.y1 == 36 * T - T / 2;
        }
        EXPECT_EQ(rules, 3) << "page " << p;
        // The Chinese footer shows the page number and the total of 6.
        EXPECT_EQ(page.textAt(45 * C, 36 * T), QString::fromUtf8("第 %1 页，共 6 页").arg(p));
        ASSERT_FALSE(title(page).isEmpty());
        // The first text on each page is its title, at column 6 on line T.
        EXPECT_EQ(page.texts.front().x, 6 * C);
        EXPECT_EQ(page.texts.front().y, T);
    }
    EXPECT_EQ(layout.page(6, testMetrics()).textAt(4 * C, 4 * L), QString::fromUtf8("信道 1:"));
    EXPECT_EQ(layout.page(6, testMetrics()).textAt(4 * C, 12 * L), QString::fromUtf8("信道 FR:"));
}

TEST(PageMetrics, UnitsFromThePrintableArea)
{
    // Letter at 1200 dpi less quarter-inch margins: 8 x 10.5 inches.
    const PageMetrics m = PageMetrics::fromPrintableArea(9600, 12600, 1200, 1200);
    // 9600 / 1200 = 8 inches = 11520 twips, which over 66 columns gives 174; 12600 / 1200 = 10.5
    // inches = 15120 twips, which over 45 rows gives 336.
    EXPECT_EQ(m.column, 11520 / 66);
    EXPECT_EQ(m.row, 15120 / 45);
    EXPECT_EQ(m.bodyHeight(), 268);
    EXPECT_EQ(m.bodyWidth(), 139);
    // A zero resolution gives a zero column.
    EXPECT_EQ(PageMetrics::fromPrintableArea(100, 100, 0, 0).column, 0);
}
