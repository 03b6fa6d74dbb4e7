#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "publishing/core/Callback.h"

namespace Relay {

class Task;
using TaskPtr = std::shared_ptr<Task>;

/// A named routine that outlives scenes and can be paused, stopped and continued. Its first step comes a frame after
/// its start; it may wait for anything but a fixed step. It ends either completed or stopped, and one that throws is
/// stopped. A running task keeps itself alive.
class Task : public std::enable_shared_from_this<Task> {
public:
    using Handler = Callback<Task&>;

    static TaskPtr Create(engine::Routine routine, Handler onCompleted = {}, bool autoStart = false);
    static TaskPtr Start(engine::Routine routine, Handler onCompleted = {});
    /// A task that completes when all of these have, or at least `count` of them. A stopped task never counts.
    static TaskPtr WhenAll(std::vector<TaskPtr> tasks);
    static TaskPtr WhenAny(std::vector<TaskPtr> tasks) { return WhenAny(1, std::move(tasks)); }
    static TaskPtr WhenAny(int count, std::vector<TaskPtr> tasks);

    explicit Task(engine::Routine routine);

    TaskPtr Start();
    void Pause();
    void Unpause();
    void Stop();

    /// Holds the other task back until this one has completed, and answers the other.
    TaskPtr ContinueWith(TaskPtr next);
    TaskPtr ContinueWith(engine::Routine routine, Handler onCompleted = {});
    TaskPtr Then(TaskPtr next) { return ContinueWith(std::move(next)); }
    TaskPtr Then(engine::Routine routine, Handler done = {}) { return ContinueWith(std::move(routine), done); }

    TaskPtr OnStart(Handler handler) { return Subscribe(m_onStarted, handler); }
    TaskPtr OnPause(Handler handler) { return Subscribe(m_onPaused, handler); }
    TaskPtr OnUnPause(Handler handler) { return Subscribe(m_onUnpaused, handler); }
    TaskPtr OnComplete(Handler handler) { return Subscribe(m_onCompleted, handler); }
    TaskPtr OnStop(Handler handler) { return Subscribe(m_onStoped, handler); }

    const std::string& Name() const { return m_name; }
    /// A blank name is ignored.
    TaskPtr SetName(const std::string& name);
    bool IsRunning() const { return m_running; }
    bool IsCompleted() const { return m_completed; }
    bool IsPaused() const { return m_paused; }
    bool IsStoped() const { return m_stopped; }

private:
    using Handlers = std::vector<Handler>;

    static engine::Routine Drive(TaskPtr task);
    static engine::Routine Release(TaskPtr first, TaskPtr next);
    void Step(engine::RoutinePhase phase);
    TaskPtr Subscribe(Handlers& handlers, const Handler& handler);
    void Raise(Handlers handlers);

    std::string m_name;
    engine::Routine m_routine;
    bool m_running = false;
    bool m_completed = false;
    bool m_paused = false;
    bool m_stopped = false;
    Handlers m_onStarted, m_onPaused, m_onUnpaused, m_onCompleted, m_onStoped;
};

/// A task of one step.
void CallNextFrame(Action action);

}  // namespace Relay
