// Finding the shared data folder's databases by the first letter of their names.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CRegistryDB.h"
#include "MessageCapture.h"
#include "SharedFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks how the database look-up picks files, with each test working in a temporary directory of
// its own that the environment variable names as the common folder. SetUp redirects the variable
// and TearDown puts the saved value back. The shared folder itself appears at the first Touch, so
// a test that never calls it sees the folder missing.
class RegistryDBTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("KAIROSCOPE_COMMON_FILES");
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        m_old = old ? old : "";
        m_common = kztest::MakeTempDir("common");
        setenv("KAIROSCOPE_COMMON_FILES", m_common.c_str(), 1);
        m_shared = m_common + "/Kairoscope Shared";
    }
    void TearDown() override { setenv("KAIROSCOPE_COMMON_FILES", m_old.c_str(), 1); }

    void Touch(const std::string& name)
    {
        fs::create_directories(m_shared);
        std::ofstream(m_shared + "/" + name) << "x";
    }

    std::string m_old, m_common, m_shared;
};

// Order and letter both ignore case: by bytes Personen.MDB would sort before p1.mdb, yet it must
// win over people.mdb because r follows o.
TEST_F(RegistryDBTest, TheLastMatchingFileInNameOrderIsTheDatabase)
{
    for (const char* name : {"p2.mdb", "people.mdb", "Personen.MDB", "p1.mdb", "w.mdb", "x.mdb", "p.txt",
                             "Orte.mdb"})
        Touch(name);
    // Its name sorts after Personen.MDB, so counting folders would change the answer for p.
    fs::create_directories(m_shared + "/pz.mdb");  // a folder is no database

    struct Case {
        char letter;
        const char* expected;
    };
    const Case cases[] = {{'p', "Personen.MDB"}, {'P', "Personen.MDB"}, {'w', "w.mdb"},
                          {'o', "Orte.mdb"},     {'q', ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CRegistryDB::FindLastFile(m_common, c.letter), c.expected) << c.letter;
    // FindLastFile yields a bare name, FindDatabase the full path, and both give an empty string
    // when nothing matches.
    EXPECT_EQ(CRegistryDB::FindDatabase('p'), m_shared + "/Personen.MDB");
    EXPECT_EQ(CRegistryDB::FindDatabase('q'), "");
}

TEST_F(RegistryDBTest, NoSharedFolderMeansNoDatabasesAndPathsStillFollowTheFolder)
{
    EXPECT_EQ(CRegistryDB::FindDatabase('p'), "");
    EXPECT_EQ(CRegistryDB::GetCommonFilesDir(), m_common);
    EXPECT_EQ(CRegistryDB::GetEphePath(), m_shared + "/Ephe");
    EXPECT_TRUE(CRegistryDB::CheckInternetExplorer());
    EXPECT_EQ(CRegistryDB::GetConnectString(), ";PWD=" + std::to_string(kDatabasePassword));
}

TEST_F(RegistryDBTest, StartUpLookUpSetsTheBrowserFlagAndBothDatabases)
{
    Touch("pKairoscope.mdb");
    Touch("wOrte.mdb");
    // Cleared first, so values left by earlier code cannot satisfy the checks.
    g_bBrowserInstalled = FALSE;
    g_strPlacesDb.clear();
    g_strPersonsDb.clear();
    LookUpSharedData();
    EXPECT_EQ(g_bBrowserInstalled, CRegistryDB::CheckInternetExplorer());
    EXPECT_TRUE(g_bBrowserInstalled);  // the HTML text view is offered
    EXPECT_EQ(g_strPlacesDb, m_shared + "/wOrte.mdb");
    EXPECT_EQ(g_strPersonsDb, m_shared + "/pKairoscope.mdb");
}

TEST_F(RegistryDBTest, FileExistsOnlyForReadableFiles)
{
    Touch("p.mdb");
    Touch("locked.mdb");
    // Without permission bits the file still exists but cannot be opened for reading.
    chmod((m_shared + "/locked.mdb").c_str(), 0);
    const CRegistryDB registry;
    EXPECT_TRUE(registry.FileExists(m_shared + "/p.mdb"));
    EXPECT_FALSE(registry.FileExists(m_shared));
    EXPECT_FALSE(registry.FileExists(m_shared + "/none.mdb"));
    EXPECT_FALSE(registry.FileExists(""));
    if (geteuid() != 0) {  // the superuser reads any file
        EXPECT_FALSE(registry.FileExists(m_shared + "/locked.mdb"));
    }
}

}  // namespace
