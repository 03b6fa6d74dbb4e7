/*
 * Adds LevelLogic to the engine's type registry.
 */
#include "engine/assets/Reflect.h"
#include "game/world/level/LevelLogic.h"

namespace game {

void RegisterLevelTypes(engine::TypeRegistry& types) {
    types.Add<LevelLogic>();
}

}  // namespace game
