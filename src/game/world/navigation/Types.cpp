/*
 * Adds the navigation components to the engine's type registry.
 */
#include "engine/assets/Reflect.h"
#include "game/world/navigation/Navigation.h"
#include "game/world/navigation/Room.h"
#include "game/world/navigation/Waypoint.h"

namespace game {

void RegisterNavigationTypes(engine::TypeRegistry& types) {
    types.Add<Navigation, Room, Waypoint>();
}

}  // namespace game
