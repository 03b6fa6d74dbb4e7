/*
 * Turns the level into a number of bolts, which each throw carries as the projectile's hit count.
 * Between throws Update keeps the glow of m_renderer moving, with the same routine that
 * ThunderHammerBullet offers.
 */
#pragma once

#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/ThunderHammerBullet.h"
#include "game/combat/weapons/thrown/ThrowableWeaponBase.h"

namespace game {

/// Throws hammers that call down lightning. Levels add bolts.
class ThunderHammer : public ThrowableWeaponBase {
private:
    void Update() override { ThunderHammerBullet::AnimateGlow(*m_renderer); }
    void SetupBullet() override { ThrowAtTarget(m_bolts); }
    void ApplyLevelFormulas(int level) override {
        m_bolts = VeskLib::GameParameters().ThunderHammerBoltFormula.EvaluateInt({{"level", level}});
    }

    engine::Ref<engine::Renderer> m_renderer;
    int m_bolts = 0;

    DESCRIBE(ThunderHammer, (ThrowableWeaponBase), m_renderer, m_bolts)
};

}  // namespace game
