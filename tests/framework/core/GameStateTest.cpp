/*
 * Checks the path from one game state to the next, using settings written out below. A change may
 * save, show an ad, cover the screen and ask for views; the ad and the covering hold back the new
 * state, the views do not. State events are raised while the old state is still current. Some
 * tests stop game time to show what runs on real time.
 */
#include "engine/assets/Content.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "framework/core/save/SaveManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/states/IInterstitialProvider.h"
#include "framework/core/transitions/ScreenTransitionHandler.h"
#include "framework/ui/views/UIViewManager.h"
#include "support/AppRun.h"

namespace VeskLib {
namespace {

using enum EGameState;
using testing::ElementsAre;
using testing::HasSubstr;

// The first definition that fits a pair of states is used, so the third one, for the same pair as
// the second, has no effect.
constexpr const char* kSettings = R"(
type: GameStateSettings
StateTransition:
  - FromStates: [LOBBY]
    ToStates: [INGAME]
    SaveGameData: true
    DisplayInterstitial: true
    UseScreenTransition: true
    ScreenTransitionDefinition: {DurationIn: 0.3, DurationStay: 0.5, DurationOut: 0.3}
  - FromStates: [LOBBY]
    ToStates: [VICTORY]
    OnExitFromStatesViewToShow: [{ViewName: Early}]
    OnEnterToStatesViewToShow: [{ViewName: Late, Delay: 0.5}]
  - {FromStates: [LOBBY], ToStates: [VICTORY], OnEnterToStatesViewToShow: [{ViewName: Ignored}]}
)";

struct SlowAds : engine::Tracked, IInterstitialProvider {
    // Keeps the callback instead of calling it, so the test decides when the ad ends.
    void ShowStateChangeInterstitial(std::function<void()> onFinished) override { finish = onFinished; }
    std::function<void()> finish;
};

class GameStateTest : public testing::Test {
protected:
    GameStateTest() { run.Frames(); }
    GameStateManager::Callback Note(std::string what) {
        return {nullptr, [this, what](EGameState next, EGameState old) {
                    notes.push_back(what + " " + engine::EnumName(old) + ">" + engine::EnumName(next));
                    EXPECT_EQ(states.State(), old);
                }};
    }

    // Declared first because members start in this order: the settings must be in place and the
    // app running before the managers are looked up.
    test::AppRun run{[] { engine::Content::Provide("settings/GameStateSettings.yaml", kSettings); }};
    GameStateManager& states = *Get<GameStateManager>();
    ScreenTransitionHandler& screen = *Get<ScreenTransitionHandler>();
    std::vector<std::string> notes;
};

TEST_F(GameStateTest, RaisesItsEventsInOrderBeforeTheStateChanges) {
    states.RegisterOnEnterState(GAMEOVER, Note("low"));
    states.RegisterOnEnterState(GAMEOVER, Note("high"), 100);
    states.OnStateChanged.Add(Note("changed"));
    states.RegisterOnExitState(LOBBY, Note("exit"));
    run.Wait(1);
    states.SetState(GAMEOVER);
    states.SetState(GAMEOVER);
    run.Wait(0.5f);
    EXPECT_THAT(notes, ElementsAre("exit LOBBY>GAMEOVER", "changed LOBBY>GAMEOVER", "high LOBBY>GAMEOVER",
                                   "low LOBBY>GAMEOVER"));
    EXPECT_THAT(run.TakeErrors(), ElementsAre("Trying to enter state GAMEOVER but we're already in that state!"));
    // LOBBY was entered 1.5 s ago, but its time stops when the state is left, after 1 s.
    EXPECT_NEAR(states.GetTimeSinceStateEnter(LOBBY), 1, 0.04f);
    EXPECT_NEAR(states.GetTimeSinceStateEnter(GAMEOVER), 0.5f, 0.02f);
}

TEST_F(GameStateTest, SavesThenWaitsForTheAdAndForTheScreenToStartUncovering) {
    SlowAds ads;
    InitSingleton<IInterstitialProvider>(&ads);
    states.SetState(INGAME);
    // Refused as a repeat although State() is still LOBBY while the ad runs: a pending target
    // counts as entered.
    states.SetState(INGAME);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("already in that state")));
    EXPECT_THAT(SaveManager::Instance().GetAllSaveSlots(), ElementsAre("default"));
    EXPECT_FALSE(screen.IsVisible());
    // Covering starts now. It takes 0.3 s and stays 0.5 s, so the switch comes at 0.8 s, between
    // the checks at 0.75 and 0.85, and uncovering lasts until 1.1 s.
    ads.finish();
    run.Wait(0.75f);
    EXPECT_EQ(states.State(), LOBBY);
    run.Wait(0.1f);
    EXPECT_EQ(states.State(), INGAME);
    EXPECT_TRUE(screen.IsVisible());
}

TEST_F(GameStateTest, GoesOnAtOnceWhenItsTransitionIsRefused) {
    // Occupies the screen, so the transition for INGAME is refused and the state changes without
    // it.
    screen.Show(1, 1, 1, engine::kBlack);
    states.SetState(INGAME);
    EXPECT_EQ(states.State(), INGAME);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("multiple screen transitions")));
}

TEST_F(GameStateTest, AsksForTheViewsOfTheFirstDefinitionOnRealTime) {
    UIViewManager::Initialize();
    engine::Time::SetScale(0);
    states.SetState(VICTORY);
    // Late is due at 0.5 s of real time: missing at 0.4 and there at 0.6, though game time stands
    // still.
    run.Wait(0.4f);
    // There are no such views, so every request shows in the log.
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Early")));
    EXPECT_EQ(states.State(), VICTORY);
    run.Wait(0.2f);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Late")));
}

TEST_F(GameStateTest, ATransitionBlocksTouchesOnlyWhileItCovers) {
    const auto blocked = [] { return engine::Canvases::IsOverUi({100, 100}); };
    engine::Time::SetScale(0);
    EXPECT_THROW(screen.Show({.TransitionType = static_cast<ETransitionType>(3)}), std::out_of_range);
    EXPECT_FALSE(blocked());

    for (ETransitionType type : engine::EnumValues<ETransitionType>()) {
        std::string calls;
        // The callback given last comes first: it has run by 0.75 s, before the stay ends at 0.8
        // s. The other has run by 1.15 s, after the end at 1.1 s.
        ASSERT_TRUE(screen.Show(
            0.3f, 0.5f, 0.3f, engine::kBlack, [&] { calls += "out"; }, [&] { calls += "in "; }, type));
        screen.PauseScreenTransition();
        // Paused time does not count: the 0.25 s below still fall within the 0.3 s of covering.
        run.Wait(1);
        screen.ResumeScreenTransition();
        run.Wait(0.25f);
        EXPECT_TRUE(blocked());
        run.Wait(0.5f);
        EXPECT_FALSE(blocked());
        EXPECT_EQ(calls, "in ");
        run.Wait(0.4f);
        EXPECT_EQ(calls, "in out");
        EXPECT_FALSE(screen.IsVisible());
    }
}

}  // namespace
}  // namespace VeskLib
