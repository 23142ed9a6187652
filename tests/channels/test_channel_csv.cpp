/*
 * Tests the import and export of the channel table as CSV against a radio image with a VHF band
 * and a UHF band. Imports are checked by decoding the resulting image back into grid rows, using
 * the image's own band limits. The tests cover a round trip through export and import, and the
 * line, column and kind reported for each bad input. They also cover columns found by header name,
 * random edits that must never leave a partial import, and the low-level CSV quoting.
 */
#include "channels/ChannelCsv.h"
#include "channels/CsvText.h"

#include "TestSupport.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// This is the header of the common column layout. The importer looks up these names, and the tests
// append data rows after it.
const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                          "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// A default image with a VHF and a UHF band.
RadioImage twoBandImage()
{
    RadioImage image = makeDefaultImage();
    encodeBandLimits(image, BandLimits{13600000, 17400000, 40000000, 48000000});
    return image;
}

ChannelTexts rowOf(const RadioImage& image, int channel)
{
    // Decodes one channel as the English grid would show it, using the band limits stored in the
    // same image.
    return decodeChannelRow(image, channel, false, decodeBandLimits(image));
}

ChannelTexts expected(const char* rx, const char* tx, const char* dec, const char* enc, const char* name,
                      const char* power, const char* width, const char* scan, const char* busy)
{
    // Arguments follow the ChannelTexts field order: rx, tx, decode tone, encode tone, name,
    // power, bandwidth, scan add and busy lock.
    return ChannelTexts{rx, tx, dec, enc, name, power, width, scan, busy};
}

} // namespace

TEST(ChannelCsv, HandWrittenFileOfTheCommonLayoutImportsToTheExpectedRecords)
{
    // The text starts with a UTF-8 byte order mark and uses CRLF line ends, and the importer must
    // accept both.
    const QByteArray csv = "\xEF\xBB\xBF" + Header
        + "1,RPT,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
          "2,DCS,446.500000,,0.000000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,FM,5.00,,Low,,,,,\r\n"
          "5,\"SPL,IT\",145.500000,split,440.000000,Cross,67.0,88.5,754,NR,155,Tone->DTCS,FM,5.00,,Mid,,,,,\r\n"
          "7,SIMPLEX,145.550000,,0,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,l,,,,,\r\n"
          "9,RXONLY,162.550000,off,0,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,H,,,,,\r\n"
          "10,TSQL,145.000000,+,0.6,TSQL,88.5,131.8,023,NN,023,,FM,5.00,,High,,,,,\r\n";
    const channelcsv::Imported imported = channelcsv::importChannels(twoBandImage(), csv);
    ASSERT_TRUE(imported.ok()) << channelcsv::errorText(imported.errors.front(), false).toStdString();
    EXPECT_EQ(imported.channels, 6);
    const RadioImage& image = *imported.image;
    // For row 1, duplex "-" with offset 0.6 gives a Tx of 146.94 − 0.6 = 146.34. Tone mode with
    // rToneFreq 100.0 sets only the encode tone.
    EXPECT_EQ(rowOf(image, 1), expected("146.94000", "146.34000", "None", "100.0", "RPT", "High", "Wide", "Yes", "Off"));
    // For row 2, DTCS with polarity RN gives an encode of D023I and a decode of D023N. The first
    // polarity letter goes to the encode side.
    EXPECT_EQ(rowOf(image, 2), expected("446.50000", "446.50000", "D023N", "D023I", "DCS", "Low", "Wide", "Yes", "Off"));
    // For row 5, split takes the Offset of 440.0 as the transmit frequency itself. Cross with
    // Tone->DTCS encodes 67.0 and decodes RxDtcsCode 155 with the second polarity letter R, shown
    // as D155I. The quoted name keeps its comma, and Mid reads back as Middle.
    EXPECT_EQ(rowOf(image, 5), expected("145.50000", "440.00000", "D155I", "67.0", "SPL,IT", "Middle", "Wide", "Yes", "Off"));
    // For row 7, a blank duplex keeps Tx equal to Rx. NFM gives Narrow, Skip S turns scan add off,
    // and a lowercase "l" is accepted as Low.
    EXPECT_EQ(rowOf(image, 7), expected("145.55000", "145.55000", "None", "None", "SIMPLEX", "Low", "Narrow", "No", "Off"));
    EXPECT_EQ(rowOf(image, 9).rx, "162.55000");
    // For row 9, duplex "off" leaves no transmit frequency, which makes a receive-only channel.
    EXPECT_EQ(rowOf(image, 9).tx, "");
    // For row 10, TSQL puts the cToneFreq of 131.8 on both decode and encode, and "+" with 0.6
    // gives 145.60.
    EXPECT_EQ(rowOf(image, 10), expected("145.00000", "145.60000", "131.8", "131.8", "TSQL", "High", "Wide", "Yes", "Off"));
    // Channel 3 is not in the file, so it stays empty.
    EXPECT_TRUE(rowOf(image, 3).isEmpty());
    // Outside the channel records nothing changed.
    const RadioImage before = twoBandImage();
    // Every byte from the end of the last channel record to the end of the image must match the
    // untouched image.
    const int end = layout::channelOffset(layout::LastChannel) + layout::ChannelRecordSize;
    for (int offset = end; offset < RadioImage::Size; ++offset)
        ASSERT_EQ(image[offset], before[offset]) << offset;
}

