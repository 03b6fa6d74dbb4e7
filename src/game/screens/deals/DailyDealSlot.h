#pragma once

#include "engine/assets/EventList.h"
#include "engine/base/Color.h"
#include "framework/ui/buttons/IButtonFeedbackProvider.h"
#include "framework/ui/views/UIBehaviour.h"

namespace engine {
class Text;
}
namespace VeskLib {
class CurrencyFXUI;
}

namespace game {

class DailyDeal;
class RewardDisplay;

/// The card of one deal. It takes the gems, and pays a pack's coins.
class DailyDealSlot : public VeskLib::UIBehaviour, public VeskLib::IButtonFeedbackProvider {
public:
    void Setup(DailyDeal& deal);
    /// Shows its deal as it stands now.
    void Refresh();
    VeskLib::ButtonFeedbackType GetFeedback() override;
    void OnClick();

private:
    void Start() override;
    void OnDealBought();
    void PayCoins();
    void RefreshPriceColor();

    engine::Ref<engine::Text> m_titleText, m_priceText, m_discountText;
    engine::Ref<RewardDisplay> m_dealImage;
    engine::Ref<VeskLib::CurrencyFXUI> m_coinFX;
    engine::Color m_priceColorNoEnough;
    engine::EventList m_onBoughtEvent, m_onRestockEvent;

    DailyDeal* m_deal = nullptr;  // settings, which outlive the slot
    engine::Color m_priceColorDefault;
    int m_price = 0;

    DESCRIBE(DailyDealSlot, (VeskLib::UIBehaviour), m_titleText, m_priceText, m_discountText, m_dealImage, m_coinFX,
             m_priceColorNoEnough, m_onBoughtEvent, m_onRestockEvent, OnClick)
};

}  // namespace game
