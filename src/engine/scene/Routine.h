#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// The moments of a frame at which routines go on.
enum class RoutinePhase { Update, FixedStep, EndOfFrame };

/// What a routine yields. Keep it trivially copyable: g++ 12 mishandles other temporaries inside `co_yield`.
struct Wait {
    enum class Clock { None, Scaled, Real };
    RoutinePhase phase = RoutinePhase::Update;
    Clock clock = Clock::None;
    float seconds = 0;
};

/// The waits on a clock last at least until the next frame.
inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {RoutinePhase::Update, Wait::Clock::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {RoutinePhase::Update, Wait::Clock::Real, seconds};
}
inline Wait NextFixedStep() {
    return {RoutinePhase::FixedStep};
}
inline Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame};
}

/// A function that waits: `co_yield Seconds(1);`. Hand it to `Component::Run`, which runs it at once to its first
/// wait. To wait for another routine, name it first: `Routine fade = Fade(); co_yield fade;`.
/// Take parameters by value, and never make a capturing lambda a routine: the captures go before the routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() {}  // not an aggregate, or a routine's arguments would initialise its members
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next);
        std::suspend_always yield_value(Routine& inner);
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        bool started = false;
        bool failed = false;
        bool advancing = false;
        Wait wait;
        double deadline = 0;
        std::int64_t yieldFrame = 0;
        Routine* nested = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Starts the routine, or goes on with it if its wait is over. What the routine throws ends it and is rethrown.
    void Advance(RoutinePhase phase = RoutinePhase::Update);
    bool IsDone() const { return !m_handle || m_handle.done() || m_handle.promise().failed; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : m_handle(handle) {}
    bool IsDue(RoutinePhase phase) const;
    void Resume(RoutinePhase phase);

    Handle m_handle;
};

class Component;
struct RunningRoutine;

/// Names a routine that a component runs. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : m_routine(routine) {}

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> m_routine;
};

/// Goes on with every routine that waits for this phase, in the order they were started.
void AdvanceRoutines(RoutinePhase phase);
/// Frees the routines that have ended. Never call it from inside one.
void DropEndedRoutines();

}  // namespace engine
