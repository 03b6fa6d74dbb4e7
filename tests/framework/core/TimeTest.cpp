/*
 * Checks what happens when pauses, slow-motion pulses and delayed calls meet on one game clock.
 * Pause tokens and pulses both act on the time scale, so the tests let real time pass and then
 * read the scale or the calls made.
 */
#include "engine/base/Time.h"
#include "framework/core/time/BehaviourExt.h"
#include "framework/core/time/PauseManager.h"
#include "framework/core/time/SlowmoManager.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using engine::Time::Scale;

class GameTimeTest : public testing::Test {
protected:
    test::AppRun run;
    engine::Object& object = run.Spawn("SlowmoManager: {}");
    SlowmoManager& slowmo = *Get<SlowmoManager>();
    PauseManager& pause = *Get<PauseManager>();
};

TEST_F(GameTimeTest, TheLastPauseTokenRestoresTheScale) {
    engine::Time::SetScale(0.5f);
    pause.AddPauseToken(&object);
    pause.AddPauseToken(&slowmo);
    pause.RemovePauseToken(&object);
    // Already removed; false silences the error that the repeated removal of &slowmo logs below.
    pause.RemovePauseToken(&object, false);
    EXPECT_EQ(Scale(), 0);
    pause.RemovePauseToken(&slowmo);
    EXPECT_EQ(Scale(), 0.5f);
    pause.RemovePauseToken(&slowmo);
    EXPECT_THAT(run.TakeErrors(),
                testing::ElementsAre("Trying to remove a token which is not stored " + object.Name()));
}

TEST_F(GameTimeTest, APulseYieldsOnlyToItsOwnPriorityOrAHigherOne) {
    slowmo.SlowMoPulse(0.5f, 0.1f, 1, 0.1f, 2);
    slowmo.SlowMoPulse(0.1f, 0.1f, 1, 0.1f, 1);
    run.Wait(0.5f);
    EXPECT_EQ(Scale(), 0.5f);
    // Equal priority takes over. With 0.1 s in, 1 s held and 0.1 s out, the pulse still holds at 1
    // s and is over at 1.3 s.
    slowmo.SlowMoPulse(0.2f, 0.1f, 1, 0.1f, 2);
    run.Wait(1);
    EXPECT_EQ(Scale(), 0.2f);
    run.Wait(0.3f);
    EXPECT_EQ(Scale(), 1);
    // Priority counts against a running pulse alone, so even -5 starts now.
    slowmo.SlowMoPulse(0.3f, 0, 1, 0, -5);
    run.Frames();
    EXPECT_EQ(Scale(), 0.3f);
}

TEST_F(GameTimeTest, APauseThatOutlastsAPulseDoesNotLeaveTheGameSlow) {
    slowmo.SlowMoPulse(0.1f, 0.3f, 0.2f, 0.3f);
    run.Wait(0.4f);
    pause.AddPauseToken(&object);
    // The pulse lasts 0.8 s and ends during the pause; restoring the 0.1 from before would leave
    // the game slow.
    run.Wait(1);
    pause.RemovePauseToken(&object);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(GameTimeTest, DeferredCallsFollowTheirClockAndTheirOwner) {
    std::string calls;
    InvokeAfter(&slowmo, 0.1f, [&] { calls += "scaled "; });
    InvokeAfterRealtime(&slowmo, 0.1f, [&] { calls += "real "; });
    InvokeAfterRealtime(&slowmo, 5, [&] { calls += "orphan "; });
    pause.AddPauseToken(&object);
    run.Wait(0.5f);
    EXPECT_EQ(calls, "real ");
    pause.RemovePauseToken(&object);
    run.Wait(0.5f);
    // Destroys the owner about 1 s in, well before the 5 s of the orphan call are up.
    engine::Destroy(&object);
    run.Wait(5);
    EXPECT_EQ(calls, "real scaled ");
}

}  // namespace
}  // namespace VeskLib
