/*
 * Registers the root of the save data with the engine's type registry.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Sprite.h"
#include "game/save/GameSaveData.h"

namespace game {

void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.Add<GameSaveData>();
}

}  // namespace game
