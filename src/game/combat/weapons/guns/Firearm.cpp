/*
 * Turns orders to fire into single shots. Fire takes a list of targets and ShootNPC takes one, and
 * both go through Discharge, which wraps the subclass's ShootAux in the visual effects. The sound
 * stays with the two callers, so an order of several shots plays it once.
 */
#include "game/combat/weapons/guns/Firearm.h"

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/projectiles/BulletProvider.h"
#include "game/combat/projectiles/Strikes.h"

namespace game {

using namespace engine;

void Firearm::Fire(std::span<const ZombieRef> targets, int amount, float baseDamage) {
    // The span can't give more targets than it has: an amount of 5 with 3 targets fires 3 shots.
    for (const ZombieRef& target : targets.first(std::min<std::size_t>(amount, targets.size()))) {
        Discharge(target, baseDamage);
    }
    Audio::Play(m_shootSound);
}

bool Firearm::ShootNPC(const ZombieRef& target, float baseDamage) {
    Discharge(target, baseDamage);
    Audio::PlayAt(m_shootSoundNPC, Position());
    return true;
}

void Firearm::Discharge(const ZombieRef& target, float baseDamage) {
    if (m_muzzleFlashFX) m_muzzleFlashFX->Play();
    ShootAux(target, baseDamage);
    // Asked after ShootAux, so a subclass that counts its bullets there answers with this shot
    // included.
    if (m_fallingRoundFX && EjectsRound()) m_fallingRoundFX->Play();
}

Vec3 Firearm::Muzzle() const {
    return m_bulletSpawnTransform->Position();
}

Vec3 Firearm::AimAt(const ZombieRef& target, float yaw) const {
    return AngleAxis(yaw, kUp) * AimDirection(Muzzle(), target->Position());
}

void Firearm::ShootAlong(Vec3 direction, float baseDamage) {
    Provider().ProvideBullet(Muzzle(), LookRotation(direction)).Setup(direction, MakeBulletInfo(baseDamage));
}

}  // namespace game
