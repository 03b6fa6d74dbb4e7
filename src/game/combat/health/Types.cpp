/*
 * Registers the two health bar components; ModelAsset.h completes a type that InstancedHealthBar.h
 * only forward-declares.
 */
#include "engine/assets/Reflect.h"
#include "engine/render/ModelAsset.h"
#include "game/combat/health/HealthBar.h"
#include "game/combat/health/InstancedHealthBar.h"

namespace game {

void RegisterHealthBarTypes(engine::TypeRegistry& types) {
    types.Add<HealthBar, InstancedHealthBar>();
}

}  // namespace game
