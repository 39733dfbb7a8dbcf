// When a long search tells its progress and lets the user's clicks in, by a clock the
// test moves: listening every 40 ms, telling every 100 ms, and a telling that took long
// followed by as long of work.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressPace.h"

namespace {

using Due = ProgressPace::Due;
using std::chrono::milliseconds;

class Pace : public testing::Test {
protected:
    ProgressPace::Clock::time_point m_now{};
    ProgressPace m_pace{[this] { return m_now; }};

    // Moves the clock on by that much, step by step of 1 ms, answering what falls due as
    // the search does (a telling or listening over at once); what fell due, in order.
    std::vector<Due> Run(int ms)
    {
        std::vector<Due> due;
        for (int i = 0; i < ms; ++i) {
            m_now += milliseconds(1);
            const Due d = m_pace.Next();
            if (d == Due::Tell)
                m_pace.Told();
            else if (d == Due::Listen)
                m_pace.Listened();
            if (d != Due::Nothing)
                due.push_back(d);
        }
        return due;
    }
};

TEST_F(Pace, ListensEvery40AndTellsEvery100Milliseconds)
{
    m_now += milliseconds(39);
    EXPECT_EQ(m_pace.Next(), Due::Nothing);
    m_now += milliseconds(1);
    EXPECT_EQ(m_pace.Next(), Due::Listen);
    m_pace.Listened();
    EXPECT_EQ(m_pace.Next(), Due::Nothing);
    // From 40 ms on: listening at 80, telling at 100, listening at 140 and 180, telling at
    // 200 ...
    m_now = {};
    m_now += milliseconds(40);
    EXPECT_EQ(Run(160), (std::vector<Due>{Due::Listen, Due::Tell, Due::Listen, Due::Listen, Due::Tell}));
}

TEST_F(Pace, ATellingAtOnceCountsAsATelling)
{
    m_now += milliseconds(30);
    EXPECT_EQ(m_pace.TellAtOnce(), Due::Tell);
    m_pace.Told();
    // The next telling 100 ms after this one, not after the pace began.
    EXPECT_EQ(Run(99), (std::vector<Due>{Due::Listen, Due::Listen}));
    EXPECT_EQ(Run(1), (std::vector<Due>{Due::Tell}));
}

// A screen so busy that a telling takes 150 ms: the next telling waits until 150 ms of
// work have passed after it, while the clicks are still let in every 40 ms.
TEST_F(Pace, ASlowTellingLeavesAsLongForTheWork)
{
    m_now += milliseconds(100);
    ASSERT_EQ(m_pace.Next(), Due::Tell);
    m_now += milliseconds(150);
    m_pace.Told();
    EXPECT_EQ(Run(149), (std::vector<Due>{Due::Listen, Due::Listen, Due::Listen}));
    EXPECT_EQ(Run(1), (std::vector<Due>{Due::Tell}));
}

}  // namespace
