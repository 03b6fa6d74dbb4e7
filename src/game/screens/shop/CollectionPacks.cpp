/*
 * Shows each pack's panel while it still has something to give and its video is ready, and unlocks
 * whatever the player lacks. Ownership is read from the save each time, so a panel goes once its
 * last item is unlocked.
 */
#include "game/screens/shop/CollectionPacks.h"

#include <algorithm>
#include "engine/scene/Object.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/weapons/WeaponManager.h"
#include "publishing/ads/AD.h"
#include "publishing/ads/AdNames.h"

namespace game {

using namespace engine;
using namespace Shortcuts;

namespace AD = Relay::AD;

namespace {

bool IsOwned(WeaponType weapon) {
    return SaveData().AllWeaponData[weapon].Unlocked;
}

}  // namespace

void CharacterPack::VisibleUpdate() {
    // An empty list counts as fully unlocked, so its panel stays hidden.
    m_characterPanel->SetActive(!std::ranges::all_of(m_skinGiven, PlayerSkin::IsUnlocked) &&
                                AD::IsVideoReady(AD::AdNames::pifuchaozhi));
}

void CharacterPack::UnlockSkins() {
    for (const EPlayerSkinType skin : m_skinGiven) {
        // Skipping owned skins keeps their `Seen` mark; only newly unlocked ones are set to
        // unseen.
        if (PlayerSkin::IsUnlocked(skin)) continue;
        Get<PlayerSkin>()->UnlockSkin(skin);
        SaveData().PlayerSkinData[skin].Seen = false;
    }
}

void WeaponPack::VisibleUpdate() {
    m_weaponPanel->SetActive(!std::ranges::all_of(m_weaponGiven, IsOwned) &&
                             AD::IsVideoReady(AD::AdNames::wuqichaozhi));
}

void WeaponPack::UnlockWeapons() {
    for (const WeaponType weapon : m_weaponGiven) {
        // Weapons already owned are not unlocked a second time.
        if (!IsOwned(weapon)) Get<WeaponManager>()->UnlockWeapon(weapon);
    }
}

}  // namespace game
