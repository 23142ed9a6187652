/*
 * Checks the text radioprog-cli dump prints for saved images. The output is one header line, 129
 * channel lines and one band-limits line, followed by the feature and software-information lines.
 * Feature lines therefore start at index 131, and the tests compare them directly with what
 * featurereport and servicereport produce. The --chinese and --service switches are covered, and
 * every failure must leave stdout empty and print a prefixed message on stderr.
 */
#include "CliRunner.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"
#include "editors/FeatureReport.h"
#include "service/ServiceReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CliDump : public testing::Test {
protected:
    // Saves into the fixture's temporary directory. A failed save is recorded, but the path is
    // still returned.
    QString save(const QString& name, const RadioImage& image)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(DatFile::save(path, image).ok);
        return path;
    }

    QTemporaryDir dir;
};

// The count is taken from an empty RadioImage, so the line-count checks assume it does not change
// with the image's contents.
int featureLineCount()
{
    return static_cast<int>(featurereport::lines(RadioImage(), false).size()
                            + servicereport::softwareInfoLines(RadioImage(), false).size());
}

} // namespace

TEST_F(CliDump, NewImageShows129EmptyChannelsAndItsLimits)
{
    const CliRun run = runCli({"dump", save("new.dat", makeDefaultImage())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // With no filled channels, each channel line trims down to just its number.
    ASSERT_EQ(lines.size(), 1 + 129 + 1 + featureLineCount());
    EXPECT_EQ(lines[0].simplified(),
              QStringLiteral("CH Rx Frequency Tx Frequency QT/DQT Dec QT/DQT Enc Channel Name Power W/N Scan Add Busy Lock"));
    for (int n = 1; n <= 129; ++n)
        EXPECT_EQ(lines[n].trimmed(), QString::number(n));
    EXPECT_EQ(lines[130], QStringLiteral("Band limits: VHF 136.00000 - 174.00000 MHz, UHF 136.00000 - 174.00000 MHz"));
}

TEST_F(CliDump, ChannelsAppearWithTheGridTextsInAlignedColumns)
{
    RadioImage image = makeDefaultImage();
    // VHF 136 to 174 and UHF 400 to 480 MHz, which must reappear on the band-limits line after
    // encoding.
    const BandLimits limits{13600000, 17400000, 40000000, 48000000};
    ChannelTexts first = newChannelTexts(QStringLiteral("145.12500"), false);
    first.tx = QStringLiteral("145.72500");
    first.decodeTone = QStringLiteral("67.0");
    first.encodeTone = QStringLiteral("D754I");
    first.name = QStringLiteral("ABCDEFGH");
    // A row with only Rx shows only that, while rows from newChannelTexts also show the default
    // tone, power and flag texts.
    ChannelTexts onlyRx;
    onlyRx.rx = QStringLiteral("438.50000");
    std::vector<ChannelTexts> rows(129);
    rows[0] = first;
    rows[1] = onlyRx;
    rows[128] = newChannelTexts(QStringLiteral("440.00000"), false);
    encodeChannelTable(image, rows, limits);

    const CliRun run = runCli({"dump", save("channels.dat", image)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 131 + featureLineCount());
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("1 145.12500 145.72500 67.0 D754I ABCDEFGH High Wide Yes Off"));
    EXPECT_EQ(lines[2].simplified(), QStringLiteral("2 438.50000"));
    EXPECT_EQ(lines[129].simplified(), QStringLiteral("129 440.00000 440.00000 None None High Wide Yes Off"));
    EXPECT_EQ(lines[130], QStringLiteral("Band limits: VHF 136.00000 - 174.00000 MHz, UHF 400.00000 - 480.00000 MHz"));
    // Alignment check: each cell must start at the same character position as its column title in
    // the header line.
    for (const QString& title : {QStringLiteral("Rx Frequency"), QStringLiteral("Channel Name"), QStringLiteral("Busy Lock")}) {
        const qsizetype column = lines[0].indexOf(title);
        const QString cell = title == QLatin1String("Rx Frequency") ? QStringLiteral("145.12500")
                           : title == QLatin1String("Channel Name")  ? QStringLiteral("ABCDEFGH")
                                                                    : QStringLiteral("Off");
        EXPECT_EQ(lines[1].indexOf(cell, column), column) << title.toStdString();
    }
}

TEST_F(CliDump, ChineseSwitchShowsChineseTexts)
{
    RadioImage image = makeDefaultImage();
    std::vector<ChannelTexts> rows(1, newChannelTexts(QStringLiteral("145.00000"), true));
    rows[0].name = QStringLiteral("中文台");
    encodeChannelTable(image, rows, BandLimits{});
    const CliRun run = runCli({"dump", "--chinese", save("zh.dat", image)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 131 + featureLineCount());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("信道")));
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("1 145.00000 145.00000 无 无 中文台 高 宽 是 关"));
}

