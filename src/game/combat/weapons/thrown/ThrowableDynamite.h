#pragma once

#include <optional>

#include "game/combat/projectiles/BellExplosiveBullet.h"
#include "game/combat/weapons/thrown/ThrowableWeaponBase.h"

namespace game {

/// Lasts for one throw, at which the player takes back the last weapon of their own.
class ThrowableDynamite : public ThrowableWeaponBase {
public:
    /// It will land there, whatever the target.
    void OverrideTargetPosition(engine::Vec3 point) { m_overrideTargetPosition = point; }

    engine::Ref<BellExplosiveBullet> LastBullet;  ///< None before the throw.

private:
    void SetupBullet() override;

    float m_projectileSpeed = 0.8f;  // the flight's length in seconds
    std::optional<engine::Vec3> m_overrideTargetPosition;

    DESCRIBE(ThrowableDynamite, (ThrowableWeaponBase), m_projectileSpeed)
};

}  // namespace game
