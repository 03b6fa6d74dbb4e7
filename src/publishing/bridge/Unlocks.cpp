/*
 * Grants items by calling the game's own managers: a bulk grant for testers, and the VIP skin for
 * the gift's button.
 */
#include "publishing/bridge/Unlocks.h"

#include "game/Shortcuts.h"
#include "game/combat/drone/DroneManager.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/weapons/WeaponManager.h"

namespace Relay {

using namespace game;
using engine::EnumValues;
using Shortcuts::Get;

void bridge::UnlockForTesting() {
    for (const WeaponType weapon : EnumValues<WeaponType>()) {
        // The bound relies on the enum's order: a weapon placed after GRENADE_LAUNCHER stays
        // locked.
        if (weapon <= WeaponType::GRENADE_LAUNCHER) Get<WeaponManager>()->UnlockWeapon(weapon);
    }
    for (const EDroneModuleType module : EnumValues<EDroneModuleType>()) {
        // This adds to a count, so a second call gives a second card.
        if (module <= EDroneModuleType::LASERGUN) Get<DroneManager>()->IncreaseModuleQuantity(module, 1);
    }
    for (const EPlayerSkinType skin : EnumValues<EPlayerSkinType>()) {
        if (skin <= EPlayerSkinType::BEACH) Get<PlayerSkin>()->UnlockSkin(skin);
    }
}

void Iapsubsfullscreen::Reward() {
    Get<PlayerSkin>()->UnlockSkin(EPlayerSkinType::VIP);
}

}  // namespace Relay
