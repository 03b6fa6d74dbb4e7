/*
 * Flies level to one zombie after another: each arrival uses up a hit and looks for another live
 * zombie in reach, and the flight ends when hits or zombies run out. HeadFor sets the target and
 * reserves the damage on it together, so that a shot landed on arrival has its reservation.
 */
#include "game/combat/projectiles/ShurikenBullet.h"

#include "engine/audio/Audio.h"
#include "game/combat/projectiles/Pursuit.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSpinSpeed = 720;  // degrees a second
constexpr std::size_t kMaxCandidates = 10;

}  // namespace

void ShurikenBullet::Setup(const ZombieRef& target, const BulletInfo& info) {
    m_bulletInfo = info;
    Owner().SetRotation(Euler(0, 0, 90));  // its axle is x, and it flies flat
    HeadFor(target);
}

void ShurikenBullet::HeadFor(const ZombieRef& target) {
    m_nextTarget = target;
    target->ShotLaunched(m_bulletInfo.Damage);
}

void ShurikenBullet::Update() {
    if (!m_nextTarget) return ReturnBullet();
    const PursuitStep step = PursueLevel(Owner(), m_nextTarget->Position(), m_speed);
    Owner().SetRotation(Owner().Rotation() * AngleAxis(kSpinSpeed * Time::Delta(), kRight));
    if (!step.arrived) return;

    if (!m_nextTarget->IsDead) {
        Audio::PlayAt(m_hitSound, Position());
        PlayHitFX(Position());
        LandShot(*m_nextTarget, m_bulletInfo, step.heading, RagdollMaterial::DEFAULT, Owner().Forward() * kKillImpulse);
    }
    // The count falls even if the target died before the star arrived. With 3 hits it turns to
    // another zombie twice at most, and returns at the third arrival.
    const ZombieRef next = --m_bulletInfo.Hits > 0 ? PickNextTarget() : nullptr;
    next ? HeadFor(next) : ReturnBullet();
}

ZombieRef ShurikenBullet::PickNextTarget() const {
    const FoundColliders<kMaxCandidates> nearby(Convex::Sphere(Position(), m_nextTargetRadius), m_zombieLayerMask);
    for (const Collider* collider : nearby) {
        ZombieInfo* zombie = ZombieOf(collider);
        // Only the zombie just struck is left out, so the star may go back and forth between two.
        if (zombie && zombie != m_nextTarget.Get()) return zombie;
    }
    return nullptr;
}

}  // namespace game
