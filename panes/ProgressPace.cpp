/*
 * Decides what is due after a step from three moments: when the last telling began, when it ended
 * and when clicks were last let in.
 */
#include "ProgressPace.h"

ProgressPace::ProgressPace(std::function<Clock::time_point()> now) : m_now(std::move(now))
{
    m_tellBegan = m_told = m_listened = m_now();
}

ProgressPace::Due ProgressPace::Next()
{
    const Clock::time_point now = m_now();
    // After a telling of 250 ms, the next waits 250 ms from its end.
    if (now - m_tellBegan >= kTellEvery && now - m_told >= m_told - m_tellBegan) {
        m_tellBegan = now;
        return Due::Tell;
    }
    return now - m_listened >= kListenEvery ? Due::Listen : Due::Nothing;
}

ProgressPace::Due ProgressPace::TellAtOnce()
{
    m_tellBegan = m_now();
    return Due::Tell;
}

void ProgressPace::Told()
{
    m_told = m_listened = m_now();
}

void ProgressPace::Listened()
{
    m_listened = m_now();
}
