/*
 * Puts one widget at a time into a visible view, taps it or lets time pass, and reads the
 * components it controls. ShowWith builds the view around an object named "It", and TapMiddle
 * touches the centre of the screen, where that object lies. Many of the tests then hide the view,
 * because a widget has to finish, restore or release what it holds at that moment.
 */
#include "UiRun.h"
#include "engine/assets/Reflect.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/preview/UI3DCamera.h"
#include "framework/ui/preview/UI3DImage.h"
#include "framework/ui/widgets/MobileToggle.h"

namespace VeskLib {
namespace {

using test::Part;

// Lets a test choose the feedback of the button on the same object. The answer is read on every
// request, so it can be changed between taps.
class FeedbackChooser : public engine::Component, public IButtonFeedbackProvider {
public:
    ButtonFeedbackType GetFeedback() override { return answer; }

    ButtonFeedbackType answer = ButtonFeedbackType::FAILURE;
};

class WidgetsTest : public testing::Test, public test::UiRun {
protected:
    /// A shown view with one object in its middle, named "It".
    UIView& ShowWith(const std::string& fields) {
        // The fields become part of a one-line YAML map, so they must be written in that style,
        // such as "SafeArea: {}".
        UIView& view = SpawnView("children: [{name: It, " + fields + "}]");
        view.Show(true);
        Frames();
        return view;
    }
    void TapMiddle() {
        // Press and release are queued together, and the frames afterwards let the input and the
        // widget deal with them.
        engine::Input::QueueTouchDown(engine::Screen::Size() / 2.0f);
        engine::Input::QueueTouchUp(engine::Screen::Size() / 2.0f);
        Frames(2);
    }
};

TEST_F(WidgetsTest, AButtonCoolsDownAndThenTakesTheStateThatCodeWanted) {
    UIView& view = ShowWith("template: 'templates/ui/buttons:green', UIButton: {m_clickCooldownDuration: 1}");
    UIButton& button = Part<UIButton>(view, "It");
    int clicks = 0;
    button.Button().onClick.Add(this, [&] { ++clicks; });
    TapMiddle();
    EXPECT_GT(button.Owner().LocalScale().x, 1);
    // Code asking for what the button is going to be anyway must not cut the cooldown short, so
    // the second tap does not count.
    button.SetInteractable(true);
    TapMiddle();
    EXPECT_EQ(clicks, 1);

    // Hiding and showing the view ends the cooldown, and a tap right afterwards counts.
    view.Hide(true);
    view.Show(true);
    TapMiddle();
    EXPECT_EQ(clicks, 2);
    // Said during the cooldown that the last tap began. When that runs out the button must stay
    // off instead of switching itself on again, so neither clicks nor scale change.
    button.SetInteractable(false);
    Wait(1.1f);
    TapMiddle();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.Owner().LocalScale().x, 1);
}

TEST_F(WidgetsTest, AProviderChoosesTheFeedback) {
    engine::TypeRegistry::Current().Add<FeedbackChooser>();
    UIView& view = ShowWith("template: 'templates/ui/buttons:green', FeedbackChooser: {}");
    TapMiddle();
    EXPECT_EQ(engine::Haptics::Played().lastKind, engine::HapticKind::Failure);

    // The button has no feedback of this type. It warns and plays nothing, so the haptic count
    // stays at the 1 from the first tap.
    Part<FeedbackChooser>(view, "It").answer = ButtonFeedbackType::USER_DEFINED_1;
    Wait(0.5f);
    TapMiddle();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("UIButton It is missing feedback USER_DEFINED_1!"));
    EXPECT_EQ(engine::Haptics::Played().count, 1);
}

TEST_F(WidgetsTest, AToggleReportsTapsAndNeverStopsHalfway) {
    UIView& view = ShowWith("template: 'templates/ui/widgets:toggle'");
    MobileToggle& toggle = Part<MobileToggle>(view, "It");
    engine::RectTransform& knob = Part<engine::RectTransform>(view, "Knob");
    std::vector<bool> heard;
    toggle.OnToggleEvent.Add(this, [&](bool on) { heard.push_back(on); });
    // Setting the state from code moves the knob to its "on" place at once and is not reported;
    // the list at the end holds the tap alone.
    toggle.UpdateToggleState(true);
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, 84);
    TapMiddle();
    Frames(2);
    // Four frames after the tap the knob is on its way from 84 to 2, clear of both ends.
    EXPECT_THAT(knob.AnchoredPosition().x, testing::AllOf(testing::Gt(3), testing::Lt(83)));
    // Hiding cuts the movement off, so the knob must jump to where it was going.
    view.Hide(true);
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, 2);
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

TEST_F(WidgetsTest, TheSafeAreaKeepsClearOfANotch) {
    // The screen must be set up before the panel is made and shown, as its anchors are worked out
    // from these numbers.
    engine::Device::Current().screenSize = {1080, 2340};
    engine::Device::Current().unsafeTop = 100;
    engine::Device::Current().unsafeBottom = 80;
    engine::RectTransform& panel = Part<engine::RectTransform>(ShowWith("SafeArea: {}"), "It");
    // Anchors are fractions of the height counted from the bottom: 80 of 2340 are lost below and
    // 100 above, which leaves the top edge at 2240.
    EXPECT_EQ(panel.AnchorMin(), engine::Vec2(0, 80 / 2340.0f));
    EXPECT_EQ(panel.AnchorMax(), engine::Vec2(1, 2240 / 2340.0f));
}

