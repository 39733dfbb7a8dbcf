// Starting another program with an argument vector.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "ProgramStarter.h"

namespace {

// Polls until the state holds, up to 45 s on a busy machine; whether it held.
bool Eventually(const std::function<bool()>& state)
{
    for (int i = 0; i < 4500 && !state(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return state();
}

int WaitForExit(std::atomic<int>& code)
{
    Eventually([&] { return code.load() != -1; });
    return code.load();
}

TEST(ProgramStarter, ArgumentsArriveWholeAndFailuresAreReported)
{
    std::string reason;
    std::atomic<int> code{-1};
    // The waiting thread holds the only copy of the callback until it has reaped the program
    // and decided whether to call it: once it let go, a report would have come.
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> callback = held;
    // The shell here is the started program: it checks that the spaced argument is one.
    ASSERT_TRUE(StartProgram({"sh", "-c", "test \"$1\" = 'Kairoscope Shared/x y' || exit 7", "sh",
                              "Kairoscope Shared/x y"},
                             reason, [&code, held = std::move(held)](int c) { code = c; }));
    ASSERT_TRUE(Eventually([&] { return callback.expired(); })) << "the program never ended";
    // The release of the last copy was a releasing write: with this fence, a report made
    // before it is seen below.
    std::atomic_thread_fence(std::memory_order_acquire);
    EXPECT_EQ(code.load(), -1);  // status 0 reports nothing

    ASSERT_TRUE(StartProgram({"sh", "-c", "exit 3"}, reason, [&](int c) { code = c; }));
    EXPECT_EQ(WaitForExit(code), 3);

    EXPECT_FALSE(StartProgram({"kz-no-such-editor-here"}, reason));
    EXPECT_EQ(reason, "nicht vorhanden");
    EXPECT_FALSE(StartProgram({}, reason));
}

}  // namespace
