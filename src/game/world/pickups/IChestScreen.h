#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

namespace game {

class TreasureChestObject;

/// The component, in the view that a chest names, that reveals and pays the chest's reward.
class IChestScreen {
public:
    /// Shows its view, and calls `ClaimChest` once it has paid. `reward` is a template with an `IReward`, or none.
    virtual void ShowChest(TreasureChestObject& chest, engine::Ref<engine::Object> reward, int rewardQuantity,
                           bool enableCurrencyGain) = 0;

protected:
    ~IChestScreen() = default;
};

}  // namespace game