TEST_F(WidgetsTest, ANestedCanvasIsOnOnlyWhileItsViewIs) {
    // A canvas inside a view is a component of its own, so it has to be switched along with the
    // view.
    UIView& view = ShowWith("Canvas: {}, UINestedCanvas: {}");
    EXPECT_TRUE(Part<engine::Canvas>(view, "It").IsEnabled());
    view.Hide(true);
    EXPECT_FALSE(Part<engine::Canvas>(view, "It").IsEnabled());
}

TEST_F(WidgetsTest, AStandalonePlayerTintsItsOwnMaterialAndRestoresItWhenDisabled) {
    engine::Object& crate = Spawn(R"(
Model: {asset: models/props/crate, material: "materials/skins:RED"}
UIAnimationManager: {}
UIAnimationPlayerStandalone:
  m_animationSequence:
    - {Duration: 1, Easing: LINEAR, AnimationHandler: {type: UIAnimationRendererColorHandler}}
    - {Duration: 1, AnimationHandler: {type: UIAnimationPunchTranslateHandler}})");
    // Asks the renderer for its material anew each time, because the player may exchange it for a
    // copy.
    const auto alpha = [&] { return crate.GetComponent<engine::Renderer>()->SharedMaterial().GetColor("_Color").a; };
    Wait(1.5f);  // halfway through the second pass
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    EXPECT_NE(crate.LocalPosition(), engine::kZero);
    // The loaded asset keeps its alpha of 1, so other objects with this skin do not fade along.
    EXPECT_EQ(engine::Content::Load<engine::Material>("materials/skins:RED")->GetColor("_Color").a, 1);
    // Disabling the object in the middle of a pass must undo both the fade and the shift of the
    // punch.
    crate.SetActive(false);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(crate.LocalPosition(), engine::kZero);
}

TEST_F(WidgetsTest, TheShineGlowsThenSweepsAndGivesTheMaterialBack) {
    UIView& view = ShowWith("Image: {}, UIShineEffect: {m_shineHandler: {m_elementsToShine: [.]}}");
    const engine::Image& image = Part<engine::Image>(view, "It");
    // The effect has two phases. After 2.2 seconds the overall glow is under way; 0.9 seconds
    // later it has gone back to 0 and the bar is crossing.
    Wait(2.2f);
    EXPECT_GT(image.material->GetFloat("_OverallShinePercent"), 0.3f);
    Wait(0.9f);
    EXPECT_EQ(image.material->GetFloat("_OverallShinePercent"), 0);
    EXPECT_GT(image.material->GetFloat("_ShineBarPercent"), 0.3f);
    view.Hide(true);
    // The image had no material to begin with, so giving it back means leaving the field empty.
    EXPECT_FALSE(image.material);
}

TEST_F(WidgetsTest, TheTypewriterStartsAfreshWithEveryShow) {
    UIView& view = ShowWith("Text: {text: abcdefghij}, AutoTextAnimation: {m_delayBetweenChars: 0.1}");
    const engine::Text& text = Part<engine::Text>(view, "It");
    // Ten characters at 0.1 seconds each need 1 second, so the whole text is out by now.
    Wait(1.1f);
    EXPECT_GE(text.visibleCharacters, 10);
    view.Hide(true);
    view.Show(true);
    Wait(0.5f);
    // Half a second after the second show about 5 characters are visible. Carrying on from the
    // first show would have given 10 or more.
    EXPECT_NEAR(text.visibleCharacters, 5, 0.4f);
}

TEST_F(WidgetsTest, APreviewTurnsWhileVisibleAndHoldsNothingWhileHidden) {
    Spawn("template: templates/ui/preview_camera");
    UIView& view = ShowWith("RawImage: {}, UI3DImage: {m_imagePreviewObject: templates/kit_figure}");
    UI3DImage& image = Part<UI3DImage>(view, "It");
    // Kept as a reference so the test can still ask about the figure after the image has let go of
    // it.
    const engine::Ref<engine::Object> figure = image.InstancedObject();
    Frames(59);
    view.Hide(true);
    Wait(1);
    EXPECT_FALSE(image.InstancedRenderTexture() || figure->IsActive());
    view.Show(true);
    // Rendering directly gives a texture to look at without a frame passing.
    image.Render();
    // The figure starts at 160 degrees and turned by about 30 during the visible frames. The
    // hidden second adds nothing.
    EXPECT_NEAR(engine::ToEuler(figure->Rotation()).y, 160 + 30, 0.6f);
    EXPECT_EQ(figure->Layer(), UI3DCamera::INVISIBLE_LAYER);
    EXPECT_EQ(image.InstancedRenderTexture()->Size().x, 256);

    // The new object has no preview under the key "odd". The old figure and the texture are given
    // up all the same, so no outdated picture stays on the image.
    image.ChangePreviewObject(engine::Content::Template("templates/kit_figure").GetComponent<UI3DImagePreviewObject>(),
                              "odd");
    Frames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed to find preview info with key: odd"));
    EXPECT_FALSE(figure || image.RawImage().texture);
}

}  // namespace
}  // namespace VeskLib
