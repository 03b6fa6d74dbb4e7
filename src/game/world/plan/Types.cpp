/*
 * Adds the floor plan to the type registry it is given.
 */
#include "engine/assets/Reflect.h"
#include "game/world/plan/FloorPlan.h"

namespace game {

void RegisterPlanTypes(engine::TypeRegistry& types) {
    types.Add<FloorPlan>();
}

}  // namespace game
