/*
 * Works out a hit count when the level is applied and passes it to each throw, so a new level
 * counts from the next throw on.
 */
#pragma once

#include "framework/parameters/GameParameterList.h"
#include "game/combat/weapons/thrown/ThrowableWeaponBase.h"

namespace game {

/// Throws bouncing stars. Levels add bounces.
class ShurikenWeapon : public ThrowableWeaponBase {
private:
    void SetupBullet() override { ThrowAtTarget(m_hits); }
    void ApplyLevelFormulas(int level) override {
        m_hits = VeskLib::GameParameters().ShurikenHitsFormula.EvaluateInt({{"level", level}});
    }

    int m_hits = 1;

    DESCRIBE(ShurikenWeapon, (ThrowableWeaponBase), m_hits)
};

}  // namespace game
