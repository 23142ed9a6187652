#include "TestSupport.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"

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
    const QByteArray old(4096, '\x5A');
    writeBytes(path, old);
    // A directory that cannot take the temporary file makes the save fail.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile(dir.filePath("probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with privileges that ignore folder permissions";

    const DatFile::Result result = DatFile::save(path, makeDefaultImage());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("keep.dat"));
    EXPECT_EQ(readBytes(path), old);
}

TEST(DatFile, MissingFileGivesAReason)
{
    RadioImage image;
    const DatFile::Result result = DatFile::load("/nonexistent/dir/x.dat", &image);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("x.dat"));
}
