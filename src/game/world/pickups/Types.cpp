/*
 * Adds the concrete pickup components to the engine's type registry; the abstract `Item` can't be
 * instantiated and isn't added.
 */
#include "engine/assets/Reflect.h"
#include "framework/services/items/GCurrency.h"
#include "framework/ui/views/UIView.h"
#include "game/world/pickups/CoinObject.h"
#include "game/world/pickups/DynamitePickup.h"
#include "game/world/pickups/TreasureChestObject.h"

namespace game {

void RegisterPickupTypes(engine::TypeRegistry& types) {
    types.Add<CoinObject, DynamitePickup, TreasureChestObject>();
}

}  // namespace game
