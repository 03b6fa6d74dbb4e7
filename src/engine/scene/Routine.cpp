/*
 * Drives coroutines that pause for a frame phase, a clock or another routine. Component::Run puts
 * a routine in the run's list and takes it to its first wait; AdvanceRoutines then offers a phase
 * to the list, and IsDue decides whether a routine goes on. Ended ones stay listed until
 * DropEndedRoutines frees them.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {

// Ties a routine to its component. It counts as ended once the component is gone or its
// m_routineEpoch differs from the value at the start, so one change of that number ends everything
// the component had running.
struct RunningRoutine : Tracked {
    RunningRoutine(Routine body, Component& component)
        : routine(std::move(body)), owner(&component), epoch(component.m_routineEpoch) {}

    bool IsRunning() const { return !stopped && owner && owner->m_routineEpoch == epoch && !routine.IsDone(); }
    void Advance(RoutinePhase phase) {
        if (IsRunning()) Guarded([&] { routine.Advance(phase); });
    }

    Routine routine;
    Ref<Component> owner;
    unsigned epoch;
    bool stopped = false;
};

namespace {

RunLocal<std::vector<std::unique_ptr<RunningRoutine>>> g_running;

double ReadClock(Wait::Clock clock) {
    return clock == Wait::Clock::Real ? Time::PreciseRealNow() : Time::PreciseNow();
}

}  // namespace

std::suspend_always Routine::promise_type::yield_value(Wait next) {
    wait = next;
    // Seconds(1) yielded at 5.0 is due from 6.0 on. With Clock::None the deadline goes unused.
    deadline = ReadClock(next.clock) + next.seconds;
    yieldFrame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine& inner) {
    nested = &inner;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(m_handle, taken.m_handle);
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::IsDue(RoutinePhase phase) const {
    const promise_type& state = m_handle.promise();
    if (!state.started || state.nested) return true;
    if (state.wait.phase != phase) return false;
    if (phase != RoutinePhase::Update) return true;
    if (Time::FrameCount() == state.yieldFrame) return false;
    return state.wait.clock == Wait::Clock::None || ReadClock(state.wait.clock) >= state.deadline;
}

void Routine::Advance(RoutinePhase phase) {
    // Code in the routine may lead back here, and resuming a coroutine that isn't suspended is
    // undefined.
    if (IsDone() || m_handle.promise().advancing || !IsDue(phase)) return;
    promise_type& state = m_handle.promise();
    state.started = state.advancing = true;
    try {
        Resume(phase);
    } catch (...) {
        // If a nested routine threw, this coroutine is still suspended and not done(), so the flag
        // is what ends it.
        state.failed = true;
        throw;
    }
    state.advancing = false;
}

void Routine::Resume(RoutinePhase phase) {
    promise_type& state = m_handle.promise();
    // Loops so that no frame is lost: a routine just yielded runs to its first wait within this
    // call, and when it ends, the outer one goes on at once.
    do {
        if (state.nested) {
            state.nested->Advance(phase);
            if (!state.nested->IsDone()) return;
            state.nested = nullptr;
        }
        m_handle.resume();
        if (state.error) std::rethrow_exception(state.error);
    } while (state.nested);
}

bool RoutineHandle::IsRunning() const {
    return m_routine && m_routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (m_routine) m_routine->stopped = true;
}

RoutineHandle Component::Run(Routine routine) {
    if (!Owner().IsActive()) {
        Log::Error("A routine can't start on the inactive object {}", Owner().Path());
        return {};
    }
    RunningRoutine& running = *g_running->emplace_back(std::make_unique<RunningRoutine>(std::move(routine), *this));
    running.Advance(RoutinePhase::Update);
    return RoutineHandle(&running);
}

void AdvanceRoutines(RoutinePhase phase) {
    // By index: routines start routines.
    for (std::size_t i = 0; i < g_running->size(); ++i) (*g_running)[i]->Advance(phase);
}

void DropEndedRoutines() {
    // Freeing a routine runs its locals' destructors, which may start another.
    for (std::size_t i = 0; i < g_running->size(); ++i) {
        // Leaves a null behind so that the indexes hold while destructors append. The nulls go
        // after the loop.
        if (!(*g_running)[i]->IsRunning()) (*g_running)[i].reset();
    }
    std::erase(*g_running, nullptr);
}

}  // namespace engine
