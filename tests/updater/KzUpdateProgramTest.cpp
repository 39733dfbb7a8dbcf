// The KzUpdate program as a user starts it: on an old installation it converts, says so
// and ends with status 0; started again it says that everything is current; without a
// persons database it ends with a non-zero status.
#include <gtest/gtest.h>

#include "UpdaterFixture.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string messages;  // the message boxes, as the program writes them to standard error
};

ProgramRun RunProgram(const std::string& environment = "")
{
    const std::string output = kztest::CommandOutput(environment + " KZ_MESSAGES_TO_STDERR=1 " +
                                                     KZ_UPDATE_PROGRAM + " 2>&1; echo \"#$?\"");
    const size_t mark = output.rfind('#');
    return {std::stoi(output.substr(mark + 1)), output.substr(0, mark)};
}

TEST(KzUpdateProgram, ConvertsSaysWhatItDidAndThenThatAllIsCurrent)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    // A user whose locale writes the month first.
    const ProgramRun first = RunProgram("LC_ALL=en_US.UTF-8");
    EXPECT_EQ(first.status, 0) << first.messages;
    EXPECT_NE(first.messages.find("[KzUpdate] Die Umstellung der Datenbanken ist beendet."), std::string::npos)
        << first.messages;
    EXPECT_NE(first.messages.find(shared + "pPersonen-" + kzupdate::Today() + ".mdb.bak"), std::string::npos)
        << first.messages;
    EXPECT_EQ(kzupdate::Dump(shared + "wOrte.mdb").find("Länder"), std::string::npos);
    // Row 4 is Maria März, stored "05.03.1950"; the shell reads what the conversion wrote.
    EXPECT_EQ(kzupdate::Query(shared + "pPersonen.mdb", "SELECT Geburtsdatum, MW FROM Data WHERE ID = 4"),
              "1950-03-05 00:00:00|0\n");

    const auto converted = kzupdate::Snapshot(shared);
    const ProgramRun second = RunProgram();
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.messages, "[KzUpdate] Die Orte- und die Personen-Datenbank sind bereits auf dem neuesten "
                               "Stand. Es wurde nichts geändert.\n");
    EXPECT_EQ(kzupdate::Snapshot(shared), converted);
}

TEST(KzUpdateProgram, AMissingDatabaseEndsWithAnError)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    std::filesystem::remove(shared + "wOrte.mdb");
    const auto before = kzupdate::Snapshot(shared);
    const ProgramRun run = RunProgram();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.messages.find("Orte-Datenbank (w*.mdb)"), std::string::npos) << run.messages;
    EXPECT_EQ(kzupdate::Snapshot(shared), before);
}

}  // namespace
