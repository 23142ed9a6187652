#include "TestSupport.h"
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
    EXPECT_EQ(readBytes(path).size(), RadioImage::Size);

    RadioImage loaded;
    ASSERT_TRUE(DatFile::load(path, &loaded).ok);
    EXPECT_EQ(loaded, image);
}

TEST(DatFile, ShortFileIsRefusedAndImageUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.dat");
    writeBytes(path, QByteArray(4095, '\0'));

    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    const DatFile::Result result = DatFile::load(path, &image);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("short.dat"));
    EXPECT_TRUE(result.error.contains("4095"));
    EXPECT_EQ(image, before);
}

TEST(DatFile, LongerFileLoadsItsFirst4096Bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.dat");
    QByteArray bytes(5000, '\x11');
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
        FileSizeLimit diskFull(200);
        result = DatFile::save(path, makeDefaultImage());
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("keep.dat")) << result.error.toStdString();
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
