// The updater's three steps on an old installation, on a converted one, and killed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CDaoRecordset.h"
#include "CUpdateSteps.h"
#include "UpdaterFixture.h"

namespace {

using kzupdate::Dump;

bool RunAll()
{
    CUpdateSteps steps;
    if (!steps.FindDatabases())
        return false;
    for (int step = 1; step <= CUpdateSteps::kStepCount; ++step)
        if (!steps.RunStep(step))
            return false;
    return true;
}

TEST(UpdateSteps, ConvertsAnOldInstallation)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    // The unreadable date is kept as it was and reported, not turned into 30.12.1899.
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("Karl Kaputt: irgendwann"), std::string::npos);

    const std::string places = Dump(shared + "wOrte.mdb");
    EXPECT_NE(places.find("\"Laender_GER\""), std::string::npos) << places;
    EXPECT_NE(places.find("\"Laender_FRA\""), std::string::npos);
    EXPECT_EQ(places.find("Länder"), std::string::npos);
    EXPECT_NE(places.find("Laengengrad"), std::string::npos);
    EXPECT_NE(places.find("'Ulm','48N24','009O59'"), std::string::npos) << places;

    CDaoDatabase persons;
    persons.Open(shared + "pPersonen.mdb");
    CDaoRecordset rs(&persons);
    rs.Open(dbOpenSnapshot, "SELECT Name, Geburtsdatum, Zeit, MW FROM Data ORDER BY ID");
    const struct { const char* name; const char* date; const char* time; bool mw; } rows[] = {
        {"VIP", "", "", true},
        {"Müller", "1998-01-31 00:00:00", "1899-12-30 14:45:00", false},
        {"Kaputt", "irgendwann", "1899-12-30 12:00:00", false},
    };
    for (const auto& row : rows) {
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.GetFieldValue(0).AsText(), row.name);
        EXPECT_EQ(rs.GetFieldValue(1).AsText(), row.date) << row.name;
        EXPECT_EQ(rs.GetFieldValue(2).AsText(), row.time) << row.name;
        EXPECT_EQ(rs.GetFieldValue(3).AsBool(), row.mw) << row.name;
        rs.MoveNext();
    }
}

TEST(UpdateSteps, LeavesAConvertedInstallationUnchanged)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    {
        kztest::MessageCapture capture;
        ASSERT_TRUE(RunAll());
    }
    const std::string places = Dump(shared + "wOrte.mdb");
    const std::string persons = Dump(shared + "pPersonen.mdb");
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    EXPECT_EQ(Dump(shared + "wOrte.mdb"), places);
    EXPECT_EQ(Dump(shared + "pPersonen.mdb"), persons);
}

TEST(UpdateSteps, AMissingDatabaseIsReportedAndNothingChanges)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    std::filesystem::remove(shared + "pPersonen.mdb");
    const std::string places = Dump(shared + "wOrte.mdb");
    kztest::MessageCapture capture;
    CUpdateSteps steps;
    EXPECT_FALSE(steps.FindDatabases());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("Personen-Datenbank (p*.mdb)"), std::string::npos);
    EXPECT_EQ(Dump(shared + "wOrte.mdb"), places);
}

TEST(UpdateSteps, TheLastOfSeveralMatchingFilesIsConverted)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    std::filesystem::copy_file(shared + "pPersonen.mdb", shared + "pAlt.mdb");
    const std::string untouched = Dump(shared + "pAlt.mdb");
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    EXPECT_EQ(Dump(shared + "pAlt.mdb"), untouched);
    EXPECT_NE(Dump(shared + "pPersonen.mdb"), untouched);
}

// Which layout the persons table has: 0 old (text dates, no MW), 2 converted; anything
// else is a mix.
int PersonsLayout(const std::string& path, long persons)
{
    const std::string dump = Dump(path);
    const bool dates = dump.find("\"Geburtsdatum\" DATETIME") != std::string::npos ||
                       dump.find("Geburtsdatum DATETIME") != std::string::npos;
    CDaoDatabase db;
    db.Open(path);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT Count(*) FROM Data WHERE Folder = False AND Geburtsdatum IS NOT NULL");
    const long rows = rs.GetFieldValue(0).AsLong();
    if (rows != persons)
        return -1;
    return dates ? 2 : 0;
}

TEST(UpdateSteps, AKilledStepLeavesTheOldOrTheConvertedDatabase)
{
    const long persons = 20000 + 2;
    int old = 0, converted = 0;
    for (int round = 0; round < 6; ++round) {
        const std::string shared = kzupdate::MakeOldInstallation(20000);
        const std::string path = shared + "pPersonen.mdb";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            kztest::MessageCapture capture;
            CUpdateSteps steps;
            steps.FindDatabases();
            steps.RunStep(2);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(30000 + 300000 * round));  // before and after the commit
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const int layout = PersonsLayout(path, persons);
        ASSERT_NE(layout, -1) << "round " << round;
        (layout == 0 ? old : converted)++;
        // A second run completes what the kill stopped.
        kztest::MessageCapture capture;
        ASSERT_TRUE(RunAll());
        EXPECT_EQ(PersonsLayout(path, persons), 2);
    }
    RecordProperty("KilledBeforeCommit", old);
    RecordProperty("KilledAfterCommit", converted);
}

}  // namespace
