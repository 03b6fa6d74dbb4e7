#pragma once

#include <optional>
#include <string>
#include "game/combat/skins/PlayerSkinType.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/screens/shop/ShopPayout.h"

namespace VeskLib {
class UIView;
}

namespace game {

struct PackContents {
    const char* product;    // as `FullscreenOrigin` knows it
    const char* eventName;  // as the statistics do
    WeaponType weapon;
    std::optional<EPlayerSkinType> skin;
    std::vector<ShopPayout> payouts;
};

/// Hands the player the weapon and the skin, pays the currencies, and hides `screen` when they have landed.
void GrantPack(const PackContents& pack, engine::Ref<VeskLib::UIView> screen);

}  // namespace game
