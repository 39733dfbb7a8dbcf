// The helper threads that share a long computation with its caller: a job reaches the
// helpers asked for, Finish waits for all of them, the same threads serve every job, and
// a second caller while a job runs gets none instead of waiting or mixing in.
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "HelperThreads.h"

namespace {

TEST(HelperThreads, AJobRunsOnceOnEachHelperAskedForAndFinishWaitsForThem)
{
    HelperThreads helpers(3);
    ASSERT_EQ(helpers.Count(), 3);
    for (const auto& [wanted, taken] : {std::pair{0, 0}, {2, 2}, {3, 3}, {7, 3}}) {
        SCOPED_TRACE(wanted);
        std::atomic<int> runs{0};
        std::atomic<int> done{0};
        const int started = helpers.Start(
            [&] {
                ++runs;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++done;
            },
            wanted);
        EXPECT_EQ(started, taken);
        if (started > 0)
            helpers.Finish();
        EXPECT_EQ(runs.load(), taken);
        EXPECT_EQ(done.load(), taken) << "Finish returned before every helper left the job";
    }
}

TEST(HelperThreads, TheSameThreadsServeEveryJob)
{
    HelperThreads helpers(2);
    std::mutex mutex;
    std::set<std::thread::id> first, second;
    const auto note = [&](std::set<std::thread::id>& ids) {
        std::lock_guard<std::mutex> lock(mutex);
        ids.insert(std::this_thread::get_id());
    };
    ASSERT_EQ(helpers.Start([&] { note(first); }, 2), 2);
    helpers.Finish();
    ASSERT_EQ(helpers.Start([&] { note(second); }, 2), 2);
    helpers.Finish();
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.count(std::this_thread::get_id()));
}

TEST(HelperThreads, ACallerWhileAJobRunsGetsNone)
{
    HelperThreads helpers(2);
    std::atomic<bool> release{false};
    ASSERT_EQ(helpers.Start(
                  [&] {
                      while (!release.load())
                          std::this_thread::yield();
                  },
                  2),
              2);
    std::atomic<int> intruders{0};
    EXPECT_EQ(helpers.Start([&] { ++intruders; }, 2), 0);
    release = true;
    helpers.Finish();
    EXPECT_EQ(intruders.load(), 0);
    // Free again once the job is finished.
    EXPECT_EQ(helpers.Start([&] { ++intruders; }, 1), 1);
    helpers.Finish();
    EXPECT_EQ(intruders.load(), 1);
}

}  // namespace
