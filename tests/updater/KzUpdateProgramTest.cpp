// The KzUpdate program as a user starts it: on an old installation it converts and ends
// with status 0; without a persons database it ends with a non-zero status.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "UpdaterFixture.h"

namespace {

int RunProgram()
{
    setenv("KZ_MESSAGES_TO_STDERR", "1", 1);
    const int status = std::system(KZ_UPDATE_PROGRAM);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KzUpdateProgram, ConvertsAndEnds)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(kzupdate::Dump(shared + "wOrte.mdb").find("Länder"), std::string::npos);
    EXPECT_NE(kzupdate::Dump(shared + "pPersonen.mdb").find("MW"), std::string::npos);
}

TEST(KzUpdateProgram, AMissingDatabaseEndsWithAnError)
{
    const std::string shared = kzupdate::MakeOldInstallation();
    std::filesystem::remove(shared + "wOrte.mdb");
    const std::string before = kzupdate::Dump(shared + "pPersonen.mdb");
    EXPECT_NE(RunProgram(), 0);
    EXPECT_EQ(kzupdate::Dump(shared + "pPersonen.mdb"), before);
}

}  // namespace
