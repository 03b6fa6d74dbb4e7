/*
 * Adds the acid ball and the acid puddle to the given type registry.
 */
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/acid/AcidBall.h"
#include "game/combat/acid/AcidPuddle.h"

namespace game {

void RegisterAcidTypes(engine::TypeRegistry& types) {
    types.Add<AcidBall, AcidPuddle>();
}

}  // namespace game
