/*
 * Registers the tutorial's components with the engine's type registry, in one call for the whole
 * folder.
 */
#include "engine/assets/Reflect.h"
#include "game/world/tutorial/FTUEArrow.h"
#include "game/world/tutorial/FTUEManager.h"
#include "game/world/tutorial/FTUEPointer.h"
#include "game/world/tutorial/HiddenFromBeginners.h"

namespace game {

void RegisterTutorialTypes(engine::TypeRegistry& types) {
    types.Add<FTUEManager, FTUEArrow, FTUEPointer, HiddenFromBeginners>();
}

}  // namespace game
