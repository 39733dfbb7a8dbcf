#include "CaseLimit.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace kztest {

namespace {

// Kept for the process's whole life, as the clock's thread may read them at its end.
std::mutex& WaitsLock()
{
    static auto* const lock = new std::mutex;
    return *lock;
}
std::vector<std::string>& Waits()
{
    static auto* const waits = new std::vector<std::string>;
    return *waits;
}

int LimitSeconds()
{
    const char* set = std::getenv("KZ_CASE_LIMIT");
    const int seconds = set ? std::atoi(set) : 0;
    return seconds > 0 ? seconds : 110;
}

// Watches the running case from a thread of its own: the main thread may be stuck in a
// loop that no timer of the test reaches. The clock lives as long as the process (its
// thread never ends), so that nothing it waits on is destroyed at the process's end.
class CaseClock {
public:
    CaseClock() : m_limit(LimitSeconds())
    {
        std::thread([this] { Watch(); }).detach();
    }
    void Started(const testing::TestInfo& info)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_name = std::string(info.test_suite_name()) + "." + info.name();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_limit);
        m_running = true;
        m_wake.notify_all();
    }
    void Ended()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_running = false;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> hold(m_mutex);
        for (;;) {
            if (!m_running) {
                m_wake.wait(hold);
                continue;
            }
            if (std::chrono::steady_clock::now() < m_deadline) {
                m_wake.wait_until(hold, m_deadline);
                continue;
            }
            const std::string waits = CurrentWaits();
            std::fprintf(stderr, "\n[  FAILED  ] %s ran over its limit of %d s%s%s\n", m_name.c_str(), m_limit,
                         waits.empty() ? "" : ", waiting for: ", waits.c_str());
            std::fflush(stderr);
            std::fflush(stdout);
            _exit(1);
        }
    }

    const int m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_name;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
};

class CaseListener : public testing::EmptyTestEventListener {
public:
    explicit CaseListener(CaseClock* clock) : m_clock(clock) {}
    void OnTestStart(const testing::TestInfo& info) override { m_clock->Started(info); }
    void OnTestEnd(const testing::TestInfo&) override { m_clock->Ended(); }

private:
    CaseClock* m_clock;
};

}  // namespace

WaitingFor::WaitingFor(std::string what) : m_what(std::move(what))
{
    std::lock_guard<std::mutex> hold(WaitsLock());
    Waits().push_back(m_what);
}

WaitingFor::~WaitingFor()
{
    std::lock_guard<std::mutex> hold(WaitsLock());
    // Waits may end in another order than they began (a watchdog outlives a wait).
    std::vector<std::string>& waits = Waits();
    if (auto it = std::find(waits.rbegin(), waits.rend(), m_what); it != waits.rend())
        waits.erase(std::next(it).base());
}

std::string CurrentWaits()
{
    std::lock_guard<std::mutex> hold(WaitsLock());
    std::string joined;
    for (const std::string& w : Waits())
        joined += (joined.empty() ? "" : " / ") + w;
    return joined;
}

void LimitEveryCase()
{
    static CaseClock* const clock = new CaseClock;  // never destroyed: see CaseClock
    testing::UnitTest::GetInstance()->listeners().Append(new CaseListener(clock));
}

}  // namespace kztest
