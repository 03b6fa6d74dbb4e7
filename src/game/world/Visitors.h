#pragma once

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/world/hub/LayerHelper.h"

/// Who it is that has stepped into a trigger volume.
namespace game {

inline bool IsPlayer(const engine::Component& visitor) {
    return visitor.Owner().Tag() == "Player";
}

/// None for anything but a live zombie.
inline ZombieInfo* AsZombie(const engine::Component& visitor) {
    if (!LayerHelper::IsZombieLayer(visitor.Owner().Layer())) return nullptr;
    const auto crowd = VeskLib::Get<CrowdController>();
    return crowd ? crowd->Find(visitor) : nullptr;
}

}  // namespace game
