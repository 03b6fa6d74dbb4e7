/*
 * Registers the upgrade components; `FloorCircle` is abstract, so only its subclass is added.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/Graphic.h"
#include "game/world/upgrades/UpgradeSystem.h"
#include "game/world/upgrades/UpgradeTrigger.h"

namespace game {

void RegisterUpgradeTypes(engine::TypeRegistry& types) {
    types.Add<UpgradeSystem, UpgradeTrigger>();
}

}  // namespace game
