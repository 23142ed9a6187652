/*
 * Checks which kinds of path DatFile accepts. Loads are refused for anything but a regular file,
 * and saves go through symbolic links to their targets. Saves never replace FIFOs, links to FIFOs
 * or folders, and very long file names still save. numbered gives a distinctive image, so an
 * unchanged or reloaded image can be compared exactly.
 */
#include "TestSupport.h"
#include "app/ProgramState.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

RadioImage numbered()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>(i * 13);
    return image;
}

bool isFifo(const QString& path)
{
    struct stat info {};
    // lstat, unlike stat, does not follow a link, so this is true only for the FIFO itself and not
    // for a link to it.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

// Only regular files load: a FIFO would block the open forever, a device
// like /dev/zero would load as an image of zeros.
TEST(DatFileKinds, OnlyRegularFilesLoad)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.dat");
    ASSERT_TRUE(QDir().mkdir(folder));

    // Each path must fail with the same reason and leave the preloaded image as it was.
    for (const QString& path : {fifo, folder, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        RadioImage image = numbered();
        const DatFile::Result result = DatFile::load(path, &image);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QStringLiteral("not a regular file"))) << result.error.toStdString();
        EXPECT_EQ(image, numbered());
    }
}

TEST(DatFileKinds, SaveThroughASymlinkReplacesItsTargetAndKeepsTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.filePath("real")));
    const QString target = dir.filePath("real/radio.dat");
    ASSERT_TRUE(DatFile::save(target, makeDefaultImage()).ok);
    const QString link = dir.filePath("link.dat");
    // A relative target resolves from the link's own folder, so the save must follow it from
    // there.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/radio.dat"), link)); // relative link
    const QString dangling = dir.filePath("dangling.dat");
    // A dangling link: the save must create its target rather than replace the link.
    ASSERT_TRUE(QFile::link(dir.filePath("real/new.dat"), dangling));

    ASSERT_TRUE(DatFile::save(link, numbered()).ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    RadioImage loaded;
    ASSERT_TRUE(DatFile::load(target, &loaded).ok);
    EXPECT_EQ(loaded, numbered());

    ASSERT_TRUE(DatFile::save(dangling, numbered()).ok);
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(QFileInfo(dir.filePath("real/new.dat")).size(), RadioImage::Size);
    // link.dat and dangling.dat must be the only entries in the top folder. Hidden and System
    // widen the listing so leftover dot-files would also be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2) << "no temporary left";
}

TEST(DatFileKinds, SaveNeverReplacesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath("link.dat");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString folder = dir.filePath("folder.dat");
    ASSERT_TRUE(QDir().mkdir(folder));

    for (const QString& path : {fifo, linkToFifo, folder}) {
        SCOPED_TRACE(path.toStdString());
        const DatFile::Result result = DatFile::save(path, numbered());
        EXPECT_FALSE(result.ok);
        // For the folder, only the failure is checked, not its message text.
        if (path != folder)
            EXPECT_TRUE(result.error.contains(QStringLiteral("not a regular file"))) << result.error.toStdString();
    }
    // All three paths keep their kind after the failed saves.
    EXPECT_TRUE(isFifo(fifo));
    EXPECT_TRUE(QFileInfo(linkToFifo).isSymLink());
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // The reason is in the program's language, like every other one.
    programState().chinese = true;
    const DatFile::Result chinese = DatFile::save(fifo, numbered());
    // Set back at once, so later tests read English messages.
    programState().chinese = false;
    EXPECT_TRUE(chinese.error.contains(QString::fromUtf8("它不是普通文件"))) << chinese.error.toStdString();
}

TEST(DatFileKinds, LongestFileNamesSave)
{
    QTemporaryDir dir;
    const QString name = QString(250, QLatin1Char('n')) + QStringLiteral(".dat"); // 254 bytes, the folder allows 255
    const QString path = dir.filePath(name);
    // The save must succeed with a name one byte under the 255-byte limit, and the file must then
    // load back unchanged.
    const DatFile::Result saved = DatFile::save(path, numbered());
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    RadioImage loaded;
    ASSERT_TRUE(DatFile::load(path, &loaded).ok);
    EXPECT_EQ(loaded, numbered());
}
