#pragma once

#include "game/combat/weapons/AnimatedWeapon.h"

namespace game {

/// A weapon that leaves the hand at each throw, and is back in it before the next.
class ThrowableWeaponBase : public AnimatedWeapon {
public:
    void OnWeaponAnimHit() final;
    void OnWeaponAnimPlayFX() final;

protected:
    ThrowableWeaponBase();

    /// Releases the projectile.
    virtual void SetupBullet() = 0;
    /// At the current target, with that many `Hits`.
    void ThrowAtTarget(int hits);

private:
    void StartWeaponAnim() final;
    void StopWeaponAnim() final;
    void StopAttacking() final { StopWeaponAnim(); }

    engine::Ref<engine::Object> m_projectile;  // the model in the hand
    bool m_isAttacking = false;

    DESCRIBE(ThrowableWeaponBase, (AnimatedWeapon), m_projectile)
};

}  // namespace game
