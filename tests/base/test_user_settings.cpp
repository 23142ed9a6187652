/*
 * Checks UserSettings for its defaults, the eight-bit range of the port, the separation between
 * stores, and the recent-file list. Each test uses its own application name, so stored values do
 * not carry over from one test to another.
 */
#include "TestSupport.h"
#include "base/UserSettings.h"

#include <QSettings>
#include <gtest/gtest.h>

// The test main points XDG_CONFIG_HOME at a private folder.

TEST(UserSettings, DefaultsWhenNothingIsStored)
{
    UserSettings settings("Fresh Name");
    EXPECT_EQ(settings.comPort(), 1);
    EXPECT_FALSE(settings.type().has_value());
    EXPECT_FALSE(settings.field().has_value());
    EXPECT_TRUE(settings.recentFiles().isEmpty());
}

TEST(UserSettings, PortUsesLowEightBitsOnly)
{
    UserSettings settings("PortTest");
    settings.setComPort(12);
    EXPECT_EQ(settings.comPort(), 12);
    // 0x0103 keeps only its low byte, 0x03, so 3 comes back.
    settings.setComPort(0x0103);
    EXPECT_EQ(settings.comPort(), 3);
}

TEST(UserSettings, StoresAreKeptApartPerAppName)
{
    UserSettings first("RadioA");
    UserSettings second("RadioB");
    first.setType(7);
    // The largest 32-bit value round-trips unchanged.
    second.setType(0xFFFFFFFFu);
    EXPECT_EQ(first.type(), 7u);
    EXPECT_EQ(second.type(), 0xFFFFFFFFu);
    EXPECT_NE(first.storePath(), second.storePath());
    EXPECT_TRUE(first.storePath().endsWith("radioprog/RadioA.ini")) << first.storePath().toStdString();
}

TEST(UserSettings, RecentFilesKeepTheFourNewestWithoutDuplicates)
{
    UserSettings settings("RecentTest");
    for (const char* path : {"/a.dat", "/b.dat", "/c.dat", "/d.dat", "/e.dat", "/c.dat"})
        settings.addRecentFile(path);
    // Adding a to e gives e, d, c, b, since a is the oldest and falls off at the fifth path.
    // Adding c again moves it to the front instead of listing it twice.
    EXPECT_EQ(settings.recentFiles(), (QStringList{"/c.dat", "/e.dat", "/d.dat", "/b.dat"}));
}
