/*
 * Reserves the damage on one zombie at launch, then steps towards its aim point every frame, and
 * on arrival lands the shot unless the zombie has died meanwhile.
 */
#include "game/combat/projectiles/HomingBullet.h"

#include "game/combat/projectiles/Pursuit.h"

namespace game {

using namespace engine;

namespace {

Vec3 AimPoint(const ZombieInfo& zombie) {
    constexpr float kAimHeight = 1.5f;
    return zombie.Position() + kUp * kAimHeight;
}

}  // namespace

void HomingBullet::Setup(const ZombieRef& target, const BulletInfo& info) {
    m_bulletInfo = info;
    m_target = target;
    Owner().LookAt(AimPoint(*target));
    target->ShotLaunched(info.Damage);
}

void HomingBullet::Update() {
    // The reference reads as empty once the zombie's record has gone, and then there is nothing
    // left to fly to.
    if (!m_target) return ReturnBullet();
    const PursuitStep step = Pursue(Owner(), AimPoint(*m_target), m_speed);
    if (!step.arrived) return;
    if (!m_target->IsDead) {
        PlayHitFX(Position());
        m_target->Stun(m_bulletInfo.StunDuration);
        LandShot(*m_target, m_bulletInfo, step.heading, m_ragdollMaterial, Owner().Forward() * kKillImpulse);
    }
    ReturnBullet();
}

}  // namespace game
