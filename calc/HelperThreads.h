#pragma once
// Threads that take a share of a long computation beside the thread that asked for it.
// They are started once and stay for the life of the program: starting a thread costs
// about as much as a week of transit positions, and each thread keeps the ephemeris
// library's files and tables of its own open from one computation to the next.
//
// One job at a time: a caller that finds the threads busy gets none and computes alone.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class HelperThreads {
public:
    // At most this many helpers, whatever the machine has.
    static constexpr int kMaxHelpers = 6;

    // The program's helpers, started at the first call: one fewer than the processors
    // the program may run on, at most kMaxHelpers (none on a single processor).
    static HelperThreads& Shared();

    explicit HelperThreads(int count);
    ~HelperThreads();  // lets every helper finish and close its library files
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    int Count() const { return static_cast<int>(m_threads.size()); }

    // Hands the job to up to `wanted` helpers, each running it once, and returns how
    // many took it (none while another job runs). The job must share its work out
    // itself, and the caller must call Finish before the job's data goes.
    int Start(std::function<void()> job, int wanted);
    // Returns when every helper of the started job has returned from it.
    void Finish();

private:
    void Serve(int index);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // a job or the end
    std::condition_variable m_done;  // the last helper left the job
    std::function<void()> m_job;
    std::uint64_t m_generation = 0;  // counts the jobs started
    int m_wanted = 0;                // helpers 0 .. m_wanted-1 take the current job
    int m_running = 0;               // helpers still in it
    bool m_busy = false;             // between Start and Finish
    bool m_stop = false;
};
