/*
 * Keeps a flame and its loop sound going between repeated orders, and burns the zombies found in a
 * cone at each one. Fire and ShootNPC start the sounds while m_isAttacking is still false; Spray
 * then sets the flag, lights the flame and deals the damage. StopAttacking puts out both, and does
 * no more than clear the countdown when nothing burns.
 */
#include "game/combat/weapons/streams/FlameThrower.h"

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/parameters/GameParameterList.h"
#include "game/combat/projectiles/Strikes.h"
#include "game/combat/weapons/Cone.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kMaxVictims = 150;
constexpr float kHalfHeight = 10;   // reaches the ground from the drone
constexpr float kAfterglow = 0.3f;  // seconds that an ally's flame outlasts its last order
/// The flames' speeds, in ranges a second, at which they die out where the damage does.
constexpr float kSlowestFlame = 1.5f;
constexpr float kFastestFlame = 1.75f;

}  // namespace

void FlameThrower::Fire(std::span<const ZombieRef>, int, float baseDamage) {
    // This has to come before Spray, which sets the flag and would leave the sounds unplayed.
    if (!m_isAttacking) {
        Audio::Play(m_shootSound);
        m_loopSound = Audio::Play(m_fireLoopSound);
    }
    Spray(baseDamage);
}

bool FlameThrower::ShootNPC(const ZombieRef&, float baseDamage) {
    // Each order starts the 0.3 seconds anew, so the flame goes out only after a gap longer than
    // that.
    m_cooldownBeforeStop = kAfterglow;
    if (!m_isAttacking) {
        Audio::PlayAt(m_shootSoundNPC, Position());
        m_loopSound = Audio::PlayOn(m_fireLoopSoundNPC, Owner());
    }
    Spray(baseDamage);
    return true;
}

void FlameThrower::Spray(float baseDamage) {
    if (!std::exchange(m_isAttacking, true)) CurrentFlame().Play();
    const Cone cone(Wielder(), ShootRange, m_angleRange);
    // The box only narrows the search; its corners lie outside the cone, so each position is
    // tested again.
    for (const Collider* collider : FoundColliders<kMaxVictims>(cone.Bounds(kHalfHeight), m_detectionLayer)) {
        ZombieInfo* zombie = ZombieOf(collider);
        if (zombie && cone.Contains(zombie->Position())) ActionOnZombie(baseDamage, *zombie);
    }
}

void FlameThrower::ActionOnZombie(float baseDamage, ZombieInfo& zombie) {
    const BulletInfo burn = MakeBulletInfo(baseDamage);
    if (zombie.Hurt(burn.Damage, burn.Owner)) Ragdoll::Spawn(zombie, RagdollMaterial::FIRE);
}

void FlameThrower::Update() {
    // Zero means that no countdown runs, so a flame lit by Fire alone isn't stopped here.
    if (m_cooldownBeforeStop > 0 && (m_cooldownBeforeStop -= Time::Delta()) <= 0) StopAttacking();
}

void FlameThrower::StopAttacking() {
    m_cooldownBeforeStop = 0;
    if (!std::exchange(m_isAttacking, false)) return;
    CurrentFlame().Stop();
    m_loopSound.Stop();
}

void FlameThrower::ApplyLevelFormulas(int level) {
    ShootRange = VeskLib::GameParameters().FlameThrowerRangeFormula.Evaluate({{"level", level}});
    for (ParticleSystem* flame : {m_flameFX.Get(), m_flameGoldFX.Get()}) {
        // At a range of 4 the particles fly at 6 to 7 units a second.
        if (flame) flame->speed = {ShootRange * kSlowestFlame, ShootRange * kFastestFlame};
    }
}

void FlameThrower::SetGolden(bool golden) {
    WeaponBase::SetGolden(golden);
    // It must run before m_isGolden changes, because CurrentFlame chooses by that flag and would
    // stop the wrong flame.
    StopAttacking();  // the next order lights the other flame
    m_isGolden = golden && m_flameGoldFX;
}

}  // namespace game
