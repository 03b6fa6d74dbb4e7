#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scene/Scene.h"
#include "framework/ui/views/UIView.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/intro/WorldScenario.h"
#include "game/world/tutorial/FTUEManager.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"

namespace game {

/// The progress with which a test's game begins.
struct GameSetup {
    int level = 0;  ///< Its index.
    float coins = 0;
    float gems = 0;
    bool tutorialDone = true;  ///< Also skips the intro.
    bool awaitsIntro = true;
    /// Changes the save further, before the game scene comes alive.
    std::function<void(GameSaveData&)> prepare{};
    playtest::SessionOptions session{};
};

/// Tests of the whole game, on its real content. One fails when an error is logged that it doesn't take from `Game()`.
class GameFixture : public testing::Test {
protected:
    /// Returns in the lobby, once the player is free to act.
    void Boot(const GameSetup& setup = {}) {
        engine::Log::SetPrintThreshold(engine::Severity::Warning);
        if (m_session) EndSession();  // a test that boots again answers for the errors of the earlier game too
        m_session.emplace(setup.session);
        WriteProgress(setup);
        AwaitLobby(setup.awaitsIntro);
    }
    void Restart() {
        Game().Restart();
        AwaitLobby();
    }
    playtest::Session& Game() { return m_session.value(); }

    /// Runs the game until the condition holds; throws when it doesn't in time.
    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 10) {
        if (!Game().WaitUntil(condition, seconds)) throw playtest::Failure("waited in vain for " + what);
    }
    void AwaitState(VeskLib::EGameState state, double seconds = 10) {
        Await(
            engine::EnumName(state), [=] { return State() == state; }, seconds);
    }
    /// Waits for the element first, and gives it a moment to finish appearing.
    void Tap(const std::string& element) {
        if (!playtest::CanTap(element)) {
            Game().WaitUntil([&] { return playtest::CanTap(element); }, 10);
            Game().Wait(0.8);
        }
        Game().Tap(element);
    }
    void WalkTo(float x, float z) { playtest::WalkTo(Game(), {x, z}); }
    void StartLevel() {
        Tap("Start");
        AwaitState(VeskLib::EGameState::INGAME);
    }

    static VeskLib::EGameState State() { return Shortcuts::GameStateManager()->State(); }
    static PlayerController& Player() { return *Shortcuts::Get<PlayerController>(); }
    static float Coins() { return Shortcuts::Inventory().GetMoney(Shortcuts::MainCurrency()); }
    static float Gems() { return Shortcuts::Inventory().GetMoney(Shortcuts::HardCurrency()); }
    static bool IsShowing(const std::string& viewName) {
        engine::Ref<VeskLib::UIView> view;
        const bool isTemplate = Shortcuts::Get<VeskLib::UIViewManager>()->GetAliveViewOrTemplate(viewName, view);
        return view && !isTemplate && view->IsVisible() && !view->IsHiding();
    }

    void TearDown() override {
        if (m_session) EndSession();
    }

private:
    void EndSession() {
        m_session->Quit();
        EXPECT_THAT(m_session->TakeErrors(), testing::IsEmpty());
    }
    static void WriteProgress(const GameSetup& setup) {
        using namespace Shortcuts;
        using namespace FTUETag;
        LevelManager().UnloadLevel();
        LevelManager().SetCurrentLevelIndex(setup.level);
        LevelManager().LoadCurrentLevel();
        if (setup.coins > 0) Inventory().AddMoney(MainCurrency(), setup.coins);
        if (setup.gems > 0) Inventory().AddMoney(HardCurrency(), setup.gems);
        if (setup.tutorialDone) {
            SaveData().FTUETags = {kGameStarted,   kMoneyFirstSection,   kUnlockFirstSection,
                                   kBoughtUpgrade, kGameStarted2,        kRepairBarricade,
                                   kGameStarted3,  kUnlockSecondSection, kEquipShotgun};
        }
        if (setup.prepare) setup.prepare(SaveData());
    }

    void AwaitLobby(bool afterIntro = true) {
        const auto isOpen = [=] {
            return Shortcuts::IsSingletonSet<PlayerController>() && engine::Scenes::Open().size() == 1 &&
                   !(afterIntro && WorldScenario::IsPlayingScenario());
        };
        Await("the lobby", isOpen, 60);
    }

    std::optional<playtest::Session> m_session;
};

}  // namespace game
