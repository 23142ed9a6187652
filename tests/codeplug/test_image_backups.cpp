/*
 * Tests ImageBackups, which writes each read image as a .dat file named after its time, lists
 * those files newest first and prunes the oldest beyond a fixed count. The tests pass explicit
 * times and images that differ in their first bytes, so names, order and contents are predictable.
 * Saved files are read back with DatFile::load. The default folder follows XDG_DATA_HOME, and
 * failures come back in a Result instead of as exceptions.
 */
#include "TestSupport.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "codeplug/NewImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the seed's low and high bytes into the first two bytes of a default image, so backups
// made from different seeds differ in content.
RadioImage numbered(int seed)
{
    RadioImage image = makeDefaultImage();
    image[0] = static_cast<std::uint8_t>(seed);
    image[1] = static_cast<std::uint8_t>(seed >> 8);
    return image;
}

QDateTime at(int secondsAfterStart)
{
    // A fixed moment plus the given seconds; backup names carry this time down to the second.
    return QDateTime(QDate(2026, 12, 13), QTime(3, 0, 0)).addSecs(secondsAfterStart);
}

} // namespace

TEST(ImageBackups, DefaultFolderFollowsXdgDataHome)
{
    // Saved so that the variable can be put back for later tests.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(ImageBackups::defaultFolder(), "/srv/data/radioprog/backups");
    qunsetenv("XDG_DATA_HOME");
    // With the variable unset, the folder falls back to .local/share under the home directory.
    EXPECT_EQ(ImageBackups::defaultFolder(), QDir::homePath() + "/.local/share/radioprog/backups");
    qputenv("XDG_DATA_HOME", saved);
}

TEST(ImageBackups, SaveLeavesOneFileEqualToTheImageNamedByTheTime)
{
    QTemporaryDir dir;
    const ImageBackups backups(dir.filePath("backups")); // created on first use
    const RadioImage image = numbered(7);
    const ImageBackups::Result saved = backups.save(image, at(0));
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // The file name is the save time as yyyyMMdd-HHmmss followed by -read.dat.
    EXPECT_EQ(QDir(backups.folder()).entryList(QDir::Files), QStringList{"20261213-030000-read.dat"});
    RadioImage loaded;
    ASSERT_TRUE(DatFile::load(saved.path, &loaded).ok);
    EXPECT_EQ(loaded, image);

    // A second read within the same second never replaces the first.
    const ImageBackups::Result again = backups.save(numbered(8), at(0));
    ASSERT_TRUE(again.ok);
    // A name already taken gets -2 before the extension, so the first file stays.
    EXPECT_TRUE(again.path.endsWith("20261213-030000-read-2.dat"));
    const std::vector<ImageBackups::Entry> entries = backups.list();
    ASSERT_EQ(entries.size(), 2u);
    // Equal times leave the later, suffixed save first. Each entry's time is read back from its
    // file name.
    EXPECT_EQ(entries[0].path, again.path) << "newest first";
    EXPECT_EQ(entries[1].path, saved.path);
    EXPECT_EQ(entries[1].time, at(0));
}

TEST(ImageBackups, The201stBackupRemovesTheOldestAndLeavesOtherFilesAlone)
{
    QTemporaryDir dir;
    const ImageBackups backups(dir.path());
    // Fills the folder to the keep limit with all-FF files one second apart, named as save would
    // name them.
    for (int i = 0; i < ImageBackups::DefaultKeep; ++i) {
        QFile file(dir.filePath(at(i).toString("yyyyMMdd-HHmmss") + "-read.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(RadioImage::Size, '\xFF'));
    }
    QFile notes(dir.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    // One more save deletes the oldest backup by name. notes.txt does not match the name pattern,
    // so it is neither listed nor removed.
    ASSERT_TRUE(backups.save(numbered(1), at(1000)).ok);
    const std::vector<ImageBackups::Entry> entries = backups.list();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front().time, at(1000));
    EXPECT_EQ(entries.back().time, at(1)) << "the oldest (at(0)) is gone";
    EXPECT_FALSE(QFile::exists(dir.filePath("20261213-030000-read.dat")));
    EXPECT_TRUE(notes.exists()) << "files that are no backups stay";
}

TEST(ImageBackups, UnwritableFolderIsReportedNotThrown)
{
    QTemporaryDir dir;
    // A plain file sits where the backup folder's parent must be a directory, so the folder cannot
    // be created.
    QFile blocker(dir.filePath("in-the-way"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ImageBackups backups(dir.filePath("in-the-way/backups"));
    const ImageBackups::Result saved = backups.save(makeDefaultImage(), at(0));
    // The failure is reported in the Result with the path in its error text, and there are no
    // backups to list.
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("in-the-way")) << saved.error.toStdString();
    EXPECT_TRUE(backups.list().empty());
    EXPECT_FALSE(backups.newest().has_value());
}
