#pragma once

#include "engine/animation/Animator.h"
#include "game/screens/skins/PlayerSkinCarousel.h"

namespace game {

/// Has the figure on its object strike a skin's pose, as it does in the carousel.
class ShopSkinAnimatorTriggerer : public engine::Component {
    // Each time, because an animator forgets its state when its view is hidden.
    void OnEnable() override {
        Owner().GetComponent<engine::Animator>()->SetTrigger(PlayerSkinCarousel::GetAnimProperty(m_skinTypeAnimation));
    }

    EPlayerSkinType m_skinTypeAnimation = EPlayerSkinType::DEFAULT;

    DESCRIBE(ShopSkinAnimatorTriggerer, (), m_skinTypeAnimation)
};

}  // namespace game
