/*
 * Registers the barricade, its manager and its planks with the engine's type registry, in one call
 * for the whole folder.
 */
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/world/barricades/Barricade.h"
#include "game/world/barricades/BarricadeManager.h"
#include "game/world/barricades/ShatterPlank.h"
#include "game/world/navigation/Waypoint.h"

namespace game {

void RegisterBarricadeTypes(engine::TypeRegistry& types) {
    types.Add<Barricade, BarricadeManager, ShatterPlank>();
}

}  // namespace game
