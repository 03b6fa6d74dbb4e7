/*
 * Registers the components and assets that make up the worlds. The world headers only declare
 * `Material` and `Texture` by name, while described fields refer to them, so their full headers
 * are included here.
 */
#include "engine/assets/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/world/worlds/GameColorManager.h"
#include "game/world/worlds/SCameraFollower.h"
#include "game/world/worlds/WorldDefinition.h"
#include "game/world/worlds/WorldLevel.h"
#include "game/world/worlds/WorldList.h"
#include "game/world/worlds/WorldManager.h"
#include "game/world/worlds/WorldTheme.h"
#include "game/world/worlds/WorldThemeHandler.h"

namespace game {

void RegisterWorldDefinitionTypes(engine::TypeRegistry& types) {
    types.Add<GameColorManager, SCameraFollower, WorldDefinition, WorldLevel, WorldList, WorldManager, WorldTheme,
              WorldThemeHandler>();
}

}  // namespace game
