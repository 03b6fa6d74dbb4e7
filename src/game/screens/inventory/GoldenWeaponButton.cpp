/*
 * Sells the golden form of a weapon and leads into its reveal. Setup offers it at the manager's
 * golden cost, and nothing is upgraded unless Pay succeeds. The inventory is then hidden, and the
 * callback given to the reveal shows it again.
 */
#include "game/screens/inventory/GoldenWeaponButton.h"

#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/inventory/GoldGunAnimation.h"
#include "game/screens/inventory/InventoryTab.h"

namespace game {

using namespace Shortcuts;
using VeskLib::UIViewManager;

void GoldenWeaponButton::Setup(WeaponType type) {
    Offer(type, Get<WeaponManager>()->GetGoldenCost(type), HardCurrency());
}

void GoldenWeaponButton::GoldenUpWeapon() {
    if (!Pay()) return;
    Get<WeaponManager>()->GoldenUpWeapon(m_weaponType);
    Get<UIViewManager>()->HideView(InventoryTab::kViewName, true);
    const engine::Object& screen = Get<UIViewManager>()->GetView(GoldGunAnimation::kViewName)->Owner();
    // Inactive objects are searched too, as the reveal may still be hidden.
    screen.GetComponentInChildren<GoldGunAnimation>(engine::Search::IncludeInactive)->Show(m_weaponType, [] {
        Get<UIViewManager>()->ShowView(InventoryTab::kViewName);
    });
}

}  // namespace game
