#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "game/screens/upgrades/MerchantButton.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine
namespace VeskLib {
class TranslateText;
}

namespace game {

class DroneProgressBarWidget;
struct DroneModuleSellableInfo;

/// Sells one of the module seller's saved offers. The player stands still while its cards are counted out.
class BuyDroneModuleSellerButton : public MerchantButton {
public:
    /// Without an offer at its index it hides its object.
    void Refresh() override;
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;
    int GetModulePrice() const;
    bool CanBuy() const;
    bool IsModuleSoldOut() const;

private:
    void ShowModule();

    int m_moduleIndex = 0;
    engine::Ref<engine::Text> m_priceText, m_quantityText;
    engine::Ref<VeskLib::TranslateText> m_titleText;
    engine::Ref<engine::Object> m_pricePanel, m_outOfStockPanel;
    engine::Color m_buyPossibleColor, m_buyImpossibleColor;
    engine::Ref<engine::Image> m_buttonBackground, m_iconBackground, m_currencyImage;
    engine::Ref<engine::RawImage> m_iconImage;
    engine::Color m_outOfStockButtonColor, m_baseButtonColor;
    engine::Ref<DroneProgressBarWidget> m_droneProgressBarWidget;
    std::vector<engine::Color> m_rarityColors;  // by `EDroneModuleRarity`

    std::shared_ptr<DroneModuleSellableInfo> m_offer;

    DESCRIBE(BuyDroneModuleSellerButton, (VeskLib::UIBehaviour), m_moduleIndex, m_priceText, m_quantityText,
             m_titleText, m_pricePanel, m_outOfStockPanel, m_buyPossibleColor, m_buyImpossibleColor, m_buttonBackground,
             m_iconBackground, m_currencyImage, m_iconImage, m_outOfStockButtonColor, m_baseButtonColor,
             m_droneProgressBarWidget, m_rarityColors, OnClick)
};

}  // namespace game
