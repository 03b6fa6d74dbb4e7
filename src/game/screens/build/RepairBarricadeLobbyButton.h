#pragma once

#include "engine/base/Color.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Repairs every barricade for one price; a singleton. It hides its view when there is nothing to repair, in a small
/// base, and for a VIP, whose drones do the work.
class RepairBarricadeLobbyButton : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void Refresh(bool isOnShow = false);
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void Awake() override;
    void Start() override;
    void OnShow() override { Refresh(true); }

    engine::Ref<engine::Image> m_currencyIcon;
    engine::Ref<engine::Text> m_priceText;
    engine::Color m_upgradePossibleColor, m_upgradeImpossibleColor;

    DESCRIBE(RepairBarricadeLobbyButton, (VeskLib::UIBehaviour), m_currencyIcon, m_priceText, m_upgradePossibleColor,
             m_upgradeImpossibleColor, OnClick)
};

}  // namespace game
