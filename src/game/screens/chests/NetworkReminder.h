#pragma once

#include <array>
#include "framework/ui/views/UIBehaviour.h"
#include "framework/ui/views/UIViewName.h"

namespace game {

class PlayerSkinChestReward;

/// The lobby popup that gives a player who is offline three chests, the last with a skin in it.
class NetworkReminder : public VeskLib::UIBehaviour {
public:
    /// What each of the chests holds of a total.
    static std::array<int, 3> Split(int total);

    void ClaimReward();

private:
    VeskLib::UIViewName m_bigChestViewName, m_smallChestViewName;
    engine::Ref<PlayerSkinChestReward> m_skinChestReward;

    DESCRIBE(NetworkReminder, (VeskLib::UIBehaviour), m_bigChestViewName, m_smallChestViewName, m_skinChestReward,
             ClaimReward)
};

}  // namespace game
