/*
 * Keeps three lists of timers, for seconds, frames and conditions, and serves them once a frame
 * from Update. Adding puts a shared TimerInfo in one list, and the caller's handle points to that
 * same object. Ending a timer only changes its state; Serve removes it from the list after its
 * pass.
 */
#include "publishing/tasks/GameTimer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Relay {

using namespace engine;

/// Counts this frame and answers whether the timer is due. Time beyond the period is dropped.
bool GameTimer::TimerInfo::Advance() {
    // A condition is asked anew each frame, and the period plays no part.
    if (m_clock == Clock::Condition) return m_condition();
    m_passed += m_clock == Clock::Frames ? 1 : m_clock == Clock::Real ? Time::RealDelta() : Time::Delta();
    if (m_passed < m_period) return false;
    // With a period of 0.5 and frames of 0.2 the timer is due in the third frame, at 0.6, and the
    // 0.1 left over is lost.
    m_passed = 0;
    return true;
}

GameTimer::Handle GameTimer::AddTimer(float seconds, int loops, bool unscale, Action action) {
    return Add(m_secondsTimers, unscale ? TimerInfo::Clock::Real : TimerInfo::Clock::Scaled, seconds, loops, action);
}

GameTimer::Handle GameTimer::AddFrameTimer(int frames, int loops, Action action) {
    return Add(m_frameTimers, TimerInfo::Clock::Frames, frames, loops, action);
}

GameTimer::Handle GameTimer::WaitUtil(std::function<bool()> condition, Action action) {
    // The period of 1 is there only to pass the check in Add.
    const Handle wait = condition ? Add(m_waits, TimerInfo::Clock::Condition, 1, 1, action) : nullptr;
    if (wait) wait->m_condition = std::move(condition);
    return wait;
}

GameTimer::Handle GameTimer::Add(Timers& timers, TimerInfo::Clock clock, double period, int loops, Action action) {
    // Written as a negation so that NaN is refused too.
    if (!(period > 0) || !action) return nullptr;
    const Handle& timer = timers.emplace_back(std::make_shared<TimerInfo>());
    timer->m_clock = clock;
    timer->m_period = period;
    timer->m_loops = loops;
    timer->m_action = std::move(action);
    return timer;
}

void GameTimer::Update() {
    // Counted first: what a callback adds, of whatever kind, waits for the next frame.
    const std::size_t frameTimers = m_frameTimers.size();
    const std::size_t waits = m_waits.size();
    Serve(m_secondsTimers, m_secondsTimers.size());
    Serve(m_frameTimers, frameTimers);
    Serve(m_waits, waits);
    OnFrameUpdate(Time::Delta(), Time::RealDelta());
}

// Goes down from count - 1 to 0. Callbacks can only append, so these indexes stay valid: with
// three timers it serves 2, 1, 0, and one added meanwhile at 3 isn't reached.
void GameTimer::Serve(Timers& timers, std::size_t count) {
    while (count-- > 0) {
        // Refers to the timer itself and not to its slot, since a callback that adds a timer may
        // move the vector's storage.
        TimerInfo& timer = *timers[count];
        if (timer.IsOver()) continue;
        Guarded([&] {
            if (!timer.Advance()) return;
            // Counted before the action, so one that throws has still used up its turn. A negative
            // count stays as it is.
            if (timer.m_loops > 0) --timer.m_loops;
            timer.m_action();
        });
    }
    std::erase_if(timers, [](const Handle& timer) { return timer->IsOver(); });
}

// Cancelling only marks a timer, so that callbacks may do it while the lists are being served.
void GameTimer::Cancel(Timers& timers, const Handle& timer) {
    // The search also keeps a null handle, or one from another list, from being touched.
    if (std::ranges::count(timers, timer) > 0) timer->m_loops = 0;
}

void GameTimer::Cancel(Timers& timers, const Action& action) {
    for (const Handle& timer : timers) {
        if (timer->m_action == action) timer->m_loops = 0;
    }
}

}  // namespace Relay