TEST(ChannelCsv, ExportThenImportGivesTheSameImage)
{
    RadioImage image = twoBandImage();
    const BandLimits limits = decodeBandLimits(image);
    std::vector<ChannelTexts> rows(layout::ChannelCount);
    const char* tones[][2] = {{"None", "None"}, {"None", "88.5"}, {"88.5", "88.5"}, {"D023N", "D023I"},
                              {"D754I", "D754I"}, {"67.0", "D155N"}, {"D031N", "254.1"}, {"71.9", "None"},
                              {"D023N", "None"}, {"100.0", "123.0"}};
    // Forty channels go on every third row. Even i lands on VHF and odd i on UHF, with Rx stepping
    // by i*625, so the second band is exercised as well.
    for (int i = 0; i < 40; ++i) {
        ChannelTexts& t = rows[std::size_t(i * 3)];
        const bool uhf = i % 2;
        t = newChannelTexts(formatFrequency((uhf ? 43000000 : 14400000) + i * 625), false);
        // Every fifth channel gets no Tx and becomes receive-only.
        t.tx = i % 5 == 0 ? QString() : formatFrequency((uhf ? 43500000 : 14460000) - i * 500);
        t.decodeTone = tones[i % 10][0];
        t.encodeTone = tones[i % 10][1];
        t.name = i % 4 ? QStringLiteral("CH %1").arg(i) : QString::fromUtf8("中文%1").arg(i % 10);
        t.power = QStringList{"Low", "Middle", "High"}.at(i % 3);
        t.bandwidth = i % 2 ? "Narrow" : "Wide";
        t.scanAdd = i % 3 ? "Yes" : "No";
        t.busyLock = QStringList{"Off", "Carrier", "QT/DQT"}.at(i % 3);
    }
    // Index 128 is the last of the layout::ChannelCount rows, so the final channel slot is covered
    // too.
    rows[128] = newChannelTexts("145.00000", false);
    encodeChannelTable(image, rows, limits);
    // What the grid shows of it, written back (a receive-only channel keeps
    // no tones or name).
    encodeChannelTable(image, decodeChannelTable(image, false).rows, limits);

    const QByteArray csv = channelcsv::exportChannels(image);
    EXPECT_TRUE(csv.startsWith(channelcsv::headerLine().toUtf8() + "\r\n"));
    // A radio without the UHF band refuses the UHF channels.
    const channelcsv::Imported vhfOnly = channelcsv::importChannels(makeDefaultImage(), csv);
    ASSERT_FALSE(vhfOnly.ok());
    EXPECT_EQ(vhfOnly.errors.front().rowProblem, RowProblem::RxOutOfBand);
    const channelcsv::Imported same = channelcsv::importChannels(image, csv);
    ASSERT_TRUE(same.ok());
    // Importing into the source image must reproduce it exactly, and exporting the result again
    // must give identical text.
    EXPECT_EQ(*same.image, image);
    EXPECT_EQ(channelcsv::exportChannels(*same.image), csv);
}

