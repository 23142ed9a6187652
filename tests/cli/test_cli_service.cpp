// radioprog-cli service-read / service-write against the virtual radio on a
// pseudo-terminal.
#include "CliRunner.h"
#include "PtyRadio.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"
#include "link/ServiceBackup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills every byte with (i*3+7) & 0xFF, so offset 0 holds 7 and offset 1 holds 10. Bytes of a
// range can then be told apart from the default image.
RadioImage radioMemory()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 3 + 7) & 0xFF);
    return image;
}

class CliService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any run so the CLI inherits it. Backups then land in this directory's
        // data/radioprog/backups and start out empty.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        radio_ = std::make_unique<PtyRadio>(memory_);
        ASSERT_TRUE(radio_->open()) << radio_->error().toStdString();
        radio_->start();
    }
    void TearDown() override { radio_->stop(); }

    // The arguments every service verb here needs: the radio's port and the service password.
    QStringList base(const char* verb) const
    {
        return {verb, "--port", radio_->devicePath(), "--password", "471qma"};
    }
    QStringList backups() const
    {
        return QDir(dir_.filePath("data/radioprog/backups")).entryList(QDir::Files);
    }

    QTemporaryDir dir_;
    RadioImage memory_ = radioMemory();
    std::unique_ptr<PtyRadio> radio_;
};

} // namespace

TEST_F(CliService, WriteKeepsABackupAndTheBackupRestoresTheRadio)
{
    const QString dat = dir_.filePath("doc.dat");
    ASSERT_TRUE(DatFile::save(dat, makeDefaultImage()).ok);
    // Writing the param range must put the document's bytes 0x0FB4 to 0x0FCF into the radio's
    // memory and keep exactly one backup named ...-param.bin.
    const CliRun written = runCli(base("service-write") << "param" << dat);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.err.contains("Write Successfully"));
    ASSERT_EQ(backups().size(), 1);
    const QString backup = dir_.filePath("data/radioprog/backups/") + backups()[0];
    EXPECT_TRUE(backups()[0].endsWith("-param.bin"));
    for (int a = 0x0FB4; a < 0x0FD0; ++a)
        ASSERT_EQ(radio_->memory()[a], makeDefaultImage()[a]) << a;

    // Restoring that backup must bring back the whole original pattern, so the backup holds the
    // radio's memory from before the write. The restore keeps a second backup of its own.
    const CliRun restored = runCli(base("service-write") << "--from-backup" << backup);
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(radio_->memory(), memory_);
    EXPECT_EQ(backups().size(), 2) << "the restore kept a backup too";
}

TEST_F(CliService, ReadIntoADatChangesOnlyTheRange)
{
    const QString dat = dir_.filePath("doc.dat");
    const RadioImage document = makeDefaultImage();
    ASSERT_TRUE(DatFile::save(dat, document).ok);
    // Reading the squelch range into the dat replaces only bytes 0x0FA0 to 0x0FB3 with the
    // radio's; every other byte stays the document's.
    const CliRun read = runCli(base("service-read") << "squelch" << "--dat" << dat);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    RadioImage after;
    ASSERT_TRUE(DatFile::load(dat, &after).ok);
    for (int a = 0; a < RadioImage::Size; ++a) {
        const bool inside = a >= 0x0FA0 && a < 0x0FB4;
        ASSERT_EQ(after[a], inside ? memory_[a] : document[a]) << a;
    }
    const QString file = dir_.filePath("squelch.bin");
    // With -o the range goes into a service backup file whose recorded range is SquelchTuning.
    ASSERT_EQ(runCli(base("service-read") << "squelch" << "-o" << file).exitCode, 0);
    QString error;
    const auto contents = ServiceBackup::load(file, &error);
    ASSERT_TRUE(contents) << error.toStdString();
    EXPECT_EQ(contents->range, serviceranges::SquelchTuning);
}

TEST_F(CliService, RefusesWithoutTheServicePassword)
{
    // The first run has no password and the second a wrong one. Both must exit 2 before contacting
    // the radio, whose wake-up count stays 0.
    for (const QStringList& args : {QStringList{"service-read", "--port", radio_->devicePath(), "param", "-o", "x.bin"},
                                    QStringList{"service-write", "--port", radio_->devicePath(), "--password", "471QMA1", "param", "x.dat"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("password")) << run.err.toStdString();
    }
    EXPECT_EQ(radio_->wakeUpCount(), 0);
}

TEST(CliDumpService, PrintsTheServiceDialogsAsTheyShowThem)
{
    QTemporaryDir dir;
    const QString dat = dir.filePath("doc.dat");
    RadioImage image = makeDefaultImage();
    image[0x0FAC] = 4;
    image[0x0FCE] = 0x83;
    ASSERT_TRUE(DatFile::save(dat, image).ok);
    // A plain dump shows the Stun/Kill and Software Information dialogs. Param Adjust and Sql
    // Tuning lines appear only with --service.
    const CliRun plain = runCli({"dump", dat});
    ASSERT_EQ(plain.exitCode, 0);
    EXPECT_TRUE(plain.out.contains("\nStun/Kill / Stun Type: Stun\n"));
    EXPECT_TRUE(plain.out.contains("\nSoftware Information / Freq Band: V Section\n"));
    EXPECT_FALSE(plain.out.contains("Param Adjust"));
    const CliRun service = runCli({"dump", "--service", dat});
    EXPECT_TRUE(service.out.contains("\nParam Adjust / W/N Sql Difference: -3\n"));
    EXPECT_TRUE(service.out.contains("\nSql Tuning / 450-459: 23\n"));
    const CliRun chinese = runCli({"dump", "--service", "--chinese", dat});
    EXPECT_TRUE(chinese.out.contains(QString::fromUtf8("\n软件信息 / 频段: V Section\n")));
}
