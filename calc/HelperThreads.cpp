/*
 * Runs one job at a time on a fixed set of threads. Start publishes the job under m_mutex and
 * raises m_generation, the chosen threads each run it once in Serve, and Finish waits for the last
 * of them before it frees the set. A caller whose Start returned more than 0 must call Finish, or
 * later calls to Start keep returning 0.
 */
#include "HelperThreads.h"

#include <algorithm>

#include <sched.h>
#include <swephexp.h>

namespace {

// The processors this process may run on: fewer than the machine has when it is bound
// to some of them (taskset, a container's share).
int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

HelperThreads& HelperThreads::Shared()
{
    static HelperThreads helpers(std::min(kMaxHelpers, UsableProcessors() - 1));
    return helpers;
}

HelperThreads::HelperThreads(int count)
{
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([this, i] { Serve(i); });
}

HelperThreads::~HelperThreads()
{
    {
        // Setting m_stop under the mutex keeps a helper from missing it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

int HelperThreads::Start(std::function<void()> job, int wanted)
{
    wanted = std::clamp(wanted, 0, Count());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_busy || wanted == 0)
            return 0;
        m_busy = true;
        m_job = std::move(job);
        m_wanted = m_running = wanted;
        ++m_generation;
    }
    m_wake.notify_all();
    return wanted;
}

void HelperThreads::Finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_running == 0; });
    m_job = nullptr;
    m_busy = false;
}

void HelperThreads::Serve(int index)
{
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || (m_generation != seen && index < m_wanted); });
            if (m_stop)
                break;
            seen = m_generation;
        }
        // Runs without the lock, so helpers work side by side; m_job stays unchanged meanwhile
        // because Finish waits for m_running to reach 0.
        m_job();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_running == 0)
            m_done.notify_all();
    }
    swe_close();  // the thread's files and tables go with it
}
