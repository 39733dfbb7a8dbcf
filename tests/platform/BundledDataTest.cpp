// The programs find the data they bring along from where they lie: an installation's
// share/kairoscope, a build tree's data-files, and KAIROSCOPE_DATA_DIR before both.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "BundledData.h"
#include "MessageCapture.h"
#include "ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

TEST(BundledData, FoundFromTheProgramInAnInstallationOrABuildTree)
{
    const fs::path root = kztest::MakeTempDir("bundled");
    for (const char* dir : {"prefix/bin", "prefix/share/kairoscope", "build/app", "build/tests/print",
                            "build/data-files", "bare/bin"})
        fs::create_directories(root / dir);
    const struct {
        const char* program;
        const char* data;
    } cases[] = {
        {"prefix/bin/Kairoscope40", "prefix/share/kairoscope"},
        {"build/app/Kairoscope40", "build/data-files"},
        {"build/tests/print/kz_print_tests", "build/data-files"},
        // Nothing there: the place an installation would have, for the message.
        {"bare/bin/Kairoscope40", "bare/share/kairoscope"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BundledDataFolderOf(root / c.program), (root / c.data).string()) << c.program;
}

TEST(BundledData, TheEnvironmentComesFirstAndThisBuildIsFoundWithoutIt)
{
    {
        kztest::ScopedEnv data("KAIROSCOPE_DATA_DIR", "/somewhere/else");
        EXPECT_EQ(BundledDataFolder(), "/somewhere/else");
    }
    kztest::ScopedEnv unset("KAIROSCOPE_DATA_DIR", "");
    EXPECT_EQ(fs::canonical(BundledDataFolder()), fs::canonical(KZ_DATA_BUILD_DIR));
}

}  // namespace
