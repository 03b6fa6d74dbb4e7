#include "game/screens/inventory/WeaponSlotUnlockButton.h"

#include "engine/canvas/Text.h"
#include "game/Shortcuts.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/screens/offers/GemShortage.h"

namespace game {

using namespace Shortcuts;

void WeaponSlotUnlockButton::Setup(WeaponType type) {
    m_weaponType = type;
    m_cost = Get<WeaponManager>()->GetWeaponTemplate(type).UnlockCost();
    m_costText->SetText(std::to_string(m_cost));
}

void WeaponSlotUnlockButton::OnClick() {
    const auto price = static_cast<float>(m_cost);
    if (Inventory().GetMoney(HardCurrency()) < price) return ReportGemShortage("coin_mfzs");
    Inventory().RemoveMoney(HardCurrency(), price);
    Get<WeaponManager>()->UnlockWeapon(m_weaponType);
    Get<PlayerController>()->RequestSwitch(m_weaponType);
}

}  // namespace game
