/*
 * Registers ParticleSystem with the given registry, which makes its described members known by
 * type.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

}  // namespace engine
