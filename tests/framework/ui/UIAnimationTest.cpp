/*
 * Plays animation sequences on one object and checks their timing, priorities, callbacks and the
 * values they leave behind. Sequences are read from YAML, handed to the object's
 * UIAnimationManager, and moved on by running frames. Most tests use linear growth of the scale,
 * so the scale at a given moment tells how far an animation is or which sequence has the upper
 * hand. The last test works on punches directly, without a manager or frames.
 */
#include "UiRun.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Image.h"
#include "framework/ui/animation/Punch.h"
#include "framework/ui/animation/UIAnimationManager.h"

namespace VeskLib {
namespace {

constexpr auto kWhileRunning = AnimationConflictMode::KILL_IF_CURRENTLY_PLAYING;

class UIAnimationTest : public testing::Test, public test::UiRun {
protected:
    UIAnimationSequence Sequence(const std::string& yaml) {
        return engine::ReadValue<UIAnimationSequence>(engine::ParseYaml(yaml, "test"), {&target, &target});
    }
    /// Grows the target evenly from `from` to `to` in a second.
    static std::string Growth(int from, int to, const std::string& fields = "") {
        // Doubled braces come out of the format as single ones. The extra fields stand right after
        // the opening brace, so they must end with a comma, as in "Delay: 1,".
        return fmt::format(
            "{{{} Duration: 1, Easing: LINEAR, AnimationHandler: "
            "{{type: UIAnimationScaleHandler, m_from: {}, m_to: {}}}}}",
            fields, from, to);
    }
    float Scale() const { return target.LocalScale().x; }

