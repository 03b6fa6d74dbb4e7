#pragma once

#include "engine/base/Event.h"
#include "publishing/core/Callback.h"
#include "publishing/core/PersistentSingleton.h"

namespace Relay {

/// Calls back after seconds, after frames or once a condition holds. Each frame serves the three kinds in that order,
/// the latest added first; a timer fires at most once a frame. Negative `loops` repeat for ever.
/// Adding gives none for a period that isn't positive, or without an action or a condition.
class GameTimer : public PersistentSingleton<GameTimer> {
public:
    class TimerInfo {
    public:
        /// The timer ends, unfired, when that object is destroyed.
        void Bind(engine::Object& object) { m_boundLife = object.Life(); }
        bool IsValidForBind() const { return !m_boundLife.HasEnded(); }

    private:
        friend class GameTimer;
        enum class Clock { Scaled, Real, Frames, Condition };

        bool IsOver() const { return m_loops == 0 || !IsValidForBind() || !m_action; }
        bool Advance();

        Clock m_clock = Clock::Scaled;
        double m_period = 0;  // seconds or frames
        double m_passed = 0;
        int m_loops = 1;
        std::function<bool()> m_condition;
        Action m_action;
        engine::Lifetime m_boundLife;
    };
    using Handle = std::shared_ptr<TimerInfo>;

    Handle AddTimer(float seconds, int loops, bool unscale, Action action);
    Handle AddTimer(float seconds, int loops, Action action) { return AddTimer(seconds, loops, false, action); }
    Handle AddTimer(float seconds, Action action) { return AddTimer(seconds, 1, false, action); }
    Handle AddUnscaleTimer(float seconds, int loops, Action action) { return AddTimer(seconds, loops, true, action); }
    Handle AddUnscaleTimer(float seconds, Action action) { return AddTimer(seconds, 1, true, action); }
    Handle AddFrameTimer(int frames, int loops, Action action);
    Handle AddFrameTimer(int frames, Action action) { return AddFrameTimer(frames, 1, action); }
    Handle AddFrameTimer(Action action) { return AddFrameTimer(1, 1, action); }
    Handle WaitUtil(std::function<bool()> condition, Action action);

    /// `which` is a handle, or an action, which names every timer of that kind that calls it.
    void RemoveTimer(const auto& which) { Cancel(m_secondsTimers, which); }
    void RemoveFrameTimer(const auto& which) { Cancel(m_frameTimers, which); }
    void RemoveWaitUtil(const auto& which) { Cancel(m_waits, which); }

    /// After the timers, with the frame's scaled and real length.
    engine::Event<float, float> OnFrameUpdate;

private:
    using Timers = std::vector<Handle>;

    void Update() override;
    static Handle Add(Timers& timers, TimerInfo::Clock clock, double period, int loops, Action action);
    static void Serve(Timers& timers, std::size_t count);
    static void Cancel(Timers& timers, const Handle& timer);
    static void Cancel(Timers& timers, const Action& action);

    Timers m_secondsTimers;
    Timers m_frameTimers;
    Timers m_waits;
};

}  // namespace Relay
