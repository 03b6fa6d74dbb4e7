#pragma once

#include "engine/base/Build.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldManager.h"
#include "support/GameFixture.h"

namespace game {

/// The real game in tests/assets/yard, a world with every merchant, a trap place, a guard post and an elevator.
class YardFixture : public GameFixture {
protected:
    void BootYard(GameSetup setup = {}) {
        setup.session.assetFolders = {engine::Build::SourceFolder() / "tests/assets/yard"};
        Boot(setup);
        Game().Wait(1);
    }

    /// A level that sends no zombies and never ends, in which the player neither shoots nor dies.
    void StartEmptyLevel() {
        Shortcuts::Get<LevelLogic>()->SetEnabled(false);
        Shortcuts::GameStateManager()->SetState(VeskLib::EGameState::INGAME);
        AwaitState(VeskLib::EGameState::INGAME);
        Player().PreventShoot.AddToken(&Crowd());
        Player().IsImmortal.AddToken(&Crowd());
    }
    void ReturnToLobby() {
        Shortcuts::GameStateManager()->SetState(VeskLib::EGameState::GAMEOVER);
        Await("the end of the level", [] { return IsShowing("GameOverScreen"); });
        Shortcuts::GameStateManager()->SetState(VeskLib::EGameState::LOBBY);
        AwaitState(VeskLib::EGameState::LOBBY);
    }
    /// Puts the player there at once.
    void StepOn(float x, float z) {
        Player().Teleport({x, 0, z});
        Game().Wait(0.7);
    }

    static CrowdController& Crowd() { return *Shortcuts::Get<CrowdController>(); }
    static engine::Ref<ZombieInfo> Spawn(EZombieType type, float x, float z) {
        return &Crowd().SpawnZombie(type, {x, 0, z}, engine::kNoRotation,
                                    Shortcuts::Get<BarricadeManager>()->Barricades.front());
    }
    static engine::Ref<ZombieInfo> SpawnStanding(float x, float z) {
        const engine::Ref<ZombieInfo> zombie = Spawn(EZombieType::NORMAL, x, z);
        zombie->Speed = 0;
        return zombie;
    }
    /// The first in the world, also in what is not built yet.
    template <class T>
    static engine::Ref<T> InWorld() {
        const engine::Object& world = Shortcuts::Get<WorldManager>()->CurrentWorldInstance()->Owner();
        return world.GetComponentInChildren<T>(engine::Search::IncludeInactive);
    }
};

}  // namespace game
