/*
 * Registers the two concrete traps; Trap itself has pure virtual methods and is left out.
 */
#include "engine/assets/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/camera/CameraShakeProfile.h"
#include "game/world/traps/FireTrap.h"
#include "game/world/traps/SpikeTrap.h"

namespace game {

void RegisterTrapTypes(engine::TypeRegistry& types) {
    types.Add<SpikeTrap, FireTrap>();
}

}  // namespace game
