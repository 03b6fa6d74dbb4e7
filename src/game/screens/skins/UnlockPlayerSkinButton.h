/*
 * Declares a button that holds the skin it sells and its price, and tells through its feedback
 * whether a press can succeed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "game/combat/skins/PlayerSkinType.h"

namespace engine {
class Text;
}

namespace game {

/// Sells a skin for gems, and puts it on.
class UnlockPlayerSkinButton : public engine::Component, public VeskLib::IButtonFeedbackProvider {
public:
    // Call before the button is used: until then the skin is DEFAULT and the cost is 0.
    void Setup(EPlayerSkinType skin);
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    engine::Ref<engine::Text> m_costText;

    EPlayerSkinType m_playerSkinType = EPlayerSkinType::DEFAULT;
    int m_cost = 0;

    DESCRIBE(UnlockPlayerSkinButton, (), m_costText, OnClick)
};

}  // namespace game
