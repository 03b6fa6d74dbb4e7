#pragma once

#include "game/combat/weapons/WeaponBase.h"

namespace game {

/// A weapon that sends projectiles from a muzzle, aimed level. Unless a kind says otherwise, an order fires once at
/// each of its first `amount` targets.
class Firearm : public WeaponBase {
public:
    bool ShootNPC(const ZombieRef& target, float baseDamage) final;

protected:
    void Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) override;
    /// One shot's projectiles.
    virtual void ShootAux(const ZombieRef& target, float baseDamage) = 0;
    virtual bool EjectsRound() const { return true; }

    /// One shot, with its effects but no sound.
    void Discharge(const ZombieRef& target, float baseDamage);
    engine::Vec3 Muzzle() const;
    /// From the muzzle, turned by `yaw` degrees.
    engine::Vec3 AimAt(const ZombieRef& target, float yaw = 0) const;
    void ShootAlong(engine::Vec3 direction, float baseDamage);

    engine::Ref<engine::Object> m_bulletSpawnTransform;

private:
    engine::Ref<engine::ParticleSystem> m_muzzleFlashFX;  // both are optional
    engine::Ref<engine::ParticleSystem> m_fallingRoundFX;

    DESCRIBE(Firearm, (WeaponBase), m_bulletSpawnTransform, m_muzzleFlashFX, m_fallingRoundFX)
};

}  // namespace game
