/*
 * Exercises CIniFile against real files in a per-test folder under the system temp directory. Each
 * test writes raw text and opens it through CIniFile with its flags. It then reads the bytes back
 * and compares them with the expected text. The tests cover lookup and comment-cutting rules,
 * rewriting after SetValue, leaving an unchanged file alone, creating a missing file, refusing an
 * unreachable path, and keeping the old file when a write fails under a FileSizeLimit.
 */
#include "FileSizeLimit.h"
#include "base/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name combines the process id and the test name, so parallel runs and
        // different tests do not share a file.
        dir_ = fs::temp_directory_path() / ("ini-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "Program.ini").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& text)
    {
        // Binary mode keeps "\n" exactly as written, so comparisons against the expected text are
        // byte for byte.
        std::ofstream(path_, std::ios::binary) << text;
    }
    std::string read() const
    {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(IniFileTest, LookupRules)
{
    write("top=level\n"
          "[Setup]\n"
          "Language = English\n"
          "  Language=Chinese  \n"
          "Padded =   Chinese   \n"
          "Commented=Chinese // the language\n"
          "Address=http://host/path\n"
          "Tabbed=value\t;note\n"
          "Block=abc/*note*/\n"
          "Order=a/*b//c\n"
          "[Broken\n"
          "[setup]\n"
          "Language=Japanese\n"
          "Only=second\n");
    CIniFile ini;
    // The third argument true makes section and key names ignore case. CaseSensitiveWhenAsked
    // passes false there to compare names exactly.
    ASSERT_TRUE(ini.Open(path_, false, true));

    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"", "top", "level"},                  // keys before the first header
        {"Setup", "Language", "Chinese"},      // the last of duplicate keys
        {"SETUP", "language", "Chinese"},      // names ignore case
        {"Setup", "Padded", "Chinese"},        // blanks around '=' and the value
        {"Setup", "Commented", "Chinese "},    // blank before a comment stays
        {"Setup", "Address", "http:"},         // "//" cuts even inside a value
        {"Setup", "Tabbed", "value"},          // tab + ';'
        {"Setup", "Block", "abc"},             // "/*"
        {"Setup", "Order", "a"},               // "//" then "/*"
        {"Setup", "Only", "fallback"},         // the second [setup] is never searched
        {"setup", "[Broken", ""},              // '[' without ']' is a key
    };
    // Each case passes "fallback" as the default, so a result of "fallback" means the key was not
    // found in the section that was searched.
    for (const Case& c : cases)
        EXPECT_EQ(ini.GetValue(c.section, c.key, "fallback"), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(ini.GetValue("Missing", "Key", "  spaced  "), "  spaced  ") << "missing section: default as given";
    EXPECT_EQ(ini.GetValue("Setup", "Missing", "  spaced  "), "spaced") << "missing key: default trimmed";
}

TEST_F(IniFileTest, CaseSensitiveWhenAsked)
{
    write("[Setup]\nLanguage=English\n");
    CIniFile ini;
    ASSERT_TRUE(ini.Open(path_, false, false));
    EXPECT_EQ(ini.GetValue("setup", "Language", "none"), "none");
    EXPECT_EQ(ini.GetValue("Setup", "language", "none"), "none");
    // A value is found only when the letter case of both the section name and the key name matches
    // exactly.
    EXPECT_EQ(ini.GetValue("Setup", "Language", "none"), "English");
}

TEST_F(IniFileTest, RewriteKeepsOrderAndDuplicatesAndDropsComments)
{
    write("; leading comment\n"
          "[Setup]\n"
          "Language=English\n"
          "\n"
          "// another comment\n"
          "Language=English // old\n"
          "[setup]\n"
          "Language=Japanese\n");
    {
        CIniFile ini;
        // The block ends before read() below, so the file is checked only after this CIniFile has
        // been destroyed.
        ASSERT_TRUE(ini.Open(path_, true, true));
        ini.SetValue("Setup", "Language", "Chinese");
        ini.SetValue("Setup", "EnableSql", "1");
        ini.SetValue("Ports", "COM1", "/dev/pts/3");
    }
    // In the result, the comments and the blank line are gone. The last duplicate Language in
    // [Setup] takes the new value while the earlier duplicate stays. The new key follows it in the
    // same section. The second [setup] is left untouched, and the unknown [Ports] section is
    // appended at the end.
    EXPECT_EQ(read(), "[Setup]\n"
                      "Language=English\n"
                      "Language=Chinese\n"
                      "EnableSql=1\n"
                      "[setup]\n"
                      "Language=Japanese\n"
                      "[Ports]\n"
                      "COM1=/dev/pts/3\n");
}

TEST_F(IniFileTest, UnchangedFileIsNeverRewritten)
{
    const std::string original = "; comment survives\n[Setup]\nLanguage=English\n";
    write(original);
    {
        CIniFile ini;
        ASSERT_TRUE(ini.Open(path_, true, true));
        // Both calls repeat the stored value, the second through differently cased names. Nothing
        // counts as modified, and the file is not rewritten, so its leading comment survives.
        ini.SetValue("Setup", "Language", "English");
        ini.SetValue("SETUP", "language", "English"); // names ignore case, the value is the same
        EXPECT_FALSE(ini.isModified());
    }
    EXPECT_EQ(read(), original);
}

// A value that changes only in letter case is a change and reaches the file;
// a section named "[]" keeps its header, so its keys stay its own.
TEST_F(IniFileTest, CaseOnlyValueChangeAndEmptySectionNameSurviveARewrite)
{
    write("top=1\n[Setup]\nLanguage=chinese\n[]\nLost=no\n");
    {
        CIniFile ini;
        ASSERT_TRUE(ini.Open(path_, true, true));
        // The new value differs from "chinese" only in letter case, yet it counts as a change.
        ini.SetValue("Setup", "Language", "CHINESE");
        EXPECT_TRUE(ini.isModified());
    }
    EXPECT_EQ(read(), "top=1\n[Setup]\nLanguage=CHINESE\n[]\nLost=no\n");
    CIniFile again;
    ASSERT_TRUE(again.Open(path_, false, true));
    // "Lost" sits under "[]", so looking it up in Setup finds nothing and returns the default.
    EXPECT_EQ(again.GetValue("Setup", "Lost", "gone"), "gone");
}

TEST_F(IniFileTest, MissingFileIsCreatedEmpty)
{
    CIniFile ini;
    ASSERT_TRUE(ini.Open(path_, true, true));
    EXPECT_TRUE(fs::exists(path_));
    // The newly created file has zero bytes, because nothing is written for an empty store.
    EXPECT_EQ(fs::file_size(path_), 0u);
    EXPECT_EQ(ini.GetValue("Setup", "Language", ""), "");
}

TEST_F(IniFileTest, UnopenableFileLeavesObjectUnbound)
{
    CIniFile ini;
    EXPECT_FALSE(ini.Open((dir_ / "no-such-dir" / "Program.ini").string(), true, true));
    EXPECT_FALSE(ini.isBound());
    // The unbound object ignores the write, and reads return the default.
    ini.SetValue("Setup", "Language", "Chinese");
    EXPECT_EQ(ini.GetValue("Setup", "Language", "dflt"), "dflt");
}

TEST_F(IniFileTest, FailedWriteLeavesOldFileIntact)
{
    const std::string original = "[Setup]\nLanguage=English\n";
    write(original);
    CIniFile ini;
    ASSERT_TRUE(ini.Open(path_, false, true));
    // The 4000-character value makes the rewritten file larger than the 1000-byte cap set below.
    ini.SetValue("Setup", "Copyrights", std::string(4000, 'x'));
    {
        // The limit lasts only for this block, so the second Flush further down runs without it.
        FileSizeLimit diskFull(1000);
        EXPECT_FALSE(ini.Flush());
    }
    EXPECT_EQ(read(), original);
    EXPECT_TRUE(ini.isModified()) << "the change is still waiting to be written";
    std::size_t files = 0;
    // Counting the directory entries shows that the failed Flush left only Program.ini behind.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file left behind";

    // With the limit gone, the pending change is still held in memory, and this retry writes it.
    EXPECT_TRUE(ini.Flush());
    EXPECT_NE(read().find(std::string(4000, 'x')), std::string::npos);
}

} // namespace
