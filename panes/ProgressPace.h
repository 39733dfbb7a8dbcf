#pragma once
// When a long piece of work on the user-interface thread lets the user's clicks in and
// when it shows how far it is: by the time passed, not by the steps done. However fast
// or slow a step is, a click ("Anhalten") is taken within a listening interval and the
// count changes every telling interval, and neither costs more than a small part of the
// work. A screen so slow to repaint that a telling takes long gets as long again for the
// work before the next one: the work never gets less than half the time.
//
//     ProgressPace pace;
//     for (...) {
//         Step();
//         switch (pace.Next()) {
//         case ProgressPace::Due::Tell: ShowCount(); LetClicksIn(); pace.Told(); break;
//         case ProgressPace::Due::Listen: LetClicksIn(); pace.Listened(); break;
//         case ProgressPace::Due::Nothing: break;
//         }
//     }
#include <chrono>
#include <functional>

class ProgressPace {
public:
    using Clock = std::chrono::steady_clock;
    enum class Due { Nothing, Listen, Tell };

    static constexpr Clock::duration kListenEvery = std::chrono::milliseconds(40);
    static constexpr Clock::duration kTellEvery = std::chrono::milliseconds(100);

    // Counts as having told and listened just now.
    explicit ProgressPace(std::function<Clock::time_point()> now = Clock::now);

    // What is due after a step: telling (which listens too), listening, or nothing. A
    // telling is due from when it is answered.
    Due Next();
    // Telling, due at once whatever the time (the work's first moment).
    Due TellAtOnce();
    // The telling or listening answered last is over.
    void Told();
    void Listened();

private:
    std::function<Clock::time_point()> m_now;
    Clock::time_point m_tellBegan, m_told, m_listened;
};
