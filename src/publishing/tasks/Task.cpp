/*
 * Runs a routine as a task that others can watch, hold back or chain. Start hands Drive to the
 * TaskManager; Drive steps the routine twice a frame and at the end raises either the completed or
 * the stopped handlers. Pause and Stop only set flags, which Step and Drive read at their next
 * turn. Waiting for other tasks is itself done by small tasks that look at those flags.
 */
#include "publishing/tasks/Task.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "publishing/core/Texts.h"
#include "publishing/tasks/TaskManager.h"

namespace Relay {

using namespace engine;

namespace {

RunLocal<unsigned> lastTaskId;

// The list is taken by value because the routine outlives the call that made it. A count of 0,
// from an empty list, completes at the first step.
Routine AwaitCompleted(std::ptrdiff_t count, std::vector<TaskPtr> tasks) {
    while (std::ranges::count_if(tasks, &Task::IsCompleted) < count) co_yield EndOfFrame();
}

}  // namespace

Task::Task(Routine routine) : m_name(fmt::format("Task{}", ++*lastTaskId)), m_routine(std::move(routine)) {}

TaskPtr Task::Create(Routine routine, Handler onCompleted, bool autoStart) {
    const TaskPtr task = std::make_shared<Task>(std::move(routine))->OnComplete(onCompleted);
    return autoStart ? task->Start() : task;
}

TaskPtr Task::Start(Routine routine, Handler onCompleted) {
    return Create(std::move(routine), onCompleted, true);
}

TaskPtr Task::WhenAll(std::vector<TaskPtr> tasks) {
    return Start(AwaitCompleted(std::ssize(tasks), tasks));
}

TaskPtr Task::WhenAny(int count, std::vector<TaskPtr> tasks) {
    // A count of 5 for three tasks becomes 3. The outer minimum comes last so that an empty list
    // gives 0 and not 1.
    return Start(AwaitCompleted(std::min<std::ptrdiff_t>(std::max(count, 1), std::ssize(tasks)), tasks));
}

TaskPtr Task::Start() {
    const TaskPtr self = shared_from_this();
    if (m_running) return self;
    // Set before the handlers run, so one that calls Start again gets the task back without a
    // second Drive.
    m_running = true;
    TaskManager::inst().AddTask(self);
    TaskManager::inst().Run(Drive(self));
    Raise(m_onStarted);
    return self;
}

void Task::Pause() {
    // The task still counts as running: Drive goes on turning, and Step leaves the routine where
    // it is.
    m_paused = true;
    Raise(m_onPaused);
}

void Task::Unpause() {
    m_paused = false;
    Raise(m_onUnpaused);
}

void Task::Stop() {
    m_stopped = true;
    m_running = false;
}

TaskPtr Task::ContinueWith(TaskPtr next) {
    // Holds back even a task that is already running, for which Start in Release would do nothing.
    // The pause handlers aren't called.
    next->m_paused = true;
    Start(Release(shared_from_this(), next));
    return next;
}

TaskPtr Task::ContinueWith(Routine routine, Handler onCompleted) {
    const TaskPtr next = Create(std::move(routine), onCompleted);
    Start(Release(shared_from_this(), next));
    return next;
}

TaskPtr Task::SetName(const std::string& name) {
    if (!IsBlank(name)) m_name = name;
    return shared_from_this();
}

/// Offers the routine both moments of every frame; it knows itself whether its wait is over.
Routine Task::Drive(TaskPtr task) {
    do {
        co_yield NextFrame();
        task->Step(RoutinePhase::Update);
        // A routine that ended in the update doesn't wait for the end of the frame.
        if (!task->m_running) break;
        co_yield EndOfFrame();
        task->Step(RoutinePhase::EndOfFrame);
    } while (task->m_running);

    // Set before the handlers are raised, so that they already see the task as completed.
    task->m_completed = !task->m_stopped;
    task->Raise(task->m_stopped ? task->m_onStoped : task->m_onCompleted);
}

void Task::Step(RoutinePhase phase) {
    if (!m_running || m_paused) return;
    // A routine that throws counts as stopped, and Drive then raises the stop handlers.
    if (!Guarded([&] { m_routine.Advance(phase); })) Stop();
    if (m_routine.IsDone()) m_running = false;
}

Routine Task::Release(TaskPtr first, TaskPtr next) {
    while (!first->IsCompleted()) {
        // The next task then stays held back.
        if (first->IsStoped()) co_return;
        co_yield NextFrame();
    }
    next->m_paused = false;
    next->Start();
}

TaskPtr Task::Subscribe(Handlers& handlers, const Handler& handler) {
    if (handler) handlers.push_back(handler);
    return shared_from_this();
}

// Works on a copy, since a handler may subscribe another to the same list.
void Task::Raise(Handlers handlers) {
    for (const Handler& handler : handlers) handler(*this);
}

void CallNextFrame(Action action) {
    // The action is the completion handler of a task with an empty routine.
    Task::Start({}, [action](Task&) { action(); });
}

}  // namespace Relay
