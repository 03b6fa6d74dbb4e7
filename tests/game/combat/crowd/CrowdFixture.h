#pragma once

#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieSpawner.h"
#include "game/world/level/LevelLogic.h"
#include "support/GameFixture.h"

namespace game {

/// A running level that sends no zombies of its own and never ends, and a player who holds fire.
class CrowdFixture : public GameFixture {
protected:
    using ZombieState = ZombieInfo::EZombieState;
    /// Open ground, out of everyone's sight.
    static constexpr engine::Vec3 kField{200, 0, 200};

    void BeginEmptyLevel(GameSetup setup = {}) {
        setup.level = std::max(setup.level, 1);
        Boot(setup);
        Shortcuts::Get<LevelLogic>()->SetEnabled(false);
        StartLevel();
        Player().PreventShoot.AddToken(&Crowd());
        Player().Health = Player().MaxHealth = 1000;
    }

    static CrowdController& Crowd() { return *Shortcuts::Get<CrowdController>(); }
    static Barricade* Entrance() { return engine::Scenes::FindFirst<ZombieSpawner>()->GetBarricade(); }
    /// One that stays where it is put.
    static engine::Ref<ZombieInfo> Place(engine::Vec3 position, EZombieType type = EZombieType::NORMAL) {
        return &Crowd().SpawnZombie(type, position, engine::kNoRotation, nullptr);
    }
    static void Kill(ZombieInfo& zombie) { zombie.Hurt(zombie.MaxHealth + 1, &zombie); }
};

}  // namespace game
