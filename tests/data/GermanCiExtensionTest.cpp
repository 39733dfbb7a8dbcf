// The collation extension the build puts beside the databases, loaded into the real
// sqlite3 shell: without it the shell cannot even count a table's rows; with it the
// shell checks, sorts and finds as the program does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CommandOutput.h"
#include "PlacesTestSupport.h"

namespace {

// The shell's answer and its error messages.
std::string RunShell(const std::string& command)
{
    return kztest::CommandOutput(command + " 2>&1");
}

class GermanCiExtension : public testing::Test {
protected:
    void SetUp() override
    {
        m_dataDir = std::filesystem::path(kzplaces::PlacesDbPath()).parent_path();
        ASSERT_TRUE(std::filesystem::exists(m_dataDir / "germanci.so")) << "build kz_germanci";
        ASSERT_EQ(RunShell("command -v sqlite3").empty(), false) << "the sqlite3 shell is missing";
    }

    // The shell on a database, read-only, with the extension loaded first when asked.
    std::string Shell(const std::string& database, const std::string& sql, bool load = true) const
    {
        const std::string loadArg = load ? "-cmd '.load " + (m_dataDir / "germanci").string() + "' " : "";
        return RunShell("sqlite3 -readonly -bail " + loadArg + "'" + (m_dataDir / database).string() + "' \"" +
                   sql + "\"");
    }

    std::filesystem::path m_dataDir;
};

TEST_F(GermanCiExtension, WithoutItTheShellCannotReadTheTables)
{
    EXPECT_NE(Shell("wOrte.mdb", "select count(*) from Orte;", false).find("no such collation sequence: GERMAN_CI"),
              std::string::npos);
}

TEST_F(GermanCiExtension, TheShellChecksTheDatabases)
{
    for (const char* database : {"wOrte.mdb", "pKairoscope.mdb", "kz40ger.adb"})
        EXPECT_EQ(Shell(database, "pragma integrity_check;"), "ok\n") << database;
}

TEST_F(GermanCiExtension, TheShellSortsAndFindsNamesInGermanOrder)
{
    // Ü sorts with U, not after Z as the bytes would; case does not count, umlauts do.
    EXPECT_EQ(Shell("wOrte.mdb", "select OrtsName from Orte where LandNummer = 276 and OrtsName in "
                                 "('Zwickau', 'ulm', 'Überlingen', 'Aachen') order by OrtsName;"),
              "Aachen\nÜberlingen\nUlm\nZwickau\n");
    EXPECT_EQ(Shell("wOrte.mdb", "select OrtsNummer from Orte where OrtsName = 'münchen' and LandNummer = 276;"),
              "2867714\n");
    EXPECT_EQ(Shell("wOrte.mdb", "select count(*) from Orte where OrtsName = 'munchen';"), "0\n");
    // The index over the names gives the same answer as a plain scan.
    EXPECT_EQ(Shell("wOrte.mdb", "select count(*) from Orte where OrtsName >= 'Mün' and OrtsName < 'Müo';"),
              Shell("wOrte.mdb", "select count(*) from Orte not indexed where OrtsName >= 'Mün' and OrtsName < 'Müo';"));
    EXPECT_EQ(Shell("pKairoscope.mdb", "select count(*) > 0 from Data where Name = 'MOZART';"), "1\n");
}

}  // namespace
