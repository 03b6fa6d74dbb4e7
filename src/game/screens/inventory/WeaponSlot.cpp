/*
 * Draws a weapon's slot from its save data and answers taps on it. Setup binds the weapon and the
 * popup, then RefreshState derives the state, on which the look, the tap and the button feedback
 * all depend. RefreshState can be repeated whenever the weapon changes.
 */
#include "game/screens/inventory/WeaponSlot.h"

#include "framework/ui/animation/UIAnimationPlayer.h"
#include "game/Shortcuts.h"
#include "game/screens/inventory/WeaponInventoryStatPanel.h"
#include "game/screens/inventory/WeaponSlotPopup.h"
#include "game/screens/inventory/WeaponUnlockInfo.h"

namespace game {

using namespace Shortcuts;
using VeskLib::ButtonFeedbackType;

void WeaponSlot::Setup(WeaponType type, engine::Ref<WeaponSlotPopup> popupToOpen) {
    m_weaponType = type;
    m_popupToOpen = popupToOpen;
    // A hidden weapon's slot is still set up in full, so later refreshes work on it as on the
    // rest.
    if (Get<WeaponManager>()->GetWeaponTemplate(type).HideInInventory()) Owner().SetActive(false);
    m_upgradeAnimation->Owner().SetActive(false);
    SetIsEquipped(type == SaveData().CurrentWeapon);
    RefreshState(false);
}

void WeaponSlot::RefreshState(bool animateStars) {
    const WeaponManager& weapons = *Get<WeaponManager>();
    const WeaponData& data = SaveData().AllWeaponData.at(m_weaponType);
    // Unlocked is tested first, so an owned weapon counts as unlocked even if it was never marked
    // as discovered.
    m_state = data.Unlocked ? EState::UNLOCKED : data.Discovered ? EState::LOCKED : EState::NOT_DISCOVERED;
    ShowPreview(data.IsGolden ? weapons.GetWeaponGoldenPlaceholderTemplate(m_weaponType)
                              : weapons.GetWeaponPlaceholderTemplate(m_weaponType));
    ShowLocked(m_state == EState::LOCKED);
    m_notDiscoveredIcon->SetActive(m_state == EState::NOT_DISCOVERED);
    if (m_state == EState::NOT_DISCOVERED) Tint(m_notDiscoveredColor, m_notDiscoveredBackgroundColor);
    // ShowLevelStars must stay on the left: it draws the stars, and a refresh without animation
    // would otherwise skip it. A weapon that is not unlocked shows level 0.
    if (ShowLevelStars(m_stars, data.Unlocked ? data.Level : 0, animateStars) && animateStars) PlayUpgradeAnimation();
}

void WeaponSlot::PlayUpgradeAnimation() {
    if (!IsActiveAndEnabled()) return;
    m_upgradeAnimation->Owner().SetActive(true);
    m_upgradeAnimation->Stop();
    m_upgradeAnimation->Owner().SetLocalPosition(engine::kZero);
    m_upgradeAnimation->Play();
}

void WeaponSlot::OnShow() {
    // Clears an upgrade effect that was left active when the slot was last hidden.
    m_upgradeAnimation->Owner().SetActive(false);
}

void WeaponSlot::OnClick() {
    // The copy inside the popup has no popup to open, so a tap on it shows the unlock information,
    // whatever its state.
    if (!m_popupToOpen || m_state == EState::NOT_DISCOVERED) {
        return Get<WeaponUnlockInfo>()->Show(Position(), m_weaponType);
    }
    // The panel redraws when the popup shows, so it must know the weapon before that.
    Get<WeaponInventoryStatPanel>()->SetCurrentWeapon(m_weaponType);
    m_popupToOpen->Show(m_weaponType, *this);
}

ButtonFeedbackType WeaponSlot::GetFeedback() {
    return m_state == EState::NOT_DISCOVERED ? ButtonFeedbackType::FAILURE : ButtonFeedbackType::SUCCESS;
}

}  // namespace game
