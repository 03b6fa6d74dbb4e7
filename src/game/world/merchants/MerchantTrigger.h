#pragma once

#include "game/world/upgrades/UpgradeTrigger.h"

namespace engine {
class Animator;
}

namespace game {

/// A circle with a trader beside it, who ducks out of sight for a level.
class MerchantTrigger : public UpgradeTrigger {
protected:
    void OnGameStart() override;
    void OnReset() override;
    void OnPlayerEnter() override;

private:
    void SetHidden(bool hidden);

    engine::Ref<engine::Animator> m_animator;
    bool m_canSpawnBubble = true;  // whether a visit may bring the offer of coins for a video

    DESCRIBE(MerchantTrigger, (UpgradeTrigger), m_animator, m_canSpawnBubble)
};

}  // namespace game
