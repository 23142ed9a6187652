/*
 * Checks loading and saving the 4096-byte radio image as a .dat file. It covers the round trip,
 * refusal of short files and reading only the first 4096 bytes of longer ones. It also covers
 * keeping the old file when a save fails, and error texts that name the file and are in Chinese in
 * the Chinese program. writeBytes and readBytes go straight through QFile, so the checks do not
 * depend on DatFile.
 */
#include "TestSupport.h"
#include "app/ProgramState.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"
#include "FileSizeLimit.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DatFile, SaveThenLoadRoundTrips)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.dat");
    RadioImage image = makeDefaultImage();
    image[0x0123] = 0x42;
    ASSERT_TRUE(DatFile::save(path, image).ok);
    // Exactly RadioImage::Size bytes are written, with nothing before or after the image.
    EXPECT_EQ(readBytes(path).size(), RadioImage::Size);

    RadioImage loaded;
    ASSERT_TRUE(DatFile::load(path, &loaded).ok);
    EXPECT_EQ(loaded, image);
}

TEST(DatFile, ShortFileIsRefusedAndImageUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.dat");
    // One byte short of a full image.
    writeBytes(path, QByteArray(4095, '\0'));

    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    const DatFile::Result result = DatFile::load(path, &image);
    EXPECT_FALSE(result.ok);
    // The message names both the file and its actual size.
    EXPECT_TRUE(result.error.contains("short.dat"));
    EXPECT_TRUE(result.error.contains("4095"));
    EXPECT_EQ(image, before);
}

TEST(DatFile, LongerFileLoadsItsFirst4096Bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.dat");
    QByteArray bytes(5000, '\x11');
    // The last image byte differs from the rest, so a read that ends early or starts elsewhere
    // would fail.
    bytes[4095] = '\x22';
    writeBytes(path, bytes);

    RadioImage image;
    ASSERT_TRUE(DatFile::load(path, &image).ok);
    EXPECT_EQ(image[0], 0x11);
    EXPECT_EQ(image[4095], 0x22);
}

TEST(DatFile, FailedSaveLeavesExistingFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.dat");
    const QByteArray old(100, '\x5A');
    writeBytes(path, old);

    DatFile::Result result;
    {
        // The FileSizeLimit guard is held only for this block and makes the 4096-byte save fail.
        FileSizeLimit diskFull(200);
        result = DatFile::save(path, makeDefaultImage());
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("keep.dat")) << result.error.toStdString();
    // The old 100 bytes remain and the folder holds only keep.dat. So the new bytes must have gone
    // to a separate file that was removed when the save failed.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.dat"}) << "no temporary file left behind";
}

TEST(DatFile, MissingFileGivesAReason)
{
    RadioImage image;
    const DatFile::Result result = DatFile::load("/nonexistent/dir/x.dat", &image);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("x.dat"));
}

namespace {

// The message without the file's path, which is the user's own text.
QString withoutPath(QString message, const QString& path)
{
    return message.remove(QDir::toNativeSeparators(path));
}

// Three ASCII letters in a row count as an English word: "abc" gives true and "a b c" gives false.
// Non-ASCII letters reset the run.
bool hasLatinWord(const QString& text)
{
    int run = 0;
    for (const QChar c : text) {
        run = (c.isLetter() && c.unicode() < 0x80) ? run + 1 : 0;
        if (run >= 3)
            return true;
    }
    return false;
}

} // namespace

// In the Chinese program every load and save failure is told in Chinese,
// its reason included (no English system text in a Chinese sentence).
TEST(DatFile, FailuresSpeakTheProgramsLanguage)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.dat");
    writeBytes(shortFile, QByteArray(10, '\0'));
    const QString missing = dir.filePath("missing.dat");
    const QString folder = dir.filePath("folder.dat");
    // A folder named like a .dat file adds a third kind of load failure.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    const QString full = dir.filePath("full.dat");

    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // programState is shared by every test, so it is set back to English after the loop.
        programState().chinese = chinese;
        RadioImage image;
        QStringList messages;
        for (const QString& path : {shortFile, missing, folder}) {
            const DatFile::Result result = DatFile::load(path, &image);
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(path))) << result.error.toStdString();
            // The path is removed first, because its own Latin letters would otherwise count as
            // English.
            messages << withoutPath(result.error, path);
        }
        {
            FileSizeLimit diskFull(200);
            const DatFile::Result result = DatFile::save(full, makeDefaultImage());
            EXPECT_FALSE(result.ok);
            messages << withoutPath(result.error, full);
        }
        for (const QString& message : messages)
            EXPECT_EQ(hasLatinWord(message), !chinese) << message.toStdString();
    }
    programState().chinese = false;
}
