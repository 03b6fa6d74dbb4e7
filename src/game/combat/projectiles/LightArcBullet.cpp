/*
 * Widens the sweep of a physic bullet to a tall box and limits how often its hits are heard;
 * flight, hit list and damage stay with PhysicBullet.
 */
#include "game/combat/projectiles/LightArcBullet.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHalfHeight = 5;
constexpr float kHitSoundGap = 0.1f;  // seconds

}  // namespace

void LightArcBullet::Update() {
    // Counted down before the base update, since that is what sweeps and calls OnTargetReached.
    m_hitSoundCooldown -= Time::Delta();
    PhysicBullet::Update();
}

Convex LightArcBullet::SweptVolume(Vec3 from, float stepLength) const {
    const Vec3 middle = from + m_direction * (stepLength / 2);
    return Convex::Box(middle, Owner().Rotation(), {m_hitRadius, kHalfHeight, stepLength});
}

bool LightArcBullet::OnTargetReached(ZombieInfo& zombie) {
    if (m_hitSoundCooldown < 0) {
        Audio::PlayAt(m_arcHitSound, zombie.Position());
        m_hitSoundCooldown = kHitSoundGap;
    }
    return PhysicBullet::OnTargetReached(zombie);
}

}  // namespace game
