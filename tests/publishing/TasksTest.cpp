/*
 * Checks the timers, tasks and promises by letting frames or seconds pass and reading counters or
 * an order string that the callbacks write. The exact frame matters in many checks, since work
 * started now is often served in the next frame.
 */
#include "engine/base/Time.h"
#include "publishing/tasks/GameTimer.h"
#include "publishing/tasks/Promise.h"
#include "publishing/tasks/TaskManager.h"
#include "support/AppRun.h"

namespace Relay {
namespace {

using namespace engine;
using namespace testing;

// Adds one step per resumption and then gives up the frame. The counter is reached through a
// pointer, so it must outlive the routine.
Routine CountToThree(int* steps) {
    for (int i = 0; i < 3; ++i) {
        ++*steps;
        co_yield NextFrame();
    }
}

TEST(Timers, FireByTheirClockAndEndWithTheirLoopsOrTheirObject) {
    test::AppRun run;
    GameTimer& timers = GameTimer::inst();
    int scaled = 0, real = 0, bound = 0;
    // A zero interval, a missing callback and an empty condition are refused with an empty result.
    EXPECT_FALSE(timers.AddTimer(0, [] {}) || timers.AddTimer(1, nullptr) || timers.WaitUtil({}, [] {}));
    timers.AddTimer(1, 3, [&] { ++scaled; });
    timers.AddUnscaleTimer(1, -1, [&] { ++real; });
    Object& owner = Object::Create("Owner");
    timers.AddFrameTimer(10, -1, [&] { ++bound; })->Bind(owner);
    // The owner is destroyed before ten frames have passed, so its timer must end without firing.
    Destroy(&owner);

    Time::SetScale(0);
    run.Wait(2.5f);
    EXPECT_EQ(scaled, 0);
    Time::SetScale(1);
    // The scaled timer stood still at scale 0 and now fires its three times. The unscaled one has
    // seen 2.5 + 5 = 7.5 seconds and so fired 7 times.
    run.Wait(5);
    EXPECT_EQ(scaled, 3);
    EXPECT_EQ(real, 7);
    EXPECT_EQ(bound, 0);
}

TEST(Timers, CallbacksMayAddAndRemoveWhileTheyAreServed) {
    test::AppRun run;
    GameTimer& timers = GameTimer::inst();
    std::string order;
    const Action shared = [&] { order += 's'; };
    timers.WaitUtil([] { return true; }, [&] { order += 'w'; });
    timers.AddFrameTimer(shared);
    timers.AddTimer(0.001f, [&] { order += '1'; });
    timers.AddTimer(0.001f, -1, shared);
    timers.AddTimer(0.001f, [&] {
        order += '2';
        // '2' was added after the other timers but runs first. No further 's' follows in later
        // frames, so the endless timer is gone, and 'n', added while timers are served, waits for
        // a later frame.
        timers.RemoveTimer(shared);
        timers.AddFrameTimer([&] { order += 'n'; });
    });
    run.Frames();
    EXPECT_EQ(order, "21sw");
    run.Frames(3);
    EXPECT_EQ(order, "21swn");
}

TEST(Services, ADuplicateIsRemovedAndADestroyedOneIsMadeAgain) {
    test::AppRun run;
    const engine::Ref<GameTimer> first = &GameTimer::inst();
    const engine::Ref<Object> duplicate = &run.Spawn("GameTimer: {}");
    run.Frames();
    EXPECT_TRUE(first && !duplicate);
    // Destroying the owner empties the service, and the next inst() builds a new one.
    Destroy(&first->Owner());
    run.Frames();
    EXPECT_EQ(GameTimer::inst().Name(), "Relay.GameTimer");
}

TEST(Tasks, StartAFrameLatePauseAndEndEitherCompletedOrStopped) {
    test::AppRun run;
    int steps = 0, laterSteps = 0, stops = 0;
    const TaskPtr task = Task::Start(CountToThree(&steps));
    const TaskPtr later = task->Then(CountToThree(&laterSteps));
    // Shares its counter with the first task, so a count of 1 after a frame proves that the
    // stopped routine did not run.
    const TaskPtr stopped = Task::Start(CountToThree(&steps))->OnStop([&](Task&) { ++stops; });
    const TaskPtr all = Task::WhenAll({task, stopped});
    const TaskPtr any = Task::WhenAny(0, {task, stopped});
    stopped->Stop();
    EXPECT_EQ(task->Name(), "Task1");
    EXPECT_EQ(steps, 0);

    run.Frames();
    task->Pause();
    run.Frames(10);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_FALSE(any->IsCompleted());

    task->Unpause();
    run.Frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(later->IsCompleted() && any->IsCompleted());
    // A stopped task does not count as completed, so WhenAll goes on waiting and is the one task
    // left.
    EXPECT_THAT(TaskManager::inst().Tasks(), ElementsAre(all));
}

TEST(Promises, PassTheirResultDownTheChainAndCombine) {
    test::AppRun run;
    int received = 0;
    const auto take = [&](const Promise::Values& values) { received += std::any_cast<int>(values.at(0)); };
    const PromisePtr done = Promise::Create([](auto resolve, auto) { resolve({5}); });
    done->Then(take)->Then(take);
    // A settled promise ignores this second result. Both stages receive 5, which makes 10.
    done->Resolve({100});
    EXPECT_EQ(received, 10);

    Promise::ResolveCallback finish;
    const PromisePtr rejected = Promise::Create([](auto, auto reject) { reject({}); });
    // Keeps the resolver for later, so that All has one open stage and stays at None until finish
    // is called.
    const PromisePtr stage = rejected->Then([&](Promise::ResolveCallback resolve, auto) { finish = resolve; });
    const PromisePtr all = Promise::All({done, stage});
    EXPECT_FALSE(Promise::Any({}));
    EXPECT_EQ(Promise::Any({rejected, done})->GetStatus(), Promise::Status::Resolved);
    run.Frames(2);
    EXPECT_EQ(all->GetStatus(), Promise::Status::None);
    finish({});
    run.Frames();
    EXPECT_EQ(all->GetStatus(), Promise::Status::Resolved);
}

}  // namespace
}  // namespace Relay