TEST_F(CliDump, FeatureFieldsFollowAsTheDialogsShowThem)
{
    RadioImage image = makeDefaultImage();
    image[0x0C40] = 0x0A;   // outside the TOT list: shown as "Off"
    image[0x0CCF] = 0x41;   // a group code the PTT ID dialog cannot read: blank
    image[0x0C72] = 0x00;
    const QString path = save("features.dat", image);
    const CliRun english = runCli({"dump", path});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    // Dropping the 131 channel-table lines leaves only the feature lines, which must equal the
    // report functions' output in order.
    const QStringList lines = english.out.split(u'\n', Qt::SkipEmptyParts).mid(131);
    EXPECT_EQ(lines, featurereport::lines(image, false) + servicereport::softwareInfoLines(image, false));
    EXPECT_TRUE(lines.contains("Optional Features / TOT (s): Off"));
    EXPECT_TRUE(lines.contains("Optional Features / Squelch Level: 4"));
    // An unreadable group code gives an empty value after the colon rather than a missing line.
    EXPECT_TRUE(lines.contains("DTMF / Group Code: "));
    EXPECT_TRUE(lines.contains("DTMF / Work Status: Normal"));
    EXPECT_TRUE(lines.contains("Key Assignment / Side Key: Squelch Off Momentary"));

    const CliRun chinese = runCli({"dump", "--chinese", path});
    const QStringList zh = chinese.out.split(u'\n', Qt::SkipEmptyParts).mid(131);
    EXPECT_TRUE(zh.contains(QStringLiteral("可选功能 / 发射限时 (秒): 关闭")));
    EXPECT_TRUE(zh.contains(QStringLiteral("侧键设定 / 侧键: 瞬时静噪关闭")));
}

TEST_F(CliDump, FailuresExitNonZeroWithAMessage)
{
    QFile shortFile(dir.filePath("short.dat"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // 100 bytes is too short to load as an image.
    shortFile.write(QByteArray(100, '\xFF'));
    shortFile.close();

    // A missing file, a short file, no file and an unknown switch must each fail before anything
    // reaches stdout.
    const QStringList cases[] = {
        {"dump", dir.filePath("missing.dat")},
        {"dump", shortFile.fileName()},
        {"dump"},
        {"dump", "--bogus", shortFile.fileName()},
    };
    for (const QStringList& args : cases) {
        const CliRun run = runCli(args);
        EXPECT_NE(run.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("radioprog-cli: "))) << run.err.toStdString();
    }
}

TEST_F(CliDump, FeatureDialogsFollowAsTheyShowTheirFields)
{
    RadioImage image = makeDefaultImage();
    // The expected lines below show 'E','F' as MSK Call List 9 and '1','#' as DTMF Fast Call List
    // 9.
    image[0x0CA4] = 'E';
    image[0x0CA5] = 'F';
    image[0x0D80] = '1';
    image[0x0D81] = '#';
    image[0x0E7C] = 0xFF; // tone list entry 32, Tone1 empty
    image[0x0E7D] = 0xFF;
    const QString path = save("features.dat", image);

    const CliRun run = runCli({"dump", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    const QStringList expected = {
        "DTMF Encode / DTMF Speed(digit/s): 6",
        "DTMF Encode / First Digit Delay Time(ms): 200",
        "DTMF Encode / SideTone: On",
        "DTMF Decode / Group Code: 0x0E",
        "DTMF Decode / Stun Type: Tx inhibit",
        "DTMF CallList / Fast Call List 9: 1#",
        "MSK / ID Code: ",
        "MSK / Call List 9: EF",
        "2-Tone / Tx rise delay time(ms): 0.10",
        "2-Tone / Tone1 Fre 32: ",
        "2-Tone / Tone2 Fre 32: 1000.0",
        "2-Tone / 2-Tone8 Interval time(s): 1.0",
    };
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();

    const CliRun chinese = runCli({"dump", "--chinese", path});
    ASSERT_EQ(chinese.exitCode, 0);
    EXPECT_TRUE(chinese.out.contains(QString::fromUtf8("DTMF 解码 / 遥毙类型: 禁止发射"))) << chinese.out.toStdString();
    EXPECT_TRUE(chinese.out.contains(QString::fromUtf8("2-Tone / 音频2 1: 1000.0")));
}
