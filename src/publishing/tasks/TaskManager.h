/*
 * Gives tasks a lasting object to run on and a list of those in progress. Task::Start adds to the
 * list, and Update clears out the ended ones each frame.
 */
#pragma once

#include "publishing/core/PersistentSingleton.h"
#include "publishing/tasks/Task.h"

namespace Relay {

/// Lends its object to the routines of all tasks, and lists the live ones for inspection.
class TaskManager : public PersistentSingleton<TaskManager> {
public:
    static TaskPtr StartTask(engine::Routine routine, Task::Handler onCompleted = {}) {
        return Task::Start(std::move(routine), std::move(onCompleted));
    }
    static TaskPtr CreateTask(engine::Routine routine, Task::Handler onCompleted = {}, bool autoStart = false) {
        return Task::Create(std::move(routine), std::move(onCompleted), autoStart);
    }

    void AddTask(const TaskPtr& task) {
        // A task that is started again while still listed isn't entered twice.
        if (std::ranges::count(m_tasks, task) == 0) m_tasks.push_back(task);
    }
    const std::vector<TaskPtr>& Tasks() const { return m_tasks; }

private:
    void Update() override {
        // Drive holds its own pointer, so a stopped task can leave the list before its handlers
        // are raised.
        std::erase_if(m_tasks, [](const TaskPtr& task) { return task->IsCompleted() || task->IsStoped(); });
    }

    std::vector<TaskPtr> m_tasks;
};

}  // namespace Relay
