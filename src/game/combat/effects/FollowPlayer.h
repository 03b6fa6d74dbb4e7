#pragma once

#include "framework/core/registry/Singleton.h"
#include "game/combat/player/PlayerController.h"

namespace game {

/// Keeps its object where the player is.
class FollowPlayer : public engine::Component {
    void Update() override {
        if (const auto player = VeskLib::Get<PlayerController>()) Owner().SetPosition(player->Position());
    }
};

}  // namespace game
