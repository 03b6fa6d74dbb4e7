/*
 * Checks touch input on a joystick and on a highlight that covers the screen around a hole.
 * Touches are queued and take effect as frames run, so the helpers queue and then advance. The
 * joystick starts where a finger lands off the UI and resets when the touch ends or is cancelled.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/platform/Input.h"
#include "framework/core/input/VirtualJoystick.h"
#include "framework/core/tutorial/FTUEHighlight.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using engine::Canvases;
using engine::Input;
using engine::Rect;
using engine::Vec2;

class JoystickTest : public testing::Test {
protected:
    static constexpr Vec2 kOrigin{300, 400};

    void Press(Vec2 point) {
        Input::QueueTouchDown(point);
        run.Frames();
    }
    void DragTo(Vec2 radii) {
        // One unit is the joystick's size in pixels, so a drag of 0.4 is expected to read as an
        // input of 0.4.
        Input::QueueTouchMove(kOrigin + radii * joystick.JoystickSizeInPx());
        run.Frames(2);
    }

    test::AppRun run;
    engine::Object& object = run.Spawn("template: templates/framework/joystick");
    VirtualJoystick& joystick = *Get<VirtualJoystick>();
};

TEST_F(JoystickTest, FollowsTheFingerFromWhereItLanded) {
    Press(kOrigin);
    DragTo({0.4f, 0});
    EXPECT_NEAR(joystick.JoyStickInput().x, 0.4f, 1e-4);
    DragTo({-0.4f, 0});
    EXPECT_NEAR(joystick.JoyStickHorizontalInputRelative(), -0.4f, 1e-4);
    EXPECT_EQ(joystick.JoyStickHorizontalUnsignedInputRelative(), 0);
    // Five units long, so it is cut to length 1: 0.6 and 0.8. JoyStickHorizontalInput() still
    // gives a full 1 for it.
    DragTo({3, 4});
    EXPECT_NEAR(joystick.JoyStickInput().x, 0.6f, 1e-4);
    EXPECT_EQ(joystick.JoyStickHorizontalInput(), 1);
    const Vec2 handle = object.FindDescendant("Handle")->Position();
    EXPECT_NEAR(engine::Length(handle - kOrigin - Vec2(0.6f, 0.8f) * joystick.JoystickSizeInPx()), 0, 0.01f);
    // So close to the origin, a drag counts as no input.
    DragTo({0.001f, 0});
    EXPECT_EQ(joystick.JoyStickInput(), Vec2(0));
}

TEST_F(JoystickTest, LetsGoWhenTheTouchEndsOrIsCancelled) {
    for (bool cancel : {false, true}) {
        Press(kOrigin);
        DragTo({1, 0});
        EXPECT_TRUE(object.GetComponent<engine::Canvas>()->IsEnabled());
        cancel ? Input::QueueCancel() : Input::QueueTouchUp(kOrigin);
        run.Frames(2);
        EXPECT_EQ(joystick.JoyStickInput(), Vec2(0));
        EXPECT_FALSE(object.GetComponent<engine::Canvas>()->IsEnabled());
    }
}

TEST_F(JoystickTest, IgnoresATouchThatBeganOnTheUi) {
    run.Spawn(
        "{Canvas: {}, Raycaster: {}, children: [{RectTransform: {anchor: bottom_left, size: [50, 50]}, Image: {}}]}");
    // Inside the 50 x 50 image at the bottom left, so the touch belongs to the UI and the drag
    // after it sets no origin either.
    Press({25, 25});
    DragTo({1, 0});
    EXPECT_FALSE(joystick.IsJoyStickOriginSet());
}

TEST(FTUEHighlight, LeavesOnlyItsHoleOpenToTouches) {
    test::AppRun run;
    // The reference turns empty once Hide(true) has destroyed the object.
    const engine::Ref highlight = run.Spawn("template: templates/framework/highlight").GetComponent<FTUEHighlight>();
    highlight->ShowAt({{10, 10}, {20, 20}});
    run.Wait(0.1f);
    // Takes over from the first move after 0.1 s. Padding widens the rect, with y upwards: 100 - 1
    // and 200 - 4 at the low corner, 150 + 3 and 240 + 2 at the high one.
    highlight->ShowAt({{100, 200}, {50, 40}}, {.left = 1, .top = 2, .right = 3, .bottom = 4});
    run.Wait(0.4f);
    EXPECT_NEAR(engine::Length(highlight->CurrentRect().Min() - Vec2(99, 196)), 0, 1e-3);
    EXPECT_NEAR(engine::Length(highlight->CurrentRect().Max() - Vec2(153, 242)), 0, 1e-3);
    EXPECT_FALSE(Canvases::IsOverUi({120, 220}));
    for (Vec2 point : {Vec2(90, 220), Vec2(160, 220), Vec2(120, 190), Vec2(120, 250)}) {
        EXPECT_TRUE(Canvases::IsOverUi(point));
    }

    highlight->Hide(false);
    run.Wait(0.4f);
    EXPECT_FALSE(highlight->IsVisible() || Canvases::IsOverUi({5, 5}));
    highlight->Hide(true);
    run.Wait(0.4f);
    EXPECT_FALSE(highlight);
}

}  // namespace
}  // namespace VeskLib
