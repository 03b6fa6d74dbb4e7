#pragma once

#include "engine/scene/Object.h"
#include "framework/core/registry/Singleton.h"
#include "game/combat/crowd/CrowdController.h"
#include "game/combat/player/PlayerController.h"
#include "game/world/hub/LayerHelper.h"

/// Who it is that has stepped into a trigger volume.
namespace game {

inline bool IsPlayer(const engine::Component& visitor) {
    return visitor.Owner().Tag() == "Player";
}

/// The player, unless it is only backing up to the helicopter: what it opened then would outlive this world.
inline bool IsCustomer(const engine::Component& visitor) {
    const auto player = VeskLib::Get<PlayerController>();
    return IsPlayer(visitor) && !(player && player->IsLeavingWorld());
}

/// None for anything but a live zombie.
inline ZombieInfo* AsZombie(const engine::Component& visitor) {
    if (!LayerHelper::IsZombieLayer(visitor.Owner().Layer())) return nullptr;
    const auto crowd = VeskLib::Get<CrowdController>();
    return crowd ? crowd->Find(visitor) : nullptr;
}

}  // namespace game
