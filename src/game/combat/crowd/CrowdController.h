#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/formula/Formula.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/crowd/TargetSearch.h"
#include "game/combat/crowd/ZombieRoster.h"

namespace VeskLib {
class CameraShakeProfile;
}

namespace game {

class ZombieGameLevel;

/// Owns every live zombie, moves them all in one pass a physics step, and keeps the books of their deaths. A singleton.
class CrowdController : public engine::Component {
public:
    const ZombieRoster& Zombies() const { return m_zombies; }
    /// None when the object, or the object of the component (a collider, say), is no live zombie.
    ZombieInfo* Find(const engine::Object& object) const { return m_zombies.Find(object); }
    ZombieInfo* Find(const engine::Component& part) const { return m_zombies.Find(part.Owner()); }

    /// The nearest zombie in range that is not doomed; of equals the later one. None when there is none.
    ZombieInfo* FindNearest(const TargetSearch& search) const;
    /// The same search for the player: writes `SqrDistanceToPlayer` of every zombie that is not doomed, and replaces
    /// `inRange` by those in range, in the crowd's order. The pointers are good for this frame.
    void ScanFromPlayer(const TargetSearch& search, std::vector<ZombieInfo*>& inRange) const;

    void InitLevel(float zombieSpawnLevel, const ZombieGameLevel& zombieGameLevel);
    void SetBonusLevelBaseZombieSpeedFactor(float speed);
    float GetKamikazeDamage(float zombieLevel) const;

    /// Takes an object of that kind from its pool and registers it.
    ZombieInfo& SpawnZombie(EZombieType type, engine::Vec3 position, engine::Quat rotation, Barricade* barricade);
    /// Without a barricade the zombie has no state and no target. Throws when the object is registered already.
    ZombieInfo& RegisterZombie(engine::Object& zombieObject, Barricade* barricade, EZombieType zombieType);
    /// A blank record for an object that no pool made; follow it with `SimulationInit`.
    ZombieInfo& AddRecord(engine::Object& zombieObject, EZombieType zombieType);
    void OnZombieKilled(ZombieInfo& zombieInfo, IZombieKiller* killer);
    /// Takes it out of the crowd, uncounted, and returns its object to the pool. Safe during a walk, and twice.
    void UnregisterZombie(ZombieInfo& zombieInfo);

    void OnPlayerChangeRoom();
    void SetAllZombiesToIdle();
    void ResetAllZombiesState();

    /// Once for each counted kill. The killer may be none.
    engine::Event<ZombieInfo&, IZombieKiller*> OnZombieKilledEvent;

    /// What every new zombie starts from.
    float BaseZombieHealth = 0;
    float BaseZombieCoin = 0;
    float BaseZombieSpeed = 0;
    float BaseZombieAttack = 0;

    std::string KamikazeExplosionSound;
    std::string FrozenZombieExplosionSound;
    std::string GoldGemZombieKill;
    std::string SpitterShotSound;
    engine::Ref<VeskLib::CameraShakeProfile> KamikazeShakeProfile;
    engine::LayerMask KamikazeExplosionLayerMask;
    engine::LayerMask FrozenExplosionLayerMask;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    /// Of this world and zombie level, before the factor of the level or the arena.
    float FullSpeed() const;

    ZombieRoster m_zombies;
    std::vector<ZombieInfo*> m_zombieToDespawn;
    engine::Formula m_zombieCoinFormula;
    engine::Formula m_kamikazeDamageFormula;
    engine::Formula m_zombieSpeedFactorFormula;
    engine::Formula m_zombieHealthFactorFormula;
    float m_zombieSpawnLevel = 0;

    DESCRIBE(CrowdController, (), KamikazeExplosionSound, FrozenZombieExplosionSound, GoldGemZombieKill,
             SpitterShotSound, KamikazeShakeProfile, KamikazeExplosionLayerMask, FrozenExplosionLayerMask)
};

}  // namespace game
