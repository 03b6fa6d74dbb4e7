/*
 * Lends out pooled effects that go back by themselves. Spawn records the pool's source and the
 * instance before it plays the effect, and OnStopped, subscribed in Awake, returns the instance
 * only if both are set.
 */
#include "game/combat/effects/ReturnToPoolVFX.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/core/pools/MasterPool.h"

namespace game {

ReturnToPoolVFX& ReturnToPoolVFX::Spawn(const ReturnToPoolVFX& source, engine::Vec3 position, engine::Quat rotation) {
    ReturnToPoolVFX& effect = VeskLib::MasterPool::SpawnObject(source, position, rotation);
    effect.Template = &source;
    effect.Instance = &effect;
    // This needs the particle system that Awake looks up, so Awake must have run by now.
    effect.m_particleSystem->Play();
    return effect;
}

void ReturnToPoolVFX::Awake() {
    m_particleSystem = Owner().GetComponent<engine::ParticleSystem>();
    m_particleSystem->onStopped.Add(this, &ReturnToPoolVFX::OnStopped);
}

void ReturnToPoolVFX::OnStopped() {
    if (Template && Instance) VeskLib::MasterPool::ReturnObject(*Template, *Instance);
}

}  // namespace game
