#pragma once

#include "engine/base/Color.h"
#include "game/screens/upgrades/MerchantButton.h"
#include "game/world/upgrades/UpgradeSystem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Relay {
class MyRewardAdButton;
}
namespace VeskLib {
class TranslateText;
}  // namespace VeskLib

namespace game {

/// Sells the next level of something for coins. It has three looks: the price, the highest level reached, and, for a
/// player short of coins, a video in place of the price.
class UpgradeButton : public MerchantButton {
public:
    void OnClick();
    /// The reward of the video.
    void FreeUpgrade();
    void Refresh() override;
    VeskLib::ButtonFeedbackType GetFeedback() override;

protected:
    void Awake() override;
    void Start() override;

    /// While this is false the button does nothing, and the calls below are not made.
    virtual bool IsBound() const { return true; }
    virtual int GetUpgradePrice() const = 0;
    virtual EUpgradePurchaseResponse CanUpgrade() const = 0;
    /// From 0.
    virtual int GetUpgradeLevel() const = 0;
    virtual void Upgrade(bool isFree) = 0;

    bool m_canGetFreeUpgrade = false;

private:
    void RenewFreeUpgrade();
    bool OffersVideo() const;
    void ShowLook(const engine::Object* panel);

    engine::Ref<engine::Text> m_priceText;
    engine::Ref<VeskLib::TranslateText> m_levelText;
    engine::Ref<engine::Object> m_pricePanel, m_maxLevelPanel, m_rvPanel;
    engine::Color m_upgradePossibleColor, m_upgradeImpossibleColor;  // of the price
    engine::Ref<engine::Image> m_buttonBackground;
    engine::Color m_maxLevelButtonColor, m_freeUpgradeButtonColor, m_baseButtonColor;
    bool m_enableFreeUpgrade = false;

    engine::Ref<Relay::MyRewardAdButton> m_rewardedAdButton;

    DESCRIBE(UpgradeButton, (VeskLib::UIBehaviour), m_priceText, m_levelText, m_pricePanel, m_maxLevelPanel, m_rvPanel,
             m_upgradePossibleColor, m_upgradeImpossibleColor, m_buttonBackground, m_maxLevelButtonColor,
             m_freeUpgradeButtonColor, m_baseButtonColor, m_enableFreeUpgrade, OnClick, FreeUpgrade)
};

}  // namespace game
