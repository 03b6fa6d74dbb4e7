/*
 * Shows, hides, nests, duplicates and destroys views, and checks what their listeners hear, what
 * becomes visible and whether the game is paused. A ViewListener placed under a view records the
 * events in order, and its hooks let a test act from inside one. Changes made with true happen at
 * once; the others take some frames, which the tests let pass before looking again. The pause
 * shows in the global time scale, which must return to 1 when the view lets go.
 */
#include "UiRun.h"
#include "engine/assets/Reflect.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/views/UIFrameworkSaveData.h"

namespace VeskLib {
namespace {

using test::Part;
using testing::ElementsAre;

/// Writes down what it hears.
class ViewListener : public UIBehaviour {
public:
    // Returns what was heard since the last call and clears it, so each check covers just the
    // steps in between.
    std::string Take() { return std::exchange(m_heard, {}); }

    // The first hook runs on every show for as long as it is set; the second is used up by its
    // first run.
    std::function<void()> whenShown, whenHidden;

private:
    void OnShow() override {
        m_heard += "show ";
        if (whenShown) whenShown();
    }
    void OnFullyShown() override { m_heard += "shown "; }
    void OnHiding() override { m_heard += "hiding "; }
    void OnHidden() override {
        m_heard += "hidden ";
        // The hook is taken out before it is called, so a hide caused by the hook itself cannot
        // run it again.
        if (whenHidden) std::exchange(whenHidden, {})();
    }

    std::string m_heard;
};

class UIViewTest : public testing::Test, public test::UiRun {
protected:
    // Content can name the listener as a component only once its type is registered; the orphan in
    // a later test relies on that.
    UIViewTest() { engine::TypeRegistry::Current().Add<ViewListener>(); }

