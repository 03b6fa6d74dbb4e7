#pragma once

#include "framework/services/shop/ShopPunches.h"
#include "framework/services/shop/UIRandomUnlock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VeskLib {

class ShopUIManager;

/// Sells a random locked item of the current page. Each item already unlocked there raises the price more than the
/// last.
class ShopRandomUnlockButton : public engine::Component {
public:
    void OnClick();

private:
    void Awake() override;
    void RefreshCost(int page);
    void OnPicked(ShopUIItemSlot& slot);

    engine::Ref<engine::Text> m_costText;  // its text is the format, with {0} for the price
    engine::Ref<engine::Image> m_currencyIcon;

    std::string m_textFormat;
    int m_cost = 0;
    engine::Ref<ShopUIManager> m_shopUIManager;
    std::unique_ptr<UIRandomUnlock> m_randomUnlock;
    ShopPunches m_punches;

    DESCRIBE(ShopRandomUnlockButton, (), m_costText, m_currencyIcon, OnClick)
};

/// Grants the shop's fixed reward.
class ShopUIAdButton : public engine::Component {
public:
    void OnClick();

private:
    void Start() override;

    engine::Ref<engine::Text> m_costText;  // its text is the format, with {0} for the amount
    engine::Ref<ShopUIManager> m_shopUIManager;
    ShopPunches m_punches;

    DESCRIBE(ShopUIAdButton, (), m_costText, OnClick)
};

}  // namespace VeskLib
