/*
 * Builds a grid of weapon slots in the manager's order and keeps it current through events. The
 * map from weapon to slot is what the handlers work on: a changed weapon is redrawn in place,
 * while unlocking a premium one rebuilds the grid, since that weapon changes grids.
 */
#include "game/screens/inventory/WeaponGridSlotProvider.h"

#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/screens/inventory/WeaponChanges.h"
#include "game/screens/inventory/WeaponInventoryStatPanel.h"
#include "game/screens/inventory/WeaponSlot.h"
#include "game/screens/inventory/WeaponSlotPopup.h"

namespace game {

using namespace Shortcuts;

namespace {

constexpr std::size_t kMaxPremiumSlots = 4;

bool IsPremium(WeaponType type) {
    return Get<WeaponManager>()->GetWeaponTemplate(type).IsPremium();
}

}  // namespace

void WeaponGridSlotProvider::Start() {
    Get<PlayerController>()->OnSwitchWeapon.Add(this, [this](WeaponType, WeaponType held) {
        for (const auto& [type, slot] : m_weaponSlots) slot->SetIsEquipped(type == held);
    });
    OnWeaponChanged(this, [this](WeaponType type) {
        // The event also comes for weapons that this grid does not list.
        if (m_weaponSlots.contains(type)) m_weaponSlots.at(type)->RefreshState(true);
    });
    Get<WeaponManager>()->OnWeaponUnlocked.Add(this, [this](WeaponType type) {
        if (!IsPremium(type)) return;
        RefreshSlots();
        // The popup may lie over a slot that the rebuild has just destroyed.
        m_slotPopup->UIView()->Hide(true);
    });
    RefreshSlots();
}

void WeaponGridSlotProvider::OnShow() {
    Get<WeaponInventoryStatPanel>()->UpdateStats(SaveData().CurrentWeapon, false, false);
}

void WeaponGridSlotProvider::OnHiding() {
    m_slotPopup->UIView()->Hide(true);  // or it would come back with the tab
}

// The answer depends on how many slots exist already, so it holds only while RefreshSlots is
// filling the map. With six premium weapons for sale, the first four in order are listed.
bool WeaponGridSlotProvider::Lists(WeaponType type) const {
    const bool forSale = IsPremium(type) && !SaveData().AllWeaponData.at(type).Unlocked;
    return m_isPremium ? forSale && m_weaponSlots.size() < kMaxPremiumSlots : !forSale;
}

void WeaponGridSlotProvider::RefreshSlots() {
    // The map is emptied before the loop below, or the old slots would count towards the premium
    // limit.
    for (const auto& [type, slot] : std::exchange(m_weaponSlots, {})) engine::Destroy(&slot->Owner());
    for (const WeaponType type : Get<WeaponManager>()->InventoryWeaponOrder) {
        if (!Lists(type)) continue;
        // The template follows the weapon, not the grid: an owned premium weapon keeps its premium
        // slot among the ordinary ones.
        WeaponSlot& slot = engine::Instantiate(IsPremium(type) ? *m_premiumSlotTemplate : *m_slotTemplate, &Owner());
        slot.Owner().SetName(fmt::format("Weapon_{}", engine::EnumName(type)));
        slot.Setup(type, m_slotPopup);
        m_weaponSlots[type] = &slot;
    }
    if (m_isPremium) Owner().SetActive(!m_weaponSlots.empty());
}

}  // namespace game
