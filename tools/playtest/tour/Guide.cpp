/*
 * Turns the steps of a tour into touches, waits and bot play, letting the album look along the
 * way. JumpTo writes progress into the save and restarts the game; the other methods work on the
 * game as it then runs. Waiting in vain ends in an Interruption, which Attempt catches to bring
 * the tour back to a cleared lobby.
 */
#include "playtest/tour/Guide.h"

#include "engine/scene/Scene.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/intro/WorldScenario.h"
#include "game/world/tutorial/FTUEManager.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"
#include "playtest/bot/Bot.h"

namespace playtest {

using namespace engine;
using namespace game::Shortcuts;

namespace {
constexpr double kPatienceSeconds = 240;
}

void Guide::JumpTo(int levelIndex) {
    constexpr float kCoins = 48000, kGems = 2400;
    constexpr double kBootSeconds = 60;
    using namespace game::FTUETag;
    hands.LetGo();
    LevelManager().SetCurrentLevelIndex(levelIndex);
    // The sum added is never below 1: a purse of 1000 coins gets 47000, and one of 50000 gets 1
    // and isn't cut down.
    Inventory().AddMoney(MainCurrency(), std::max(1.0f, kCoins - Inventory().GetMoney(MainCurrency())));
    Inventory().AddMoney(HardCurrency(), std::max(1.0f, kGems - Inventory().GetMoney(HardCurrency())));
    SaveData().FTUETags = {kGameStarted,     kMoneyFirstSection, kUnlockFirstSection,  kBoughtUpgrade, kGameStarted2,
                           kRepairBarricade, kGameStarted3,      kUnlockSecondSection, kEquipShotgun};
    album.NoteMissingTexts();
    session.Restart();
    const auto isOpen = [] {
        return IsSingletonSet<game::PlayerController>() && Scenes::Open().size() == 1 &&
               !game::WorldScenario::IsPlayingScenario();
    };
    hands.Await("the lobby", isOpen, kBootSeconds);
    ClearLobby();
}

void Guide::Tap(std::initializer_list<const char*> elements) {
    constexpr double kAnswerSeconds = 0.6;
    for (const char* element : elements) {
        hands.Tap(element);
        hands.Wait(kAnswerSeconds);
        album.Look();
    }
}

void Guide::TapAndTake(std::initializer_list<const char*> elements, const std::string& picture) {
    Tap(elements);
    album.Take(picture);
}

void Guide::StepOn(Vec3 place) {
    constexpr float kClear = 2.2f;  // metres
    // The walk breaks off as soon as no spot is free, that is, once something has opened over the
    // world.
    hands.GoTo(OnGround(place), [] { return !FreeSpot(); });
    hands.Wait(1);
    if (CanTap("OpenChest")) Tap({"OpenChest"});
    album.Look();
    ClearLobby();
    hands.GoTo(OnGround(place) - Vec2(0, kClear));
}

void Guide::StartLevel() {
    Tap({"Start"});
    Play("the level", [] { return GameStateManager()->State() == VeskLib::EGameState::INGAME; });
}

void Guide::Watch(const std::string& what, const std::function<bool()>& until) {
    const double end = session.SimulatedSeconds() + kPatienceSeconds;
    hands.LetGo();
    // The look comes before the test, so a condition that asks the album whether a view has been
    // shown can come true in the same round.
    while (album.Look(), !until()) {
        if (session.SimulatedSeconds() > end) throw Interruption("waited in vain for " + what);
        session.Frames();
    }
}

void Guide::Play(const std::string& what, const std::function<bool()>& until) {
    const double end = session.SimulatedSeconds() + kPatienceSeconds;
    hands.LetGo();
    Bot bot(session, Spending::Frugal);
    while (album.Look(), !until() && session.SimulatedSeconds() < end) bot.Step();
    bot.PlayFor(0);  // lifts its finger
    // Asked once more, so that a condition met by the very last step still counts.
    if (!until()) throw Interruption("played in vain for " + what);
}

// Waits a second before each look, as closing one popup may bring up the next. It returns only
// when there is nothing left to close and a spot is free, and gives up after 40 rounds.
void Guide::ClearLobby() {
    constexpr int kMostSteps = 40;
    constexpr double kPopupSeconds = 1;
    for (int step = 0; step < kMostSteps; ++step) {
        hands.Wait(kPopupSeconds);
        album.Look();
        if (CanTap("Close")) {
            hands.Tap("Close");  // rather than collect what the screen offers
        } else if (!hands.Dismiss() && FreeSpot()) {
            return;
        }
    }
    throw Interruption("the lobby stays covered");
}

void Guide::Attempt(const std::function<void()>& stop) {
    try {
        stop();
        ClearLobby();
    } catch (const Interruption& trouble) {
        Log::Warning("A stop of the tour was cut short: {}", trouble.what());
        // This runs outside the try block, so an Interruption during the recovery itself reaches
        // the caller.
        JumpTo(LevelManager().CurrentLevelIndex());
    }
}

}  // namespace playtest
