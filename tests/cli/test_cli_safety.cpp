// radioprog-cli: backups of reads, write --verify and diff, against the
// virtual radio on a pseudo-terminal.

#include "CliRunner.h"
#include "PtyRadio.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the image the virtual radio holds: the default image with band code 1, and channel 12 set
// to 145.50000 both ways plus its flags byte. Reads, backups and diffs are all compared against
// it.
RadioImage radioImage()
{
    RadioImage image = makeDefaultImage();
    image[layout::BandCode] = 0x01;
    const std::uint8_t channel[8] = {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14}; // 145.50000 both ways
    std::copy(std::begin(channel), std::end(channel), image.data() + layout::channelOffset(12));
    image[layout::channelOffset(12) + layout::record::Flags] = 0x38;
    return image;
}

// A failed save is recorded on the test, but the path is still returned.
QString saveImage(const QTemporaryDir& dir, const QString& name, const RadioImage& image)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(DatFile::save(path, image).ok);
    return path;
}

} // namespace

TEST(CliSafety, ReadLeavesExactlyOneBackupEqualToTheImage)
{
    // The radio must be opened and started before the CLI connects, and is stopped before the
    // results are checked.
    PtyRadio radio(radioImage());
    ASSERT_TRUE(radio.open()) << radio.error().toStdString();
    radio.start();
    QTemporaryDir dir;
    // Counting backups first lets the test require exactly one new backup, whatever was already
    // there.
    const ImageBackups backups; // $XDG_DATA_HOME of the test: private
    const std::size_t before = backups.list().size();
    const CliRun run = runCli({"read", "--port", radio.devicePath(), "-o", dir.filePath("out.dat")});
    radio.stop();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::vector<ImageBackups::Entry> entries = backups.list();
    ASSERT_EQ(entries.size(), before + 1);
    RadioImage backup;
    // The test takes the front entry as the new backup. It must equal what the radio held, and its
    // path must appear on stderr.
    ASSERT_TRUE(DatFile::load(entries.front().path, &backup).ok);
    EXPECT_EQ(backup, radioImage());
    EXPECT_TRUE(run.err.contains(entries.front().path)) << "says where the backup went";
}

TEST(CliSafety, WriteVerifyPassesOnAGoodRadioAndNamesChannel7OnAFaultyOne)
{
    QTemporaryDir dir;
    RadioImage image = radioImage();
    // The file differs from the radio in channel 7's first byte, so the write has to change that
    // byte and verify has to read it back.
    image[layout::channelOffset(7)] = 0x00;
    const QString file = saveImage(dir, "write.dat", image);
    for (bool faulty : {false, true}) {
        SCOPED_TRACE(faulty);
        VirtualRadioOptions options;
        if (faulty)
            options.corruptAddress = layout::channelOffset(7);
        PtyRadio radio(radioImage(), options);
        ASSERT_TRUE(radio.open());
        radio.start();
        const CliRun run = runCli({"write", "--verify", "--port", radio.devicePath(), file});
        radio.stop();
        if (!faulty) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains("Write verified")) << run.err.toStdString();
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, "Channel 7 Rx Frequency (0x0090)\n");
            EXPECT_TRUE(run.err.contains("verify found 1 difference")) << run.err.toStdString();
        }
    }
}

TEST(CliSafety, DiffPrintsNamedDifferencesAndExitsLikeDiff)
{
    QTemporaryDir dir;
    const RadioImage base = radioImage();
    const QString a = saveImage(dir, "a.dat", base);
    struct Case {
        const char* name;
        std::function<void(RadioImage&)> edit;
        QStringList extra;
        int exitCode;
        QString out;
    };
    // Exit codes follow diff: 0 when equal, 1 with differences, 2 for a missing file or argument.
    const Case cases[] = {
        {"identical", [](RadioImage&) {}, {}, 0, ""},
        {"one channel edited", [](RadioImage& i) { i[layout::channelOffset(12) + 1] = 0x25; }, {}, 1,
         "CH 12 Rx Frequency: 145.50000 -> 145.52500\n"},
        {"in Chinese", [](RadioImage& i) { i[layout::channelOffset(12) + 1] = 0x25; }, {"--chinese"}, 1,
         QString::fromUtf8("信道 12 接收频率：145.50000 -> 145.52500\n")},
        {"a feature field", [](RadioImage& i) { i[layout::features::SquelchLevel] = 9; }, {}, 1,
         QStringLiteral("Optional Features / Squelch Level: %1 -> 9\n").arg(base[layout::features::SquelchLevel])},
        {"an unnamed run", [](RadioImage& i) { i.fill(0x0D90, 16, 0x00); }, {}, 1, "0x0D90..0x0D9F: bytes differ\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioImage edited = base;
        c.edit(edited);
        const QString b = saveImage(dir, "b.dat", edited);
        const CliRun run = runCli(QStringList{"diff"} + c.extra + QStringList{a, b});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // run.out was decoded in the local encoding. Re-encoding it and decoding as UTF-8 compares
        // the Chinese text as UTF-8 whatever the locale is.
        EXPECT_EQ(QString::fromUtf8(run.out.toLocal8Bit()), c.out);
    }
    EXPECT_EQ(runCli({"diff", a, dir.filePath("missing.dat")}).exitCode, 2);
    EXPECT_EQ(runCli({"diff", a}).exitCode, 2);
}
