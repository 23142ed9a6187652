/*
 * Tests the help bundle: parsing of the index text, and lookup of topic and contents URLs in the
 * language's folder. The parser must find a contents line; entries map numeric ids to pages, and a
 * page may carry a fragment. A bundle looks for its index only on the first lookup, and a missing
 * index is not looked for again. The last test checks that every page named by the shipped indexes
 * exists.
 */
#include "TestSupport.h"

#include "app/HelpBundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// mkpath creates the language folder first, since opening the file for writing does not create
// directories.
void writeIndex(const QString& programDir, const QString& folder, const QByteArray& text)
{
    QDir(programDir).mkpath(folder);
    QFile file(programDir + "/" + folder + "/index.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(HelpBundle, ParsesContentsPagesAndComments)
{
    // The text holds a comment line, an entry with a trailing comment, a blank line, leading
    // blanks with a tab, and two malformed lines; only the two numeric entries count, hence the
    // size of 2.
    const auto index = HelpBundle::parseIndex("# pages\ncontents index.html\n32799 language.html  # the dialog\n"
                                              "\n  1076\tlanguage.html\nbogus\n12x page.html\n");
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(index->contentsPage, "index.html");
    EXPECT_EQ(index->pages.value(32799), "language.html");
    EXPECT_EQ(index->pages.value(1076), "language.html");
    EXPECT_EQ(index->pages.size(), 2);
    // Without a contents line, the index does not parse at all.
    EXPECT_FALSE(HelpBundle::parseIndex("32799 language.html\n").has_value());
}

TEST(HelpBundle, TopicsComeFromTheLanguagesFolderAndUnknownIdsGiveTheContents)
{
    QTemporaryDir dir;
    writeIndex(dir.path(), "chHelp", "contents index.html\n32787 channels.html\n");
    HelpBundle chinese(dir.path(), true);
    EXPECT_EQ(chinese.topicUrl(32787), QUrl::fromLocalFile(dir.path() + "/chHelp/channels.html"));
    EXPECT_EQ(chinese.topicUrl(1), QUrl::fromLocalFile(dir.path() + "/chHelp/index.html"));
    // The English bundle finds no enHelp folder here, so it has no contents URL.
    EXPECT_TRUE(HelpBundle(dir.path(), false).contentsUrl().isEmpty());
}

TEST(HelpBundle, AMissingBundleIsLookedForOnlyOnce)
{
    QTemporaryDir dir;
    HelpBundle bundle(dir.path(), false);
    EXPECT_TRUE(bundle.contentsUrl().isEmpty());
    writeIndex(dir.path(), "enHelp", "contents index.html\n");
    // The index written after the first lookup is not seen, because the bundle keeps its first
    // result.
    EXPECT_TRUE(bundle.contentsUrl().isEmpty());
    EXPECT_TRUE(bundle.topicUrl(32799).isEmpty());
    // A new bundle looks again and finds the index.
    EXPECT_FALSE(HelpBundle(dir.path(), false).contentsUrl().isEmpty());
}

TEST(HelpBundle, ShippedBundlesHaveAPageForEveryIndexEntry)
{
    for (bool chinese : {false, true}) {
        const QString folder = testsupport::binDir() + "/" + HelpBundle::folderName(chinese);
        QFile indexFile(folder + "/index.txt");
        ASSERT_TRUE(indexFile.open(QIODevice::ReadOnly)) << folder.toStdString();
        const auto index = HelpBundle::parseIndex(indexFile.readAll());
        ASSERT_TRUE(index.has_value());
        EXPECT_TRUE(QFile::exists(folder + "/" + index->contentsPage));
        // Only the part before '#' is a file name; the fragment names a place on the page.
        for (const QString& page : index->pages)
            EXPECT_TRUE(QFile::exists(folder + "/" + page.section(QLatin1Char('#'), 0, 0))) << page.toStdString();
    }
}
