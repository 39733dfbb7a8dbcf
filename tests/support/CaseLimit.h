#pragma once
// Every test case of a test process runs within a time limit of its own (110 s, or
// KZ_CASE_LIMIT seconds): a case still running then ends its process with a failure that
// names the case and what it was waiting for, so that a hang shows at once and no test
// waits forever. ctest's own limit for an entry lies above it (cmake/KzTesting.cmake).
#include <string>

namespace kztest {

// Names a wait of the running test for as long as it lasts.
class WaitingFor {
public:
    explicit WaitingFor(std::string what);
    ~WaitingFor();
    WaitingFor(const WaitingFor&) = delete;
    WaitingFor& operator=(const WaitingFor&) = delete;

private:
    std::string m_what;
};

// The waits of the running test, outermost first, joined by " / "; empty when none.
std::string CurrentWaits();

// Starts the limit for every test case of this process (TestMain calls it).
void LimitEveryCase();

}  // namespace kztest
