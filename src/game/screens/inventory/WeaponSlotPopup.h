#pragma once

#include "engine/base/Color.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/screens/inventory/SlotPopup.h"

namespace engine {
class Image;
}

namespace game {

class EquipWeaponButton;
class WeaponPriceButton;
class WeaponSlot;

/// Offers what can be done with a weapon: unlock it, or else equip it, upgrade it and make it golden.
class WeaponSlotPopup : public SlotPopup {
public:
    void Show(WeaponType type, WeaponSlot& slot);
    void RefreshState(bool animateStars);

private:
    void Awake() override;
    void OnHiding() override;
    engine::Object& SlotCopy() override;
    void Fill() override;

    engine::Ref<WeaponSlot> m_weaponSlot, m_premiumWeaponSlot;
    engine::Ref<WeaponPriceButton> m_unlockButton, m_upgradeButton, m_goldButton;
    engine::Ref<EquipWeaponButton> m_equipButton;
    engine::Ref<engine::Image> m_backgroundImage;
    engine::Color m_premiumBackgroundColor;

    WeaponType m_weaponType = WeaponType::RIFLE;
    engine::Ref<WeaponSlot> m_currentWeaponSlot;  // none until it has been filled
    engine::Color m_originalBackgroundColor;

    DESCRIBE(WeaponSlotPopup, (SlotPopup), m_weaponSlot, m_premiumWeaponSlot, m_unlockButton, m_upgradeButton,
             m_goldButton, m_equipButton, m_backgroundImage, m_premiumBackgroundColor)
};

}  // namespace game
