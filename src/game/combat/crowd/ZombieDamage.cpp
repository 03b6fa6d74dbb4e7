// How a zombie is hurt, dies and pays.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/crowd/ZombieDeath.h"
#include "game/combat/health/InstancedHealthBar.h"
#include "game/world/arena/BonusLevelManager.h"
#include "game/world/level/LevelLogic.h"
#include "game/world/pickups/CoinObject.h"

namespace game {

using Shortcuts::Get;

// With a health of 5, a shot of 3 leaves 2 and the next leaves -1, which sets `WillDie`. The
// zombie still walks until a hit lands.
void ZombieInfo::ShotLaunched(float damage) {
    if (IsDead) return;
    Health -= damage;
    if (Health <= 0) WillDie = true;
}

// The first hit to land once `WillDie` is set kills, whichever shot reserved the last of the
// health, and its killer gets the credit.
void ZombieInfo::Hit(IZombieKiller* killer) {
    if (!killer) engine::Log::Error("No killer found");
    if (IsDead) return;
    Flash();
    if (WillDie) return Die(killer);

    if (m_isHealthBarSpawned || PreventHealthBar || !Shortcuts::GameParameters().DisplayZombieHealthBar) return;
    if (const auto bars = Get<InstancedHealthBar>()) {
        bars->RegisterHealthBar(*this);
        // Set only after a registration, so without a bar system the next hit tries again.
        m_isHealthBarSpawned = true;
    }
}

bool ZombieInfo::Hurt(float damage, IZombieKiller* killer) {
    // A zombie that was dead before answers false, so that one death isn't reported as two kills.
    if (IsDead) return false;
    ShotLaunched(damage);
    Hit(killer);
    return IsDead;
}

void ZombieInfo::Die(IZombieKiller* killer) {
    CrowdController& crowd = *Get<CrowdController>();
    // Comes first, because the blast at the end can reach this zombie again, and `Hurt` must then
    // turn it away.
    IsDead = true;
    if (IsFakeZombie) {
        crowd.UnregisterZombie(*this);
    } else {
        LevelLogic& level = *Get<LevelLogic>();
        // The one left is this zombie itself, so the test has to come before the crowd is told of
        // the kill. The gems must be added before the reward is paid.
        if (!level.HasZombiesLeftToSpawn() && crowd.Zombies().Count() == 1) {
            const auto& parameters = Shortcuts::GameParameters();
            Gems += engine::Random().Range(static_cast<float>(parameters.LastZombieGemAmountMin.Value()),
                                           static_cast<float>(parameters.LastZombieGemAmountMax.Value()));
        }
        const bool inBonusLevel = level.IsCurrentLevelBonus();
        if (inBonusLevel) Get<BonusLevelManager>()->OnZombieKilled();
        level.OnZombieKilled();
        crowd.OnZombieKilled(*this, killer);
        PayReward(inBonusLevel);
    }
    // Comes last, since a blast may kill others from in here, and their deaths must find this one
    // already counted.
    OnZombieDeath(*this, crowd);
}

void ZombieInfo::PayReward(bool inBonusLevel) {
    if (inBonusLevel && ZombieType != EZombieType::GOLD && ZombieType != EZombieType::GEM) return;
    if (IsBossZombieType()) {
        // Losing on purpose must not be a way to farm a boss.
        int& paidFor = Shortcuts::SaveData().BossKilledThisLevel;
        // Suppose 1 boss was paid for in a lost attempt and the attempt's count starts again at 0:
        // the first boss makes it 1 and pays nothing, the second makes it 2 and pays.
        if (paidFor >= ++Get<LevelLogic>()->BossKilledThisLevelAttempt) return;
        ++paidFor;
    }
    CoinObject::StartZombieCoinFlow(*this);
}

}  // namespace game
