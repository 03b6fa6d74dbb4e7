#pragma once

#include "engine/base/Color.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}

namespace game {

class StartBonusLevelPopup;

/// Enters the arena for gems, or leads to the shop when they don't suffice.
class BuyBonusLevelButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void StartBonusLevel();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void Awake() override;
    bool IsAffordable() const;
    void ColorPrice();

    engine::Ref<engine::Text> m_costText;
    engine::Color m_notEnoughCoinsColor = engine::kWhite;
    engine::Ref<StartBonusLevelPopup> m_startBonusLevelPopup;
    int m_cost = 0;  // gems

    DESCRIBE(BuyBonusLevelButton, (), m_costText, m_notEnoughCoinsColor, m_startBonusLevelPopup, StartBonusLevel)
};

}  // namespace game
