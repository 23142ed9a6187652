/*
 * Drives radioprog-cli import-csv and export-csv through files in a temporary directory. A
 * two-channel CSV is imported into a saved default image and exported again, and the exported
 * lines are checked for five-decimal numbers. A CSV with a repeated location must then fail with a
 * message naming its line and column, while the image file stays byte for byte the same.
 */
#include "CliRunner.h"

#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed open returns from this helper only, so the calling test carries on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(CliCsv, ImportThenExportAndBadFilesLeaveTheImageAlone)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("radio.dat");
    ASSERT_TRUE(DatFile::save(image, makeDefaultImage()).ok);
    const QString csv = dir.filePath("in.csv");
    writeText(csv, "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Skip,Power\n"
                   "1,RPT,146.94,-,0.6,Tone,100.0,FM,,High\n"
                   "3,SIMPLEX,145.55,,0,,,NFM,S,Low\n");

    const CliRun imported = runCli({"import-csv", image, csv, "-o", dir.filePath("out.dat")});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains("2 channels imported"));

    const CliRun exported = runCli({"export-csv", dir.filePath("out.dat"), dir.filePath("out.csv")});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    QFile out(dir.filePath("out.csv"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = out.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    // Frequencies and offsets come back with five decimals: 146.94 becomes 146.94000 and 0.6
    // becomes 0.60000.
    EXPECT_TRUE(lines[1].startsWith("1,RPT,146.94000,-,0.60000,Tone,100.0,"));
    EXPECT_TRUE(lines[2].startsWith("3,SIMPLEX,145.55000,,0.00000,,"));

    QFile original(image);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    writeText(csv, "Location,Name,Frequency\n1,A,145.0\n1,B,146.0\n");
    const CliRun bad = runCli({"import-csv", image, csv});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains("Line 3, column Location")) << bad.err.toStdString();
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);

    // A missing CSV argument is a usage error with exit 2, while a missing input image exits 1.
    EXPECT_EQ(runCli({"import-csv", image}).exitCode, 2);
    EXPECT_EQ(runCli({"export-csv", dir.filePath("missing.dat"), dir.filePath("x.csv")}).exitCode, 1);
}
