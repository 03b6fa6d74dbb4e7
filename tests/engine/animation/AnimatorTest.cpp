/*
 * Checks how an animator blends clips, changes states, fires events and runs behaviours. Most
 * tests share one figure with an Arm and a Leg: they set parameters or start a state, move time
 * on, then read how far the two children are from their rest places. Advance moves the animator
 * alone by an exact time, while the run's Frames and Wait take it along with the whole scene. The
 * last two tests look at a humanoid's hand and at the curve of a single clip.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Content.h"
#include "engine/assets/Reflect.h"
#include "engine/base/Time.h"
#include "support/TestRun.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Clip events and LeaveAtEnd reach Note by its name, so it has to be among the described members.
// The reaction runs within the event, which lets a test change the animator in the middle of a
// step.
struct CueListener : Component {
    std::vector<std::string> notes;
    std::function<void()> reaction;

    void Note(const std::string& note) {
        notes.push_back(note);
        if (reaction) reaction();
    }
    DESCRIBE(CueListener, (), Note)
};

struct LeaveAtEnd : StateBehaviour {
    std::string next;

    void OnStateEnter(Animator& animator, const StateInfo&) override {
        Send(animator.Owner(), "Note", Node::Text("entered"));
    }
    void OnStateUpdate(Animator& animator, const StateInfo& state) override {
        // A normalized time of 1 is the end of the first pass. The state's own layer is passed on
        // so that the change happens where the behaviour runs.
        if (state.normalizedTime >= 1) animator.Play(next, state.layer);
    }
    DESCRIBE(LeaveAtEnd, (), next)
};

MATCHER_P3(IsAt, x, y, z, "") {
    return Distance(arg, Vec3(x, y, z)) < 0.01f;
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The content below names these types, so they are registered before anything is spawned.
        TypeRegistry::Current().Add<CueListener, LeaveAtEnd>();
        Object& figure = run.Spawn(R"(
            Animator: {controller: animations/test:figure}
            CueListener: {}
            children: [{name: Arm, at: [0, 10, 0]}, {name: Leg}])");
        animator = figure.GetComponent<Animator>();
        listener = figure.GetComponent<CueListener>();
    }
    // The Arm rests at a height of 10, which is taken off so that both children read as zero at
    // rest.
    Vec3 Arm() const { return animator->Owner().Find("Arm")->LocalPosition() - Vec3(0, 10, 0); }
    Vec3 Leg() const { return animator->Owner().Find("Leg")->LocalPosition(); }

    test::TestRun run;
    Ref<Animator> animator;
    Ref<CueListener> listener;
};

TEST_F(AnimatorTest, BlendsByParametersAndHoldsBeyondTheOutermostClip) {
    // An X of 9 lies beyond the outermost clip and gives that clip's full offset of 1, no more.
    // The point (0.5, 0.5) mixes two directions in equal parts.
    for (const auto& [x, y, expected] :
         {std::tuple{-1.0f, 0.0f, Vec3(-1, 0, 0)}, {9.0f, 0.0f, Vec3(1, 0, 0)}, {0.5f, 0.5f, Vec3(0.5f, 0, 0.5f)}}) {
        animator->SetFloat("X", x);
        animator->SetFloat("Y", y);
        run.Frames();
        EXPECT_THAT(Leg(), IsAt(expected.x, expected.y, expected.z));
    }
}

TEST_F(AnimatorTest, AnUpperLayerFadesInWithinItsMaskAndAnInterruptionDoesNotJump) {
    animator->SetFloat("X", 1);
    animator->CrossFade("Strike", 0.2f);
    // Half of the 0.2 second fade has passed, so Strike has half its weight and Rest still counts
    // as the current state. The Leg is outside the upper layer's mask and keeps the 1 that the
    // base layer gives it.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(1).name, "Rest");
    EXPECT_EQ(animator->NextState(1).name, "Strike");
    EXPECT_THAT(Arm(), IsAt(0.5f, 2.5f, 0));
    EXPECT_THAT(Leg(), IsAt(1, 0, 0));

    animator->CrossFade("Point", 0.2f);
    // A step of no time shows where the new fade begins: at the mixed pose that the Arm had when
    // Strike was interrupted. The next step of 0.25 outlasts the fade, which leaves Point alone.
    animator->Advance(0);
    EXPECT_THAT(Arm(), IsAt(0.5f, 2.5f, 0));
    animator->Advance(0.25f);
    EXPECT_THAT(Arm(), IsAt(0, 0, 1));
    EXPECT_EQ(animator->CurrentState(1).name, "Point");
    EXPECT_EQ(animator->NextState(1).name, "");
}

TEST_F(AnimatorTest, EventsComeOnceAPassHoweverLongTheFrameAndStopWhenTheStateIsLeft) {
    animator->SetFloat("Rate", 2);
    animator->Play("Strike");
    animator->Advance(0);
    // The event at time zero must not come again when a second step takes no time. The long step
    // then passes the end of the clip, so it brings the first pass's "hit" and both events of the
    // second pass.
    animator->Advance(0);
    animator->Advance(0.45f);
    EXPECT_THAT(listener->notes, ElementsAre("start", "hit", "start", "hit"));

    animator->CrossFade("Rest", 1);
    // Strike is still fading out at 0.9 of the 1 second, yet it sends nothing more.
    animator->Advance(0.9f);
    EXPECT_EQ(listener->notes.size(), 4u);
}

TEST_F(AnimatorTest, AnEventMaySwapTheController) {
    // The event replaces the controller that is just being advanced. What the Arm shows after the
    // next half second comes from the new clip, with nothing left of Strike.
    listener->reaction = [&] { animator->SetClip(Content::Load<AnimationClip>("animations/test:rise")); };
    animator->Play("Strike");
    animator->Advance(0.4f);
    animator->Advance(0.5f);
    EXPECT_THAT(Arm(), IsAt(0, 0.5f, 0));
    EXPECT_THAT(Leg(), IsAt(0, 0, 0));
}

TEST_F(AnimatorTest, ATriggerIsSpentASoloStateSilencesUpperLayersAndRebindStartsAfresh) {
    animator->Play("Strike");
    animator->SetFloat("Rate", 3);
    animator->SetTrigger("Die");
    // The trigger is used up by the transition it causes. Strike was started on the upper layer,
    // but the Arm shows the state that Die leads to.
    animator->Advance(5);
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_THAT(Arm(), IsAt(0, 1, 0));

    animator->Rebind();
    EXPECT_THAT(Arm(), IsAt(0, 0, 0));
    EXPECT_EQ(animator->CurrentState(0).name, "Move");
    EXPECT_EQ(animator->CurrentState(1).name, "Rest");
    // Rebind puts the parameters back to their defaults as well as the states, so the 3 is gone.
    EXPECT_EQ(animator->GetFloat("Rate"), 1);
}

TEST_F(AnimatorTest, TransitionsWaitForAllConditionsAndForTheirTime) {
    animator->SetBool("Hidden", true);
    animator->SetFloat("X", 1);
    // Hidden is set, but an X of 1 fails the other condition, so Move goes on.
    run.Frames();
    EXPECT_EQ(animator->CurrentState().name, "Move");
    animator->SetFloat("X", 0);
    run.Wait(0.5f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 0.03f);
    // Away was entered when X fell to 0 and is now half through. Clearing Hidden doesn't end it
    // early: it still holds at about 0.9 seconds and has given way to Move at about 1.1.
    animator->SetBool("Hidden", false);
    run.Wait(0.4f);
    EXPECT_EQ(animator->CurrentState().name, "Away");
    run.Wait(0.2f);
    EXPECT_EQ(animator->CurrentState().name, "Move");
}

TEST_F(AnimatorTest, BehavioursHearOfEntryAndUpdatesAlsoWhileTheGameIsPaused) {
    // The new controller takes everything from the figure's but the clip and the behaviour of
    // Rest.
    Content::Provide("once.yaml", R"(
        base: animations/test:figure
        layers: {Upper: {states: {Rest: {clip: animations/test:rise, behaviours: [{type: LeaveAtEnd, next: Point}]}}}})");
    animator->SetController(Content::Load<AnimatorController>("once"));
    animator->realTime = true;
    Time::SetScale(0);
    // With a time scale of 0, realTime is what keeps the animator moving. After 1.1 seconds Rest
    // has finished a pass, so its behaviour has played Point.
    run.Wait(1.1f);
    EXPECT_THAT(listener->notes, ElementsAre("entered"));
    EXPECT_EQ(animator->CurrentState(1).name, "Point");
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
    animator->Play("Fly");
    animator->SetFloat("Height", 1);
    animator->SetFloat("Height", 2);
    // An unknown state is an error and an unknown parameter a warning, given once although it was
    // set twice.
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Fly")));
    EXPECT_THAT(run.TakeWarnings(), ElementsAre(HasSubstr("Height")));

    // In turn: a state that doesn't exist, a parameter that doesn't exist, a condition written
    // with "=", and a transition with neither a condition nor a time.
    for (const char* transition : {"{to: B, after: 1}", "{to: A, when: Q}", "{to: A, when: P = 1}", "{to: A}"}) {
        const std::string text = "{parameters: {P: 0}, layers: {L: {states: {A: {}}, transitions: [";
        AnimatorController controller;
        EXPECT_THROW(controller.Read(ParseYaml(text + transition + "]}}}", "bad"), {}), ContentError) << transition;
    }
}

TEST(Humanoid, AGunPointsStraightAheadInTheHand) {
    test::TestRun run;
    Object& figure = run.Spawn("template: templates/characters/humanoid");
    for (const std::string name : {"two_handed", "one_handed"}) {
        figure.GetComponent<Animator>()->SetController(
            Content::Load<AnimatorController>("animations/humanoid:" + name));
        run.Wait(0.5f);
        // This is the hand's rotation in the world, so the whole chain of bones above it has to
        // cancel out to within 2 degrees.
        EXPECT_LT(Angle(figure.FindDescendant("HandR")->Rotation(), kNoRotation), 2) << name;
    }
    EXPECT_THAT(run.TakeWarnings(), ElementsAre());
}

TEST(AnimationClip, LoopsSmoothlyWithoutOvershootAndMirrors) {
    AnimationClip clip;
    clip.Read(ParseYaml(R"(
        length: 2
        loop: true
        tracks:
          Left: {move: {0.5: [1, 0, 0], 1: [3, 0, 0], 1.5: [3.1, 0, 0]}}
          Right: {mirror: Left, lead: 1})",
                        "clip"),
              {});
    const auto x = [&](int track, float seconds) {
        PoseOffset offset;
        clip.Sample(clip.Tracks()[track], seconds, offset);
        return offset.move.x;
    };
    // Time 0 is halfway between the key at 1.5 and the one at 0.5 in the next pass: (3.1 + 1) / 2
    // = 2.05. The end of the loop has to give the same.
    EXPECT_NEAR(x(0, 0), 2.05f, 0.001f);
    EXPECT_NEAR(x(0, 2), 2.05f, 0.001f);
    // With a lead of 1, time 1.5 reads Left at 2.5, which wraps to 0.5. The 1 found there is
    // mirrored to -1.
    EXPECT_NEAR(x(1, 1.5f), -1, 0.001f);
    // The highest key is 3.1, and a smooth curve through the keys must not swing above it.
    for (float seconds = 0; seconds < 2; seconds += 0.05f) EXPECT_LE(x(0, seconds), 3.1001f);
}

}  // namespace
