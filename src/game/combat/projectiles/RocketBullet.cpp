/*
 * Starts a physic bullet at 0.3 of its speed, accelerates it up to the full speed, and turns the
 * end of its flight, whether at a zombie, an obstacle or the greatest distance, into a blast.
 */
#include "game/combat/projectiles/RocketBullet.h"

#include "engine/base/Time.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLaunchSpeedShare = 0.3f;
constexpr float kAcceleration = 1.4f;  // times its speed, a second

}  // namespace

void RocketBullet::Launch(Vec3 direction, const BulletInfo& info, float explosionRadius) {
    Setup(direction, info);
    m_explosionRadius = explosionRadius;
    // Must follow Setup, which sets the current speed itself and would overwrite this.
    m_currentSpeed = m_speed * kLaunchSpeedShare;
}

void RocketBullet::Update() {
    PhysicBullet::Update();
    m_currentSpeed = std::min(m_currentSpeed * (1 + kAcceleration * Time::Delta()), m_speed);
}

bool RocketBullet::OnTargetReached(ZombieInfo&) {
    EndFlight();
    return false;
}

void RocketBullet::EndFlight() {
    ReturnBullet();
    m_blast.Detonate(Position(), m_explosionRadius, m_bulletInfo);
}

}  // namespace game
