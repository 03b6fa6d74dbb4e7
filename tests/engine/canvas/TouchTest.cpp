/*
 * Sends touches, keys and text through the input queue and checks which object reacts: hit
 * testing, buttons, world canvases, the list of tappable things, scrolling and text fields. Queued
 * input takes effect in the next frame, which the fixture's helpers run themselves. Handlers add
 * to heard, so one string shows both which calls came and their order.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{500, 1000};

struct CanvasTouch : CanvasFixture {
    // The subscription belongs to the current root, so the scene must be shown first.
    void Record(std::string_view button) {
        The<Button>(button).onClick.Add(root.Get(), [this] { heard += "click "; });
    }

    std::string heard;
};

TEST_F(CanvasTouch, TheTopmostTouchableThingCatchesIt) {
    // The last two masks end 20 pixels beyond the touched point on both axes. The square one lets
    // its child be hit; a radius of 200 cuts that corner away, as the point is about 255 from the
    // corner's centre at (320, 820).
    const std::pair<std::string, std::string> cases[] = {
        {"Image: {color: '#0000'}", "Over"},
        {"Image: {touchable: false}", "Under"},
        {"Text: {text: Hello}", "Under"},
        {"Image: {}, scale: 0", "Under"},
        {"Image: {}, CanvasGroup: {blocksTouches: false}", "Under"},
        {"Image: {}, Canvas: {}", "Over"},
        {"Image: {}, Canvas: {enabled: false}", "Under"},
        {"Image: {}, Canvas: {sortingOrder: -1}", "Under"},
        {"Image: {}, Canvas: {}, Raycaster: {enabled: false}", "Under"},
        {"RectTransform: {anchor: bottom_left, size: [520, 1020]}, Mask: {}, children: [{name: In, Image: {}}]", "In"},
        {"RectTransform: {anchor: bottom_left, size: [520, 1020]}, Mask: {radius: 200}, children: [{Image: {}}]",
         "Under"},
    };
    for (const auto& [over, expected] : cases) {
        Show("- {name: Under, Image: {}}\n- {name: Over, " + over + "}");
        EXPECT_EQ(Canvases::HitTest(kCentre)->Name(), expected) << over;
        // Earlier canvases stay in the run and would catch the touches of later cases. After the
        // last one nothing is left to hit.
        root->SetActive(false);
    }
    EXPECT_FALSE(Canvases::IsOverUi(kCentre));
}

TEST_F(CanvasTouch, AButtonGivesAndClicksAfterItsHook) {
    Show("- {name: Buy, RectTransform: {size: 200}, Button: {}, children: [{name: Icon, Image: {}}]}");
    Button& button = The<Button>("Buy");
    Record("Buy");
    button.onPreClick.Add(&button, [&] {
        heard += "hook ";
        button.interactable = false;
    });

    Drag(kCentre, {900, 1000}, 10);
    // A held button stays pressed in even when the finger has left it; only the click is lost.
    EXPECT_FLOAT_EQ(button.DrawnScale(), button.give);
    Lift();
    Drag(kCentre, kCentre, 1);
    Input::QueueCancel();
    run.Wait(0.2f);
    EXPECT_EQ(heard, "") << "let go elsewhere, then cancelled";
    EXPECT_FLOAT_EQ(button.DrawnScale(), 1);

    Tap(kCentre);
    Tap(kCentre);
    // The hook locks the button, yet the tap that called it still clicks. The second tap finds the
    // button locked.
    EXPECT_EQ(heard, "hook click ");
}

TEST_F(CanvasTouch, AWorldCanvasIsTouchedThroughTheCamera) {
    run.Spawn("{Camera: {}, at: [0, 10, -10], rotate: [45, 0, 0]}");
    root = &run.Spawn(R"(
{name: Sign, at: [1, 0, 2], rotate: [90, 0, 0], scale: 0.01, Canvas: {world: true}, Raycaster: {},
 RectTransform: {size: 100}, Button: {}})");
    Record("Sign");
    // The camera's centre ray meets the ground at the origin, while the sign covers x 0.5 to 1.5
    // and z 1.5 to 2.5.
    Tap(kCentre);
    EXPECT_EQ(heard, "");
    Tap(Canvases::Tappables().at(0).point);
    EXPECT_EQ(heard, "click ");
    EXPECT_EQ(root->Position(), Vec3(1, 0, 2));
}

TEST_F(CanvasTouch, TappablesTellWhatIsCoveredOrLocked) {
    Show(R"(
- {name: Hidden, RectTransform: {size: 100}, Button: {}}
- {name: Dimmer, Image: {}, Button: {}}
- name: Panel
  RectTransform: {size: 400}
  Image: {}
  CanvasGroup: {interactable: false}
  children: [{name: Locked, RectTransform: {size: 100}, Button: {}}])");
    std::vector<std::string> found;
    for (const Tappable& it : Canvases::Tappables()) {
        found.push_back(fmt::format("{} {:d}{:d}", it.object->Name(), it.reachable, it.interactable));
        EXPECT_EQ(Canvases::HitTest(it.point) == it.object, it.reachable);
    }
    // The digits are reachable and interactable, topmost object first. The panel covers the middle
    // of Dimmer, so its point must be found elsewhere. A locked button still catches the touch.
    EXPECT_THAT(found, testing::ElementsAre("Locked 10", "Dimmer 11", "Hidden 01"));
}

TEST_F(CanvasTouch, AScrollViewTakesTheDragFromAButtonGlidesAndSpringsBack) {
    Show(R"(
- name: List
  ScrollView: {content: ./Content}
  children: [{name: Content, RectTransform: {anchor: fill_top, size: [0, 6000]}, Button: {}}])");
    Record("Content");
    const auto scrolled = [&] { return The<RectTransform>("Content").AnchoredPosition().y; };

    Drag(kCentre, {500, 1400}, 10);
    // The finger moves 400 in steps of 40, and one step goes by before the content follows.
    EXPECT_NEAR(scrolled(), 360, 1);
    Lift();
    run.Wait(0.3f);
    EXPECT_GT(scrolled(), 700);
    EXPECT_EQ(heard, "");
    // A touch during the glide stops it.
    Tap(kCentre);
    EXPECT_EQ(The<ScrollView>("List").velocity, Vec2(0));

    The<ScrollView>("List").velocity = {0, 30000};
    run.Wait(2);
    // The content can scroll by its height less the view's, 6000 - 2000.
    EXPECT_NEAR(scrolled(), 4000, 0.1f);

    The<RectTransform>("Content").SetSizeDelta({0, 500});
    run.Wait(2);
    // The content is now shorter than the view and lies above this point, so the view itself must
    // catch the drag. The content gives way by less than the 800 the finger moves.
    Drag(kCentre, {500, 200}, 10);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-500)));
    Lift();
    run.Wait(2);
    EXPECT_NEAR(scrolled(), 0, 0.1f);
}

TEST_F(CanvasTouch, ATextFieldEditsWholeCharactersWhileFocused) {
    Show("- {name: Field, RectTransform: {size: 200}, Text: {}, TextField: {label: ., maxLength: 3}}");
    Tap(kCentre);
    Input::QueueText("a僵尸王");
    run.Frames();
    Input::QueueKeyDown(Key::Backspace);
    run.Frames();
    Tap({10, 10});
    Input::QueueText("x");
    run.Frames();
    // The limit of 3 counts characters, not bytes, and leaves "a僵尸"; Backspace then removes one
    // whole character. The "x" comes after a tap outside has taken the focus away.
    EXPECT_EQ(The<Text>("Field").GetText(), "a僵");
}

}  // namespace
}  // namespace engine
