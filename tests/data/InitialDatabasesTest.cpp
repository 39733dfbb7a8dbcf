// The databases the build makes for the first start: a persons database whose groups and
// persons the program can open, and text databases with every text table.
#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

#include "CDao.h"
#include "CDaoGebDataInfo.h"
#include "CPerson.h"
#include "ChartDocState.h"
#include "PersonsTestSupport.h"
#include "SharedDataSeed.h"

namespace fs = std::filesystem;

namespace {

// data-files of the build tree this test program lies in (tests/data/<program>).
fs::path BuildDataFiles()
{
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    return (fs::path(std::string(exe, static_cast<size_t>(n))).parent_path() / ".." / ".." /
            "data-files")
        .lexically_normal();
}

class InitialDatabases : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path files = BuildDataFiles();
        if (!fs::exists(files / "pKairoscope.mdb"))
            GTEST_SKIP() << "the initial databases are not built (target kz_initial_databases)";
        const std::string common = kztest::MakeTempDir("common");
        setenv("KAIROSCOPE_COMMON_FILES", common.c_str(), 1);
        // Only the files of this generator: the places database is another one's.
        const std::string shipped = kztest::MakeTempDir("shipped");
        for (const char* name : {"pKairoscope.mdb", "kz40ger.adb", "Kinder.adb"})
            fs::copy_file(files / name, fs::path(shipped) / name);
        ASSERT_EQ(SeedSharedDataFolder(shipped), 3);
        g_strPersonsDb = CRegistryDB::FindDatabase('p');
        g_strTxtDbName.clear();
        g_nCurrentPersonID = 0;
        g_nOpenCharts = 0;
    }
};

TEST_F(InitialDatabases, TheTopGroupHoldsTheExampleGroup)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("Child = ? And Folder = True", {COleVariant(-1L)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Name, "Root");
    EXPECT_NE(rs.m_Parent, -1);  // the top group is not inside itself

    rs.SetFilter("Parent = ?", {COleVariant(-1L)});
    rs.m_strSort = "Folder, Name, Vorname";
    rs.Requery();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Name, "VIP");
    EXPECT_EQ(rs.m_Folder, TRUE);
    EXPECT_LT(rs.m_Child, -1);
}

TEST_F(InitialDatabases, EveryExamplePersonOpensAsAChart)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("Folder = False");
    rs.Open();
    std::vector<long> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.m_ID);
    rs.Close();
    ASSERT_GE(ids.size(), 4u);

    ChartDocState doc;
    CPerson person(&doc);
    for (long id : ids) {
        person.Load(std::to_string(id));
        EXPECT_EQ(person.m_dtBirth.GetStatus(), COleDateTime::valid) << person.m_strName;
        EXPECT_NE(person.m_prBirth.strPlace, "") << person.m_strName;
        EXPECT_NE(person.m_prBirth.strZone, "") << person.m_strName;
        EXPECT_TRUE(person.m_nMW == -1 || person.m_nMW == 0) << person.m_strName;
        // The example group uses the shipped text database, and it opens.
        EXPECT_EQ(doc.m_strTxtDb, GetSharedDataFolder() + "kz40ger.adb");
    }
    person.Load(std::to_string(ids.front()));
    EXPECT_EQ(person.m_strName, "Albert Einstein");
    EXPECT_EQ(person.m_dtBirth, COleDateTime(1879, 3, 14, 11, 30, 0));
}

TEST_F(InitialDatabases, TheTextDatabasesHaveEveryTextTable)
{
    for (const char* name : {"kz40ger.adb", "Kinder.adb"}) {
        g_strTxtDbName = GetSharedDataFolder() + name;
        for (int kind = 0; kind < 8; ++kind) {
            CDao dao;
            dao.SelectText(kind, 0, 0, 0);
            EXPECT_NO_THROW(dao.Open()) << name << " kind " << kind;
        }
    }
}

}  // namespace
