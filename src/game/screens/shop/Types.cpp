/*
 * Adds the shop's component types to the registry. StarterPackDisplay and HeroPackDisplay are not
 * listed: each has a pure virtual method, so no object can be of that exact type.
 */
#include "engine/assets/Reflect.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "framework/services/rewards/CurrencyFXUI.h"
#include "framework/ui/localisation/TranslateText.h"
#include "game/screens/shop/BuyGemButton.h"
#include "game/screens/shop/CollectionPacks.h"
#include "game/screens/shop/HeroPacks.h"
#include "game/screens/shop/IAPPackManager.h"
#include "game/screens/shop/ShopOpener.h"
#include "game/screens/shop/StarterPack.h"

namespace game {

void RegisterShopTypes(engine::TypeRegistry& types) {
    types.Add<IAPShopScreen, ShopSectionComponent, ShopOpener, BuyGemButton, IAPPackManager>();
    // PremiumPackShop and ProPackShop are bases of the two screens, but also components in their
    // own right.
    types.Add<StarterPackPopup, StarterPackShop, PremiumPackScreen, PremiumPackShop, ProPackScreen, ProPackShop>();
    types.Add<CharacterPack, WeaponPack>();
}

}  // namespace game
