// Test entry: every test process gets its own settings file and shared data folder
// in a fresh temporary directory, so no test reads or writes the user's real files,
// message boxes are captured instead of shown, and no case runs past its time limit.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include "CaseLimit.h"
#include "MessageCapture.h"

namespace {

void SetDefaultEnv(const char* name, const std::string& value)
{
    const char* current = std::getenv(name);
    if (!current || !*current)
        setenv(name, value.c_str(), 1);
}

// A failed check inside the window library would open a modal dialog and hang the
// test under Xvfb: it fails the running test instead.
void FailOnWxAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx check failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    kztest::LimitEveryCase();
    char pattern[] = "/tmp/kz-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        return 2;
    const std::filesystem::path root(dir);
    std::filesystem::create_directories(root / "common");
    SetDefaultEnv("KAIROSCOPE_CONFIG", (root / "config" / "Kairoscope.ini").string());
    SetDefaultEnv("KAIROSCOPE_COMMON_FILES", (root / "common").string());
    setenv("KZ_TEST_TMP", dir, 1);
    kztest::InstallDefaultCapture();
    wxSetAssertHandler(FailOnWxAssert);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return result;
}
