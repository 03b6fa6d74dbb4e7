/*
 * Checks how queued touches and keys are dealt out to frames. The tests queue events up front and
 * then run frames one at a time, because events for the same finger or key may need several frames
 * to be seen in full.
 */
#include "engine/platform/Input.h"

#include "support/TestRun.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The phases of the first finger, frame by frame, until no finger is left.
std::vector<TouchPhase> PlayOut(test::TestRun& run) {
    std::vector<TouchPhase> phases;
    for (run.Frames(); !Input::Touches().empty(); run.Frames()) phases.push_back(Input::Touches()[0].phase);
    return phases;
}

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
    test::TestRun run;
    for (int tap = 0; tap < 2; ++tap) {
        Input::QueueTouchDown({10, 10});
        Input::QueueTouchUp({10, 10});
    }
    using enum TouchPhase;
    // All four events were queued before the first frame, yet each gets a frame of its own.
    EXPECT_THAT(PlayOut(run), ElementsAre(Began, Ended, Began, Ended));
}

TEST(Input, ATouchBeginsWhereItLandedAndGathersItsMoves) {
    test::TestRun run;
    Input::QueueTouchDown({10, 10});
    Input::QueueTouchMove({15, 10});
    Input::QueueTouchMove({20, 30});
    Input::QueueTouchDown({99, 99}, 7);
    run.Frames();
    // The moves already queued wait for the next frame, where both arrive as one delta: (20, 30) -
    // (10, 10).
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));

    run.Frames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, 20));
    EXPECT_EQ(Input::Touches()[1].finger, 7);

    run.Frames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));
}

TEST(Input, LosingTheFocusLeavesNothingHeld) {
    test::TestRun run;
    Input::QueueKeyDown(Key::LeftShift);
    Input::QueueTouchDown({10, 10});
    Input::QueueCancel();
    Input::QueueTouchUp({10, 10});  // the button comes up over another window
    // The late release adds no further phase, as the cancel has already ended the touch.
    EXPECT_THAT(PlayOut(run), ElementsAre(TouchPhase::Began, TouchPhase::Canceled));
    EXPECT_FALSE(Input::IsHeld(Key::LeftShift));
}

TEST(Input, ARepeatTypesAKeyButDoesNotPressItAgain) {
    test::TestRun run;
    // The name "back" stands for the same key as Escape, so the second key down is a repeat.
    Input::QueueKeyDown(*KeyNamed("back"));
    Input::QueueKeyDown(Key::Escape);
    Input::QueueKeyUp(Key::Escape);
    std::string seen;
    for (int frame = 0; frame < 4; ++frame) {
        run.Frames();
        seen += fmt::format("{:d}{:d}{:d}{:d} ", Input::WasPressed(Key::Escape), Input::WasTyped(Key::Escape),
                            Input::IsHeld(Key::Escape), Input::WasReleased(Key::Escape));
    }
    // The digits are pressed, typed, held and released. The second frame is the repeat: typed and
    // held, but not pressed again.
    EXPECT_EQ(seen, "1110 0110 0001 0000 ");
}

}  // namespace
}  // namespace engine
