/*
 * Spreads each shot into pellets over an angle, with count and angle both set by the level.
 */
#include "game/combat/weapons/guns/Shotgun.h"

#include "engine/base/Random.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "framework/parameters/GameParameterList.h"

namespace game {

void Shotgun::Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) {
    Firearm::Fire(targets, amount, baseDamage);
    // Once for an order, however many shots it fired.
    m_shakeProfile->AddTrauma(1);
}

void Shotgun::ShootAux(const ZombieRef& target, float baseDamage) {
    constexpr float kJitter = 0.2f;  // a share of each pellet's angle
    for (int pellet = 0; pellet < m_bulletsPerShot; ++pellet) {
        // The float comes first, so the division isn't done in integers. Five pellets over 20
        // degrees get -10, -6, -2, 2 and 6.
        const float yaw = m_angleRange * pellet / m_bulletsPerShot - m_angleRange / 2;
        // The jitter scales the angle, so outer pellets stray more: -10 becomes -12 to -8, but -2
        // only -2.4 to -1.6.
        ShootAlong(AimAt(target, yaw * engine::Random().Range(1 - kJitter, 1 + kJitter)), baseDamage);
    }
}

void Shotgun::ApplyLevelFormulas(int level) {
    m_bulletsPerShot = VeskLib::GameParameters().ShotgunBulletsPerShotFormula.EvaluateInt({{"level", level}});
    m_angleRange = VeskLib::GameParameters().ShotgunShootAngleFormula.Evaluate({{"level", level}});
}

}  // namespace game
