/*
 * Plays the game into awkward moments and checks that it finds its way out. Each test boots a
 * chosen state, brings about the clash through keys, taps or a direct call, and then waits with a
 * time limit for the flow to carry on.
 */
#include "game/combat/crowd/CrowdController.h"
#include "game/screens/popups/PopupManager.h"
#include "support/GameFixture.h"
#include "support/ShippedLevels.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;

/// Things done at the wrong moment, each of which once broke the game.
using MischiefTest = GameFixture;

TEST_F(MischiefTest, TheBackKeyDuringTheIntroAsksAQuestionThatCanBeAnswered) {
    // Boot must not wait for the intro to finish, since the key has to arrive while it is playing.
    Boot({.tutorialDone = false, .awaitsIntro = false});
    Await("the intro", WorldScenario::IsPlayingScenario);
    Game().PressKey(Key::Escape);
    Tap("Stay");
    Await(
        "the intro's end", [] { return !WorldScenario::IsPlayingScenario(); }, 30);
}

TEST_F(MischiefTest, APopupThatFallsDueAsTheHelicopterIsCalledWaitsForTheLanding) {
    Boot({.level = test::levels::LastOfWorld(0)});
    StartLevel();
    const auto isWon = [] {
        // The condition also does the fighting: each time Await asks, every zombie takes one more
        // damage than its full health, until the state turns to victory.
        for (ZombieInfo& zombie : Get<CrowdController>()->Zombies()) zombie.Hurt(zombie.MaxHealth + 1, &Player());
        return State() == VeskLib::EGameState::VICTORY;
    };
    Await("the victory", isWon, 120);
    Tap("Continue");
    Await("the helicopter's button", [] { return playtest::CanTap("NextWorld"); });
    Game().Tap("NextWorld");
    ASSERT_TRUE(Player().IsLeavingWorld());
    // Asked for only once the player is known to be leaving, so the popup falls due during the
    // flight.
    Get<PopupManager>()->ShowShortly("RateScreen");

    Await(
        "the recap's button", [] { return playtest::CanTap("FlyOn"); }, 30);
    Tap("FlyOn");
    Await(
        "the popup", [] { return playtest::CanTap("RateScreen/Close"); }, 30);
}

}  // namespace
}  // namespace game
