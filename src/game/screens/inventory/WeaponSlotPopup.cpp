/*
 * Shows one weapon's slot copy with the buttons that apply to it. Show stores the weapon and
 * starts the base's delayed opening; Fill then picks the ordinary or premium copy, and
 * RefreshState chooses the buttons. From Show until Fill there is no current copy, which the event
 * handlers and OnHiding check for.
 */
#include "game/screens/inventory/WeaponSlotPopup.h"

#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/EquipWeaponButton.h"
#include "game/screens/inventory/WeaponChanges.h"
#include "game/screens/inventory/WeaponPriceButton.h"
#include "game/screens/inventory/WeaponSlot.h"

namespace game {

using namespace Shortcuts;

namespace {
constexpr float kRoomWhenClosed = 250;
}

void WeaponSlotPopup::Awake() {
    // Saved before Fill can replace it with the premium colour.
    m_originalBackgroundColor = m_backgroundImage->color;
    OnWeaponChanged(this, [this](WeaponType type) {
        if (m_currentWeaponSlot && type == m_weaponType) RefreshState(true);
    });
    Get<PlayerController>()->OnSwitchWeapon.Add(this, [this](WeaponType, WeaponType held) {
        if (!m_currentWeaponSlot) return;
        RefreshState(false);
        m_currentWeaponSlot->SetIsEquipped(held == m_weaponType);
    });
}

void WeaponSlotPopup::Show(WeaponType type, WeaponSlot& slot) {
    m_weaponType = type;
    // The type is already the new one while the copy still shows the old weapon; clearing it keeps
    // events from refreshing that mixture before Fill.
    m_currentWeaponSlot = nullptr;
    ShowOver(slot.Owner());
}

void WeaponSlotPopup::OnHiding() {
    // While another opening is pending, the room below is left alone.
    if (m_currentWeaponSlot) SetRoomBelow(kRoomWhenClosed);
}

// Valid only once Fill has chosen a copy.
engine::Object& WeaponSlotPopup::SlotCopy() {
    return m_currentWeaponSlot->Owner();
}

void WeaponSlotPopup::Fill() {
    const bool premium = Get<WeaponManager>()->GetWeaponTemplate(m_weaponType).IsPremium();
    m_premiumWeaponSlot->Owner().SetActive(premium);
    m_weaponSlot->Owner().SetActive(!premium);
    m_backgroundImage->color = premium ? m_premiumBackgroundColor : m_originalBackgroundColor;
    m_currentWeaponSlot = premium ? m_premiumWeaponSlot : m_weaponSlot;
    m_currentWeaponSlot->Setup(m_weaponType, nullptr);
    m_equipButton->Setup(m_weaponType);
    RefreshState(false);
}

void WeaponSlotPopup::RefreshState(bool animateStars) {
    // The slot goes first, because the unlock offer below reads the state that this call updates.
    m_currentWeaponSlot->RefreshState(animateStars);
    const auto offer = [this](WeaponPriceButton& button, bool offered) {
        button.Owner().SetActive(offered);
        // Each refresh quotes the price anew, so after an upgrade the button asks for the
        // following level's cost.
        if (offered) button.Setup(m_weaponType);
    };
    // A locked weapon gets only the unlock button, and an undiscovered one gets none. An unlocked
    // weapon below the top level, neither golden nor held, gets upgrade, gold and equip together.
    const WeaponData& data = SaveData().AllWeaponData.at(m_weaponType);
    offer(*m_unlockButton, m_currentWeaponSlot->State() == WeaponSlot::EState::LOCKED);
    offer(*m_upgradeButton, data.Unlocked && data.Level < WeaponManager::kMaxLevel);
    offer(*m_goldButton, data.Unlocked && !data.IsGolden);
    m_equipButton->Owner().SetActive(data.Unlocked && m_weaponType != SaveData().CurrentWeapon);
}

}  // namespace game
