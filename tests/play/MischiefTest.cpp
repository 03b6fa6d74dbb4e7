#include "support/GameFixture.h"

namespace game {
namespace {

using namespace engine;
using namespace Shortcuts;

/// Things done at the wrong moment, each of which once broke the game.
using MischiefTest = GameFixture;

TEST_F(MischiefTest, TheBackKeyDuringTheIntroAsksAQuestionThatCanBeAnswered) {
    Boot({.tutorialDone = false, .awaitsIntro = false});
    Await("the intro", WorldScenario::IsPlayingScenario);
    Game().PressKey(Key::Escape);
    Tap("Stay");
    Await(
        "the intro's end", [] { return !WorldScenario::IsPlayingScenario(); }, 30);
}

}  // namespace
}  // namespace game
