/*
 * Registers the guard and its post with the type registry in one call.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Text.h"
#include "game/combat/shooters/NPCShooter.h"
#include "game/combat/shooters/NPCShooterHolder.h"

namespace game {

void RegisterShooterTypes(engine::TypeRegistry& types) {
    types.Add<NPCShooter, NPCShooterHolder>();
}

}  // namespace game
