/*
 * Takes projectiles out of their template's pool and puts them back. Spawn runs on the template
 * and notes it in the copy, and ReturnBullet uses that note to find the same pool.
 */
#include "game/combat/projectiles/BulletBase.h"

#include <stdexcept>

#include "game/combat/effects/PooledEffect.h"

namespace game {

using namespace engine;
using VeskLib::MasterPool;

namespace {

constexpr int kHitEffectsAtOnce = 8;

}  // namespace

BulletBase& BulletBase::Spawn(Vec3 position, Quat rotation) const {
    MasterPool::RegisterObject(*this, false, 0);
    BulletBase& bullet = MasterPool::SpawnObject(*this, position, rotation);
    bullet.m_template = this;
    return bullet;
}

// Stays in force for kinds that do not override it, so a wrong pairing fails loudly.
void BulletBase::Setup(const ZombieRef&, const BulletInfo&) {
    throw std::logic_error(Name() + " can't be aimed at a zombie");
}

void BulletBase::Setup(Vec3, const BulletInfo&) {
    throw std::logic_error(Name() + " can't fly along a direction");
}

void BulletBase::ReturnBullet() {
    // The pool may have been destroyed during the flight, for instance by a swap to gold, so it is
    // registered again first.
    MasterPool::RegisterObject(Template(), false, 0);
    MasterPool::ReturnObject(Template(), *this);
}

void BulletBase::PlayHitFX(Vec3 position) const {
    if (!m_hitFX) return;
    MasterPool::RegisterObject(*m_hitFX, true, kHitEffectsAtOnce);
    PlayPooledEffect(*m_hitFX, position);
}

}  // namespace game
