// The shipped databases reach the shared data folder on first start, and a user's own
// files there are never replaced.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"

namespace fs = std::filesystem;

namespace {

// Each test runs SeedSharedDataFolder between two fresh temporary folders: one stands for the
// machine's common data and is reached through an environment variable, the other holds three
// small shipped files. A test first puts the shared folder into some state, then compares the
// returned number of copied files with what lies on disk. Failures are read as message texts, so a
// MessageCapture has to be in place before the seeding call whose messages it collects.
void WriteFile(const fs::path& path, const std::string& content)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a later line copies or reads it.
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string here and no error.
    s << in.rdbuf();
    return s.str();
}

class SharedDataSeedTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_common = kztest::MakeTempDir("common");
        // The environment is shared by all tests of the process, so the last argument, 1, lets
        // each test replace the folder the one before it had set.
        setenv("KAIROSCOPE_COMMON_FILES", m_common.c_str(), 1);
        m_source = kztest::MakeTempDir("shipped");
        WriteFile(m_source / "pKairoscope.mdb", "shipped persons");
        WriteFile(m_source / "kz40ger.adb", "shipped texts");
        WriteFile(m_source / "Kinder.adb", "shipped children's texts");
    }

    fs::path Shared() const { return GetSharedDataFolder(); }

    std::string m_common;
    fs::path m_source;
};

TEST_F(SharedDataSeedTest, FirstStartCopiesEveryFileIntoANewFolder)
{
    // Asking for the path does not make the folder, so its absence here shows that the copying
    // below created it.
    ASSERT_FALSE(fs::exists(Shared()));
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 3);
    EXPECT_EQ(ReadFile(Shared() / "pKairoscope.mdb"), "shipped persons");
    EXPECT_EQ(ReadFile(Shared() / "kz40ger.adb"), "shipped texts");
    EXPECT_EQ(ReadFile(Shared() / "Kinder.adb"), "shipped children's texts");
    // No temporary copy is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Shared()), fs::directory_iterator()), 3);
}

TEST_F(SharedDataSeedTest, UsersFilesAreNeverOverwritten)
{
    fs::create_directories(Shared());
    WriteFile(Shared() / "pKairoscope.mdb", "the user's persons");
    WriteFile(Shared() / "kz40ger.adb", "");  // even an empty file is the user's

    // Two of the three shipped names are taken, so only Kinder.adb is copied: 3 - 2 = 1.
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 1);
    EXPECT_EQ(ReadFile(Shared() / "pKairoscope.mdb"), "the user's persons");
    EXPECT_EQ(ReadFile(Shared() / "kz40ger.adb"), "");
    EXPECT_EQ(ReadFile(Shared() / "Kinder.adb"), "shipped children's texts");

    // A second start with newer shipped data changes nothing either.
    WriteFile(m_source / "Kinder.adb", "newer shipped texts");
    // By now all three names exist. What counts is that a name is taken, not how old or different
    // the content is.
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 0);
    EXPECT_EQ(ReadFile(Shared() / "Kinder.adb"), "shipped children's texts");
}

TEST_F(SharedDataSeedTest, AFolderInTheWayIsLeftAlone)
{
    fs::create_directories(Shared() / "kz40ger.adb");  // a name the user took for a folder
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 2);
    EXPECT_TRUE(fs::is_directory(Shared() / "kz40ger.adb"));
}

TEST_F(SharedDataSeedTest, AFolderThatCannotBeMadeGivesAGermanMessage)
{
    // A plain file where the shared folder belongs: nothing can be copied there.
    WriteFile(fs::path(m_common) / "Kairoscope Shared", "not a folder");
    kztest::MessageCapture capture;
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 0);
    ASSERT_EQ(capture.Count(), 1u);
    const std::string& text = capture.Messages()[0].text;
    EXPECT_NE(text.find("Der gemeinsame Datenordner"), std::string::npos) << text;
    EXPECT_NE(text.find("lässt sich nicht anlegen (an seiner Stelle liegt etwas anderes)"),
              std::string::npos) << text;
    // The folder's failure is reported once and ends the attempt; no message per file may follow
    // for the same cause.
    EXPECT_EQ(text.find("Die Datei"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(fs::path(m_common) / "Kairoscope Shared"), "not a folder");
}

TEST_F(SharedDataSeedTest, AReadOnlyFolderNamesEachFileAndTheReasonInGerman)
{
    // Permission bits do not stop the superuser, so the copies would succeed and no message would
    // come.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    fs::create_directories(Shared());
    // Read and execute still let the folder be listed and entered; without write permission no new
    // file can be made in it.
    fs::permissions(Shared(), fs::perms::owner_read | fs::perms::owner_exec);
    kztest::MessageCapture capture;
    EXPECT_EQ(SeedSharedDataFolder(m_source.string()), 0);
    // Write permission comes back before the checks, because a failing ASSERT leaves the test at
    // once and would leave behind a folder that cannot be emptied.
    fs::permissions(Shared(), fs::perms::owner_all);
    ASSERT_EQ(capture.Count(), 2u);
    for (const auto& m : capture.Messages()) {
        EXPECT_NE(m.text.find("kopiert werden (keine Berechtigung)."), std::string::npos) << m.text;
        // "Permission" begins the system's own English error text, which must not show through in
        // the German message.
        EXPECT_EQ(m.text.find("Permission"), std::string::npos) << m.text;
    }
}

}  // namespace
