// The updater's steps on an old installation, on a converted one, on databases it must
// not or cannot change, and killed half-way.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CDaoRecordset.h"
#include "CUpdateSteps.h"
#include "DatabaseFaultsTestSupport.h"
#include "InterruptedWrite.h"
#include "UpdaterFixture.h"

namespace {

namespace fs = std::filesystem;
using kzupdate::Dump;
using kzupdate::ReadBytes;

// All steps and the closing report, as the program runs them; false when a step failed.
bool RunAll()
{
    CUpdateSteps steps;
    if (!steps.FindDatabases())
        return false;
    bool done = true;
    for (int step = 1; step <= CUpdateSteps::kStepCount; ++step)
        done = steps.RunStep(step) && done;
    steps.ShowResult();
    return done;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(UpdateSteps, ConvertsAnOldInstallationAndSaysWhatItDid)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    ASSERT_EQ(capture.Count(), 1u);
    const std::string& report = capture.Messages()[0].text;
    const std::string day = kzupdate::Today();
    for (const std::string name : {"wOrte", "pPersonen"}) {
        EXPECT_TRUE(Contains(report, "Umgestellt wurde\n" + shared + name + ".mdb\n")) << report;
        EXPECT_TRUE(Contains(report, "Sicherungskopie\n" + shared + name + "-" + day + ".mdb.bak")) << report;
    }
    // The unreadable date is kept as it was and reported, not turned into 30.12.1899.
    EXPECT_TRUE(Contains(report, "Karl Kaputt: irgendwann")) << report;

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
        {"März", "1950-03-05 00:00:00", "1899-12-30 07:05:00", false},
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

TEST(UpdateSteps, KeepsAByteIdenticalCopyThatTheLookUpPassesOver)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    const auto before = kzupdate::Snapshot(shared);
    // A copy of today that is there already stays as it is; the new one is numbered.
    const std::string earlier = shared + "pPersonen-" + kzupdate::Today() + ".mdb.bak";
    std::ofstream(earlier) << "an earlier copy";
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());

    const auto after = kzupdate::Snapshot(shared);
    EXPECT_EQ(after.size(), before.size() + 3);
    EXPECT_EQ(after.at("wOrte-" + kzupdate::Today() + ".mdb.bak"), before.at("wOrte.mdb"));
    EXPECT_EQ(after.at("pPersonen-" + kzupdate::Today() + "-2.mdb.bak"), before.at("pPersonen.mdb"));
    EXPECT_EQ(ReadBytes(earlier), "an earlier copy");
    EXPECT_NE(after.at("pPersonen.mdb"), before.at("pPersonen.mdb"));
    EXPECT_EQ(CRegistryDB::FindDatabase('p'), shared + "pPersonen.mdb");
    EXPECT_EQ(CRegistryDB::FindDatabase('w'), shared + "wOrte.mdb");
}

TEST(UpdateSteps, ASecondRunSaysEverythingIsCurrentAndChangesNothing)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    {
        kztest::MessageCapture capture;
        ASSERT_TRUE(RunAll());
    }
    const auto converted = kzupdate::Snapshot(shared);
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Messages()[0].text,
              "Die Orte- und die Personen-Datenbank sind bereits auf dem neuesten Stand. "
              "Es wurde nichts geändert.");
    EXPECT_EQ(kzupdate::Snapshot(shared), converted);  // no second copy, not a byte changed
}

// A database the updater must not or cannot change is named in a German message and
// left as it was, without a copy; the other database is still converted.
TEST(UpdateSteps, ADatabaseThatCannotBeConvertedStaysAsItWas)
{
    const struct {
        const char* what;
        std::string persons;  // the persons database's name
        mode_t mode;
        const char* message;
    } cases[] = {
        {"write-protected", "pPersonen.mdb", 0444, "ist schreibgeschützt und wurde nicht umgestellt"},
        // The copy's name would be longer than the file system allows.
        {"no copy", "p" + std::string(236, 'x') + ".mdb", 0644,
         "ließ sich keine Sicherungskopie anlegen (der Name ist zu lang)"},
    };
    for (const auto& c : cases) {
        const std::string shared = kzupdate::MakeOldInstallation();
        const std::string persons = shared + c.persons;
        fs::rename(shared + "pPersonen.mdb", persons);
        chmod(persons.c_str(), c.mode);
        const auto before = kzupdate::Snapshot(shared);
        kztest::MessageCapture capture;
        EXPECT_FALSE(RunAll()) << c.what;
        ASSERT_EQ(capture.Count(), 2u) << c.what;
        const std::string& message = capture.Messages()[0].text;
        EXPECT_TRUE(Contains(message, "\n" + persons + "\n")) << message;
        EXPECT_TRUE(Contains(message, c.message)) << message;
        EXPECT_TRUE(Contains(message, "Es wurde nichts geändert.")) << message;
        EXPECT_TRUE(Contains(capture.Messages()[1].text, "Nicht umgestellt und unverändert ist\n" + persons))
            << capture.Messages()[1].text;

        const auto after = kzupdate::Snapshot(shared);
        EXPECT_EQ(after.at(c.persons), before.at(c.persons)) << c.what;
        EXPECT_EQ(after.size(), before.size() + 1) << c.what;  // the places database's copy only
        EXPECT_EQ(Dump(shared + "wOrte.mdb").find("Länder"), std::string::npos) << c.what;
        chmod(persons.c_str(), 0644);
    }
}

