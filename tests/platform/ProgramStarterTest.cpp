// Starting another program with an argument vector.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramStarter.h"

namespace {

int WaitForExit(std::atomic<int>& code)
{
    for (int i = 0; i < 4500 && code.load() == -1; ++i)  // up to 45 s on a busy machine
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return code.load();
}

TEST(ProgramStarter, ArgumentsArriveWholeAndFailuresAreReported)
{
    std::string reason;
    std::atomic<int> code{-1};
    // The shell here is the started program: it checks that the spaced argument is one.
    ASSERT_TRUE(StartProgram({"sh", "-c", "test \"$1\" = 'Kairoscope Shared/x y' || exit 7", "sh",
                              "Kairoscope Shared/x y"},
                             reason, [&](int c) { code = c; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(code.load(), -1);  // status 0 reports nothing

    ASSERT_TRUE(StartProgram({"sh", "-c", "exit 3"}, reason, [&](int c) { code = c; }));
    EXPECT_EQ(WaitForExit(code), 3);

    EXPECT_FALSE(StartProgram({"kz-no-such-editor-here"}, reason));
    EXPECT_EQ(reason, "nicht vorhanden");
    EXPECT_FALSE(StartProgram({}, reason));
}

}  // namespace
