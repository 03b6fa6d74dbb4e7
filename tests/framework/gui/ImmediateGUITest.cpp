/*
 * Draws small immediate-mode pages over a running app and checks how they lay out, react to
 * touches and recover from errors. Each test hands an Overlay a drawing callback, settles so that
 * widgets have positions, then looks widgets up by label or path and queues input at their
 * centres. State flows through variables that the callback captures, so the page and the checks
 * see the same values. Frames must run between a change and the check of what is drawn, because
 * queued input and new layout reach the page in a later frame.
 */
#include "engine/base/Strings.h"
#include "engine/canvas/Canvases.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "support/AppRun.h"
#include "support/GuiInput.h"
#include "support/Overlay.h"

namespace VeskLib {
namespace {

namespace gui = engine::gui;
using engine::Input;
using test::ShownWidget;

class ImmediateGUITest : public testing::Test {
protected:
    void Settle() { run.Frames(test::kGuiSettleFrames); }

    test::AppRun run;
};

TEST_F(ImmediateGUITest, RunsAndTakesTouchesOnlyWhileAnOverlayShows) {
    test::Overlay overlay([] { gui::Button("设置"); });
    Settle();
    const engine::Vec2 button = ShownWidget("设置").center;
    // The engine canvases must also report the spot as interface, while a point in the same column
    // at height 100 stays free, so an overlay blocks touches just where it has widgets.
    EXPECT_TRUE(engine::Canvases::IsOverUi(button));
    EXPECT_FALSE(gui::Covers({button.x, 100}));

    overlay.shown = false;
    Settle();
    EXPECT_FALSE(engine::Scenes::FindFirst<ImmediateGUICaller>());
    EXPECT_FALSE(gui::Covers(button));
    EXPECT_FALSE(gui::FindWidget("设置"));
}

TEST_F(ImmediateGUITest, ScalesIntoTheSafeArea) {
    const test::Overlay overlay([] { gui::Label("Top"); });
    Settle();
    // The expected factor is written as 540 over 320, which is 1.6875.
    EXPECT_FLOAT_EQ(BetterGUI::ScaleFactor(), 540.0f / 320);
    const float top = ShownWidget("Top").center.y;
    engine::Device::Current().unsafeTop = 60;
    Settle();
    // Heights grow upwards, so keeping 60 clear at the top lowers the label by 60.
    EXPECT_EQ(ShownWidget("Top").center.y, top - 60);
    // The factor is read with no frame in between, so it has to follow the device at once.
    engine::Device::Current().screenSize = {1600, 1060};
    EXPECT_FLOAT_EQ(BetterGUI::ScaleFactor(), 2);
}

TEST_F(ImmediateGUITest, ButtonsOfOneLabelActApart) {
    std::string pressed;
    int held = 0;
    const test::Overlay overlay([&] {
        for (const char* name : {"a", "b", "c"}) {
            const gui::Row row(name);
            gui::FlexibleSpace();
            // The row name becomes part of the widget path, as in "b/X", which keeps three buttons
            // with one label apart. The taps go b, c, a, and c is disabled, so the text ends as
            // "ba".
            if (gui::Button("X", {.width = 22, .enabled = *name != 'c'})) pressed += name;
        }
        // A repeat button counts once for each frame it is held, so 10 frames add 10 and the
        // cancel adds nothing more.
        held += gui::RepeatButton("Hold");
    });
    Settle();
    for (const char* path : {"b/X", "c/X", "a/X"}) test::TapWidget(run, path);
    EXPECT_EQ(pressed, "ba");
    EXPECT_GT(ShownWidget("a/X").center.x, 500);

    Input::QueueTouchDown(ShownWidget("Hold").center);
    run.Frames(10);
    Input::QueueCancel();
    Settle();
    EXPECT_EQ(held, 10);
}

TEST_F(ImmediateGUITest, DraggingScrollsWithoutPressingAndKeepsTheFooterOnScreen) {
    int presses = 0;
    const test::Overlay overlay([&] {
        {
            const gui::ScrollView view("List");
            for (int i = 0; i < 40; ++i) presses += gui::Button(std::to_string(i));
        }
        gui::Label("Footer");
    });
    Settle();
    EXPECT_FALSE(gui::FindWidget("39"));
    const engine::Vec2 start = ShownWidget("20").center;
    Input::QueueTouchDown(start);
    // Twenty moves of 30 add up to 600, one per frame, so the touch is seen as a drag. The release
    // lies at the last position, and rows further down come into view as the finger goes up.
    for (int step = 1; step <= 20; ++step) {
        run.Frames();
        Input::QueueTouchMove(start + engine::Vec2(0, 30 * step));
    }
    Input::QueueTouchUp(start + engine::Vec2(0, 600));
    Settle();
    EXPECT_TRUE(gui::FindWidget("39"));
    EXPECT_TRUE(gui::FindWidget("Footer"));
    EXPECT_EQ(presses, 0);
}

TEST_F(ImmediateGUITest, AFieldShowsItsCallersCorrections) {
    std::string text;
    const test::Overlay overlay([&] {
        if (gui::TextField("Name", text)) text = engine::ToUpper(text);
    });
    Settle();
    test::TypeInto(run, "Name", "存档 b");
    EXPECT_TRUE(gui::HasKeyboard());
    test::PressKey(run, engine::Key::Enter);
    EXPECT_FALSE(gui::HasKeyboard());
    EXPECT_EQ(text, "存档 B");
}

TEST_F(ImmediateGUITest, SurvivesAPageThatThrows) {
    bool broken = true;
    const test::Overlay overlay([&] {
        const gui::ScrollView view("List");
        const gui::Row row;
        if (gui::Button("Mend")) broken = false;
        // The throw happens with the scroll view and the row still open, so their destructors must
        // close both for the next frame to lay out properly. The button is drawn before it, or
        // nothing could be tapped to mend the page.
        if (broken) throw std::runtime_error("broken page");
        gui::Label("Whole");
    });
    Settle();
    test::TapWidget(run, "Mend");
    EXPECT_THAT(run.TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("broken page"))));
    EXPECT_TRUE(gui::FindWidget("Whole"));
}

}  // namespace
}  // namespace VeskLib
