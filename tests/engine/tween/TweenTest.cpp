/*
 * Plays tweens and sequences in fixed frames and checks values, poses and the order of callbacks
 * at chosen moments. Drive animates the fixture's value with the fixture's object as target, and
 * Note makes callbacks that append to notes, so timing and callbacks are read from plain members.
 * Play moves the run forward; between calls to it a test may change values, pause or kill.
 */
#include "engine/base/Time.h"
#include "engine/tween/Swings.h"
#include "engine/tween/Tweens.h"
#include "support/TestRun.h"

namespace engine {
namespace {

using enum EasingType;
using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    /// In frames of an eighth of a second, which add up exactly.
    void Play(float seconds) {
        // Seconds should be a multiple of 0.125, or the remainder costs a whole extra frame: 0.3
        // would play 0.375.
        for (; seconds > 0; seconds -= 0.125f) run.Runtime().Frame(0.125f);
    }
    ValueTween<float> Drive(float end, float seconds) { return Tweens::Field(&object, value, end, seconds); }
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Declared before object, since members are built in this order and the object is created
    // inside the run.
    test::TestRun run;
    Object& object = Object::Create("Thing");
    float value = 0;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayUnlessGivenOne) {
    Drive(10, 1).Ease(LINEAR).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Tweens::Scale(object, 2, 1).From(kZero).Delay(0.5f);
    // From applies at once, before the delay has passed.
    EXPECT_EQ(object.LocalScale(), kZero);
    Play(0.25f);
    value = 6;
    Play(0.75f);
    // One second in, the delay has taken half, so the tween is halfway from the 6 it found to 10.
    // The scale is at 1.5 of 2, as a quadratic ease-out gives: 1 - 0.5² = 0.75.
    EXPECT_EQ(value, 8);
    EXPECT_EQ(object.LocalScale(), Vec3(1.5f));
    Play(2);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, OnlyRealTimeAndZeroDurationPlayWhileTheGameStands) {
    Time::SetScale(0);
    const Tween scaled = Tweens::Move(object, kUp, 0.25f);
    Tweens::Scale(object, 3, 0.25f).RealTime();
    Drive(1, 0).OnComplete(Note("at once"));
    Play(0.5f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(object.Position(), kZero);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_EQ(value, 1);
    EXPECT_THAT(notes, ElementsAre("at once"));
}

TEST_F(TweenTest, PausesLoopsCompletesAndIsKilledByTarget) {
    Tween swing = Drive(8, 1).Ease(LINEAR).Loops(2, LoopMode::BackAndForth).OnComplete(Note("end"));
    Play(1.25f);
    swing.Pause();
    Play(5);
    // A quarter of the way back from 8; the five paused seconds count for nothing.
    EXPECT_EQ(value, 6);
    swing.Complete();
    // A second Complete does nothing, so "end" is noted once. The value is 0 because the second
    // pass leads back to the start.
    swing.Complete();
    EXPECT_EQ(value, 0);

    Tween endless = Drive(8, 1).Ease(LINEAR).Loops(Tween::kEndless).OnComplete(Note("never"));
    // An endless tween has no end to jump to and keeps playing: 3.5 seconds stop it halfway
    // through its fourth pass, at 4.
    endless.Complete();
    Play(3.5f);
    KillTweens(&object);
    Play(0.25f);
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(IsTweening(&object));
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrItsOwner) {
    Object& other = Object::Create("Other");
    Tween onOther = Tweens::Move(other, kUp, 1).OnComplete(Note("target"));
    Drive(1, 1).BindTo(&other).OnComplete(Note("owner"));
    // The sequence belongs to object and just its step targets other, so losing other drops the
    // step but not the call after it.
    Sequence::Create(&object).Then(Tweens::Scale(other, 2, 1)).Call(Note("the sequence goes on"));
    Destroy(&other);
    Play(0.125f);
    onOther.Complete();
    Play(2);
    EXPECT_FALSE(onOther.IsActive());
    EXPECT_THAT(notes, ElementsAre("the sequence goes on"));
}

TEST_F(TweenTest, AReusableSequenceReplaysItsTimeline) {
    // The timeline: value goes to 4 by 0.5 s while the scale runs to 1 s, "middle" follows at 1 s,
    // and after the wait and the delay the second drive runs from 1.5 to 2 s. At 1.75 s the value
    // is therefore 6.
    Tween sequence = Sequence::Create(&object)
                         .Then(Drive(4, 0.5f).Ease(LINEAR))
                         .With(Tweens::Scale(object, 2, 1))
                         .Call(Note("middle"))
                         .Wait(0.25f)
                         .Then(Drive(8, 0.5f).Ease(LINEAR).Delay(0.25f))
                         .OnComplete(Note("end"))
                         .Reusable();
    for (int round = 0; round < 2; ++round) {
        notes.clear();
        Play(0.25f);
        EXPECT_EQ(value, 2);
        Play(1.5f);
        EXPECT_EQ(value, 6);
        Play(1);
        EXPECT_THAT(notes, ElementsAre("middle", "end"));
        // The replay starts from the first round's 0. Starting from the 8 left behind would give 6
        // at the first check, not 2.
        sequence.Restart();
    }
}

TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
    Sequence sequence = Sequence::Create(&object).Call([] { throw std::runtime_error("thrown"); });
    sequence.Call([&] {
        sequence.Kill();
        // Adds a hundred tweens while callbacks are still being run, so the running list must bear
        // growing as well as the kill.
        for (int i = 0; i < 100; ++i) Drive(1, 0);
    });
    sequence.Call(Note("after the kill"));
    Play(0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_THAT(run.TakeErrors(), ElementsAre(testing::HasSubstr("thrown")));
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeBack) {
    const Swings punch = Swings::Punch({30, 0, 0, 0}, 4, 1);
    // The four swings last 0.1, 0.2, 0.3 and 0.4 s. Each peak is 30 / 4 = 7.5 smaller than the
    // last, and the fourth swing returns to zero.
    for (auto [time, x] : {std::pair{0.1f, 30.0f}, {0.3f, -22.5f}, {0.6f, 15.0f}, {1.0f, 0.0f}}) {
        EXPECT_NEAR(punch.Evaluate(time).x, x, 1e-3);
    }
    object.SetPosition(kUp);
    Tweens::PunchScale(object, Vec3(0.5f), 0.75f, {.vibrato = 1});
    Tweens::ShakePosition(object, {10, 0, 0}, 0.75f, {.vibrato = 50, .fadeOut = false});
    Play(0.25f);
    // The peak, 1 + 0.5, falls a third of the way into 0.75 s.
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-4);
    EXPECT_NE(object.Position().x, 0);
    EXPECT_EQ(object.Position().y, 1);
    Play(0.5f);
    EXPECT_EQ(object.LocalScale(), kOne);
    EXPECT_EQ(object.Position(), kUp);
}

TEST_F(TweenTest, FollowsAPathAtAnEvenSpeedFacingAlongIt) {
    // Three units along x, then one straight down.
    Tweens::FollowPath(object, {{{3, 0, 0}, {0.1f, 0, 0}, {2, 0, 0}}, {{3, -1, 0}, {3, -0.3f, 0}, {3, -0.6f, 0}}}, 1,
                       0.01f)
        .Ease(LINEAR);
    Play(0.5f);
    // Half of the 4 units is 2. The control points are unevenly spaced, so stepping the curve's
    // own parameter evenly would miss this.
    EXPECT_NEAR(object.Position().x, 2, 0.02f);
    EXPECT_NEAR(object.Forward().x, 1, 1e-3);
    Play(0.5f);
    EXPECT_EQ(object.Position(), Vec3(3, -1, 0));
    // Nothing lies ahead at the end, yet the object must still face down.
    EXPECT_NEAR(object.Forward().y, -1, 1e-3);
}

}  // namespace
}  // namespace engine