TEST(UpdateSteps, AFailureLateInAConversionLeavesTheWholeDatabaseAsItWas)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    const std::string persons = shared + "pPersonen.mdb";
    // The dates convert, then filling the sex column fails.
    kzupdate::Query(persons, "CREATE TRIGGER Sperre BEFORE UPDATE OF MW ON Data "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const std::string before = ReadBytes(persons);
    kztest::MessageCapture capture;
    EXPECT_FALSE(RunAll());
    ASSERT_EQ(capture.Count(), 2u);
    const std::string& message = capture.Messages()[0].text;
    const std::string copy = shared + "pPersonen-" + kzupdate::Today() + ".mdb.bak";
    EXPECT_TRUE(Contains(message, "Die Umstellung der Datenbank\n" + persons + "\nwurde abgebrochen")) << message;
    EXPECT_TRUE(Contains(message, "Sicherungskopie liegt unter\n" + copy)) << message;
    EXPECT_EQ(ReadBytes(persons), before);
    EXPECT_EQ(ReadBytes(copy), before);
}

TEST(UpdateSteps, AMissingDatabaseIsReportedAndNothingChanges)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    fs::remove(shared + "pPersonen.mdb");
    const auto before = kzupdate::Snapshot(shared);
    kztest::MessageCapture capture;
    CUpdateSteps steps;
    EXPECT_FALSE(steps.FindDatabases());
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find("Personen-Datenbank (p*.mdb)"), std::string::npos);
    EXPECT_EQ(kzupdate::Snapshot(shared), before);
}

TEST(UpdateSteps, TheLastOfSeveralMatchingFilesIsConverted)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    fs::copy_file(shared + "pPersonen.mdb", shared + "pAlt.mdb");
    const std::string untouched = Dump(shared + "pAlt.mdb");
    kztest::MessageCapture capture;
    ASSERT_TRUE(RunAll());
    EXPECT_EQ(Dump(shared + "pAlt.mdb"), untouched);
    EXPECT_NE(Dump(shared + "pPersonen.mdb"), untouched);
}

// Which layout the persons table has: 0 old (text dates, no MW), 2 converted (date
// columns and MW); anything else is a mix.
int PersonsLayout(const std::string& path, long persons)
{
    const std::string dump = Dump(path);
    const bool dates = dump.find("\"Geburtsdatum\" DATETIME") != std::string::npos ||
                       dump.find("Geburtsdatum DATETIME") != std::string::npos;
    const bool sex = dump.find("\"MW\"") != std::string::npos || dump.find(" MW ") != std::string::npos;
    CDaoDatabase db;
    db.Open(path);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT Count(*) FROM Data WHERE Folder = False AND Geburtsdatum IS NOT NULL");
    const long rows = rs.GetFieldValue(0).AsLong();
    if (rows != persons || dates != sex)
        return -1;
    return dates ? 2 : 0;
}

// The journal of another persons file (a copy that was changed since) beside the persons
// database: the updater does not roll it in. One message says that the file and the
// journal are unchanged and where their copies lie, the summary counts the file as not
// converted, and no second message calls it damaged; the places are converted.
TEST(UpdateSteps, AJournalOfAnotherPersonsFileIsNotRolledIn)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    const std::string persons = shared + "pPersonen.mdb";
    const std::string other = kztest::MakeTempDir("andere") + "/pAndere.mdb";
    fs::copy_file(persons, other);
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        other, "INSERT INTO Data (Folder, Parent, Name) VALUES (0, -2, 'Andere');",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO Data (Folder, Parent, Name) SELECT 0, -2, 'Halb ' || i || hex(randomblob(100)) FROM n;"));
    fs::copy_file(JournalOf(other), JournalOf(persons));
    const std::string before = ReadBytes(persons);

    kztest::MessageCapture capture;
    EXPECT_FALSE(RunAll());
    ASSERT_EQ(capture.Count(), 2u);
    const std::string& told = capture.Messages()[0].text;
    for (const char* part : {"gehört nicht zu dieser Datei", "Die Datei und das Journal sind unverändert",
                             "pPersonen-" , ".mdb-journal.bak"})
        EXPECT_TRUE(Contains(told, part)) << part << " in " << told;
    EXPECT_TRUE(Contains(told, persons)) << told;
    EXPECT_TRUE(Contains(capture.Messages()[1].text, "Nicht umgestellt und unverändert ist\n" + persons))
        << capture.Messages()[1].text;
    for (const auto& message : capture.Messages())
        EXPECT_FALSE(Contains(message.text, "beschädigt oder keine Datenbank")) << message.text;
    EXPECT_EQ(ReadBytes(persons), before);
    EXPECT_TRUE(kzfaults::JournalWaits(persons));
    EXPECT_EQ(Dump(shared + "wOrte.mdb").find("Länder"), std::string::npos);
    ForgetInterruptedWrites();
}

TEST(UpdateSteps, AKilledStepLeavesTheOldOrTheConvertedDatabase)
{
    const long persons = 20000 + 3;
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
