#pragma once

#include "engine/particles/ParticleSystem.h"
#include "framework/core/pools/MasterPool.h"

namespace game {

/// Takes the next instance of a pooled particle effect to a place, and plays it from its beginning.
inline engine::ParticleSystem& PlayPooledEffect(const engine::ParticleSystem& source, engine::Vec3 position,
                                                engine::Quat rotation = engine::kNoRotation) {
    engine::ParticleSystem& effect = VeskLib::MasterPool::SpawnObject(source, position, rotation);
    effect.Stop();
    effect.Play();
    return effect;
}

}  // namespace game
