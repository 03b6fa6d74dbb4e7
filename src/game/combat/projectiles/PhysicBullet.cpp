/*
 * Moves a bullet along a fixed direction and casts its volume over the stretch just covered, so
 * that a fast one does not pass through a zombie between two frames. Each zombie met goes once
 * through OnTargetReached, which spends penetration and lands the shot; if the flight goes on, the
 * damage is scaled for the next one. Subclasses can replace the volume, the reaction to a hit and
 * the end of the flight.
 */
#include "game/combat/projectiles/PhysicBullet.h"

#include "engine/base/Time.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMaxHitsPerFrame = 10;
constexpr float kBulletImpulse = 15;

}  // namespace

void PhysicBullet::Setup(const ZombieRef& target, const BulletInfo& info) {
    Setup(AimDirection(Position(), target->Position()), info);
}

void PhysicBullet::Setup(Vec3 direction, const BulletInfo& info) {
    m_bulletInfo = info;
    m_spawnPos = Position();
    // With no direction it would hang in the air for ever.
    m_direction = Normalized(direction) == kZero ? Owner().Forward() : Normalized(direction);
    // A factor of zero or less counts as not given: with a speed of 30, a factor of 0.5 flies at
    // 15 and a factor of 0 at 30.
    m_currentSpeed = info.SpeedFactor > 0 ? m_speed * info.SpeedFactor : m_speed;
    m_hitZombies.clear();
}

void PhysicBullet::Update() {
    const Vec3 from = Position();
    const float stepLength = m_currentSpeed * Time::Delta();
    const Vec3 to = from + m_direction * stepLength;
    Owner().SetPosition(to);
    if (SqrDistance(m_spawnPos, to) > m_maxDistance * m_maxDistance) return EndFlight();
    Sweep(from, stepLength);
}

Convex PhysicBullet::SweptVolume(Vec3 from, float) const {
    return Convex::Sphere(from, m_hitRadius);
}

void PhysicBullet::Sweep(Vec3 from, float stepLength) {
    std::array<CastHit, kMaxHitsPerFrame> hits;
    const int count = Physics::Cast(SweptVolume(from, stepLength), m_direction, stepLength, m_bulletHitMask, hits);
    for (const CastHit& hit : std::span(hits).first(count)) {
        // The blast of a zombie earlier in this sweep may have killed it; that is no obstacle.
        if (!hit.collider->IsActiveAndEnabled()) continue;
        ZombieInfo* zombie = ZombieOf(hit.collider);
        if (!zombie) {
            PlayHitFX(hit.point);
            return EndFlight();
        }
        if (std::ranges::count(m_hitZombies, ZombieRef(zombie)) > 0) continue;
        m_hitZombies.emplace_back(zombie);
        if (!OnTargetReached(*zombie)) return;
        m_bulletInfo.Damage *= m_damageReductionFactor;
    }
}

bool PhysicBullet::OnTargetReached(ZombieInfo& zombie) {
    // With a penetration of 2, the first zombie leaves 1 and the bullet flies on; the second
    // leaves 0 and ends the flight.
    const bool goesOn = --m_bulletInfo.Penetration > 0;
    if (!goesOn) ReturnBullet();
    PlayHitFX(Flat(zombie.Position()) + kUp * Position().y);
    // Reserved only on contact, as a bullet launched by direction has no zombie to reserve on;
    // LandShot relies on it.
    zombie.ShotLaunched(m_bulletInfo.Damage);
    LandShot(zombie, m_bulletInfo, m_direction, m_ragdollMaterial, m_direction * kBulletImpulse);
    return goesOn;
}

}  // namespace game
