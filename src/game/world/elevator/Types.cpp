/*
 * Registers both elevator components with the engine's type registry in a single call.
 */
#include "engine/assets/Reflect.h"
#include "engine/render/Texture.h"
#include "game/world/elevator/Elevator.h"
#include "game/world/elevator/ElevatorTrigger.h"

namespace game {

void RegisterElevatorTypes(engine::TypeRegistry& types) {
    types.Add<Elevator, ElevatorTrigger>();
}

}  // namespace game
