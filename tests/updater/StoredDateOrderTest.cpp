// The old birth dates are read day first, as they were stored, even where the user's
// locale writes the month first. These tests run in a process of their own under a
// United States locale (see CMakeLists.txt).
#include <gtest/gtest.h>

#include "CBaseTools.h"
#include "CDateTime.h"
#include "CRegistryDB.h"
#include "CUpdateSteps.h"
#include "OldDateText.h"
#include "UpdaterFixture.h"

namespace {

TEST(StoredDateOrderUS, TheLocaleWritesTheMonthFirst)
{
    // Without this the tests below would prove nothing.
    EXPECT_TRUE(CDateTime::IsMonthFirst());
    EXPECT_EQ(CDateTime::DateString(COleDateTime(1950, 3, 5, 0, 0, 0)), "03/05/1950");
}

TEST(StoredDateOrderUS, ReadsTheStoredFormOnly)
{
    const struct { const char* text; const char* read; } cases[] = {
        {"05.03.1950", "1950-03-05 00:00"},
        {"5.3.1950", "1950-03-05 00:00"},
        {" 31.12.1999 ", "1999-12-31 00:00"},
        {"29.02.2000", "2000-02-29 00:00"},
        {"14:45", "1899-12-30 14:45"},
        {"7:05", "1899-12-30 07:05"},
        {"23:59:30", "1899-12-30 23:59"},
        {"05.03.1950 14:45", "1950-03-05 14:45"},
        // Another order, a guessed century, impossible values: not read.
        {"03/05/1950", nullptr},
        {"1950-03-05", nullptr},
        {"05.03.50", nullptr},
        {"31.02.1950", nullptr},
        {"05.13.1950", nullptr},
        {"24:00", nullptr},
        {"14:60", nullptr},
        {"2:45 PM", nullptr},
        {"irgendwann", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        COleDateTime value(1.5);
        const bool read = ReadOldDateText(c.text, value);
        EXPECT_EQ(read, c.read != nullptr) << c.text;
        EXPECT_EQ(value.Format("%Y-%m-%d %H:%M"), c.read ? c.read : "1899-12-31 12:00") << c.text;
    }
}

TEST(StoredDateOrderUS, TheUpdaterStoresTheDayThatWasTyped)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    kztest::MessageCapture capture;
    CUpdateSteps steps;
    ASSERT_TRUE(steps.FindDatabases());
    ASSERT_TRUE(steps.RunStep(2));
    // Row 4 is Maria März, stored "05.03.1950"; the shell reads what the conversion wrote.
    EXPECT_EQ(kzupdate::Query(shared + "pPersonen.mdb",
                              "SELECT Geburtsdatum, Zeit FROM Data WHERE ID = 4"),
              "1950-03-05 00:00:00|1899-12-30 07:05:00\n");
}

// The main program's own upgrade at start-up reads the same texts the same way.
TEST(StoredDateOrderUS, TheStartUpUpgradeStoresTheDayThatWasTyped)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    kztest::MessageCapture capture;
    LookUpSharedData();
    CBaseTools().UpgradeDatabases();
    EXPECT_EQ(kzupdate::Query(shared + "pPersonen.mdb",
                              "SELECT Geburtsdatum, Zeit FROM Data WHERE ID = 4"),
              "1950-03-05 00:00:00|1899-12-30 07:05:00\n");
}

}  // namespace
