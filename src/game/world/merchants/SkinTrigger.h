#pragma once

#include "game/world/upgrades/FloorCircle.h"

namespace game {

/// The circle of the wardrobe, which opens the inventory on its skins.
class SkinTrigger : public FloorCircle {
    void OnPlayerEnter() override;

    DESCRIBE(SkinTrigger, (FloorCircle))
};

}  // namespace game
