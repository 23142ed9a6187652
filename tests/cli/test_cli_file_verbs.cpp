/*
 * Covers the radioprog-cli verbs that only touch files, new and info, plus the error reports they
 * share with unknown verbs. new must write exactly the default image completed as a new document,
 * and refuse an existing file without --force. With --force it replaces regular files only,
 * writing through a symbolic link to its target. info prints the band limits, band code, radio
 * type byte and the count of filled channels.
 */
#include "CliRunner.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(CliNew, WritesTheCompletedNewDocumentImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.dat");
    const CliRun run = runCli({"new", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    RadioImage image;
    ASSERT_TRUE(DatFile::load(path, &image).ok);
    // The defaults plus the completion a new document gets when its grid
    // is first filled (radio type 0, band and software-information bytes).
    RadioImage expected = makeDefaultImage();
    // The comparison is byte for byte against makeDefaultImage after completeNewDocument with
    // radio type 0, and it stops at the first differing offset.
    completeNewDocument(expected, 0);
    for (int offset = 0; offset < RadioImage::Size; ++offset)
        ASSERT_EQ(image[offset], expected[offset]) << "offset " << offset;
}

TEST(CliNew, RefusesToReplaceAFileUnlessForced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();

    const CliRun refused = runCli({"new", path});
    EXPECT_NE(refused.exitCode, 0);
    // The 8-byte "precious" file must still be 8 bytes after the refusal; with --force it becomes
    // a full 4096-byte image.
    EXPECT_TRUE(refused.err.contains("exists")) << refused.err.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 8);

    EXPECT_EQ(runCli({"new", "--force", path}).exitCode, 0);
    EXPECT_EQ(QFileInfo(path).size(), 4096);
}

// new --force replaces a regular file only; through a link it writes the
// link's target.
TEST(CliNew, ForceNeverReplacesADeviceOrFifoAndFollowsLinks)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.dat");
    // The FIFO is made with POSIX mkfifo; the refusal must leave it in place, still not a regular
    // file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliRun refused = runCli({"new", "--force", fifo});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains("not a regular file")) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo(fifo).isFile());

    const QString target = dir.filePath("target.dat");
    const QString link = dir.filePath("link.dat");
    // The link points at a file that does not exist yet. --force must create the target and leave
    // the link itself a link.
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(runCli({"new", "--force", link}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(target).size(), 4096);
}

TEST(CliInfo, DescribesAnImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.dat");
    RadioImage image = makeDefaultImage();
    image[0x0FF3] = 0x40; // UHF 400..480
    image[0x0FF4] = 0x48;
    image[0x0FF5] = 0x00;
    image[0x0FD1] = 0x02;
    image[0x0FE1] = 0x07;
    // Only channels 1 and 129 are marked filled, so info reports 2 of 129.
    image[3] = 0x14; // channel 1 filled
    image[24 * 128 + 3] = 0x44; // channel 129 filled
    ASSERT_TRUE(DatFile::save(path, image).ok);

    const CliRun run = runCli({"info", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The VHF line comes from the default image's limits, printed as 136-174.
    EXPECT_EQ(run.out, "VHF band:         136-174 MHz\n"
                       "UHF band:         400-480 MHz\n"
                       "Band code:        0x02\n"
                       "Radio type byte:  0x07\n"
                       "Filled channels:  2 of 129\n");
}

TEST(CliErrors, ReportedOnStderrWithNonZeroStatus)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.dat");
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10, '\0'));
    file.close();

    // mentions is a piece of text the error must contain, such as the short file's byte count or
    // the missing folder's name.
    struct Case {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{"info", shortFile}, "10 bytes"},
        {{"info", dir.filePath("missing.dat")}, "missing.dat"},
        {{"info"}, "usage"},
        {{"new", dir.filePath("no-folder/x.dat")}, "no-folder"},
        {{"frobnicate"}, "unknown verb"},
        {{}, "usage"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.mentions)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
