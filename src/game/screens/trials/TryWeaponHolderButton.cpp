/*
 * Lends the stand's weapon by setting the trial length that TryGunPopupButton counts down, then
 * asking the player to switch to it.
 */
#include "game/screens/trials/TryWeaponHolderButton.h"

#include "game/combat/player/PlayerController.h"
#include "game/screens/trials/TryGunPopupButton.h"

namespace game {

namespace {
constexpr int kTrialLevels = 2;
}

void TryWeaponHolderButton::OnClaim() {
    VeskLib::Get<TryGunPopupButton>()->RemainingGames = kTrialLevels;
    VeskLib::Get<PlayerController>()->RequestSwitch(m_weaponType);
}

}  // namespace game
