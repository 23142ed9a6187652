/*
 * Checks where locateProgramSettings puts the settings file. With a writable program folder, the
 * Program.ini there is used directly and is not per-user. When an injected check allows writes
 * only under the config folder, the installed file is copied there for the user. A later call
 * returns that same copy without copying again, so the user's edits persist.
 */
#include "app/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so the comparisons fail instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SettingsLocation, WritableProgramFolderKeepsItsOwnFile)
{
    QTemporaryDir program, config;
    const SettingsLocation location = locateProgramSettings(program.path(), config.path());
    EXPECT_EQ(location.path, program.filePath("Program.ini"));
    EXPECT_FALSE(location.perUser);
}

TEST(SettingsLocation, InstalledProgramGivesEachUserACopyOfTheInstalledFile)
{
    QTemporaryDir program, config;
    writeFile(program.filePath("Program.ini"), "[Setup]\nLanguage=Chinese\n");
    // The program's folder belongs to root; the user's own folder does not.
    const WritableCheck writable = [&](const QString& path) { return path.startsWith(config.path()); };

    const SettingsLocation first = locateProgramSettings(program.path(), config.path(), writable);
    EXPECT_TRUE(first.perUser);
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    // The copy lands under the config folder, the only place the injected check reports as
    // writable.
    EXPECT_TRUE(first.path.startsWith(config.path()));
    EXPECT_EQ(readFile(first.path), "[Setup]\nLanguage=Chinese\n");

    // The user's changes survive: the copy is never made again.
    writeFile(first.path, "[Setup]\nLanguage=English\n");
    const SettingsLocation second = locateProgramSettings(program.path(), config.path(), writable);
    EXPECT_EQ(second.path, first.path);
    EXPECT_EQ(readFile(second.path), "[Setup]\nLanguage=English\n");
}