TEST(ChannelCsv, EachKindOfBadLineIsReportedWithItsLineAndImportsNothing)
{
    struct Case { QByteArray line; const char* column; channelcsv::Problem problem; };
    using P = channelcsv::Problem;
    // Each case is a single bad line, with the column the error should name. Location 1 is already
    // taken by the good line, which produces the repeated-location case. Locations 0 and 130 are
    // rejected as bad.
    const Case cases[] = {
        {"0,A,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Location", P::BadLocation},
        {"130,A,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Location", P::BadLocation},
        {"1,A,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Location", P::RepeatedLocation},
        {"3,A,500.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Frequency", P::Refused},
        {"3,A,145.0021,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Frequency", P::Refused},
        {"3,A,145.0000001,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Frequency", P::TooPrecise},
        {"3,A,MHz,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Frequency", P::BadNumber},
        {"3,A,145.0,x,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Duplex", P::BadDuplex},
        {"3,A,145.0,+,100,,88.5,88.5,023,NN,023,,FM,5,,High", "Offset", P::Refused},
        {"3,A,145.0,,0,Tone,69.4,88.5,023,NN,023,,FM,5,,High", "rToneFreq", P::UnknownTone},
        {"3,A,145.0,,0,DTCS,88.5,88.5,024,NN,023,,FM,5,,High", "DtcsCode", P::UnknownTone},
        {"3,A,145.0,,0,DTCS,88.5,88.5,023,NX,023,,FM,5,,High", "DtcsPolarity", P::BadPolarity},
        {"3,A,145.0,,0,DTCS-R,88.5,88.5,023,NN,023,,FM,5,,High", "Tone", P::UnknownToneMode},
        {"3,A,145.0,,0,Cross,88.5,88.5,023,NN,023,DTCS->Tone->X,FM,5,,High", "CrossMode", P::UnknownToneMode},
        {"3,A,145.0,,0,,88.5,88.5,023,NN,023,,AM,5,,High", "Mode", P::BadMode},
        {"3,A,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,P,High", "Skip", P::BadSkip},
        {"3,A,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,5W", "Power", P::BadPower},
        {"3,LONGNAME9,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High", "Name", P::Refused},
    };
    const QByteArray good = "1,OK,145.0,,0,,88.5,88.5,023,NN,023,,FM,5,,High\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const channelcsv::Imported imported = channelcsv::importChannels(twoBandImage(), Header + good + "\n" + c.line + "\n");
        ASSERT_EQ(imported.errors.size(), 1u);
        const channelcsv::Error& error = imported.errors.front();
        EXPECT_EQ(error.line, 4); // header, good line, blank line
        EXPECT_EQ(error.column, c.column);
        EXPECT_EQ(error.problem, c.problem);
        EXPECT_FALSE(imported.image.has_value());
        EXPECT_TRUE(channelcsv::errorText(error, false).startsWith("Line 4, column " + QString(c.column)));
        // Passing true makes errorText give the Chinese form, which also opens with the line
        // number.
        EXPECT_TRUE(channelcsv::errorText(error, true).startsWith(QString::fromUtf8("第 4 行")));
    }
    // Whole-file problems.
    EXPECT_EQ(channelcsv::importChannels(twoBandImage(), "Name,Freq\n1,2\n").errors.at(0).problem, P::WrongHeader);
    EXPECT_EQ(channelcsv::importChannels(twoBandImage(), "").errors.at(0).problem, P::WrongHeader);
    EXPECT_EQ(channelcsv::importChannels(twoBandImage(), Header).errors.at(0).problem, P::NoChannels);
    const channelcsv::Imported open = channelcsv::importChannels(twoBandImage(), Header + good + "2,\"unclosed,145.0\n");
    EXPECT_EQ(open.errors.at(0).problem, P::Unreadable);
    EXPECT_EQ(open.errors.at(0).line, 3);
    // The bytes 0xFF and 0xFE are not valid UTF-8, so the line is reported as Unreadable.
    const channelcsv::Imported binary = channelcsv::importChannels(twoBandImage(), Header + good + "2,\xff\xfe,145.0\n");
    EXPECT_EQ(binary.errors.at(0).problem, P::Unreadable);
    EXPECT_EQ(binary.errors.at(0).line, 3);
}

