/*
 * Turns an order into a volley at the first target. ShootAux picks all four aim points at once and
 * starts a routine that launches one rocket at each, in the order of the array. Muzzle position,
 * rotation and damage stay as they were at the order.
 */
#include "game/combat/weapons/guns/QuadRocketLauncher.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "game/Shortcuts.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/projectiles/BellExplosiveBullet.h"
#include "game/combat/projectiles/BulletProvider.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenRockets = 0.1f;

/// On each axis of the ground, between the two distances to either side.
Vec3 Scatter(float least, float most) {
    // Size and side are drawn separately, so Scatter(1, 2.5f) lands 1 to 2.5 away on x and on z,
    // to either side, and never closer than 1 on either axis.
    const auto offset = [&] {
        const float size = Random().Range(least, most);
        return Random().Value() > 0.5f ? size : -size;
    };
    return {offset(), 0, offset()};
}

}  // namespace

void QuadRocketLauncher::Fire(std::span<const ZombieRef> targets, int, float baseDamage) {
    Discharge(targets.front(), baseDamage);  // each rocket makes its own sound
}

void QuadRocketLauncher::ShootAux(const ZombieRef& target, float baseDamage) {
    const Vec3 center = Flat(target->Position());
    const Vec3 direction = AimAt(target);
    const Vec3 wide = center + Scatter(1, 2.5f);
    // Aims short of the target, toward the muzzle, by the way a zombie walks during the flight: at
    // a speed of 2 that is 2 * 0.5 = 1.
    const Vec3 lead = -direction * (Shortcuts::Get<CrowdController>()->BaseZombieSpeed * kFlightSeconds);
    m_aimPoints = {wide, wide, center + lead + Scatter(0, 0.2f), center + Scatter(0, 0.7f)};
    Run(ShootWithDelay(MakeBulletInfo(baseDamage), Muzzle(), LookRotation(direction)));
}

// Takes its arguments by value because it runs on after ShootAux has returned, when references to
// that call's temporaries would dangle.
Routine QuadRocketLauncher::ShootWithDelay(BulletInfo info, Vec3 spawnPos, Quat rotation) {
    for (const Vec3& aimPoint : m_aimPoints) {
        auto& rocket = Provider().ProvideBullet<BellExplosiveBullet>(spawnPos, rotation);
        rocket.Launch(info, aimPoint, kFlightSeconds, m_rocketExplosionRadius);
        Audio::Play(m_shootSound);
        co_yield Seconds(kSecondsBetweenRockets);
    }
}

const VeskLib::FormulaParameter& QuadRocketLauncher::RadiusFormula() const {
    return Shortcuts::GameParameters().QuadRocketExplosionRadiusFormula;
}

}  // namespace game
