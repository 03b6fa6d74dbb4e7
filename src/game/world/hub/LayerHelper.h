#pragma once

#include "engine/physics/LayerMask.h"

/// The physics layers of zombies, as `settings/PhysicsSettings` numbers them.
namespace game::LayerHelper {

inline constexpr int ZOMBIE_LAYER = 6;
inline constexpr int SPECIAL_ZOMBIE_LAYER = 22;
inline constexpr engine::LayerMask ALL_ZOMBIE = engine::LayerMask::Of(ZOMBIE_LAYER, SPECIAL_ZOMBIE_LAYER);

constexpr bool IsZombieLayer(int layer) {
    return layer == ZOMBIE_LAYER || layer == SPECIAL_ZOMBIE_LAYER;
}

}  // namespace game::LayerHelper
