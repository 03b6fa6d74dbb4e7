/*
 * Gives each bullet a random yaw of up to half the spread angle to either side, so 20 degrees mean
 * -10 to 10.
 */
#include "game/combat/weapons/guns/Uzi.h"

#include "engine/base/Random.h"
#include "framework/parameters/GameParameterList.h"

namespace game {

void Uzi::ShootAux(const ZombieRef& target, float baseDamage) {
    ShootAlong(AimAt(target, engine::Random().Range(-m_angleRange / 2, m_angleRange / 2)), baseDamage);
}

void Uzi::ApplyLevelFormulas(int level) {
    m_angleRange = VeskLib::GameParameters().UziSpreadAngleFormula.Evaluate({{"level", level}});
    // Replaces the factor and doesn't build on its earlier value.
    m_fireRateFactor = VeskLib::GameParameters().UziFireRateFactorFormula.Evaluate({{"level", level}});
}

}  // namespace game
