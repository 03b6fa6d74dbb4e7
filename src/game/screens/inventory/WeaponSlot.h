#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/screens/inventory/InventorySlot.h"

namespace VeskLib {
class UIAnimationPlayer;
}

namespace game {

class WeaponSlotPopup;

/// One weapon in a grid, or in the popup over it.
class WeaponSlot : public InventorySlot {
public:
    enum class EState { UNLOCKED, LOCKED, NOT_DISCOVERED };

    /// The popup's own copies have no popup to open.
    void Setup(WeaponType type, engine::Ref<WeaponSlotPopup> popupToOpen);
    void RefreshState(bool animateStars);
    EState State() const { return m_state; }
    void OnClick();
    VeskLib::ButtonFeedbackType GetFeedback() override;

private:
    void OnShow() override;
    void PlayUpgradeAnimation();

    engine::Ref<engine::Object> m_notDiscoveredIcon;
    engine::Color m_notDiscoveredColor, m_notDiscoveredBackgroundColor;
    engine::Ref<VeskLib::UIAnimationPlayer> m_upgradeAnimation;

    WeaponType m_weaponType = WeaponType::RIFLE;
    engine::Ref<WeaponSlotPopup> m_popupToOpen;
    EState m_state = EState::NOT_DISCOVERED;

    DESCRIBE(WeaponSlot, (InventorySlot), m_notDiscoveredIcon, m_notDiscoveredColor, m_notDiscoveredBackgroundColor,
             m_upgradeAnimation, OnClick)
};

}  // namespace game