TEST(ChannelCsv, ColumnsAreFoundByNameAndQuotedFieldsMayHoldLineBreaks)
{
    // The columns are out of order, with an unknown Extra column and several columns missing. The
    // first record's quoted Comment spans two lines, and its Name escapes quotes by doubling them.
    const QByteArray csv = "Comment,Frequency,Extra,Location,Name\n"
                           "\"two\nlines\",145.0,x,4,\"A \"\"B\"\"\"\n"
                           "c,146.0,y,6,\n";
    const channelcsv::Imported imported = channelcsv::importChannels(twoBandImage(), csv);
    ASSERT_TRUE(imported.ok()) << channelcsv::errorText(imported.errors.front(), false).toStdString();
    EXPECT_EQ(rowOf(*imported.image, 4).name, "A \"B\"");
    // With no Duplex or Offset column, Tx equals Rx. With no Power column, power reads back as
    // High.
    EXPECT_EQ(rowOf(*imported.image, 4).tx, "145.00000");
    EXPECT_EQ(rowOf(*imported.image, 6).power, "High");

    const channelcsv::Imported bad = channelcsv::importChannels(twoBandImage(), "Comment,Frequency,Location\n\"a\nb\",1,1\n");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.errors.at(0).line, 2); // the record starts on line 2
}

TEST(ChannelCsv, OddInputNeverCrashesAndNeverHalfImports)
{
    // The fixed seed 15 makes the 400 rounds repeat the same edits on every run.
    QRandomGenerator random(15);
    const QByteArray base = Header + "1,RPT,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\n";
    const QByteArray alphabet = ",\"\r\n\t -+.0123456789SNRTCDFMHLtoneDTCS\xEF\xBB\xBF\xff";
    const RadioImage image = twoBandImage();
    for (int round = 0; round < 400; ++round) {
        QByteArray csv = base;
        // Each round makes one to eight random edits. An edit either deletes one to three bytes or
        // inserts one byte from an alphabet of CSV punctuation, digits, tone letters,
        // byte-order-mark bytes and 0xFF.
        const int edits = 1 + random.bounded(8);
        for (int e = 0; e < edits; ++e) {
            const int at = random.bounded(csv.size() + 1);
            if (random.bounded(2) && at < csv.size())
                csv.remove(at, 1 + random.bounded(3));
            else
                csv.insert(at, alphabet.at(random.bounded(alphabet.size())));
        }
        const channelcsv::Imported imported = channelcsv::importChannels(image, csv);
        EXPECT_EQ(imported.ok(), imported.errors.empty());
        if (!imported.ok())
            EXPECT_FALSE(imported.image.has_value());
        for (const channelcsv::Error& error : imported.errors)
            EXPECT_GE(error.line, 1);
    }
}

TEST(CsvText, FormatQuotesOnlyWhereNeeded)
{
    // A field gets quotes only when it holds a comma or a quote, or starts with a blank. Quotes
    // inside are doubled, and the empty last field stays bare.
    EXPECT_EQ(csvtext::formatRecord({"a", "b,c", "say \"x\"", " pad", ""}), "a,\"b,c\",\"say \"\"x\"\"\",\" pad\",");
    // Parsing the same text with a CRLF ending gives back the original five fields.
    const csvtext::Parsed parsed = csvtext::parse("a,\"b,c\",\"say \"\"x\"\"\",\" pad\",\r\n");
    ASSERT_EQ(parsed.records.size(), 1u);
    EXPECT_EQ(parsed.records[0].fields, QStringList({"a", "b,c", "say \"x\"", " pad", ""}));
}