    static ViewListener& Listen(UIView& view) {
        return engine::Object::Create("Listener", &view.Owner()).AddComponent<ViewListener>();
    }
};

TEST_F(UIViewTest, ShowsAndHidesOverTimeAndPausesUntilTheHideBegins) {
    UIView& view = SpawnView("UIView: {m_pauseWhenVisible: true}");
    ViewListener& listener = Listen(view);
    EXPECT_FALSE(Views().IsViewActive("Test"));

    Views().ShowView("Test");
    // A repeated show of a view that is already showing must be ignored, so "show" is heard once.
    view.Show();
    EXPECT_EQ(listener.Take(), "show ");
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The show completes although the time scale is 0, so its animation cannot depend on scaled
    // time.
    Wait(0.3f);
    EXPECT_EQ(listener.Take(), "shown ");

    view.Hide();
    EXPECT_EQ(listener.Take(), "hiding ");
    // The pause ends when the hide begins, while the view itself counts as visible until the hide
    // is complete.
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(view.IsVisible());
    Wait(0.3f);
    EXPECT_EQ(listener.Take(), "hidden ");
    EXPECT_FALSE(view.IsVisible() || view.Owner().IsActive());
}

TEST_F(UIViewTest, AShowDuringAHideLeavesTheViewWhole) {
    UIView& view = SpawnView();
    // A show may cut into a running hide both at once and over time. Either way no half-faded
    // alpha or leftover hiding state may remain.
    for (const bool instant : {true, false}) {
        view.Show(true);
        view.Hide();
        Frames(4);
        view.Show(instant);
        Wait(0.5f);
        EXPECT_TRUE(view.IsVisible() && !view.IsShowing() && !view.IsHiding());
        EXPECT_EQ(view.Owner().GetComponent<engine::CanvasGroup>()->alpha, 1);
    }
}

TEST_F(UIViewTest, AChildViewComesBackWithItsParentOnlyIfItWantsTo) {
    UIView& parent = SpawnView("children: [{name: Page, template: templates/ui/subview}]");
    UIView& child = Part<UIView>(parent, "Page");
    child.Show();
    // A child cannot be visible inside a hidden parent, but its wish to be shown is kept and
    // fulfilled when the parent appears, at once if the parent did so.
    EXPECT_FALSE(child.IsVisible());
    parent.Show(true);
    EXPECT_TRUE(child.IsVisible() && child.LastVisibilityChangeInstantaneous());

    parent.Hide(true);
    EXPECT_FALSE(child.IsVisible());
    parent.Show(true);
    EXPECT_TRUE(child.IsVisible());

    parent.Hide(true);
    // Hiding the child itself withdraws that wish, even though it is out of sight already. Being
    // hidden along with the parent, as above, does not.
    child.Hide();
    parent.Show(true);
    EXPECT_FALSE(child.IsVisible());
}

TEST_F(UIViewTest, BehavioursMayComeGoAndThrowWhileTheViewTellsThem) {
    UIView& view = SpawnView("UIView: {m_hideBehaviour: DISABLE_CANVAS}");
    ViewListener &first = Listen(view), &second = Listen(view), &third = Listen(view);
    ViewListener* added = nullptr;
    // Runs while the view is still telling its behaviours of the show: it adds one, disables one
    // that has not had its turn, and then fails. The pointer must be set before the throw, since
    // the test uses it later.
    first.whenShown = [&] {
        added = &Listen(view);
        second.SetEnabled(false);
        throw std::runtime_error("broken");
    };
    view.Show(true);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    // The second was disabled before its turn, so it hears of no show, but disabling it still
    // tells it of a hide. The third hears everything in spite of the exception.
    EXPECT_EQ(second.Take(), "hiding hidden ");
    EXPECT_EQ(third.Take(), "show shown ");
    EXPECT_EQ(added->Take(), "show shown ");

    // A behaviour enabled under a visible view catches up on the show it missed.
    second.SetEnabled(true);
    EXPECT_EQ(second.Take(), "show shown ");
}

TEST_F(UIViewTest, ABehaviourMayReverseTheChangeThatItHearsOf) {
    UIView& view = SpawnView("UIView: {m_pauseWhenVisible: true}");
    ViewListener& listener = Listen(view);
    // The hide starts inside the show's own announcement. The pause must not be left on by the
    // show that is still being completed.
    listener.whenShown = [&] { view.Hide(); };
    view.Show();
    Wait(0.5f);
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(engine::Time::Scale(), 1);

    // Cleared first, or the next show would hide the view again.
    listener.whenShown = {};
    // Showing from within the hidden event must win over the end of the hide, which could
    // otherwise leave the owner inactive.
    listener.whenHidden = [&] { view.Show(); };
    view.Show(true);
    view.Hide();
    Wait(0.5f);
    EXPECT_TRUE(view.IsVisible() && view.Owner().IsActive() && !view.IsShowing());
}

TEST_F(UIViewTest, ADestroyedViewGivesUpItsPauseButNotAnothersName) {
    UIView& first = SpawnView();
    UIView& second = SpawnView("UIView: {m_pauseWhenVisible: true}");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Duplicate view name found: Test!"));
    second.Show();
    engine::Destroy(&second.Owner());
    Frames();
    // The name stays with the view that had it first, and destroying the later one must not remove
    // that entry.
    EXPECT_EQ(Views().GetView("Test").Get(), &first);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(UIViewTest, TemplatesAreMadeOnceAndOnlyToBeShown) {
    const std::size_t alive = Views().GetAllAliveNamedViews().size();
    // Hiding a view that has not been made yet must not create it just to hide it, so the number
    // of live views stays the same.
    Views().HideView("KitSheet");
    EXPECT_EQ(Views().GetAllAliveNamedViews().size(), alive);
    const engine::Ref<UIView> sheet = Views().ShowView("KitSheet");
    Wait(0.5f);
    EXPECT_TRUE(sheet->IsVisible() && sheet->Owner().IsActive());
    EXPECT_EQ(Views().GetView("KitSheet"), sheet);

    EXPECT_FALSE(Views().ShowView("Nowhere"));
    // Asking for an unknown view gives an error whether it is to be shown or hidden. The third
    // error comes from a listener with no view above it.
    sheet->HideAnotherView("Nowhere");
    Spawn("{name: Orphan, ViewListener: {}}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to show a view which does not exists: Nowhere!",
                                          testing::HasSubstr("Nowhere"), "Orphan Failed to find UIView!"));
}

// Only reporting of shows is switched on here, so two shows are counted and the hides leave no
// entry. The restart proves that the count was saved.
TEST_F(UIViewTest, ReportedShowsAreCountedAcrossRuns) {
    UIView& view = SpawnView("UIView: {m_preventAnalyticsEventsOnShow: false}");
    for (int i = 0; i < 2; ++i) {
        view.Show(true);
        view.Hide(true);
    }
    Restart();
    EXPECT_EQ(UIFrameworkSaveData::Load()->UIViewShowCount["Test"], 2);
    EXPECT_FALSE(UIFrameworkSaveData::Load()->UIViewHideCount.contains("Test"));
}

}  // namespace
}  // namespace VeskLib