    // The comma operator runs the frames before the object is spawned. The target must stay
    // declared above the manager, which is fetched from it. Its scale of 2 is the original value
    // that restoring returns to.
    engine::Object& target = (Frames(), Spawn("{scale: 2, UIAnimationManager: {}, Image: {color: [1, 1, 1, 0.5]}}"));
    UIAnimationManager& manager = *target.GetComponent<UIAnimationManager>();
};

TEST_F(UIAnimationTest, RelativeDelaysCountFromTheLastAnimationThatCanPlay) {
    const std::string relative = Growth(0, 1, "Delay: 0.1, IsRelativeDelay: true,");
    UIAnimationSequence sequence = Sequence(fmt::format("[{0}, {1}, {1}, {1}]", Growth(0, 1, "Delay: 0.2,"), relative));
    // The delays add up to 0.2, 0.3, 0.4 and 0.5, and the last animation then runs for 1 second,
    // which makes 1.5.
    EXPECT_FLOAT_EQ(sequence.GetSequenceDuration(false), 1.5f);
    sequence.Animations[2].AnimationDisabled = true;
    // With the third animation disabled, the fourth counts from the second: 0.3 + 0.1 = 0.4. The
    // sequence then lasts 1.4 seconds, or 0.7 at double speed.
    EXPECT_FLOAT_EQ(sequence.Animations[3].GetDelay(sequence, 3), 0.4f);
    sequence.SpeedScale = 2;
    EXPECT_FLOAT_EQ(sequence.GetSequenceDuration(true), 0.7f);
}

TEST_F(UIAnimationTest, OnlyTheFirstOfAChainShowsItsStartValueEarly) {
    UIAnimationSequence sequence = Sequence("[" + Growth(5, 6, "Delay: 1,") + "," + Growth(8, 9, "Delay: 2,") + "]");
    int finished = 0;
    manager.PlayAnimationSequence(
        sequence, 0, 0.5f, [&] { ++finished; }, kWhileRunning);
    Wait(0.4f);
    // The sequence has its own delay of 0.5, and until that is over the object keeps its original
    // scale.
    EXPECT_EQ(Scale(), 2);
    Wait(0.4f);
    // At 0.8 seconds the first animation is still waiting, as it starts at 0.5 + 1, yet its start
    // value 5 is already visible. The 8 of the second must not be.
    EXPECT_EQ(Scale(), 5);
    Wait(3);
    EXPECT_EQ(Scale(), 9);
    EXPECT_EQ(finished, 1);
    sequence.RestoreState();
    EXPECT_EQ(Scale(), 2);
}

TEST_F(UIAnimationTest, TheStrongerOrLaterSequenceWinsAndAStopRestoresWithoutCallingBack) {
    UIAnimationSequence low = Sequence("[" + Growth(10, 10) + "]"), high = Sequence("[" + Growth(20, 20) + "]");
    // Both sequences hold a constant scale, so the number names the winner. At equal priority the
    // later one wins with 20; at -1 the newcomer is weaker and 10 stays.
    for (const auto& [priority, winner] : {std::pair{0, 20.0f}, {-1, 10.0f}}) {
        manager.PlayAnimationSequence(
            low, 0, 0, [] { FAIL(); }, kWhileRunning);
        manager.PlayAnimationSequence(
            high, priority, 0, [] { FAIL(); }, kWhileRunning);
        Frames(3);
        EXPECT_EQ(Scale(), winner);
        manager.StopAllAnimationSequence();
        Frames();
        EXPECT_EQ(Scale(), 2);
    }
}

TEST_F(UIAnimationTest, ALoopCarriesItsRemainderAndMayFinishItsPass) {
    UIAnimationSequence sequence = Sequence("[" + Growth(0, 1) + "]");
    int starts = 0;
    sequence.Animations[0].OnStartEvent.Add(this, [&] { ++starts; });
    manager.LoopAnimationSequence(sequence, 0, 0, kWhileRunning);
    Frames(149);
    // Two passes are over and the third is half done. The narrow tolerance would show time lost at
    // either of the two wraps.
    EXPECT_NEAR(Scale(), 0.5f, 0.001f);
    // Ending the loop lets the third pass run to its end, so there is no fourth start and the
    // scale rests at 1.
    sequence.SetNotLooping();
    Wait(2);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(UIAnimationTest, AFrameLongerThanAnAnimationStillStartsAndEndsIt) {
    // Seconds of ordinary frames before one frame of three seconds, as after a stay in the background.
    for (const float before : {0.2f, 0.8f}) {
        SCOPED_TRACE(before);
        UIAnimationSequence sequence = Sequence("[" + Growth(0, 1, "Delay: 0.5, SetValuesImmediately: false,") + "]");
        std::vector<std::string> events;
        sequence.Animations[0].OnStartEvent.Add(this, [&] { events.push_back("start"); });
        sequence.Animations[0].OnEndEvent.Add(this, [&] { events.push_back("end"); });
        manager.PlayAnimationSequence(
            sequence, 0, 0, [&] { events.push_back("finished"); }, kWhileRunning);
        Wait(before);
        Runtime().Frame(3);
        Frames();
        EXPECT_THAT(events, testing::ElementsAre("start", "end", "finished"));
        EXPECT_EQ(Scale(), 1);
        // Undoes the growth so that the second round begins from the original scale.
        sequence.RestoreState();
    }
}

TEST_F(UIAnimationTest, HandlersEndRelativeToTheOriginalAndAVanishedSequenceIsForgotten) {
    UIAnimationSequence sequence = Sequence(R"([
        {AnimationHandler: {type: UIAnimationScaleHandler}},
        {AnimationHandler: {type: UIAnimationGraphicColorHandler}},
        {AnimationHandler: {type: UIAnimationRotationHandler, m_toEuler: {Vector3: [0, 0, 40]}}}])");
    manager.PlayAnimationSequence(sequence, 0, 0, {}, kWhileRunning);
    {
        // This sequence dies at the closing brace while still waiting out its delay. The manager
        // must drop it without calling back or using it again.
        UIAnimationSequence doomed = Sequence("[" + Growth(7, 7, "Delay: 5, SetValuesImmediately: false,") + "]");
        manager.PlayAnimationSequence(
            doomed, 0, 0, [] { FAIL(); }, kWhileRunning);
    }
    // No frame has passed since the start, yet the fade already shows its first value. Later the
    // alpha ends at the image's own 0.5 and not at 1.
    EXPECT_LT(target.GetComponent<engine::Image>()->color.a, 0.1f);
    Wait(0.5f);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(target.GetComponent<engine::Image>()->color.a, 0.5f);
    EXPECT_NEAR(engine::ToEuler(target.LocalRotation()).z, 40, 0.01f);
}

TEST(Punch, SwingsEverLessAndComesBack) {
    Vector3Punch punch({30, 0, 0}, 4);
    punch.Elasticity = 1.5f;
    punch.InitPunch({100, 0, 0});
    // The offsets from 100 are 30, -22.5, 15 and 0: four quarters of the punch, then three, then
    // two, then rest. The swings last one, two, three and four tenths. An Elasticity of 1.5 does
    // not carry the back swing beyond 22.5.
    for (const auto& [time, x] : {std::pair{0.1f, 130.0f}, {0.3f, 77.5f}, {0.6f, 115.0f}, {1.0f, 100.0f}}) {
        EXPECT_NEAR(punch.GetValue(time, engine::EasingType::LINEAR).x, x, 0.001f);
    }

    ColorPunch toRed;
    toRed.Punch = {1, 0, 0, 1};
    toRed.PunchMode = PunchMode::TO;
    toRed.InitPunch(engine::kWhite);
    // In TO mode the punch is the colour to reach, not an amount to add. At a third of the time
    // the green of white has dropped from 1 to that of red, 0.
    EXPECT_NEAR(toRed.GetValue(1 / 3.0f, engine::EasingType::LINEAR).g, 0, 0.001f);
}

}  // namespace
}  // namespace VeskLib
