#pragma once

#include <string>

namespace game {

/// A collectable that a chest or a reward screen shows and then grants. Implemented by components.
class IReward {
public:
    virtual ~IReward() = default;
    virtual void ClaimReward() = 0;
    /// A translation key.
    virtual std::string RewardName() const = 0;
};

}  // namespace game
